// SPDX-License-Identifier: MIT
// A student's way through an exercise set, without a window: tries, hints,
// finds and predictions counted as the window shows them, answers read as a
// student writes them, and starting over.
#include "logic/circuits.h"
#include "logic/exercisefile.h"
#include "logic/exerciserun.h"
#include "tests/oracle.h"

#include <QTest>

#include <optional>
#include <utility>
#include <vector>

using namespace logic;
using oracle::FourBitSetting;

namespace {

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// A small set on the 4-bit subtractor with one exercise of each kind.
const char* const kSmallSet = "circuit: subtractor4\n"
                              "title: Small\n"
                              "exercise: make\n"
                              "task: Make −5.\n"
                              "hint: B is 5 more than A.\n"
                              "goal: S = 1011 and Cout = 0\n"
                              "exercise: find\n"
                              "task: Three ways to 0.\n"
                              "goal: S = 0000, Cout = 1, A > 0\n"
                              "count: 3\n"
                              "exercise: predict\n"
                              "task: 2 − 9?\n"
                              "inputs: A = 2, B = 9\n"
                              "answer: number S + 16*Cout - 16\n";

} // namespace

class TestExerciseRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void readableAnswers_data();
    void readableAnswers();
    void makeCountsTriesAndHints();
    void findNeverCountsTwice();
    void predictOnce();
    void startOver();
};

void TestExerciseRun::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("check");

    const auto row = [](const char* name, const char* answer, const char* given, int ticked,
                        AnswerCheck check) {
        QTest::newRow(name) << answer << QString::fromUtf8(given) << ticked << int(check);
    };
    // The circuit shows 2 − 9: S = 1001, Cout = 0, the table −7.
    const char* number = "number S + 16*Cout - 16";
    row("minus sign", number, "−7", 0, AnswerCheck::Right);
    row("hyphen", number, "-7", 0, AnswerCheck::Right);
    row("blanks", number, " - 7 ", 0, AnswerCheck::Right);
    row("no sign", number, "7", 0, AnswerCheck::Wrong);
    row("plus", number, "+7", 0, AnswerCheck::Wrong);
    row("empty", number, "", 0, AnswerCheck::Unreadable);
    row("a word", number, "minus seven", 0, AnswerCheck::Unreadable);
    row("a pattern is a number here", number, "1001", 0, AnswerCheck::Wrong);
    row("too long", number, "12345678901234567890", 0, AnswerCheck::Unreadable);
    row("bits", "bits S", "1001", 0, AnswerCheck::Right);
    row("bits with blanks", "bits S", "1 0 0 1", 0, AnswerCheck::Right);
    row("wrong bits", "bits S", "1010", 0, AnswerCheck::Wrong);
    row("too few bits", "bits S", "101", 0, AnswerCheck::Unreadable);
    row("too many bits", "bits S", "01001", 0, AnswerCheck::Unreadable);
    row("decimal for bits", "bits S", "9", 0, AnswerCheck::Unreadable);
    row("lights", "lights S3 S0 Cout", "", 0b011, AnswerCheck::Right);
    row("lights, one missing", "lights S3 S0 Cout", "", 0b001, AnswerCheck::Wrong);
    row("lights, one too many", "lights S3 S0 Cout", "", 0b111, AnswerCheck::Wrong);
}

void TestExerciseRun::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, given);
    QFETCH(int, ticked);
    QFETCH(int, check);
    const QByteArray file = "circuit: subtractor4\ntitle: T\nexercise: predict\ntask: t\n"
                            "inputs: A = 2, B = 9\nanswer: " +
                            answer.toUtf8() + "\n";
    const std::optional<ExerciseSet> set = oracle::ReadSet(view(file));
    QVERIFY(set);
    const Exercise& e = set->Exercises[0];
    QCOMPARE(e.Setting, FourBitSetting(2, 9));
    const QByteArray text = given.toUtf8();
    QCOMPARE(int(CheckAnswer(*set->Circuit, e, view(text), std::uint32_t(ticked),
                             Settle(*set->Circuit, e.Setting))),
             check);
}

void TestExerciseRun::readableAnswers_data()
{
    answers_data();
}

void TestExerciseRun::readableAnswers()
{
    // The window asks whether an answer reads before it shows the setting;
    // the run must agree with the check, whatever the answer.
    QFETCH(QString, answer);
    QFETCH(QString, given);
    QFETCH(int, check);
    const QByteArray file = "circuit: subtractor4\ntitle: T\nexercise: predict\ntask: t\n"
                            "inputs: A = 2, B = 9\nanswer: " +
                            answer.toUtf8() + "\n";
    const std::optional<ExerciseSet> set = oracle::ReadSet(view(file));
    QVERIFY(set);
    ExerciseRun run(*set);
    const QByteArray text = given.toUtf8();
    QCOMPARE(run.readable(view(text)), check != int(AnswerCheck::Unreadable));
}

void TestExerciseRun::makeCountsTriesAndHints()
{
    std::optional<ExerciseSet> set = oracle::ReadSet(kSmallSet);
    QVERIFY(set);
    ExerciseRun run(std::move(*set));
    const auto click = [&](int a, int b) {
        return run.click(FourBitSetting(a, b), Settle(Subtractor4Circuit, FourBitSetting(a, b)));
    };
    ExerciseRun::Feedback f = click(0, 1);
    QCOMPARE(f.What, ExerciseRun::Verdict::NotYet);
    QVERIFY(!f.Hint);
    QCOMPARE(f.Differs.size(), std::size_t(1)); // Cout is 0 already; S is not 1011
    QCOMPARE(f.Differs[0].Text, "S");
    f = click(0, 3);
    QCOMPARE(f.What, ExerciseRun::Verdict::NotYet);
    QVERIFY(f.Hint); // after two tries
    f = click(0, 5);
    QCOMPARE(f.What, ExerciseRun::Verdict::Solved);
    QVERIFY(f.Differs.empty() && !f.Hint);
    QCOMPARE(run.progress().Tries, 3);
    QCOMPARE(run.solvedCount(), 1);
    // Once solved, clicks change nothing.
    QCOMPARE(click(1, 1).What, ExerciseRun::Verdict::None);
    QCOMPARE(run.progress().Tries, 3);
    QVERIFY(run.progress().Solved);
}

void TestExerciseRun::findNeverCountsTwice()
{
    std::optional<ExerciseSet> set = oracle::ReadSet(kSmallSet);
    QVERIFY(set);
    ExerciseRun run(std::move(*set));
    run.go(1);
    const auto click = [&](int a, int b) {
        return run.click(FourBitSetting(a, b), Settle(Subtractor4Circuit, FourBitSetting(a, b)));
    };
    QCOMPARE(click(0, 0).What, ExerciseRun::Verdict::NotThisOne); // A > 0 fails
    QCOMPARE(click(3, 3).What, ExerciseRun::Verdict::Found);
    QCOMPARE(click(3, 3).What, ExerciseRun::Verdict::FoundAgain);
    QCOMPARE(click(3, 2).What, ExerciseRun::Verdict::NotThisOne);
    QCOMPARE(click(9, 9).What, ExerciseRun::Verdict::Found);
    QCOMPARE(click(3, 3).What, ExerciseRun::Verdict::FoundAgain);
    QCOMPARE(run.progress().Found.size(), std::size_t(2));
    QVERIFY(!run.progress().Solved);
    QCOMPARE(click(15, 15).What, ExerciseRun::Verdict::Solved);
    QCOMPARE(run.progress().Found, (std::vector<Inputs>{FourBitSetting(3, 3), FourBitSetting(9, 9),
                                                        FourBitSetting(15, 15)}));
    QCOMPARE(run.progress().Tries, 7);
    QCOMPARE(run.set().Exercises[1].Settings, 15);
}

void TestExerciseRun::predictOnce()
{
    std::optional<ExerciseSet> set = oracle::ReadSet(kSmallSet);
    QVERIFY(set);
    ExerciseRun run(std::move(*set));
    run.go(2);
    const Levels levels = Settle(Subtractor4Circuit, run.exercise().Setting);
    // Clicks do not answer a prediction; an unreadable answer is no try.
    QCOMPARE(run.click(FourBitSetting(2, 9), levels).What, ExerciseRun::Verdict::None);
    QCOMPARE(run.answer("seven", 0, levels).What, ExerciseRun::Verdict::Unreadable);
    QCOMPARE(run.progress().Tries, 0);
    QCOMPARE(run.answer("7", 0, levels).What, ExerciseRun::Verdict::Wrong);
    QCOMPARE(run.progress().Tries, 1);
    QVERIFY(run.progress().Answered && !run.progress().Solved);
    QCOMPARE(run.progress().Given, "7");
    // One answer only: the circuit has been revealed.
    QCOMPARE(run.answer("-7", 0, levels).What, ExerciseRun::Verdict::None);
    QVERIFY(!run.progress().Solved);
}

void TestExerciseRun::startOver()
{
    std::optional<ExerciseSet> set = oracle::ReadSet(kSmallSet);
    QVERIFY(set);
    ExerciseRun run(std::move(*set));
    QVERIFY(!run.started());
    // A try counts before anything is solved.
    run.click(FourBitSetting(1, 0), Settle(Subtractor4Circuit, FourBitSetting(1, 0)));
    QCOMPARE(run.solvedCount(), 0);
    QVERIFY(run.started());
    run.click(FourBitSetting(0, 5), Settle(Subtractor4Circuit, FourBitSetting(0, 5)));
    run.go(2);
    run.answer("-7", 0, Settle(Subtractor4Circuit, run.exercise().Setting));
    QCOMPARE(run.solvedCount(), 2);
    QVERIFY(run.started());
    run.go(99);
    QCOMPARE(run.current(), 2);
    run.go(-1);
    QCOMPARE(run.current(), 0);
    run.go(2);
    run.restart();
    QCOMPARE(run.current(), 0);
    QCOMPARE(run.solvedCount(), 0);
    QVERIFY(!run.started());
    QCOMPARE(run.progress(2).Tries, 0);
}

QTEST_GUILESS_MAIN(TestExerciseRun)
#include "tst_exerciserun.moc"
