// SPDX-License-Identifier: MIT
// The Exercises window of one circuit window: it stands beside the circuit,
// shows one exercise at a time from a set (the circuit's built-in one, or a
// teacher's file), and checks the circuit as the student works: after every
// click for "make it happen" and "find them all", and for "predict" once the
// student has answered, when it sets the switches and so reveals the circuit.
// It says what is right, what still differs, and the hint once the student
// seems off track (until then, when it will come); once an exercise is done,
// why. While a prediction waits for its answer it holds the circuit's
// switches, which would otherwise give the answer away. Back, Skip and Start over move through the
// set; Save results… writes a small file for the teacher, only when asked.
//
// It is a child window of its circuit window, so that the circuit window's
// modal loop leaves it usable, and it is made only when first asked for.
// The checking itself is logic::ExerciseRun's, on the settled levels of the
// circuit, so a mode that shows the circuit between two settled states does
// not change what counts.
#pragma once

#include "layout/placement.h"
#include "logic/exerciserun.h"

#include <QKeySequence>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class TExercisesWindow;
}

class QCheckBox;
class TCircuitModel;

// The language exercise texts are shown in ("de", "pt_BR"; empty for
// English): the program's language, set with its catalogues.
void SetExerciseLanguage(const QString& language);

// The key that opens a circuit window's exercises and, in them, goes back
// to the circuit: Ctrl+E.
QKeySequence ExercisesKey();

class TExercisesWindow : public QWidget, public TShortenable
{
    Q_OBJECT

public:
    // The exercises of `circuit`, beside `circuitWindow`, which owns them,
    // showing `set` (read from the file `source`; empty for a built-in set).
    TExercisesWindow(TCircuitModel* circuit, logic::ExerciseSet set, const QString& source,
                     QWidget* circuitWindow);
    ~TExercisesWindow() override;

    // Shows the window beside its circuit window (placement.h), or where the
    // student moved it, and brings it to the front.
    void showBeside();

    // On a small screen its feedback box grows shorter (it scrolls), the
    // rows below it moving up.
    QSize wholeLayout() const override { return m_whole; }
    QSize shortestLayout() const override;
    void layOutIn(QSize size) override;

    // Puts a set in place of the one shown, from the start; `source` is the
    // file it came from (empty for the built-in set). False, with the
    // message, for a set of another circuit.
    bool useSet(logic::ExerciseSet set, const QString& source, QString* message = nullptr);
    // Loads a set from a file as Open… does, saying what is wrong in a
    // message box; the set shown stays unless the file is whole.
    bool openFile(const QString& path);
    const logic::ExerciseRun& run() const { return *m_run; }
    // Writes the results, as Save results… does after asking where: whole or
    // not at all; false, with the message that names the file and the
    // reason, if it could not.
    bool saveResults(const QString& path, const QString& name, QString* message = nullptr) const;

    // The text shown as feedback, without its markup.
    QString feedbackText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showExercise();
    void showSetTitle();
    // Gives the LED boxes of a prediction their names and places them.
    void placeLightBoxes(const QStringList& names);
    void showProgress();
    void showFeedback();
    // Whether step mode shows the circuit before it has settled.
    bool unsettled() const;
    // Judges a change of the switches that the student made.
    void checkClick();
    void go(int index);
    void checkAnswer();
    void showHint();
    void startOver();
    void chooseFile();
    // Shows a set that was read, or says in a message box why it cannot be.
    bool useLoaded(std::variant<logic::ExerciseSet, QString> loaded, const QString& source);
    void chooseResultsFile();
    // The results of `name` as the table Save results… writes.
    QString resultsTable(const QString& name) const;
    void setInputs(logic::Inputs inputs);
    void announce();
    // Holds the circuit's switches while a prediction shown here waits for
    // its answer, and lets them go otherwise.
    void holdSwitchesForAnswer(bool shown);
    void sayWhyHeld();

    QString signalName(int net) const;
    QString formulaText(const std::string& text) const;
    QString settingText(logic::Inputs inputs) const;
    QString lightsText(std::uint32_t lights) const;
    QString lightsText(const logic::Exercise& exercise, std::uint32_t lights) const;
    QString differsText(const std::vector<logic::Reading>& readings) const;
    QString circuitAnswer() const;
    QString answerFaultText() const;
    QString hintRule() const;
    QString givenAnswer() const;
    // A text of the set in the program's language, and as the window shows it.
    QString localText(const logic::LocalText& text) const;
    QString shownText(const logic::LocalText& text) const;

    std::unique_ptr<Ui::TExercisesWindow> ui;
    TCircuitModel* m_circuit;
    std::unique_ptr<logic::ExerciseRun> m_run;
    QString m_source;
    QList<QCheckBox*> m_lights;
    // The LED boxes' places and the feedback box's place in the layout at
    // 100 %, as laid out for names that fit; the names the boxes show.
    QList<QRect> m_lightSlots;
    QRect m_feedbackSlot;
    QStringList m_lightNames;
    // The set's title, whole; the window may show it elided.
    QString m_setTitle;
    // The switches as the window last saw them: a change from these is a
    // click of the student's; a change it makes itself is not.
    logic::Inputs m_seen = 0;
    // What the last click or answer said, and whether to show the hint.
    logic::ExerciseRun::Feedback m_said;
    bool m_hintShown = false;
    // Whether the verdict waits for the circuit to settle in step mode.
    bool m_heldBack = false;
    // A click on a held switch since the exercise or the answer was shown.
    bool m_clickRefused = false;
    // Why the answer last checked did not read; it stays in its box to mend.
    logic::AnswerFault m_answerFault = logic::AnswerFault::None;
    QSize m_whole;
    int m_wholeFeedback = 0;
};
