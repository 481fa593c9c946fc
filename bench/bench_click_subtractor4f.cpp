// SPDX-License-Identifier: MIT
// The cost of one switch click in the 4-bit subtractor window: the recomputed
// chain with its LEDs, switches and result table, and the same followed by
// the repaint of what changed.
#include "circuits/subtractor4f.h"

#include <QApplication>
#include <QTest>

#include <memory>

class Bench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void operateSwitch();
    void operateSwitchAndRepaint();

private:
    void click();

    std::unique_ptr<TfSubtractor4f> m_window;
    int m_index = 0;
};

void Bench::initTestCase()
{
    m_window = std::make_unique<TfSubtractor4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // One round first: the first writes create the table's cells, which a
    // single callgrind iteration would otherwise count.
    for (int i = 0; i < 2 * 8; ++i)
        click();
}

void Bench::cleanupTestCase()
{
    m_window.reset();
}

void Bench::click()
{
    OperateSwitch(*m_window->circuit(), m_index);
    // Walk through all eight switches so every input pattern comes up.
    m_index = (m_index + 1) % 8;
}

void Bench::operateSwitch()
{
    QBENCHMARK
    {
        click();
    }
}

void Bench::operateSwitchAndRepaint()
{
    QBENCHMARK
    {
        click();
        // Paints the moved switch, the changed LEDs and the table cells.
        QApplication::processEvents();
    }
}

QTEST_MAIN(Bench)
#include "bench_click_subtractor4f.moc"
