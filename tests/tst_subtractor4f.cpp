// SPDX-License-Identifier: MIT
#include "subtractor4f.h"

#include <QTest>

// Passes when the shown window is exposed within the default wait; what it draws is not examined.
class TestTfSubtractor4f : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opens()
    {
        TfSubtractor4f window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QTEST_MAIN(TestTfSubtractor4f)
#include "tst_subtractor4f.moc"
