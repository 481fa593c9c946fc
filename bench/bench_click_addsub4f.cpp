// SPDX-License-Identifier: MIT
// What one click on the adder-subtractor costs: the circuit, switches, LEDs,
// caption and result table, and then that plus painting what changed.
#include "addsub4f.h"

#include "clickarea.h"
#include "shape.h"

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
    TSwitches<9> m_switches{};
    TLeds<14> m_leds{};
    TStatus<9> m_switchStatus{};
    TStatus<14> m_ledStatus{};
    int m_next = 0;
};

void Bench::init()
{
    m_window = std::make_unique<TfAddSub4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // The window's own controls, in its switch and LED index order.
    const char* switches[] = {"A1", "A2", "A4", "A8", "B1", "B2", "B4", "B8", "M"};
    for (int i = 0; i < 9; ++i) {
        const QString name = QStringLiteral("Switch") + QLatin1String(switches[i]);
        m_switches[i] = {m_window->findChild<TClickArea*>("im" + name),
                         m_window->findChild<TShape*>("sh" + name + "a"),
                         m_window->findChild<TShape*>("sh" + name + "b")};
    }
    const char* leds[] = {"A1", "A2", "A4", "A8", "B1", "B2",   "B4",
                          "B8", "S1", "S2", "S4", "S8", "Cout", "M"};
    for (int i = 0; i < 14; ++i)
        m_leds[i] = m_window->findChild<TShape*>(QStringLiteral("shLed") + QLatin1String(leds[i]));
    m_switchStatus = {};
    m_ledStatus = {};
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
    addsub4f::OperateSwitch(addsub4f::SwitchTable, m_switches, m_switchStatus, m_leds, m_ledStatus,
                            m_next);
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
