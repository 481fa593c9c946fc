// SPDX-License-Identifier: MIT
// The cost of one switch click in the 4-bit subtractor window: the recomputed
// chain with its LEDs, switches and result table, and the same followed by
// the repaint of what changed.
#include "shape.h"
#include "subtractor4f.h"

#include <QAbstractButton>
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
    // The window's controls gathered by name into arrays of our own, so the
    // routine runs exactly as a click handler calls it.
    TSwitches<8> m_switches{};
    TLeds<13> m_leds{};
    TStatus<8> m_switchStatus{};
    TStatus<13> m_ledStatus{};
    int m_index = 0;
};

void Bench::initTestCase()
{
    m_window = std::make_unique<TfSubtractor4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    const char* const switches[] = {"A1", "A2", "A4", "A8", "B1", "B2", "B4", "B8"};
    for (std::size_t i = 0; i < m_switches.size(); ++i) {
        const QString name = QLatin1String(switches[i]);
        m_switches[i] = {m_window->findChild<QAbstractButton*>("imSwitch" + name),
                         m_window->findChild<TShape*>("shSwitch" + name + "a"),
                         m_window->findChild<TShape*>("shSwitch" + name + "b")};
    }
    const char* const leds[] = {"A1", "A2", "A4", "A8", "B1", "B2",  "B4",
                                "B8", "S1", "S2", "S4", "S8", "Cout"};
    for (std::size_t i = 0; i < m_leds.size(); ++i)
        m_leds[i] = m_window->findChild<TShape*>("shLed" + QLatin1String(leds[i]));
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
    subtractor4f::OperateSwitch(subtractor4f::SwitchTable, m_switches, m_switchStatus, m_leds,
                                m_ledStatus, m_index);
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
