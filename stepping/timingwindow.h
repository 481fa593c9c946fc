// SPDX-License-Identifier: MIT
// The timing diagram window of a circuit window in step mode: the controls
// that move through the moments of a change (Step, Back, Play with its speed,
// Settle), how long the change takes to settle, and the timing diagram
// (timingdiagram.h) of the nets. A child window of the circuit window, so
// that the circuit window's modal loop leaves it usable. Step mode
// (stepmode.h) makes it, answers its buttons and closes it; closing it ends
// step mode.
#pragma once

#include "layout/placement.h"

#include <QHash>
#include <QRect>
#include <QWidget>

#include <memory>

class TCircuitModel;
class TTimingDiagram;

namespace Ui {
class TTimingWindow;
}

class TTimingWindow : public QWidget, public TShortenable
{
    Q_OBJECT

public:
    // The diagram of `circuit` beside `circuitWindow`, Play at `speed`.
    TTimingWindow(TCircuitModel* circuit, int speed, QWidget* circuitWindow);
    ~TTimingWindow() override;

    TTimingDiagram* diagram() const;
    // Shows the window beside the circuit window (placement.h), or where the
    // student moved it.
    void showBeside();

    // What Play does now, and the speed it plays at.
    void showPlaying(bool playing);
    void showSpeed(int speed);

    // As tall as its rows need; on a small screen as short as six rows and
    // as narrow as its buttons allow, the rest scrolling, the moment shown
    // kept in view.
    QSize wholeLayout() const override { return m_whole; }
    QSize shortestLayout() const override;
    void layOutIn(QSize size) override;

Q_SIGNALS:
    // The student pressed a button or moved the speed slider.
    void stepClicked();
    void backClicked();
    void playClicked();
    void settleClicked();
    void speedChosen(int speed);
    // The student closed the window (its Close button or close box).
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showState();
    // What the speed slider's value `speed` reads as.
    static QString speedText(int speed);

    std::unique_ptr<Ui::TTimingWindow> ui;
    TCircuitModel* m_circuit;
    bool m_playing = false;
    QSize m_whole;
    int m_fewestRows = 0; // the diagram's height at 100 % for its fewest rows
    int m_narrowest = 0;  // its narrowest width at 100 %
    // Each control where the window's description puts it, and the window.
    QHash<const QWidget*, QRect> m_designed;
};
