// SPDX-License-Identifier: MIT
// Probes: resting the mouse on a wire or junction dot of a circuit window shows
// the signal that wire carries and its level now, as a tooltip ("C₁ = 1").
// A window describes its wiring as data, a net table that names the net of
// every wire and dot control of its description (board/wiring.h); the probes
// turn that wiring, plus the levels of the window's circuit model, into
// tooltips, so that no window writes a tooltip of its own.
//
// Wires and dots take no mouse input, so Qt's tooltip request reaches the
// window (through whatever lies above the wire, a switch's click area
// included) and is answered there by hit-testing the controls' current
// geometry. The probe never takes a click: it only listens.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class QHelpEvent;
class QWidget;
class TCircuitModel;
class TShape;
class TWiring;

class TProbes : public QObject
{
    Q_OBJECT

public:
    // Answers the tooltip requests of window with the nets of its wiring, at
    // the levels of circuit. Created by the window after its controls; owned
    // by the window, as is the wiring.
    TProbes(QWidget* window, const TWiring* wiring, const TCircuitModel* circuit);

    // How far beside a wire or dot (in pixels) the mouse may rest and still
    // probe it: three-pixel wires are hard to hit exactly.
    static constexpr int kReach = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PressWatcher;
    struct ShownProbe {
        int net = -1;
        QPoint globalPos;
        QRect rect; // of the probed control, in window coordinates, reach included
        QString text;
    };

    bool showProbe(const QHelpEvent* help);
    void show(int net, const QPoint& globalPos, const QRect& rect);
    void forget();
    bool probeVisible() const;
    // The wire or dot under the mouse, and its net; null if there is none.
    const TShape* wireAt(const QPoint& globalPos, int* net) const;
    QString text(int net) const;
    // After a change of the circuit: the probe showing is shown anew with
    // its level, once the click that changed it has been handled.
    void reshowLater();
    void refresh();
    void endPress();

    QWidget* m_window;
    const TWiring* m_wiring;
    const TCircuitModel* m_circuit;
    ShownProbe m_shown;
    bool m_shownAtPress = false; // until the press's release has been handled
    QTimer m_pressEnd;
    QTimer m_refresh; // the probe shown anew once a click has been handled
    PressWatcher* m_pressWatcher;
};
