// SPDX-License-Identifier: MIT
#include "subtractor1h.h"

#include <QTest>

// Shows a window local to the test, which is destroyed on return even when the exposure check
// fails.
class TestTfSubtractor1h : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opens()
    {
        TfSubtractor1h window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QTEST_MAIN(TestTfSubtractor1h)
#include "tst_subtractor1h.moc"
