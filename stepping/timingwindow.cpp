// SPDX-License-Identifier: MIT
// The timing diagram window: its buttons, speed slider and status line.
#include "stepping/timingwindow.h"

#include "ui_timingwindow.h"

#include "layout/placement.h"
#include "layout/windowlayout.h"
#include "layout/zoom.h"
#include "layout/zoompadding.h"
#include "model/circuitmodel.h"
#include "model/timingtable.h"
#include "stepping/stepkeys.h"
#include "stepping/timingdiagram.h"

#include <QCheckBox>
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

QString TTimingWindow::speedText(int speed)
{
    //: Timing diagram: the speed of Play; %1 is a number of seconds (2, 1, 1/2, 1/4 or 1/10)
    return tr("%1 s per gate delay").arg(QLatin1String(kSpeedTexts[speed]));
}

TTimingWindow::TTimingWindow(TCircuitModel* circuit, int speed, QWidget* circuitWindow)
    : QWidget(circuitWindow, Qt::Dialog), ui(std::make_unique<Ui::TTimingWindow>()),
      m_circuit(circuit)
{
    SetDesignedPalette(this);
    ui->setupUi(this);
    // A window of its own beside the circuit window, above it while both show.
    SetTitleBarButtons(this, false);
    ApplyStoredLayout(this);
    ZoomControls(this);
    setAttribute(Qt::WA_QuitOnClose, false);
    //: Title of the timing diagram window; %1 is the circuit window's title
    setWindowTitle(tr("Timing diagram: %1").arg(circuitWindow->windowTitle()));

    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        m_designed.insert(control, control->geometry());
    m_designed.insert(this, rect());
    ui->diagram->setCircuit(circuit);
    // A 1-bit circuit's few rows need far less than the designed height, and
    // the room goes to the circuit beside it; the inner signals, shown on
    // request, scroll.
    m_whole = size().shrunkBy(
        {0, 0, 0,
         std::max(0, ui->diagram->height() -
                         ui->diagram->layoutHeightFor(ui->diagram->table()->rowCount()))});
    // Measured now, at 100 %.
    constexpr int kFewestRows = 6;
    m_fewestRows =
        ui->diagram->layoutHeightFor(std::min(kFewestRows, ui->diagram->table()->rowCount()));
    TTimingWindow::layOutIn(m_whole);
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

    // As narrow as its four buttons still read their words in, its check
    // boxes beside Close theirs, and the slowest speed its words, measured
    // at 100 %.
    constexpr int kNarrowest = 480;
    int narrowest = kNarrowest;
    for (const QCheckBox* box : {ui->cbEarlier, ui->cbInside}) {
        if (!box->isHidden())
            narrowest = std::max(narrowest, m_whole.width() - m_designed.value(box).width() +
                                                box->sizeHint().width());
    }
    const QRect speedValue = m_designed.value(ui->laSpeedValue);
    for (int speed = 0; speed < int(std::size(kSpeedTexts)); ++speed) {
        narrowest = std::max(
            narrowest, m_whole.width() - speedValue.width() +
                           ui->laSpeedValue->fontMetrics().horizontalAdvance(speedText(speed)) +
                           2 * ui->laSpeedValue->margin());
    }
    m_narrowest = std::min(m_whole.width(), narrowest);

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

QSize TTimingWindow::shortestLayout() const
{
    // Six rows show a 4-bit circuit's inputs or outputs of one kind at once.
    const int around = m_designed.value(this).height() - m_designed.value(ui->diagram).height();
    return QSize(m_narrowest, std::min(m_whole.height(), around + m_fewestRows));
}

void TTimingWindow::layOutIn(QSize size)
{
    // From the designed layout, the widest and tallest: the diagram takes
    // what the window gives up, the controls below it and right of it keep
    // to their edges, and the row of buttons shares what width is left.
    const QSize by = size - m_designed.value(this).size();
    const auto designed = [this](QWidget* control) { return m_designed.value(control); };
    QList<std::pair<QWidget*, QRect>> moved;
    const QList<QWidget*> buttons{ui->btBack, ui->btStep, ui->btPlay, ui->btSettle};
    const int narrower = std::min(0, by.width()) / int(buttons.size());
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        moved.append(
            {buttons[i],
             designed(buttons[i]).adjusted(int(i) * narrower, 0, int(i + 1) * narrower, 0)});
    }
    for (QWidget* wider :
         {static_cast<QWidget*>(ui->laSpeedValue), static_cast<QWidget*>(ui->laStatus)})
        moved.append({wider, designed(wider).adjusted(0, 0, by.width(), 0)});
    moved.append({ui->diagram, designed(ui->diagram).adjusted(0, 0, by.width(), by.height())});
    for (QWidget* below :
         {static_cast<QWidget*>(ui->cbEarlier), static_cast<QWidget*>(ui->cbInside)}) {
        moved.append({below, designed(below)
                                 .translated(0, by.height())
                                 .adjusted(0, 0, std::min(0, by.width()), 0)});
    }
    moved.append({ui->btClose, designed(ui->btClose).translated(by.width(), by.height())});
    TZoom::of(this)->relayout(size, moved);
    ui->diagram->scrollTo(ui->diagram->currentIndex());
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
    const QString text = speedText(speed);
    ui->laSpeedValue->setText(text);
    ui->slSpeed->setAccessibleDescription(text);
}

void TTimingWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closedByUser();
}
