// SPDX-License-Identifier: MIT
// Step mode: its menu entries and keys, the wires' levels, Play, and the timing window beside.
#include "stepping/stepmode.h"

#include "board/picture.h"
#include "board/shape.h"
#include "board/wiring.h"
#include "model/circuitmodel.h"
#include "stepping/timingwindow.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

TStepMode::TStepMode(QWidget* window, TCircuitModel* circuit, const TWiring* wiring,
                     QMenu* boardMenu)
    : QObject(window), m_window(window), m_circuit(circuit), m_wiring(wiring), m_menu(boardMenu)
{
    m_menu->addSeparator();
    //: Board menu entry (checkable) that turns step mode on and off: the circuit
    //: then shows a change one gate delay at a time, beside a timing diagram
    m_toggle = m_menu->addAction(tr("Step through gate delays"));
    m_toggle->setCheckable(true);
    // Shown in the menu; the window's own shortcut does the work elsewhere.
    m_toggle->setShortcut(StepModeKey());
    m_toggle->setShortcutContext(Qt::WidgetShortcut);
    connect(m_toggle, &QAction::triggered, this, &TStepMode::setOn);
    auto* key = new QShortcut(StepModeKey(), window);
    connect(key, &QShortcut::activated, this, [this] { setOn(!isOn()); });
    connect(circuit, &TCircuitModel::steppingChanged, this, &TStepMode::showStepMode);
    // Closing the window ends step mode, so that it opens as always.
    window->installEventFilter(this);
}

bool TStepMode::isOn() const
{
    return m_circuit->isStepping();
}

void TStepMode::setOn(bool on)
{
    if (on)
        build();
    m_circuit->setStepping(on);
    m_toggle->setChecked(on);
}

void TStepMode::build()
{
    if (m_built)
        return;
    m_built = true;
    const auto add = [this](const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = m_menu->addAction(text);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, slot);
        m_stepActions.push_back(action);
        return action;
    };
    //: Board menu: show the circuit one gate delay later
    m_stepAction = add(tr("Step"), StepKey(), &TStepMode::step);
    //: Board menu: show the circuit one gate delay earlier
    m_backAction = add(tr("Back"), BackKey(), &TStepMode::back);
    //: Board menu: step on by itself, one gate delay after another
    m_playAction = add(tr("Play"), PlayKey(), [this] { setPlaying(!m_playing); });
    //: Board menu: jump to the moment the circuit has settled
    m_settleAction = add(tr("Settle"), SettleKey(), &TStepMode::settle);

    m_player = new QTimer(this);
    connect(m_player, &QTimer::timeout, this, &TStepMode::tick);
    connect(m_circuit, &TCircuitModel::changed, this, &TStepMode::showMoment);
    addKeys(m_window);
    // A thin line stops on the wire its end lies on, leaving no stub.
    for (const TWiring::Wire& wire : m_wiring->wires()) {
        if (wire.shape)
            wire.shape->setEndsOn(wire.endsOn);
    }

    m_timingWindow = new TTimingWindow(m_circuit, m_speed, m_window);
    connect(m_timingWindow, &TTimingWindow::stepClicked, this, &TStepMode::step);
    connect(m_timingWindow, &TTimingWindow::backClicked, this, &TStepMode::back);
    connect(m_timingWindow, &TTimingWindow::playClicked, this, [this] { setPlaying(!m_playing); });
    connect(m_timingWindow, &TTimingWindow::settleClicked, this, &TStepMode::settle);
    connect(m_timingWindow, &TTimingWindow::speedChosen, this, &TStepMode::setSpeed);
    connect(this, &TStepMode::speedChanged, m_timingWindow, &TTimingWindow::showSpeed);
    connect(this, &TStepMode::playingChanged, m_timingWindow, &TTimingWindow::showPlaying);
    addKeys(m_timingWindow);
    connect(m_timingWindow, &TTimingWindow::closedByUser, this, [this] { setOn(false); });
}

TStepMode::~TStepMode()
{
    // The diagram is a window of the circuit window's, but reads the circuit:
    // it goes first, while the circuit is whole, not among the window's
    // children after the circuit model.
    delete m_timingWindow;
}

void TStepMode::addKeys(QWidget* window)
{
    const auto key = [this, window](const QKeySequence& keys, auto slot) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setEnabled(isOn());
        connect(shortcut, &QShortcut::activated, this, slot);
        m_keys.push_back(shortcut);
    };
    key(StepKey(), &TStepMode::step);
    key(BackKey(), &TStepMode::back);
    key(PlayKey(), [this] { setPlaying(!m_playing); });
    key(SettleKey(), &TStepMode::settle);
    key(RestartKey(), &TStepMode::restart);
    if (window != m_window) {
        // Another window needs the step mode key too; in the circuit window
        // it works in and out of step mode.
        auto* toggle = new QShortcut(StepModeKey(), window);
        connect(toggle, &QShortcut::activated, this, [this] { setOn(!isOn()); });
    }
}

void TStepMode::showStepMode(bool on)
{
    if (on) {
        build();
    } else {
        setPlaying(false);
        for (const TWiring::Wire& wire : m_wiring->wires()) {
            if (wire.shape)
                wire.shape->setLevel(TShape::Plain);
        }
        for (const TWiring::Lead& lead : m_wiring->leads()) {
            if (lead.picture)
                lead.picture->setLeadLevel(lead.lead, TShape::Plain);
        }
    }
    for (QAction* action : m_stepActions)
        action->setVisible(on);
    for (QShortcut* key : m_keys)
        key->setEnabled(on);
    m_toggle->setChecked(on);
    if (on) {
        showMoment();
        m_timingWindow->showBeside();
    } else if (m_timingWindow) {
        m_timingWindow->hide();
    }
}

void TStepMode::showMoment()
{
    if (!isOn())
        return;
    const auto levelOf = [this](int net) {
        return m_circuit->level(net) ? TShape::High : TShape::Low;
    };
    for (const TWiring::Wire& wire : m_wiring->wires()) {
        if (wire.shape)
            wire.shape->setLevel(levelOf(wire.net));
    }
    for (const TWiring::Lead& lead : m_wiring->leads()) {
        if (lead.picture)
            lead.picture->setLeadLevel(lead.lead, levelOf(lead.net));
    }
    const int moment = m_circuit->moment();
    const int last = m_circuit->change().delays();
    m_backAction->setEnabled(moment > 0);
    m_stepAction->setEnabled(moment < last);
    m_settleAction->setEnabled(moment < last);
}

void TStepMode::step()
{
    m_circuit->setMoment(m_circuit->moment() + 1);
}

void TStepMode::back()
{
    m_circuit->setMoment(m_circuit->moment() - 1);
}

void TStepMode::settle()
{
    m_circuit->setMoment(m_circuit->change().delays());
}

void TStepMode::restart()
{
    m_circuit->setMoment(0);
}

void TStepMode::setPlaying(bool playing)
{
    // A change that takes no delay has nothing to play.
    playing = playing && isOn() && m_circuit->change().delays() > 0;
    if (playing == m_playing)
        return;
    m_playing = playing;
    if (playing) {
        if (m_circuit->moment() == m_circuit->change().delays())
            restart();
        m_player->start(int(std::lround(kSecondsPerDelay[std::size_t(m_speed)] * 1000)));
    } else if (m_player) {
        m_player->stop();
    }
    //: Board menu: stop stepping on by itself
    m_playAction->setText(playing ? tr("Pause") : tr("Play"));
    Q_EMIT playingChanged(playing);
}

void TStepMode::setSpeed(int speed)
{
    speed = std::clamp(speed, 0, int(kSecondsPerDelay.size()) - 1);
    if (speed == m_speed)
        return;
    m_speed = speed;
    if (m_player && m_player->isActive())
        m_player->setInterval(int(std::lround(kSecondsPerDelay[std::size_t(speed)] * 1000)));
    Q_EMIT speedChanged(speed);
}

void TStepMode::tick()
{
    // A change that begins while playing goes on from its moment 0; Play
    // stops where the circuit has settled.
    step();
    if (m_circuit->moment() == m_circuit->change().delays())
        setPlaying(false);
}

bool TStepMode::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Hide && !event->spontaneous() && isOn())
        setOn(false);
    return QObject::eventFilter(watched, event);
}
