// SPDX-License-Identifier: MIT
// The timing diagram window: its buttons, speed slider and status line.
#include "stepping/timingwindow.h"

#include "ui_timingwindow.h"

#include "layout/placement.h"
#include "layout/windowlayout.h"
#include "layout/zoom.h"
#include "model/circuitmodel.h"
#include "model/timingtable.h"
#include "stepping/stepkeys.h"
#include "stepping/timingdiagram.h"

#include <QCloseEvent>

#include <algorithm>

namespace {

// The speeds' seconds per gate delay, as fractions that read the same in
// every language.
const char* const kSpeedTexts[] = {"2", "1", "1/2", "1/4", "1/10"};
static_assert(std::size(kSpeedTexts) == kSecondsPerDelay.size());

// A button's tooltip: what it does and its key.
QString withKey(const QString& text, const QKeySequence& keys)
{
    return QStringLiteral("%1 (%2)").arg(text, keys.toString(QKeySequence::NativeText));
}

} // namespace

TTimingWindow::TTimingWindow(TCircuitModel* circuit, int speed, QWidget* circuitWindow)
    : QWidget(circuitWindow, Qt::Dialog), ui(std::make_unique<Ui::TTimingWindow>()),
      m_circuit(circuit)
{
    SetDesignedPalette(this);
    ui->setupUi(this);
    // A window of its own beside the circuit window, above it while both show.
    SetTitleBarButtons(this, false);
    ApplyStoredLayout(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    //: Title of the timing diagram window; %1 is the circuit window's title
    setWindowTitle(tr("Timing diagram: %1").arg(circuitWindow->windowTitle()));

    ui->diagram->setCircuit(circuit);
    fitToRows();
    connect(TZoom::of(this), &TZoom::factorChanged, ui->diagram, &TTimingDiagram::applyZoom);

    //: Tooltip of the Back button; its key follows in brackets
    ui->btBack->setToolTip(withKey(tr("One gate delay earlier"), BackKey()));
    //: Tooltip of the Step button; its key follows in brackets
    ui->btStep->setToolTip(withKey(tr("One gate delay later"), StepKey()));
    //: Tooltip of the Play button; its key follows in brackets
    ui->btPlay->setToolTip(withKey(tr("Step on by itself, or stop"), PlayKey()));
    //: Tooltip of the Settle button; its key follows in brackets
    ui->btSettle->setToolTip(withKey(tr("To the moment the circuit has settled"), SettleKey()));
    connect(ui->btBack, &QPushButton::clicked, this, &TTimingWindow::backClicked);
    connect(ui->btStep, &QPushButton::clicked, this, &TTimingWindow::stepClicked);
    connect(ui->btPlay, &QPushButton::clicked, this, &TTimingWindow::playClicked);
    connect(ui->btSettle, &QPushButton::clicked, this, &TTimingWindow::settleClicked);
    connect(ui->btClose, &QPushButton::clicked, this, &TTimingWindow::close);

    ui->slSpeed->setMaximum(int(kSecondsPerDelay.size()) - 1);
    ui->slSpeed->setValue(speed);
    connect(ui->slSpeed, &QSlider::valueChanged, this, &TTimingWindow::speedChosen);

    // Only the 4-bit circuits have nets inside blocks of their drawing.
    const auto nets = circuit->netlist().Nets;
    ui->cbInside->setVisible(
        std::any_of(nets.begin(), nets.end(), [](const logic::Net& net) { return net.Inside; }));
    connect(ui->cbInside, &QCheckBox::toggled, ui->diagram->table(), &TTimingTable::setShowInside);
    connect(ui->cbEarlier, &QCheckBox::toggled, ui->diagram->table(),
            &TTimingTable::setShowEarlier);

    connect(circuit, &TCircuitModel::changed, this, &TTimingWindow::showState);
    showState();
    showSpeed(speed);
    ui->btStep->setFocus();
}

TTimingWindow::~TTimingWindow() = default;

TTimingDiagram* TTimingWindow::diagram() const
{
    return ui->diagram;
}

void TTimingWindow::fitToRows()
{
    // A 1-bit circuit's few rows need far less than the designed height, and
    // the room goes to the circuit beside it; the inner signals, shown on
    // request, scroll.
    const int spare =
        ui->diagram->height() - ui->diagram->layoutHeightFor(ui->diagram->table()->rowCount());
    if (spare <= 0)
        return;
    ui->diagram->resize(ui->diagram->width(), ui->diagram->height() - spare);
    for (QWidget* below : {static_cast<QWidget*>(ui->cbEarlier),
                           static_cast<QWidget*>(ui->cbInside), static_cast<QWidget*>(ui->btClose)})
        below->move(below->x(), below->y() - spare);
    TZoom::of(this)->setLayoutSize(QSize(width(), height() - spare));
}

void TTimingWindow::showBeside()
{
    ShowCompanion(this);
}

void TTimingWindow::showPlaying(bool playing)
{
    m_playing = playing;
    showState();
}

void TTimingWindow::showState()
{
    const int moment = m_circuit->moment();
    const int delays = m_circuit->change().delays();
    // The buttons stay enabled at either end, so that the keyboard focus
    // stays where the student put it; there they do nothing.
    ui->btPlay->setText(m_playing ? tr("Pause") : tr("Play"));
    // One gate delay or several: the only two forms the count takes here,
    // in every language the program speaks.
    QString status;
    if (delays <= 0)
        //: Timing diagram, before any switch has changed in step mode
        status = tr("Click a switch, then step through the gate delays.");
    else if (moment < delays && delays == 1)
        //: Timing diagram: %1 is the moment shown (0), gate delays after the change
        status = tr("Moment %1: the circuit settles after 1 gate delay.").arg(moment);
    else if (moment < delays)
        //: Timing diagram: %1 is the moment shown, gate delays after the change; %2
        //: the gate delays (2 or more) the change takes to settle
        status = tr("Moment %1: the circuit settles after %2 gate delays.").arg(moment).arg(delays);
    else if (delays == 1)
        //: Timing diagram: the circuit has settled one gate delay after the change
        status = tr("Moment 1: settled after 1 gate delay.");
    else
        //: Timing diagram: %1 is the moment shown, the last one: the gate delays
        //: (2 or more) the change took to settle
        status = tr("Moment %1: settled after %1 gate delays.").arg(delays);
    ui->laStatus->setText(status);
}

void TTimingWindow::showSpeed(int speed)
{
    ui->slSpeed->setValue(speed);
    //: Timing diagram: the speed of Play; %1 is a number of seconds (2, 1, 1/2, 1/4 or 1/10)
    const QString text = tr("%1 s per gate delay").arg(QLatin1String(kSpeedTexts[speed]));
    ui->laSpeedValue->setText(text);
    ui->slSpeed->setAccessibleDescription(text);
}

void TTimingWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closedByUser();
}
