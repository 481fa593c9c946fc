// SPDX-License-Identifier: MIT
// The circuit window base: a drawing tied to its circuit model, the board's menu and keys.
#include "circuitwindow/circuitwindow.h"

#include "board/clickarea.h"
#include "board/shape.h"
#include "board/wiring.h"
#include "circuitwindow/copypicture.h"
#include "circuitwindow/probes.h"
#include "exercises/exerciseloading.h"
#include "exercises/exercisewindow.h"
#include "layout/modal.h"
#include "layout/placement.h"
#include "layout/windowlayout.h"
#include "layout/zoom.h"
#include "model/circuitmodel.h"
#include "stepping/stepmode.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolTip>

#include <utility>

namespace {

// Lies over a table while the switches are held, in the window's own
// colours, and says why the table is hidden.
class TTableCover : public QWidget
{
public:
    explicit TTableCover(QWidget* table) : QWidget(table)
    {
        setObjectName(QStringLiteral("coverWhileHeld"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        table->installEventFilter(this);
        setGeometry(table->rect());
        hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(parentWidget()->font());
        const int margin = fontMetrics().height() / 2;
        painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                         Qt::AlignCenter | Qt::TextWordWrap,
                         //: Over a truth table while a prediction waits for its answer
                         TCircuitWindow::tr("Hidden until you have answered"));
    }
};

} // namespace

TCircuitWindow::TCircuitWindow(const logic::Netlist& netlist, QWidget* parent)
    : QDialog(parent), m_circuit(new TCircuitModel(netlist, this))
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    SetDesignedPalette(this);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &TCircuitWindow::copyPicture);
    auto* exercises = new QShortcut(ExercisesKey(), this);
    connect(exercises, &QShortcut::activated, this, &TCircuitWindow::showExercises);
}

TCircuitWindow::~TCircuitWindow()
{
    // Gone before QDialog hides the half-destroyed window, which step mode
    // would answer by showing the circuit on controls that no longer exist;
    // the exercises read the circuit too, so they go while it is whole.
    delete m_stepMode;
    delete m_exercises;
}

void TCircuitWindow::finishSetup(const TCircuitDrawing& drawing)
{
    Q_ASSERT(drawing.Switches.size() == std::size_t(m_circuit->switchCount()));
    Q_ASSERT(drawing.SwitchTable.size() == drawing.Switches.size());
#ifndef QT_NO_DEBUG
    for (std::size_t i = 0; i < drawing.Switches.size(); ++i) {
        const std::string_view name = drawing.SwitchTable[i].Name;
        Q_ASSERT_X(drawing.Switches[i].ClickArea->objectName().mid(2) ==
                       QLatin1StringView(name.data(), qsizetype(name.size())),
                   "TCircuitWindow", "a switch table row out of the switches' order");
    }
#endif
    Q_ASSERT(drawing.SwitchStatus.size() == drawing.Switches.size());
    Q_ASSERT(drawing.LedNets.size() == drawing.Leds.size());
    Q_ASSERT(drawing.LedStatus.size() == drawing.Leds.size());
    m_drawing = drawing;
    SetTitleBarButtons(this, false);
    ApplyStoredLayout(this);
    keepCompanionsClear();

    // One connection per switch, made from the window's switch array.
    for (std::size_t i = 0; i < drawing.Switches.size(); ++i) {
        connect(drawing.Switches[i].ClickArea, &TClickArea::clicked, m_circuit,
                [this, i] { OperateSwitch(*m_circuit, int(i)); });
    }
    connect(m_circuit, &TCircuitModel::changed, this, [this] {
        showSwitchesAndLeds();
        ShowCircuit();
        showStepState();
    });
    connect(m_circuit, &TCircuitModel::steppingChanged, this, &TCircuitWindow::showStepState);
    // One wiring for the probes and step mode, found when either first needs it.
    m_wiring = std::make_unique<TWiring>(this, drawing.Wires);
    new TProbes(this, m_wiring.get(), m_circuit);
    makeBoardMenu();
    m_stepMode = new TStepMode(this, m_circuit, m_wiring.get(), m_boardMenu);
    connect(m_circuit, &TCircuitModel::heldChanged, this, &TCircuitWindow::showHeld);
    connect(m_circuit, &TCircuitModel::refused, this, &TCircuitWindow::sayWhyHeld);
}

void TCircuitWindow::coverWhileHeld(QWidget* table)
{
    m_covers << new TTableCover(table);
}

void TCircuitWindow::showHeld(bool held)
{
    for (QWidget* cover : std::as_const(m_covers)) {
        cover->setVisible(held);
        cover->raise();
    }
}

void TCircuitWindow::sayWhyHeld(int index)
{
    QWidget* area = m_drawing.Switches[std::size_t(index)].ClickArea;
    QToolTip::showText(area->mapToGlobal(area->rect().center()), m_circuit->heldFor(), area);
}

void TCircuitWindow::showStepState()
{
    QLabel* hint = m_drawing.Hint;
    if (!hint)
        return;
    if (!m_circuit->isStepping()) {
        if (!m_hintText.isNull())
            hint->setText(std::exchange(m_hintText, QString()));
        return;
    }
    if (m_hintText.isNull())
        m_hintText = hint->text();
    const int moment = m_circuit->moment();
    const int delays = m_circuit->change().delays();
    QString text;
    if (delays <= 0)
        //: Below the circuit in step mode, before any switch has changed
        text = tr("Step mode: click a switch, then step through it.");
    else if (moment < delays)
        //: Below the circuit in step mode: %1 is the moment shown, %2 the last
        //: one, where the circuit settles; the LEDs and table show signals on their way
        text = tr("Step mode: moment %1 of %2, not settled yet.").arg(moment).arg(delays);
    else
        //: Below the circuit in step mode: %1 is the last moment, where the
        //: circuit has settled
        text = tr("Step mode: moment %1 of %1, settled.").arg(delays);
    hint->setText(text);
    FitLabelToText(hint);
}

void TCircuitWindow::keepCompanionsClear()
{
    // What the student reads and clicks; wires, gates and pictures may hide
    // under a companion where the screen has no room beside the circuit.
    const TZoom* zoom = TZoom::of(this);
    QList<QRect> keep;
    const auto add = [&](const QWidget* control) {
        if (control)
            keep << zoom->layoutGeometry(control);
    };
    for (const TSwitch& bar : m_drawing.Switches) {
        add(bar.ClickArea);
        add(bar.Lever);
        add(bar.Handle);
    }
    for (const TShape* led : m_drawing.Leds)
        add(led);
    const auto controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QTableWidget*>(control) ||
            qobject_cast<const QPushButton*>(control))
            add(control);
    }
    KeepCompanionsBeside(this, keep);
}

void TCircuitWindow::makeBoardMenu()
{
    m_boardMenu = new QMenu(this);
    // The menu takes the window's designed colours and face, at its zoom.
    m_boardMenu->setAttribute(Qt::WA_WindowPropagation);
    // The shortcuts work in the whole window already; in the menu they are
    // shown, and work only while the menu is open, so that no key has two
    // meanings.
    const auto add = [this](const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = m_boardMenu->addAction(text);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    TZoom* zoom = TZoom::of(this);
    add(tr("Zoom in"), QKeySequence::ZoomIn, [zoom] { zoom->zoomIn(); });
    add(tr("Zoom out"), QKeySequence::ZoomOut, [zoom] { zoom->zoomOut(); });
    //: Zooms the window back to its actual size
    add(tr("Actual size (100 %)"), QKeySequence(Qt::CTRL | Qt::Key_0), [zoom] { zoom->reset(); });
    m_boardMenu->addSeparator();
    add(tr("Copy picture"), QKeySequence::Copy, [this] { copyPicture(); });
    m_boardMenu->addSeparator();
    //: Opens the window of exercises beside the circuit
    add(tr("Exercises…"), ExercisesKey(), [this] { showExercises(); });
}

TExercisesWindow* TCircuitWindow::exercises()
{
    if (!m_exercises) {
        auto set = BuiltInExerciseSet(m_circuit->netlist());
        if (auto* fault = std::get_if<QString>(&set)) {
            m_exercisesFault = *fault;
            return nullptr;
        }
        m_exercises = new TExercisesWindow(m_circuit, std::get<logic::ExerciseSet>(std::move(set)),
                                           QString(), this);
    }
    return m_exercises;
}

void TCircuitWindow::useExercises(logic::ExerciseSet set, const QString& source)
{
    // Made with the set they show: the built-in one is not read for nothing.
    if (m_exercises)
        m_exercises->useSet(std::move(set), source);
    else
        m_exercises = new TExercisesWindow(m_circuit, std::move(set), source, this);
}

void TCircuitWindow::showExercises()
{
    if (TExercisesWindow* shown = exercises()) {
        shown->showBeside();
        return;
    }
    // The circuit stays usable; only its exercises are missing.
    AskModal(NewMessageBox(
        this, QMessageBox::Warning, TExercisesWindow::tr("Exercises not opened"),
        //: %1 says what is wrong: the set's file, its line and the fault
        tr("The exercises of this circuit could not be loaded: %1").arg(m_exercisesFault)));
}

void TCircuitWindow::contextMenuEvent(QContextMenuEvent* event)
{
    m_boardMenu->popup(event->globalPos());
    event->accept();
}

void TCircuitWindow::FormActivate()
{
    m_circuit->setInputs(0);
}

void TCircuitWindow::showSwitchesAndLeds()
{
    // A click moves one switch: only the switches that changed are set (all
    // of them the first time, when the drawing's positions are the designed
    // ones whatever the table says).
    for (std::size_t i = 0; i < m_drawing.Switches.size(); ++i) {
        const bool closed = m_circuit->isClosed(int(i));
        if (m_switchesShown && m_drawing.SwitchStatus[i] == closed)
            continue;
        m_drawing.SwitchStatus[i] = closed;
        SetSwitch(m_drawing.SwitchTable, i, m_drawing.Switches[i], closed);
    }
    m_switchesShown = true;
    for (std::size_t k = 0; k < m_drawing.LedStatus.size(); ++k)
        m_drawing.LedStatus[k] = m_circuit->level(m_drawing.LedNets[k]);
    SetLeds(m_drawing.Leds, m_drawing.LedStatus);
}

void TCircuitWindow::showEvent(QShowEvent* event)
{
    // Opening shows the window from the program (a non-spontaneous show).
    // Activation events would also fire when the user merely switches to
    // another program and back, which must not wipe the inputs.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TCircuitWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OperateSwitch(TCircuitModel& Circuit, int Index)
{
    Circuit.toggle(Index);
}

void TCircuitWindow::copyPicture()
{
    CopyWindowPicture(this);
}
