// SPDX-License-Identifier: MIT
// What step mode costs on the adder-subtractor: one gate delay stepped, with
// the circuit window's LEDs, wires and table and the timing diagram's cursor
// repainted; a click that begins a change, alone and repainted; and
// repainting the whole timing diagram at 200 %, as it shows the latest
// change, and as it shows the last four side by side with the nets inside
// the full adders.
#include "circuits/addsub4f.h"
#include "layout/zoom.h"
#include "stepping/stepmode.h"
#include "stepping/timingdiagram.h"
#include "stepping/timingwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTest>

#include <memory>

class Bench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stepAndRepaint();
    void click_data();
    void click();
    void diagramRepaint_data();
    void diagramRepaint();

private:
    void clickArea(const char* area);

    std::unique_ptr<TfAddSub4f> m_window;
    TStepMode* m_mode = nullptr;
};

void Bench::init()
{
    m_window = std::make_unique<TfAddSub4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_mode = m_window->stepMode();
    m_mode->setOn(true);
    // Wholly on the screen, over the circuit window's right edge, so that
    // every change of the diagram is painted.
    m_mode->timingWindow()->move(1920 - m_mode->timingWindow()->frameGeometry().width(), 0);
    QVERIFY(QTest::qWaitForWindowExposed(m_mode->timingWindow()));
    // The slowest change of all, in a subtraction: 1 - 0 becomes 1 - 1, ten
    // gate delays, with glitches.
    clickArea("imSwitchM");
    clickArea("imSwitchA1");
    clickArea("imSwitchB1");
    QApplication::processEvents();
}

void Bench::cleanup()
{
    m_window.reset();
}

void Bench::clickArea(const char* area)
{
    QTest::mouseClick(m_window->findChild<QAbstractButton*>(QLatin1String(area)), Qt::LeftButton);
    m_mode->settle();
}

void Bench::stepAndRepaint()
{
    // Forward through the change and back to moment 0, one delay at a time.
    TCircuitModel* circuit = m_window->circuit();
    circuit->setMoment(0);
    QApplication::processEvents();
    int direction = 1;
    QBENCHMARK
    {
        if (circuit->moment() + direction < 0 || circuit->moment() + direction > 10)
            direction = -direction;
        circuit->setMoment(circuit->moment() + direction);
        // Paints what changed in both windows.
        QApplication::processEvents();
    }
}

void Bench::click_data()
{
    QTest::addColumn<bool>("repaint");
    QTest::newRow("click") << false;
    QTest::newRow("click + repaint") << true;
}

void Bench::click()
{
    // B0 flipped at moment 0 and flipped back: a change of ten gate delays,
    // then none, the timing diagram rebuilt each time; divide by two for one
    // click.
    QFETCH(bool, repaint);
    TCircuitModel* circuit = m_window->circuit();
    circuit->setMoment(0);
    QApplication::processEvents();
    constexpr int kB0 = 4;
    QBENCHMARK
    {
        for (int flip = 0; flip < 2; ++flip) {
            OperateSwitch(*circuit, kB0);
            if (repaint)
                QApplication::processEvents();
        }
    }
}

void Bench::diagramRepaint_data()
{
    QTest::addColumn<bool>("everything");
    QTest::newRow("latest change") << false;
    QTest::newRow("four changes, inner nets") << true;
}

void Bench::diagramRepaint()
{
    QFETCH(bool, everything);
    TTimingWindow* timing = m_mode->timingWindow();
    if (everything) {
        clickArea("imSwitchA2");
        clickArea("imSwitchB2");
        clickArea("imSwitchB1");
        timing->findChild<QCheckBox*>(QStringLiteral("cbEarlier"))->setChecked(true);
        timing->findChild<QCheckBox*>(QStringLiteral("cbInside"))->setChecked(true);
    }
    TZoom::of(timing)->setFactor(2.0);
    TTimingDiagram* diagram = timing->diagram();
    m_window->circuit()->setMoment(5);
    QApplication::processEvents();
    // Rendered into an image of the screen's kind, as a repaint of all of it
    // paints the backing store: a window this large at 200 % stands partly
    // off a headless screen, where Qt would skip what cannot be seen.
    QImage image(diagram->size() * diagram->devicePixelRatio(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(diagram->devicePixelRatio());
    QBENCHMARK
    {
        diagram->render(&image);
    }
}

QTEST_MAIN(Bench)
#include "bench_step.moc"
