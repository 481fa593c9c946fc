// SPDX-License-Identifier: MIT
// The cost of creating the program's six windows, without showing any.
#include "app/windowset.h"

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
            windows.subtractor1h();
            windows.subtractor1f();
            windows.subtractor4f();
            windows.addSub4f();
            windows.help();
        }
    }
};

QTEST_MAIN(BenchStartup)
#include "bench_startup.moc"
