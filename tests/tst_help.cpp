// SPDX-License-Identifier: MIT
#include "help.h"

#include <QTest>

// Shows a fresh help window and fails if it is not exposed before the wait times out.
class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opens()
    {
        TfHelp window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
