// SPDX-License-Identifier: MIT
// The cost of one switch click in the two 1-bit windows: the click handler
// (switch, circuit model, LEDs), and the same followed by the repaint of what
// changed.
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <memory>

class Bench1Bit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void click_data();
    void click();

private:
    template <typename Window> QList<QAbstractButton*> open(std::unique_ptr<Window>& window);

    std::unique_ptr<TfSubtractor1h> m_half;
    std::unique_ptr<TfSubtractor1f> m_full;
};

template <typename Window> QList<QAbstractButton*> Bench1Bit::open(std::unique_ptr<Window>& window)
{
    if (!window) {
        window = std::make_unique<Window>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return {};
    }
    return window->template findChildren<QAbstractButton*>(QRegularExpression("^imSwitch"));
}

void Bench1Bit::click_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<bool>("repaint");
    QTest::newRow("half-subtractor") << false << false;
    QTest::newRow("full-subtractor") << true << false;
    QTest::newRow("half-subtractor, repainted") << false << true;
    QTest::newRow("full-subtractor, repainted") << true << true;
}

void Bench1Bit::click()
{
    QFETCH(bool, full);
    QFETCH(bool, repaint);
    const auto switches = full ? open(m_full) : open(m_half);
    QVERIFY(!switches.isEmpty());
    int next = 0;
    QBENCHMARK
    {
        switches[next]->click();
        next = (next + 1) % switches.size();
        // Paints what the click changed, as the event loop does after it.
        if (repaint)
            QApplication::processEvents();
    }
}

QTEST_MAIN(Bench1Bit)
#include "bench_click_1bit.moc"
