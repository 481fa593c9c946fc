// SPDX-License-Identifier: MIT
// The cost of creating the program's six windows, without showing any.
#include "windowset.h"

#include <QTest>

class BenchStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createWindowSet()
    {
        QBENCHMARK
        {
            WindowSet windows;
        }
    }
};

QTEST_MAIN(BenchStartup)
#include "bench_startup.moc"
