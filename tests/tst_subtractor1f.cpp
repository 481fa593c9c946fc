// SPDX-License-Identifier: MIT
#include "subtractor1f.h"

#include <QTest>

// Checks that the window can be built and shown by itself, waiting in the event loop for exposure.
class TestTfSubtractor1f : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opens()
    {
        TfSubtractor1f window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QTEST_MAIN(TestTfSubtractor1f)
#include "tst_subtractor1f.moc"
