// SPDX-License-Identifier: MIT
// What one zoom step costs in the largest window, the 4-bit adder-subtractor:
// laying every control out anew at the next factor, and that plus painting
// the whole window at it (its gate pictures rendered anew from their SVG).
#include "circuits/addsub4f.h"
#include "layout/zoom.h"

#include <QApplication>
#include <QTest>

#include <memory>

class Bench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void zoomStep();
    void zoomStepAndRepaint();

private:
    // Alternates between two neighbouring steps, so that every iteration
    // is a real change.
    void step();

    std::unique_ptr<TfAddSub4f> m_window;
    bool m_up = true;
};

void Bench::init()
{
    m_window = std::make_unique<TfAddSub4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // One step there and back first: the first change records the layout.
    step();
    step();
}

void Bench::cleanup()
{
    m_window.reset();
}

void Bench::step()
{
    TZoom::of(m_window.get())->setFactor(m_up ? 1.1 : 1.0);
    m_up = !m_up;
}

void Bench::zoomStep()
{
    QBENCHMARK
    {
        step();
    }
}

void Bench::zoomStepAndRepaint()
{
    QBENCHMARK
    {
        step();
        m_window->repaint();
    }
}

QTEST_MAIN(Bench)
#include "bench_zoom.moc"
