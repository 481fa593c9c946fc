// SPDX-License-Identifier: MIT
// The exercises window: showing an exercise, judging clicks and answers, moving through a set.
#include "exercises/exercisewindow.h"

#include "ui_exercisewindow.h"

#include "exercises/exerciseloading.h"
#include "exercises/faultmessages.h"
#include "exercises/resultsfile.h"
#include "layout/modal.h"
#include "layout/placement.h"
#include "layout/windowlayout.h"
#include "layout/zoom.h"
#include "layout/zoompadding.h"
#include "logic/bits.h"
#include "model/circuitmodel.h"
#include "model/netnames.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

QString exerciseLanguage;

constexpr QChar kMinus(0x2212);

// Between LED boxes that grew to their names, and between their rows.
constexpr int kLightGap = 12;
constexpr int kLightRowGap = 4;

QString fromStd(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A value as the bits that show it, most significant first ("0110").
QString bitPattern(std::int64_t value, int width)
{
    return QString::fromStdString(BitPattern(value, width));
}

// A number as the program shows numbers: with a real minus sign.
QString signedNumber(std::int64_t value)
{
    return QString::number(value).replace(QLatin1Char('-'), kMinus);
}

// The circuits by the names their windows' captions give them, as running
// text writes them.
QString circuitName(std::string_view id)
{
    //: Within a sentence: the circuit's name as its window's caption gives it
    if (id == "half-subtractor")
        return TExercisesWindow::tr("1-bit half-subtractor");
    //: Within a sentence: the circuit's name as its window's caption gives it
    if (id == "full-subtractor")
        return TExercisesWindow::tr("1-bit full-subtractor");
    //: Within a sentence: the circuit's name as its window's caption gives it
    if (id == "subtractor4")
        return TExercisesWindow::tr("4-bit full-subtractor");
    //: Within a sentence: the circuit's name as its window's caption gives it
    return TExercisesWindow::tr("4-bit full-adder-subtractor");
}

} // namespace

void SetExerciseLanguage(const QString& language)
{
    exerciseLanguage = language;
}

QKeySequence ExercisesKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_E);
}

TExercisesWindow::TExercisesWindow(TCircuitModel* circuit, logic::ExerciseSet set,
                                   const QString& source, QWidget* circuitWindow)
    : QWidget(circuitWindow, Qt::Dialog), ui(std::make_unique<Ui::TExercisesWindow>()),
      m_circuit(circuit), m_seen(circuit->inputs())
{
    SetDesignedPalette(this);
    ui->setupUi(this);
    SetTitleBarButtons(this, false);
    ApplyStoredLayout(this);
    ZoomControls(this);
    m_whole = size();
    m_wholeFeedback = ui->edFeedback->height();
    // Closing it only hides it; it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(windowTitle().arg(circuitWindow->windowTitle()));
    // Room for the ink of a T or a Y that reaches left of its advance.
    for (QLabel* label : findChildren<QLabel*>())
        label->setContentsMargins(1, 0, 1, 0);
    m_lights = {ui->cbLight0, ui->cbLight1, ui->cbLight2, ui->cbLight3, ui->cbLight4, ui->cbLight5};
    for (const QCheckBox* box : std::as_const(m_lights))
        m_lightSlots << box->geometry();
    m_feedbackSlot = ui->edFeedback->geometry();
    // A title elided to its box is elided again when the box or font changes.
    ui->laSet->installEventFilter(this);
    // A name that fits its box at one zoom may not at another.
    connect(TZoom::of(this), &TZoom::factorChanged, this,
            [this] { placeLightBoxes(m_lightNames); });
    // Once answered, the ticks stay as readable as the answer beside them:
    // the boxes no longer take clicks, but do not fade.
    for (QCheckBox* box : std::as_const(m_lights)) {
        QPalette answered = box->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Base,
                                         QPalette::Button, QPalette::ButtonText})
            answered.setColor(QPalette::Disabled, role, answered.color(QPalette::Active, role));
        box->setPalette(answered);
    }
    // Read-only, the task and feedback are read and selected, not edited: no caret.
    ui->edTask->setCursorWidth(0);
    ui->edFeedback->setCursorWidth(0);

    connect(ui->btCheck, &QPushButton::clicked, this, &TExercisesWindow::checkAnswer);
    connect(ui->edAnswer, &QLineEdit::returnPressed, this, &TExercisesWindow::checkAnswer);
    connect(ui->btBack, &QPushButton::clicked, this, [this] { go(m_run->current() - 1); });
    connect(ui->btNext, &QPushButton::clicked, this, [this] { go(m_run->current() + 1); });
    connect(ui->btHint, &QPushButton::clicked, this, &TExercisesWindow::showHint);
    connect(ui->btRestart, &QPushButton::clicked, this, &TExercisesWindow::startOver);
    connect(ui->btOpen, &QPushButton::clicked, this, &TExercisesWindow::chooseFile);
    connect(ui->btSave, &QPushButton::clicked, this, &TExercisesWindow::chooseResultsFile);
    connect(ui->btClose, &QPushButton::clicked, this, &TExercisesWindow::close);
    connect(m_circuit, &TCircuitModel::changed, this, &TExercisesWindow::checkClick);
    connect(m_circuit, &TCircuitModel::steppingChanged, this, &TExercisesWindow::checkClick);
    connect(m_circuit, &TCircuitModel::refused, this, &TExercisesWindow::sayWhyHeld);
    // Closing the circuit window closes its exercises too.
    circuitWindow->installEventFilter(this);
    // The same key that opened this window goes back to the circuit.
    auto* toCircuit = new QShortcut(ExercisesKey(), this);
    connect(toCircuit, &QShortcut::activated, this, [circuitWindow] {
        circuitWindow->raise();
        circuitWindow->activateWindow();
    });

    [[maybe_unused]] const bool shown = useSet(std::move(set), source);
    Q_ASSERT_X(shown, "TExercisesWindow", "a set of another circuit");
}

TExercisesWindow::~TExercisesWindow()
{
    m_circuit->holdSwitches(QString());
}

QSize TExercisesWindow::shortestLayout() const
{
    // Four lines of feedback, as many as the task shows: a verdict and the
    // start of why.
    constexpr int kShortestFeedback = 112;
    return m_whole.shrunkBy({0, 0, 0, std::max(0, m_wholeFeedback - kShortestFeedback)});
}

void TExercisesWindow::layOutIn(QSize size)
{
    TZoom* zoom = TZoom::of(this);
    const int by = size.height() - zoom->layoutSize().height();
    if (by == 0)
        return;
    const int feedbackBottom = zoom->layoutGeometry(ui->edFeedback).bottom();
    QList<std::pair<QWidget*, QRect>> moved;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        const QRect at = zoom->layoutGeometry(control);
        if (control == ui->edFeedback)
            moved.append({control, at.adjusted(0, 0, 0, by)});
        else if (at.top() > feedbackBottom)
            moved.append({control, at.translated(0, by)});
    }
    // Where the feedback box stands when a prediction's LED boxes take no
    // more than their row.
    m_feedbackSlot.adjust(0, 0, 0, by);
    zoom->relayout(QSize(m_whole.width(), size.height()), moved);
}

void TExercisesWindow::showBeside()
{
    ShowCompanion(this);
    activateWindow();
}

bool TExercisesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous())
        hide();
    if (watched == ui->laSet &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        showSetTitle();
    return QWidget::eventFilter(watched, event);
}

void TExercisesWindow::showEvent(QShowEvent* event)
{
    // What the student did on the circuit while this window was closed was
    // not an answer to anything.
    m_seen = m_circuit->inputs();
    QWidget::showEvent(event);
    holdSwitchesForAnswer(true);
}

void TExercisesWindow::hideEvent(QHideEvent* event)
{
    // Closed, it judges nothing, so it holds nothing either.
    QWidget::hideEvent(event);
    holdSwitchesForAnswer(false);
}

void TExercisesWindow::holdSwitchesForAnswer(bool shown)
{
    m_circuit->holdSwitches(
        shown && m_run->waitsForAnswer()
            //: Said when a switch is clicked while a prediction waits for its answer
            ? tr("Answer first: the switches move when you press Check.")
            : QString());
}

void TExercisesWindow::sayWhyHeld()
{
    if (!isVisible())
        return;
    m_clickRefused = true;
    showFeedback();
    announce();
}

bool TExercisesWindow::useSet(logic::ExerciseSet set, const QString& source, QString* message)
{
    if (set.Circuit != &m_circuit->netlist()) {
        if (message)
            //: %1 is a file's name, %2 the name of a circuit (4-bit full-subtractor)
            *message = tr("%1 is a set of exercises for the %2, not for this circuit. Open it "
                          "from that circuit's window.")
                           .arg(QFileInfo(source).fileName(), circuitName(set.Circuit->Id));
        return false;
    }
    m_run = std::make_unique<logic::ExerciseRun>(std::move(set));
    m_source = source;
    go(0);
    return true;
}

bool TExercisesWindow::openFile(const QString& path)
{
    return useLoaded(LoadExerciseSet(path), path);
}

bool TExercisesWindow::useLoaded(std::variant<logic::ExerciseSet, QString> loaded,
                                 const QString& source)
{
    QString message;
    if (auto* set = std::get_if<logic::ExerciseSet>(&loaded)) {
        if (useSet(std::move(*set), source, &message))
            return true;
    } else {
        message = std::get<QString>(loaded);
    }
    AskModal(NewMessageBox(this, QMessageBox::Warning, tr("Exercises not opened"), message));
    return false;
}

void TExercisesWindow::chooseFile()
{
    const QString filter = tr("Exercise sets (*.txt);;All files (*)");
#ifdef Q_OS_WASM
    // The browser's own file chooser: the page gets the file's bytes, never a path.
    QFileDialog::getOpenFileContent(
        filter,
        [this](const QString& name, const QByteArray& bytes) {
            if (!name.isEmpty())
                useLoaded(ExerciseSetFromBytes(bytes, name), name);
        },
        this);
#else
    const QString dir = m_source.isEmpty()
                            ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            : QFileInfo(m_source).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("Open exercises"), dir, filter);
    if (!path.isEmpty())
        openFile(path);
#endif
}

void TExercisesWindow::go(int index)
{
    m_said = m_run->go(index);
    m_hintShown = false;
    m_clickRefused = false;
    // The answer given, or none yet; an unreadable one is kept only while
    // its exercise is shown.
    ui->edAnswer->setText(fromStd(m_run->progress().Given));
    // Every exercise starts with the switches open; a prediction already
    // made shows the circuit it was about.
    const logic::Exercise& e = m_run->exercise();
    setInputs(e.Kind == logic::ExerciseKind::Predict && m_run->progress().Answered ? e.Setting : 0);
    showExercise();
    QAccessibleEvent task(ui->edTask, QAccessible::Alert);
    QAccessible::updateAccessibility(&task);
}

void TExercisesWindow::setInputs(logic::Inputs inputs)
{
    m_seen = inputs;
    m_circuit->setInputs(inputs);
}

void TExercisesWindow::showExercise()
{
    using logic::ExerciseKind;
    const logic::ExerciseSet& set = m_run->set();
    const logic::Exercise& e = m_run->exercise();
    const logic::ExerciseRun::Progress& p = m_run->progress();
    const bool predict = e.Kind == ExerciseKind::Predict;
    const bool done = p.Solved || p.Answered;

    m_setTitle = localText(set.Title);
    showSetTitle();
    const QString kind = e.Kind == ExerciseKind::Make      ? tr("make it happen")
                         : e.Kind == ExerciseKind::Predict ? tr("predict")
                                                           : tr("find them all");
    //: %1 is the exercise's number, %2 how many the set has, %3 its kind
    ui->laNumber->setText(
        tr("Exercise %1 of %2: %3").arg(m_run->current() + 1).arg(m_run->count()).arg(kind));
    if (ui->edTask->toPlainText() != shownText(e.Task))
        ui->edTask->setPlainText(shownText(e.Task));

    if (predict && e.aboutTime()) {
        const QString flips = signalName(m_circuit->netlist().Inputs[std::size_t(e.Change)]);
        ui->laStatus->setText(
            p.Answered
                //: %1 lists the switches, %2 names the switch that flips: B₀
                ? tr("Switches: %1. To watch the change, turn on step mode (Ctrl+T) and click "
                     "%2.")
                      .arg(settingText(e.Setting), flips)
                //: %1 lists the switches, %2 names the switch that flips: B₀
                : tr("Switches: %1, then %2 flips. The circuit shows the change once you have "
                     "answered.")
                      .arg(settingText(e.Setting), flips));
    } else if (predict) {
        //: %1 lists the switches the exercise sets: A = 0111 (7), B = 0101 (5), M = 1
        ui->laStatus->setText(tr("Switches: %1. The circuit shows them once you have answered.")
                                  .arg(settingText(e.Setting)));
    } else if (e.Kind == ExerciseKind::Make) {
        ui->laStatus->setText(tr("Set the switches on the circuit: every click is checked."));
    } else {
        //: %1 is how many settings were found, %2 how many are asked for
        ui->laStatus->setText(
            tr("Set the switches on the circuit: every click is checked. Found: %1 of %2.")
                .arg(p.Found.size())
                .arg(e.Count));
    }

    const bool lights =
        predict && (e.Answer == logic::AnswerKind::Lights || e.Answer == logic::AnswerKind::Last);
    ui->laAnswer->setVisible(predict);
    ui->edAnswer->setVisible(predict && !lights);
    ui->btCheck->setVisible(predict);
    ui->btCheck->setEnabled(!p.Answered);
    ui->edAnswer->setReadOnly(p.Answered);
    if (predict && !lights) {
        if (e.Answer == logic::AnswerKind::Number) {
            ui->laAnswer->setText(tr("Your answer, a whole number:"));
        } else if (e.Answer == logic::AnswerKind::Delays) {
            ui->laAnswer->setText(tr("Your answer, a number of gate delays:"));
        } else if (e.Answer == logic::AnswerKind::Changes) {
            //: %1 is a signal: S₂
            ui->laAnswer->setText(
                tr("Your answer, how often %1 changes:").arg(signalName(e.Signal)));
        } else {
            const logic::Bus& bus = m_circuit->netlist().Buses[std::size_t(e.Bus)];
            QStringList bits;
            for (int k = bus.Width - 1; k >= 0; --k)
                bits << signalName(bus.Bits[std::size_t(k)]);
            //: %1 names the bits, most significant first: S₃ S₂ S₁ S₀
            ui->laAnswer->setText(tr("Your answer, %1 as a bit pattern:").arg(bits.join(' ')));
        }
    } else if (e.Answer == logic::AnswerKind::Last) {
        ui->laAnswer->setText(tr("Tick the signals that change last:"));
    } else if (lights) {
        ui->laAnswer->setText(tr("Tick the LEDs that will light:"));
    }
    QStringList lightNames;
    for (int k = 0; k < m_lights.size(); ++k) {
        QCheckBox* box = m_lights[k];
        const bool used = lights && std::size_t(k) < e.Lights.size();
        box->setVisible(used);
        if (!used)
            continue;
        lightNames << signalName(e.Lights[std::size_t(k)]);
        box->setChecked((p.Ticked >> k) & 1U);
        box->setEnabled(!p.Answered);
    }
    placeLightBoxes(lightNames);

    ui->btBack->setEnabled(m_run->current() > 0);
    ui->btNext->setEnabled(m_run->current() + 1 < m_run->count());
    ui->btNext->setText(done ? tr("Next") : tr("Skip"));
    showProgress();
    showFeedback();
    holdSwitchesForAnswer(isVisible());
}

void TExercisesWindow::showSetTitle()
{
    // A teacher's title longer than its box ends in "…", whole in its tooltip
    // and for screen readers, rather than cut off mid-word.
    QLabel* label = ui->laSet;
    const QString shown =
        label->fontMetrics().elidedText(m_setTitle, Qt::ElideRight, label->contentsRect().width());
    if (label->text() != shown)
        label->setText(shown);
    const bool elided = shown != m_setTitle;
    label->setToolTip(elided ? m_setTitle : QString());
    label->setAccessibleName(elided ? m_setTitle : QString());
}

void TExercisesWindow::placeLightBoxes(const QStringList& names)
{
    // While every name fits its box the boxes stand in their row as laid out.
    // A longer name widens its box, and the boxes flow on in rows below, which
    // the feedback box makes room for; a name longer than the whole row ends
    // in "…". Each box carries its whole name as tooltip and for screen readers.
    // Measured at the zoom shown, as the tick need not grow with the text.
    m_lightNames = names;
    TZoom* zoom = TZoom::of(this);
    const qreal factor = zoom->factor();
    const int left = m_lightSlots.front().left();
    const int right = m_lightSlots.back().right();
    QList<int> widths;     // in the layout at 100 %
    QList<qreal> textLeft; // at the zoom
    bool fit = true;
    for (qsizetype k = 0; k < names.size(); ++k) {
        // The name starts where the style puts a box's label, after the tick,
        // and ends with its advance, or its ink where a glyph reaches past it.
        const QCheckBox* box = m_lights[k];
        QStyleOptionButton option;
        option.initFrom(box);
        textLeft << style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
        const QFontMetricsF metrics(box->font());
        const qreal needed =
            textLeft.back() + std::max(metrics.horizontalAdvance(names[k]),
                                       metrics.tightBoundingRect(names[k]).right());
        // Zoomed, each edge is rounded: a pixel to spare.
        widths << (factor == 1.0 ? int(std::ceil(needed)) : int(std::ceil(needed / factor)) + 1);
        fit = fit && widths.back() <= m_lightSlots[k].width();
    }
    int x = left;
    int y = m_lightSlots.front().top();
    for (qsizetype k = 0; k < names.size(); ++k) {
        QCheckBox* box = m_lights[k];
        QRect place = m_lightSlots[k];
        QString text = names[k];
        if (!fit) {
            const int width = std::clamp(widths[k], m_lightSlots[k].width(), right - left + 1);
            if (x > left && x + width - 1 > right) {
                x = left;
                y += place.height() + kLightRowGap;
            }
            place = QRect(x, y, width, place.height());
            x += width + kLightGap;
            if (widths[k] > width)
                text = QFontMetricsF(box->font())
                           .elidedText(text, Qt::ElideRight,
                                       std::floor(width * factor) - textLeft[k] - 1);
        }
        box->setText(text);
        box->setToolTip(text != names[k] ? names[k] : QString());
        box->setAccessibleName(names[k]);
        zoom->setLayoutGeometry(box, place);
    }
    const int below = y - m_lightSlots.front().top();
    zoom->setLayoutGeometry(ui->edFeedback, m_feedbackSlot.adjusted(0, below, 0, 0));
}

void TExercisesWindow::showProgress()
{
    //: %1 is how many exercises of the set are solved, %2 how many it has
    ui->laProgress->setText(tr("%1 of %2 solved").arg(m_run->solvedCount()).arg(m_run->count()));
}

void TExercisesWindow::showFeedback()
{
    using Verdict = logic::ExerciseRun::Verdict;
    using logic::ExerciseKind;
    const logic::Exercise& e = m_run->exercise();
    const logic::ExerciseRun::Progress& p = m_run->progress();
    const bool done = p.Solved || p.Answered;
    const int found = int(p.Found.size());

    QString verdict;
    bool good = false;
    switch (m_said.What) {
    case Verdict::NotYet: {
        const QString differs = differsText(m_said.Differs);
        verdict = differs.isEmpty() ? tr("Not yet.")
                                    //: %1 says what the circuit shows: S is 0011; Cout is 1
                                    : tr("Not yet: %1.").arg(differs);
        break;
    }
    case Verdict::Found:
        good = true;
        verdict = tr("Found one: %1 of %2.").arg(found).arg(e.Count);
        break;
    case Verdict::FoundAtStart:
        good = true;
        //: %1 of %2 counts what was found
        verdict = tr("The start, with every switch open, is one of them already: %1 of %2.")
                      .arg(found)
                      .arg(e.Count);
        break;
    case Verdict::FoundAgain:
        verdict = tr("You have found this one already: %1 of %2.").arg(found).arg(e.Count);
        break;
    case Verdict::NotThisOne: {
        const QString differs = differsText(m_said.Differs);
        verdict = differs.isEmpty()
                      ? tr("Not this one. Found so far: %1 of %2.").arg(found).arg(e.Count)
                      //: %1 says what the circuit shows; %2 of %3 counts what was found
                      : tr("Not this one: %1. Found so far: %2 of %3.")
                            .arg(differs, QString::number(found), QString::number(e.Count));
        break;
    }
    case Verdict::Unreadable:
        verdict = answerFaultText();
        break;
    default:
        break;
    }
    if (verdict.isEmpty() && p.Solved && e.Kind == ExerciseKind::Make) {
        good = true;
        verdict =
            m_said.What == Verdict::Solved ? tr("Right! The circuit shows it.") : tr("Solved.");
    } else if (verdict.isEmpty() && p.Solved && e.Kind == ExerciseKind::Find) {
        good = true;
        verdict = tr("Right! That makes %1 of %2.").arg(found).arg(e.Count);
    } else if (verdict.isEmpty() && p.Answered) {
        good = p.Solved;
        const QString shown = circuitAnswer();
        const QString given = givenAnswer();
        if (e.Answer == logic::AnswerKind::Delays) {
            verdict = p.Solved
                          ? tr("Right! Gate delays until the circuit settles: %1.").arg(shown)
                          //: %1 is the circuit's answer, %2 the student's
                          : tr("Not quite. Gate delays until the circuit settles: %1; you said %2.")
                                .arg(shown, given);
        } else if (e.Answer == logic::AnswerKind::Changes) {
            const QString signal = signalName(e.Signal);
            verdict = p.Solved ? tr("Right! Changes of %1 on the way: %2.").arg(signal, shown)
                               //: %1 is a signal, %2 how often it changes, %3 the student's answer
                               : tr("Not quite. Changes of %1 on the way: %2; you said %3.")
                                     .arg(signal, shown, given);
        } else if (e.Answer == logic::AnswerKind::Last) {
            verdict = p.Solved
                          ? tr("Right! Last to change: %1.").arg(shown)
                          //: %1 lists the signals that change last, %2 those ticked
                          : tr("Not quite. Last to change: %1. You ticked: %2.").arg(shown, given);
        } else if (e.Answer == logic::AnswerKind::Lights) {
            verdict = p.Solved ? tr("Right! Lit: %1.").arg(shown)
                               //: %1 lists the LEDs that are lit, %2 those the student ticked
                               : tr("Not quite. Lit: %1. You ticked: %2.").arg(shown, given);
        } else if (e.Answer == logic::AnswerKind::Bits) {
            const QString bus =
                fromStd(std::string(m_circuit->netlist().Buses[std::size_t(e.Bus)].Id));
            verdict = p.Solved ? tr("Right! %1 shows %2.").arg(bus, shown)
                               //: %1 is a bus (S), %2 its bits, %3 what the student wrote
                               : tr("Not quite: %1 shows %2; you said %3.").arg(bus, shown, given);
        } else {
            verdict = p.Solved
                          ? tr("Right! The circuit gives %1.").arg(shown)
                          : tr("Not quite: the circuit gives %1; you said %2.").arg(shown, given);
        }
    }

    // In step mode the circuit may show signals on their way: a verdict on
    // what it shows waits until it has settled, so that it never speaks of
    // lights other than those lit.
    m_heldBack = !verdict.isEmpty() && m_said.What != Verdict::Unreadable && unsettled();
    if (m_heldBack) {
        good = false;
        //: Exercises, in step mode before the circuit has settled
        verdict = tr("The circuit has not settled yet: step on, or press Settle, to see whether "
                     "you are right.");
    }

    if (m_clickRefused && !done)
        verdict = m_circuit->heldFor();
    // Kept as written: a narrow no-break space (French, before a colon)
    // would otherwise become a plain one that a line may break at.
    const QString paragraph = QStringLiteral("<p style=\"white-space:pre-wrap\">%1</p>");
    QString html;
    if (!verdict.isEmpty()) {
        // Dark enough on the white box for any eyes; the words say it too.
        const char* colour = good ? "#006400" : "#8b3a00";
        html += QStringLiteral("<p style=\"white-space:pre-wrap\"><b style=\"color:%1\">%2</b></p>")
                    .arg(QLatin1String(colour), verdict.toHtmlEscaped());
    }
    const QString hint = shownText(e.Hint);
    const bool hintDue = !done && (m_hintShown || m_run->hintDue());
    if (hintDue && !hint.isEmpty())
        html += paragraph.arg(tr("Hint: %1").arg(hint).toHtmlEscaped());
    else if (!hint.isEmpty() && !done)
        html += paragraph.arg(hintRule().toHtmlEscaped());
    const QString why = shownText(e.Explain);
    if (done && !why.isEmpty())
        html += paragraph.arg(tr("Why: %1").arg(why).toHtmlEscaped());
    ui->edFeedback->setHtml(html);
    ui->btHint->setEnabled(!hint.isEmpty() && !done && !hintDue);
}

bool TExercisesWindow::unsettled() const
{
    return m_circuit->isStepping() && m_circuit->moment() < m_circuit->change().delays();
}

QString TExercisesWindow::hintRule() const
{
    // Said where the hint will stand, so that the student knows when it comes.
    switch (m_run->exercise().Kind) {
    case logic::ExerciseKind::Make:
        //: %1 is how many clicks that do not solve the exercise bring its hint (3 or more)
        return tr("The hint shows here after %1 clicks that do not solve the exercise, or now "
                  "with Hint.")
            .arg(m_run->clicksBeforeHint());
    case logic::ExerciseKind::Find:
        return tr("The hint shows here when you come back twice to a setting found before, or "
                  "now with Hint.");
    case logic::ExerciseKind::Predict:
        break;
    }
    return tr("The hint shows here when you press Hint.");
}

QString TExercisesWindow::feedbackText() const
{
    return ui->edFeedback->toPlainText();
}

void TExercisesWindow::announce()
{
    // Read out at once, wherever the focus is: a click on the circuit
    // window is answered here.
    QAccessibleEvent event(ui->edFeedback, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void TExercisesWindow::checkClick()
{
    const logic::Inputs inputs = m_circuit->inputs();
    // A change of moment with the same switches (stepping through the gate
    // delays) or the window's own setting is no click.
    if (inputs == m_seen) {
        // A verdict held back in step mode shows once the circuit settles.
        if (m_said.What != logic::ExerciseRun::Verdict::None && m_heldBack != unsettled()) {
            showFeedback();
            if (!m_heldBack)
                announce();
        }
        return;
    }
    m_seen = inputs;
    if (!isVisible())
        return;
    // The settled levels, in step mode too: the circuit has worked them out
    // once already, and the student is judged by the switches set.
    const logic::ExerciseRun::Feedback feedback = m_run->click(inputs, m_circuit->settledLevels());
    if (feedback.What == logic::ExerciseRun::Verdict::None)
        return;
    m_said = feedback;
    showExercise();
    announce();
}

void TExercisesWindow::checkAnswer()
{
    const logic::Exercise& e = m_run->exercise();
    if (e.Kind != logic::ExerciseKind::Predict || m_run->progress().Answered)
        return;
    m_clickRefused = false;
    std::uint32_t ticked = 0;
    for (int k = 0; k < m_lights.size(); ++k)
        if (m_lights[k]->isVisible() && m_lights[k]->isChecked())
            ticked |= std::uint32_t(1) << k;
    const QByteArray bytes = ui->edAnswer->text().trimmed().toUtf8();
    const std::string_view answer(bytes.constData(), std::size_t(bytes.size()));
    m_answerFault = m_run->answerFault(answer);
    if (m_answerFault == logic::AnswerFault::None) {
        // The circuit shows what was predicted, and the answer is checked
        // where it settles: the circuit is settled once.
        setInputs(e.Setting);
        m_said = m_run->answer(answer, ticked, m_circuit->settledLevels());
    } else {
        m_said = {logic::ExerciseRun::Verdict::Unreadable, {}, false};
    }
    showExercise();
    announce();
    if (m_said.What == logic::ExerciseRun::Verdict::Unreadable)
        ui->edAnswer->setFocus();
    else
        ui->edFeedback->setFocus();
}

void TExercisesWindow::showHint()
{
    m_hintShown = true;
    showFeedback();
    announce();
    ui->edFeedback->setFocus();
}

void TExercisesWindow::startOver()
{
    const auto restart = [this] {
        m_run->restart();
        go(0);
    };
    if (!m_run->started()) {
        restart();
        return;
    }
    AskModal(NewMessageBox(this, QMessageBox::Question, tr("Start over"),
                           tr("Start the exercises over? What you have solved so far is "
                              "cleared."),
                           QMessageBox::Yes | QMessageBox::No),
             [restart](QMessageBox::StandardButton answer) {
                 if (answer == QMessageBox::Yes)
                     restart();
             });
}

void TExercisesWindow::chooseResultsFile()
{
    const QString name = ui->edName->text().simplified();
    if (name.isEmpty()) {
        AskModal(NewMessageBox(this, QMessageBox::Information, tr("Save results"),
                               tr("Type your name in the Name box first, so that your teacher "
                                  "knows whose results these are.")));
        ui->edName->setFocus();
        return;
    }
    // Each part shortened, so that a long name or title leaves a name a file
    // can have: a file dialog greys its Save button for a longer one.
    constexpr int kMostPartBytes = 80;
    //: The suggested file name: %1 the student's name, %2 the set's title, %3 the date
    const QString suggested =
        FileNamePart(tr("%1 - %2 - %3")
                         .arg(ShortenedForFileName(name, kMostPartBytes),
                              ShortenedForFileName(localText(m_run->set().Title), kMostPartBytes),
                              QDate::currentDate().toString(Qt::ISODate))) +
        QStringLiteral(".csv");
#ifdef Q_OS_WASM
    // The browser saves it where its downloads go, or asks where, as it is set.
    QFileDialog::saveFileContent(CsvFileBytes(resultsTable(name)), suggested, this);
#else
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save results"), QDir(dir).filePath(suggested), tr("Spreadsheet files (*.csv)"));
    if (path.isEmpty())
        return;
    QString message;
    if (!saveResults(path, name, &message))
        AskModal(NewMessageBox(this, QMessageBox::Warning, tr("Save results"), message));
#endif
}

bool TExercisesWindow::saveResults(const QString& path, const QString& name, QString* message) const
{
    QString why;
    if (WriteCsvFile(path, resultsTable(name), &why))
        return true;
    if (message)
        //: %1 is the file, %2 why it could not be written (from the system: No space left on
        //: device)
        *message = tr("The results could not be saved as %1: %2.")
                       .arg(QDir::toNativeSeparators(path), InSentence(why));
    return false;
}

QString TExercisesWindow::resultsTable(const QString& name) const
{
    const QChar separator = CsvSeparator();
    const auto line = [separator](const QStringList& cells) { return CsvLine(cells, separator); };
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString title = localText(m_run->set().Title);
    //: The last column holds a prediction as the student gave it
    QString csv = line({tr("Name"), tr("Date"), tr("Set"), tr("Exercise"), tr("Task"), tr("Solved"),
                        tr("Tries"), tr("Answer")});
    for (int i = 0; i < m_run->count(); ++i) {
        const logic::Exercise& e = m_run->set().Exercises[std::size_t(i)];
        const logic::ExerciseRun::Progress& p = m_run->progress(i);
        const QString task = localText(e.Task).simplified();
        // A wrong prediction tells the teacher more than "no".
        QString answer;
        if (p.Answered)
            answer = e.Answer == logic::AnswerKind::Lights || e.Answer == logic::AnswerKind::Last
                         ? lightsText(e, p.Ticked)
                         : fromStd(p.Given);
        csv += line({name, date, title, QString::number(i + 1), task,
                     p.Solved ? tr("yes") : tr("no"), QString::number(p.Tries), answer});
    }
    return csv;
}

QString TExercisesWindow::localText(const logic::LocalText& text) const
{
    return fromStd(text.in(exerciseLanguage.toStdString()));
}

QString TExercisesWindow::shownText(const logic::LocalText& text) const
{
    // "Cout = 0" and "16 − 1" are read as one word: a line never breaks
    // inside them, nor starts with a minus that belongs to the line above.
    static const QString equals = QStringLiteral("\u00A0=\u00A0");
    static const QString minus = QStringLiteral("\u00A0\u2212\u00A0");
    return localText(text)
        .replace(QLatin1String(" = "), equals)
        .replace(QStringLiteral(" \u2212 "), minus);
}

QString TExercisesWindow::signalName(int net) const
{
    return NetName(m_circuit->netlist().Nets[std::size_t(net)]);
}

// A formula as the student reads it: the signals by their drawn names, and
// the signs of print; the rest as it was written.
QString TExercisesWindow::formulaText(const std::string& formula) const
{
    const logic::Netlist& netlist = m_circuit->netlist();
    QString out;
    std::size_t copied = 0; // the bytes of the formula in `out` so far
    for (const logic::Token& token : logic::Tokenize(formula)) {
        const std::string_view piece(formula.data() + token.Begin, token.End - token.Begin);
        // A name the drawing writes as it is (Cin) stays as written.
        const int net = token.Kind == logic::TokenKind::Name && netlist.bus(piece) < 0 &&
                                piece != logic::kCarryIn
                            ? netlist.net(piece)
                            : -1;
        const QChar sign = piece == "-" ? kMinus : piece == "*" ? QChar(0x00B7) : QChar();
        if (net < 0 && sign.isNull())
            continue;
        out += QString::fromUtf8(formula.data() + copied, qsizetype(token.Begin - copied));
        out += net >= 0 ? signalName(net) : QString(sign);
        copied = token.End;
    }
    out += QString::fromUtf8(formula.data() + copied, qsizetype(formula.size() - copied));
    return out;
}

QString TExercisesWindow::settingText(logic::Inputs inputs) const
{
    const logic::Netlist& netlist = m_circuit->netlist();
    // Only the switches' own nets are shown: nothing to settle.
    const logic::Levels levels = logic::Drive(netlist, {}, inputs);
    const auto isInput = [&](int net) {
        return std::find(netlist.Inputs.begin(), netlist.Inputs.end(), net) != netlist.Inputs.end();
    };
    QStringList parts;
    std::vector<int> shown;
    for (const logic::Bus& bus : netlist.Buses) {
        if (!std::all_of(bus.bits().begin(), bus.bits().end(), isInput))
            continue;
        const int value = netlist.value(bus, levels);
        parts << QStringLiteral("%1 = %2 (%3)")
                     .arg(fromStd(std::string(bus.Id)), bitPattern(value, bus.Width))
                     .arg(value);
        shown.insert(shown.end(), bus.bits().begin(), bus.bits().end());
    }
    for (int net : netlist.Inputs) {
        if (std::find(shown.begin(), shown.end(), net) == shown.end())
            parts << QStringLiteral("%1 = %2")
                         .arg(signalName(net))
                         .arg(int(levels[std::size_t(net)]));
    }
    return parts.join(QLatin1String(", "));
}

QString TExercisesWindow::lightsText(std::uint32_t lights) const
{
    return lightsText(m_run->exercise(), lights);
}

QString TExercisesWindow::lightsText(const logic::Exercise& e, std::uint32_t lights) const
{
    QStringList names;
    for (std::size_t k = 0; k < e.Lights.size(); ++k)
        if ((lights >> k) & 1U)
            names << signalName(e.Lights[k]);
    //: No LED: what is lit, or what the student ticked
    return names.isEmpty() ? tr("none") : names.join(QLatin1String(", "));
}

QString TExercisesWindow::differsText(const std::vector<logic::Reading>& readings) const
{
    QStringList parts;
    for (const logic::Reading& r : readings) {
        const QString value = r.Width > 0 ? bitPattern(r.Value, r.Width) : signedNumber(r.Value);
        //: What a signal or a sum shows now: %1 is it (S, A − B), %2 its value
        parts << tr("%1 is %2").arg(formulaText(r.Text), value);
    }
    //: Between two readings in "Not yet: S is 0011; Cout is 1"
    return parts.join(tr("; "));
}

QString TExercisesWindow::circuitAnswer() const
{
    const logic::Exercise& e = m_run->exercise();
    // An answered prediction shows its setting on the circuit, settled there.
    const logic::Levels levels = m_circuit->inputs() == e.Setting
                                     ? m_circuit->settledLevels()
                                     : logic::Settle(m_circuit->netlist(), e.Setting);
    switch (e.Answer) {
    case logic::AnswerKind::Number:
        return signedNumber(e.Number.value(levels));
    case logic::AnswerKind::Bits:
    case logic::AnswerKind::Delays:
    case logic::AnswerKind::Changes:
        return fromStd(logic::ExpectedAnswer(m_circuit->netlist(), e, levels));
    case logic::AnswerKind::Last:
        return lightsText(logic::LastToChange(e, levels, logic::Timeline(m_circuit->netlist(), e)));
    case logic::AnswerKind::Lights:
        break;
    }
    return lightsText(logic::LitLights(e, levels));
}

QString TExercisesWindow::answerFaultText() const
{
    using logic::AnswerFault;
    const logic::Exercise& e = m_run->exercise();
    const QString given = ui->edAnswer->text().trimmed();
    if (e.Answer != logic::AnswerKind::Bits) {
        const QString example = signedNumber(-7);
        switch (m_answerFault) {
        case AnswerFault::NotANumber:
            //: %1 is what the student wrote, %2 an example: −7
            return tr("“%1” is not a whole number in digits; write one such as %2.")
                .arg(given, example);
        case AnswerFault::TooLong:
            //: %1 is what the student wrote, %2 an example: −7
            return tr("“%1” has too many digits for this circuit; write a small whole number "
                      "such as %2.")
                .arg(given, example);
        default:
            //: %1 is an example: −7
            return tr("Write your answer first: a whole number, such as %1.").arg(example);
        }
    }
    const int width = m_circuit->netlist().Buses[std::size_t(e.Bus)].Width;
    const QString example = bitPattern(6, width);
    switch (m_answerFault) {
    case AnswerFault::NotBits:
        //: %1 is what the student wrote, %2 how many bits, %3 an example: 0110
        return tr("“%1” holds more than 0s and 1s; write %2 bits, each 0 or 1, such as %3.")
            .arg(given, QString::number(width), example);
    case AnswerFault::BitCount:
        //: %1 is what the student wrote, %2 how many bits, %3 an example: 0110
        return tr("“%1” does not have %2 bits; write %2 bits, each 0 or 1, such as %3.")
            .arg(given, QString::number(width), example);
    default:
        //: %1 is how many bits, %2 an example: 0110
        return tr("Write your answer first: %1 bits, each 0 or 1, such as %2.")
            .arg(QString::number(width), example);
    }
}

QString TExercisesWindow::givenAnswer() const
{
    const logic::ExerciseRun::Progress& p = m_run->progress();
    const logic::AnswerKind kind = m_run->exercise().Answer;
    if (kind == logic::AnswerKind::Lights || kind == logic::AnswerKind::Last)
        return lightsText(p.Ticked);
    return fromStd(p.Given);
}
