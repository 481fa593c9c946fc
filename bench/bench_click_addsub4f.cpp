// SPDX-License-Identifier: MIT
// What one click on the adder-subtractor costs: the circuit settled once and
// shown on its switches, LEDs, caption and result table, and then that plus
// painting what changed.
#include "circuits/addsub4f.h"

#include <QApplication>
#include <QTest>

class Bench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void operateSwitch();
    void operateSwitchAndRepaint();

private:
    void click();

    std::unique_ptr<TfAddSub4f> m_window;
    int m_next = 0;
};

void Bench::init()
{
    m_window = std::make_unique<TfAddSub4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_next = 0;

    // One round first: the first writes create the table's cells and lay out
    // the caption, which a single callgrind iteration would otherwise count.
    for (int i = 0; i < 2 * 9; ++i)
        click();
}

void Bench::cleanup()
{
    m_window.reset();
}

// Walks through all switches so that additions, subtractions and every LED
// take their turn.
void Bench::click()
{
    OperateSwitch(*m_window->circuit(), m_next);
    m_next = (m_next + 1) % 9;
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
        // Paints the moved switch, the changed LEDs, caption and table cells.
        QApplication::processEvents();
    }
}

QTEST_MAIN(Bench)
#include "bench_click_addsub4f.moc"
