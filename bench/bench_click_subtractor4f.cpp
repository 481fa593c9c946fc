// SPDX-License-Identifier: MIT
#include <QTest>

class Bench : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(Bench)
#include "bench_click_subtractor4f.moc"
