// SPDX-License-Identifier: MIT
#include "addsub4f.h"

#include <QTest>

// Builds the window on the stack, shows it, and passes once the window system exposes it.
class TestTfAddSub4f : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opens()
    {
        TfAddSub4f window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QTEST_MAIN(TestTfAddSub4f)
#include "tst_addsub4f.moc"
