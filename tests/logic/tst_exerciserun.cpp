// SPDX-License-Identifier: MIT
// A student's way through an exercise set, without a window: tries, hints,
// finds and predictions counted as the window shows them, answers read as a
// student writes them, and starting over.
#include "logic/circuits.h"
#include "logic/exercisefile.h"
#include "logic/exerciserun.h"
#include "tests/oracle.h"

#include <QPoint>
#include <QTest>

#include <optional>
#include <utility>
#include <vector>

using namespace logic;
using oracle::FourBitSetting;

namespace {

// Gives the bytes as a view that neither copies nor owns them, so the QByteArray must outlive it.
// The tests keep the file text and the answer in named locals for that reason. The size is cast
// because Qt counts in a signed type.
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

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its table; the test then runs once per row. Nothing is kept between tests: each reads its
// own set, so the order of the slots does not matter and a failed row leaves nothing behind.
class TestExerciseRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The _data names must match their tests exactly, since Qt Test pairs them by name when it
    // runs and not when it compiles.
    void answers_data();
    void answers();
    void answersAboutTime_data();
    void answersAboutTime();
    void readableAnswers_data();
    void readableAnswers();
    void makeCountsTriesAndHints();
    void hintWhenOffTrack_data();
    void hintWhenOffTrack();
    void findNeverCountsTwice();
    void findCountsWhereItStarts();
    void predictOnce();
    void startOver();
};

// Rows for both answers() and readableAnswers(). The first compares the check, the second the
// fault, so a new row has to be true for both.
void TestExerciseRun::answers_data()
{
    // Each row must stream its values in the order and with the types of these columns. The enums
    // travel as int, and the tests cast back to int to compare.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("check");
    QTest::addColumn<int>("fault");

    // The fault defaults to None, so only rows with an unreadable answer name one.
    const auto row = [](const char* name, const char* answer, const char* given, int ticked,
                        AnswerCheck check, AnswerFault fault = AnswerFault::None) {
        QTest::newRow(name) << answer << QString::fromUtf8(given) << ticked << int(check)
                            << int(fault);
    };
    // The circuit shows 2 − 9: S = 1001, Cout = 0, the table −7.
    const char* number = "number S + 16*Cout - 16";
    const AnswerCheck unreadable = AnswerCheck::Unreadable;
    row("minus sign", number, "−7", 0, AnswerCheck::Right);
    row("hyphen", number, "-7", 0, AnswerCheck::Right);
    // Blanks are allowed around the number and also between the sign and its digit.
    row("blanks", number, " - 7 ", 0, AnswerCheck::Right);
    // 7 and +7 read well as numbers but are not −7, so they are Wrong rather than Unreadable. That
    // matters in a run, where a wrong answer uses up the one try.
    row("no sign", number, "7", 0, AnswerCheck::Wrong);
    row("plus", number, "+7", 0, AnswerCheck::Wrong);
    row("empty", number, "", 0, unreadable, AnswerFault::Empty);
    row("blanks only", number, "  ", 0, unreadable, AnswerFault::Empty);
    // Only blanks or nothing count as Empty; a lone sign is already something typed, so it gets
    // NotANumber.
    row("a sign only", number, "-", 0, unreadable, AnswerFault::NotANumber);
    row("a word", number, "minus seven", 0, unreadable, AnswerFault::NotANumber);
    row("a decimal point", number, "-7.0", 0, unreadable, AnswerFault::NotANumber);
    row("a pattern is a number here", number, "1001", 0, AnswerCheck::Wrong);
    // These twenty digits are more than a signed 64-bit number holds. They are all digits, so the
    // fault is the length and not NotANumber.
    row("too long", number, "12345678901234567890", 0, unreadable, AnswerFault::TooLong);
    row("bits", "bits S", "1001", 0, AnswerCheck::Right);
    row("bits with blanks", "bits S", "1 0 0 1", 0, AnswerCheck::Right);
    row("wrong bits", "bits S", "1010", 0, AnswerCheck::Wrong);
    row("no bits", "bits S", " ", 0, unreadable, AnswerFault::Empty);
    row("too few bits", "bits S", "101", 0, unreadable, AnswerFault::BitCount);
    // 01001 has the value of 1001, yet it is refused: S has four bits, and the answer must have
    // exactly as many.
    row("too many bits", "bits S", "01001", 0, unreadable, AnswerFault::BitCount);
    // 9 is both too short and not a bit. The fault reported is NotBits, so the digits are judged
    // before their count.
    row("decimal for bits", "bits S", "9", 0, unreadable, AnswerFault::NotBits);
    row("a 2 among bits", "bits S", "1201", 0, unreadable, AnswerFault::NotBits);
    // Bit 0 of the ticks stands for the first light named, bit 1 for the second and so on. With S
    // = 1001 and Cout = 0, S3 and S0 are lit and Cout is dark, which gives 0b011. A missing tick
    // and an extra one are equally wrong.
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
    // ReadSet gives an optional, and QVERIFY leaves the test when it is empty, so the lines below
    // may dereference it.
    const std::optional<ExerciseSet> set = oracle::ReadSet(view(file));
    QVERIFY(set);
    const Exercise& e = set->Exercises[0];
    // The expected results in the table hold only for 2 − 9, so the setting read from the file is
    // checked before the answer is.
    QCOMPARE(e.Setting, FourBitSetting(2, 9));
    const QByteArray text = given.toUtf8();
    QCOMPARE(int(CheckAnswer(*set->Circuit, e, view(text), std::uint32_t(ticked),
                             Settle(*set->Circuit, e.Setting))),
             check);
}

// Rows for answers about the change from one setting to the next. There is no fault column here,
// and the rows do not go through readableAnswers().
void TestExerciseRun::answersAboutTime_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<int>("check");
    const auto row = [](const char* name, const char* answer, const char* given, int ticked,
                        AnswerCheck check) {
        QTest::newRow(name) << answer << QString::fromUtf8(given) << ticked << int(check);
    };
    // From 1 − 0, B₀ closes: 1 − 1. Bit 0 settles at once, but the carry
    // into bit 1 dips for one delay, and the dip runs up to Cout, which is
    // the last to change, at moment 9 and back at 10.
    row("delays", "delays", "10", 0, AnswerCheck::Right);
    row("delays, the carry into bit 1 only", "delays", "4", 0, AnswerCheck::Wrong);
    row("delays in words", "delays", "ten", 0, AnswerCheck::Unreadable);
    // S2 is 0 for 1 − 0 and 0 again for 1 − 1, but the dip in the carry flips it up and back: two
    // changes, although the settled levels show none.
    row("a glitch changes twice", "changes S2", "2", 0, AnswerCheck::Right);
    row("a glitch is no change", "changes S2", "0", 0, AnswerCheck::Wrong);
    row("the result's bit changes once", "changes S0", "1", 0, AnswerCheck::Right);
    row("a switch changes once", "changes B0", "1", 0, AnswerCheck::Right);
    // Cout is the fifth name in the list, so its tick is bit 4, 0b10000; S3 is the first and has
    // bit 0. The order in the list decides, not the place of the bit in S.
    row("Cout last", "last S3, S2, S1, S0, Cout", "", 0b10000, AnswerCheck::Right);
    row("S3 is not last", "last S3, S2, S1, S0, Cout", "", 0b00001, AnswerCheck::Wrong);
    row("Cout and S3 are not both", "last S3, S2, S1, S0, Cout", "", 0b10001, AnswerCheck::Wrong);
    // Only B0 is switched, so neither A0 nor A1 changes. With nothing that could be last, the
    // right answer is to tick nothing.
    row("none of these change", "last A0, A1", "", 0, AnswerCheck::Right);
}

void TestExerciseRun::answersAboutTime()
{
    QFETCH(QString, answer);
    QFETCH(QString, given);
    QFETCH(int, ticked);
    QFETCH(int, check);
    const QByteArray file = "circuit: subtractor4\ntitle: T\nexercise: predict\ntask: t\n"
                            "inputs: A = 1, B = 0\nchange: B0\nanswer: " +
                            answer.toUtf8() + "\n";
    const std::optional<ExerciseSet> set = oracle::ReadSet(view(file));
    QVERIFY(set);
    const Exercise& e = set->Exercises[0];
    // The change line and the kind of answer must mark the exercise as one about time; this is
    // checked for every row, whether it asks for delays, changes or the last light.
    QVERIFY(e.aboutTime());
    // Setting stays the one before the change, 1 − 0. The levels passed below are those after it,
    // 1 − 1.
    QCOMPARE(e.Setting, FourBitSetting(1, 0));
    const QByteArray text = given.toUtf8();
    // The settled levels say nothing about the way there.
    QCOMPARE(int(CheckAnswer(*set->Circuit, e, view(text), std::uint32_t(ticked),
                             Settle(*set->Circuit, FourBitSetting(1, 1)))),
             check);
}

// Uses the same rows as answers(), so the two tests cannot drift apart. The ticked column goes
// unread here.
void TestExerciseRun::readableAnswers_data()
{
    answers_data();
}

void TestExerciseRun::readableAnswers()
{
    // The window asks whether an answer reads before it shows the setting;
    // the run must agree with the check, whatever the answer, and say why
    // one does not read.
    QFETCH(QString, answer);
    QFETCH(QString, given);
    QFETCH(int, check);
    QFETCH(int, fault);
    const QByteArray file = "circuit: subtractor4\ntitle: T\nexercise: predict\ntask: t\n"
                            "inputs: A = 2, B = 9\nanswer: " +
                            answer.toUtf8() + "\n";
    const std::optional<ExerciseSet> set = oracle::ReadSet(view(file));
    QVERIFY(set);
    // A new run stands at exercise 0, the only one in this file, so no go() is needed.
    ExerciseRun run(*set);
    const QByteArray text = given.toUtf8();
    // A wrong answer is still a readable one. For lights the text is empty and still reads, with
    // fault None, because the answer lies in the ticks, which readable() is not given.
    QCOMPARE(run.readable(view(text)), check != int(AnswerCheck::Unreadable));
    // The window tells the student what to mend.
    QCOMPARE(int(run.answerFault(view(text))), fault);
}

// Exercise 0 of the small set, from the first try to the solution: 0 − 1 shows S = 1111, 0 − 3
// shows 1101 and 0 − 5 shows 1011, the goal.
void TestExerciseRun::makeCountsTriesAndHints()
{
    std::optional<ExerciseSet> set = oracle::ReadSet(kSmallSet);
    QVERIFY(set);
    ExerciseRun run(std::move(*set));
    // The setting and the levels it settles to are made from the same a and b, so the run never
    // gets a pair that disagrees.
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
    f = click(0, 5);
    QCOMPARE(f.What, ExerciseRun::Verdict::Solved);
    QVERIFY(f.Differs.empty() && !f.Hint);
    // The click that solves counts as a try too: two misses and the solution make 3.
    QCOMPARE(run.progress().Tries, 3);
    QCOMPARE(run.solvedCount(), 1);
    // Once solved, clicks change nothing.
    QCOMPARE(click(1, 1).What, ExerciseRun::Verdict::None);
    QCOMPARE(run.progress().Tries, 3);
    // 1 − 1 shows 0 and not −5, yet the exercise stays solved: it needs to have been reached once,
    // not to be held.
    QVERIFY(run.progress().Solved);
}

void TestExerciseRun::hintWhenOffTrack_data()
{
    // This is the index go() takes, counted from 0, so the small set's first exercise is 0 here.
    QTest::addColumn<int>("exercise");
    // Each QPoint is only a pair of numbers, x for A and y for B.
    QTest::addColumn<QList<QPoint>>("clicks"); // A − B of each click
    // Clicks are counted from 0, so 3 means the fourth click.
    QTest::addColumn<int>("hintAt");           // the click that brings the hint; -1: none
    // Exercise 1 wants A − B = −5, two clicks from 0 − 0 (B = 5): the hint
    // comes with the fourth click that does not solve it.
    QTest::newRow("make, straight there") << 0 << QList<QPoint>{{0, 1}, {0, 5}} << -1;
    // Three clicks miss and the fourth solves, so the fourth miss that would bring the hint never
    // comes.
    QTest::newRow("make, one step astray and back")
        << 0 << QList<QPoint>{{0, 1}, {0, 3}, {0, 7}, {0, 5}} << -1;
    QTest::newRow("make, astray") << 0 << QList<QPoint>{{1, 0}, {3, 0}, {7, 0}, {15, 0}} << 3;
    // The fifth click, 10 − 15, is −5 as well and solves the exercise. The hint has come by then,
    // and the row also reaches the check that a solved exercise has none due.
    QTest::newRow("make, astray, then solved")
        << 0 << QList<QPoint>{{1, 0}, {3, 0}, {7, 0}, {15, 0}, {10, 15}} << 3;
    // Exercise 2 finds three ways to 0: misses are the way there; coming
    // back twice to a setting found is not.
    QTest::newRow("find, many misses")
        << 1 << QList<QPoint>{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {4, 2}} << -1;
    // 1 − 1 is found at click 0, found again at click 2 and again at click 4. The second return
    // brings the hint; the misses between them do not.
    QTest::newRow("find, found again twice")
        << 1 << QList<QPoint>{{1, 1}, {1, 0}, {1, 1}, {1, 0}, {1, 1}} << 4;
}

void TestExerciseRun::hintWhenOffTrack()
{
    QFETCH(int, exercise);
    QFETCH(QList<QPoint>, clicks);
    QFETCH(int, hintAt);
    std::optional<ExerciseSet> set = oracle::ReadSet(kSmallSet);
    QVERIFY(set);
    ExerciseRun run(std::move(*set));
    run.go(exercise);
    int firstHint = -1;
    for (int i = 0; i < clicks.size(); ++i) {
        const Inputs inputs = FourBitSetting(clicks[i].x(), clicks[i].y());
        const ExerciseRun::Feedback f = run.click(inputs, Settle(Subtractor4Circuit, inputs));
        // The hint in the feedback and the one asked for later must agree after every click, not
        // just when the hint first comes.
        QCOMPARE(f.Hint, run.hintDue());
        // Keeps the first click with a hint, so later ones cannot move it. If none comes, the −1
        // set above matches the table.
        if (f.Hint && firstHint < 0)
            firstHint = i;
    }
    QCOMPARE(firstHint, hintAt);
    // Solved, nothing is due any more.
    if (run.progress().Solved)
        QVERIFY(!run.hintDue());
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
    // The second 3 − 3 has added nothing: the list holds 3 − 3 and 9 − 9, one short of the count
    // of 3.
    QCOMPARE(run.progress().Found.size(), std::size_t(2));
    QVERIFY(!run.progress().Solved);
    QCOMPARE(click(15, 15).What, ExerciseRun::Verdict::Solved);
    // The list keeps the settings in the order they were found.
    QCOMPARE(run.progress().Found, (std::vector<Inputs>{FourBitSetting(3, 3), FourBitSetting(9, 9),
                                                        FourBitSetting(15, 15)}));
    // All seven clicks are tries, including the misses and the settings found again.
    QCOMPARE(run.progress().Tries, 7);
    // The difference is 0 when A equals B, and A > 0 leaves out 0 − 0, so A from 1 to 15 gives 15
    // settings. The set is read through the run because it was moved there.
    QCOMPARE(run.set().Exercises[1].Settings, 15);
}

void TestExerciseRun::findCountsWhereItStarts()
{
    // 0 − 0 is one of the settings that show 0; the circuit shows it as the
    // exercise starts, so it is found then, once, and never by a click.
    std::optional<ExerciseSet> set = oracle::ReadSet("circuit: subtractor4\ntitle: T\n"
                                                     "exercise: make\ntask: t\ngoal: A = 1\n"
                                                     "exercise: find\ntask: Two ways to 0.\n"
                                                     "goal: S = 0000 and Cout = 1\ncount: 2\n");
    QVERIFY(set);
    // Checked before the set is moved into the run, since the local one must not be used after
    // that.
    QVERIFY(set->Exercises[1].HoldsAtStart);
    ExerciseRun run(std::move(*set));
    QCOMPARE(run.go(1).What, ExerciseRun::Verdict::FoundAtStart);
    QCOMPARE(run.progress().Found, std::vector<Inputs>{0});
    // The setting found at the start is in the list but is no try, and the run does not count as
    // started by it.
    QCOMPARE(run.progress().Tries, 0);
    QVERIFY(!run.started());
    QCOMPARE(run.go(0).What, ExerciseRun::Verdict::None);
    QCOMPARE(run.go(1).What, ExerciseRun::Verdict::None); // counted once
    const auto click = [&](int a, int b) {
        return run.click(FourBitSetting(a, b), Settle(Subtractor4Circuit, FourBitSetting(a, b)));
    };
    QCOMPARE(click(1, 0).What, ExerciseRun::Verdict::NotThisOne);
    QCOMPARE(click(0, 0).What, ExerciseRun::Verdict::FoundAgain);
    // The setting from the start counts towards the goal: with 0 − 0 and 1 − 1 the count of 2 is
    // reached.
    QCOMPARE(click(1, 1).What, ExerciseRun::Verdict::Solved);
    // Started over, it is found at the start again.
    run.restart();
    QCOMPARE(run.go(1).What, ExerciseRun::Verdict::FoundAtStart);
    QVERIFY(!run.progress().Solved);
}

void TestExerciseRun::predictOnce()
{
    std::optional<ExerciseSet> set = oracle::ReadSet(kSmallSet);
    QVERIFY(set);
    ExerciseRun run(std::move(*set));
    run.go(2);
    // Taken after go(2), because exercise() is the current one and only the prediction has the
    // setting 2 − 9.
    const Levels levels = Settle(Subtractor4Circuit, run.exercise().Setting);
    // Clicks do not answer a prediction; an unreadable answer is no try.
    QCOMPARE(run.click(FourBitSetting(2, 9), levels).What, ExerciseRun::Verdict::None);
    QCOMPARE(run.answer("seven", 0, levels).What, ExerciseRun::Verdict::Unreadable);
    QCOMPARE(run.progress().Tries, 0);
    QCOMPARE(run.answer("7", 0, levels).What, ExerciseRun::Verdict::Wrong);
    QCOMPARE(run.progress().Tries, 1);
    QVERIFY(run.progress().Answered && !run.progress().Solved);
    // The answer is kept as it was typed, even though it is wrong.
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
    // One click solves exercise 0, then the answer below solves exercise 2. Exercise 1 is skipped,
    // so solvedCount() counts across the whole set and needs no order.
    run.click(FourBitSetting(0, 5), Settle(Subtractor4Circuit, FourBitSetting(0, 5)));
    run.go(2);
    run.answer("-7", 0, Settle(Subtractor4Circuit, run.exercise().Setting));
    QCOMPARE(run.solvedCount(), 2);
    QVERIFY(run.started());
    // Three exercises have the indexes 0 to 2. 99 leaves the run at the last, and −1 takes it to
    // the first.
    run.go(99);
    QCOMPARE(run.current(), 2);
    run.go(-1);
    QCOMPARE(run.current(), 0);
    // Moves away from exercise 0 first, so that the check after restart() shows that it goes back
    // there.
    run.go(2);
    run.restart();
    QCOMPARE(run.current(), 0);
    QCOMPARE(run.solvedCount(), 0);
    QVERIFY(!run.started());
    // progress() with an index reads another exercise without going to it; restart() has cleared
    // that one too, not just the current one.
    QCOMPARE(run.progress(2).Tries, 0);
}

// Makes a main() with no GUI application, so the tests need no display. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExerciseRun)
#include "tst_exerciserun.moc"
