// SPDX-License-Identifier: MIT
// Reading exercise files, without a window: every built-in exercise is
// solvable and its checker agrees with plain arithmetic over every switch
// setting; formulas read and evaluate as a teacher means them; a broken file
// loads nothing and names its line and fault, whatever is wrong with it. How
// a student's way through a set is counted is tst_exerciserun's.
#include "logic/circuits.h"
#include "logic/exercisefile.h"
#include "logic/exerciserun.h"
#include "tests/oracle.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace logic;
using oracle::Circuit;
using oracle::FourBitSetting;

namespace {

// Writes the low width bits of value, the most significant first: pattern(2, 4) gives "0010".
// Higher bits are dropped, and a width of 0 gives an empty string.
std::string pattern(int value, int width)
{
    std::string bits;
    for (int k = width - 1; k >= 0; --k)
        bits += ((value >> k) & 1) ? '1' : '0';
    return bits;
}

// What a built-in exercise must be, by plain arithmetic: the settings its
// goal holds for (make and find) or its one setting (predict), how many a
// find asks for, and a predict's answer in the form ExpectedAnswer gives it
// (lights: "1" or "0" for each light, in the file's order). It names its
// exercise by how the exercise's plain task begins, so that adding or moving
// an exercise never pairs it with another's oracle.
struct ExerciseOracle {
    // Selects the built-in set to search, and the netlist the settings are tried on.
    Circuit circuit;
    // UTF-8 text compared with starts_with, so it must be long enough to fit one exercise of the
    // set only. Some tasks differ late: two begin "The exercise sets A = 6, B = 3 and M =" and
    // part at the digit after it.
    const char* task;
    // Called for each input word of the circuit, from 0 up to 2 to the number of switches, not
    // only for the settings a student is likely to try.
    std::function<bool(Inputs)> settings;
    // Compared only for a find exercise; the predict rows write 0 here merely to reach the answer
    // that follows it.
    int count = 0;
    // Must be set for a predict and left empty for a make or find; the arithmetic test fails on
    // either mismatch.
    std::function<std::string(Inputs)> answer = {};
};

// A one-bit subtraction's difference and borrow, as lights.
std::string oneBitLights(const oracle::OneBit& one)
{
    // The first digit is built as a string so that + appends the second one; two chars would be
    // added as numbers. 0 − 1 gives "11": the difference lights and so does the borrow.
    return std::string(1, one.d() ? '1' : '0') + (one.borrow() ? '1' : '0');
}

// S₃…S₀ and Cout, as lights.
std::string fourBitLights(const oracle::FourBit& four)
{
    // Four digits from S₃ down to S₀, then the carry: 3 − 3 gives "00001", since a subtraction
    // without a borrow leaves Cout at 1.
    return pattern(four.sum(), 4) + (four.carryOut() ? '1' : '0');
}

// The table is a function-local static, built at the first call and kept until the program ends.
// References to its rows stay valid, and a row keeps its index between the data function and the
// test.
const std::vector<ExerciseOracle>& exerciseOracles()
{
    // The lambdas in the table capture these helpers by value. They have to, because the static
    // table outlives the locals of this first call; a capture by reference would dangle by the
    // time a test calls it.
    const auto one = [](Inputs in) { return oracle::OneBit::of(in); };
    // The four-bit helpers name their circuit, since the same input word belongs to eight switches
    // in one and to nine, with M, in the other.
    const auto sub4 = [](Inputs in) { return oracle::FourBit::of(Circuit::Subtractor4, in); };
    const auto addSub = [](Inputs in) { return oracle::FourBit::of(Circuit::AddSub4, in); };
    const auto lights = [one](Inputs in) { return oneBitLights(one(in)); };
    // The signed difference in decimal, with a plain ASCII minus: 0 − 1 gives "-1" and 0 − 1 − 1
    // gives "-2".
    const auto number = [one](Inputs in) { return std::to_string(one(in).difference()); };
    constexpr Circuit half = Circuit::HalfSubtractor;
    constexpr Circuit full = Circuit::FullSubtractor;
    // Each row holds circuit, task, settings, count and answer, in the order of the fields. Where
    // a light stands for an odd difference, the test is "% 2 != 0" and not "== 1": −1 % 2 is −1 in
    // C++, so 0 − 1 would be missed. For the full-subtractor this leaves four settings: one switch
    // closed, in three ways, or all three.
    static const std::vector<ExerciseOracle> table = {
        {half, "Make the half-subtractor borrow", [one](Inputs in) { return one(in).borrow(); }},
        {half, "Make the difference D light",
         [one](Inputs in) { return one(in).difference() == 1; }},
        {half, "A is closed and B is open: 1 − 0",
         [](Inputs in) { return in == oracle::OneBitSetting(1, 0); }, 0, lights},
        {half, "A and B are both closed: 1 − 1",
         [](Inputs in) { return in == oracle::OneBitSetting(1, 1); }, 0, lights},
        {half, "A is open and B is closed: 0 − 1",
         [](Inputs in) { return in == oracle::OneBitSetting(0, 1); }, 0, lights},
        {half, "Find every setting of A and B for which the difference D lights",
         [one](Inputs in) { return one(in).difference() % 2 != 0; }, 2},
        {half, "Find every setting for which the inverter's output Ā is 0",
         [one](Inputs in) { return one(in).a == 1; }, 2},
        {half, "For 0 − 1, read the outputs as a number",
         [](Inputs in) { return in == oracle::OneBitSetting(0, 1); }, 0, number},

        {full, "Make the difference Dout light",
         [one](Inputs in) { return one(in).difference() == 1; }},
        {full, "Make the full-subtractor borrow (Cout lights) with only one switch closed",
         [one](Inputs in) {
             // Decoded once because four of its values are needed. The condition leaves two
             // settings, B alone (0 − 1 − 0) and C alone (0 − 0 − 1); A alone gives 1 and borrows
             // nothing.
             const oracle::OneBit o = one(in);
             return o.borrow() && o.a + o.b + o.c == 1;
         }},
        {full, "A and C are closed, B is open: 1 − 0 − 1",
         [](Inputs in) { return in == oracle::OneBitSetting(1, 0, 1); }, 0, lights},
        {full, "All three switches are closed: 1 − 1 − 1",
         [](Inputs in) { return in == oracle::OneBitSetting(1, 1, 1); }, 0, lights},
        {full, "Find every setting of the three switches for which the full-subtractor borrows",
         [one](Inputs in) { return one(in).borrow(); }, 4},
        {full, "Find every setting of the three switches for which the difference Dout lights",
         [one](Inputs in) { return one(in).difference() % 2 != 0; }, 4},
        {full, "For 0 − 1 − 1, read the outputs as a number",
         [](Inputs in) { return in == oracle::OneBitSetting(0, 1, 1); }, 0, number},
        // All three reasons to borrow at once: B and C both taken from A = 0.
        {full, "Make all three AND gates give 1 at once",
         [](Inputs in) { return in == oracle::OneBitSetting(0, 1, 1); }},

        {Circuit::Subtractor4, "Compute 9 − 3 on the circuit",
         [](Inputs in) { return in == oracle::FourBitSetting(9, 3); }},
        {Circuit::Subtractor4, "Compute 4 − 14 and read the result",
         [](Inputs in) { return in == oracle::FourBitSetting(4, 14); }},
        {Circuit::Subtractor4, "The exercise sets A = 7 and B = 5.",
         [](Inputs in) { return in == oracle::FourBitSetting(7, 5); }, 0,
         [sub4](Inputs in) { return pattern(sub4(in).sum(), 4); }},
        {Circuit::Subtractor4, "The exercise sets A = 3 and B = 3.",
         [](Inputs in) { return in == oracle::FourBitSetting(3, 3); }, 0,
         [sub4](Inputs in) { return fourBitLights(sub4(in)); }},
        {Circuit::Subtractor4, "Find A and B with A − B = −5",
         [sub4](Inputs in) { return sub4(in).result() == -5; }},
        {Circuit::Subtractor4, "The exercise sets A = 2 and B = 9.",
         [](Inputs in) { return in == oracle::FourBitSetting(2, 9); }, 0,
         [sub4](Inputs in) { return std::to_string(sub4(in).result()); }},
        {Circuit::Subtractor4, "Set B to 4 and find every A that gives a negative result",
         [sub4](Inputs in) { return sub4(in).b == 4 && sub4(in).result() < 0; }, 4},
        {Circuit::Subtractor4, "Make the sum outputs show 1101 with Cout = 1",
         [sub4](Inputs in) { return sub4(in).result() == 13; }},
        // About time, worked by hand on the ripple carry: the inverter, then
        // two gate delays for each full adder's carry; 1 − 0 to 1 − 1 sends
        // a one-delay dip of the carry up the chain.
        {Circuit::Subtractor4, "The exercise sets A = 0 and B = 0; then B₀ closes",
         [](Inputs in) { return in == oracle::FourBitSetting(0, 0); }, 0,
         [](Inputs) { return std::string("10"); }},
        {Circuit::Subtractor4, "The exercise sets A = 1 and B = 0; then B₀ closes",
         [](Inputs in) { return in == oracle::FourBitSetting(1, 0); }, 0,
         [](Inputs) { return std::string("2"); }},

        // Either order: the task names a sum.
        {Circuit::AddSub4, "With M, choose addition and compute 7 + 9",
         [](Inputs in) {
             // Both orders must be listed, as the two are different input words although their sum
             // is 16 either way.
             return in == oracle::FourBitSetting(7, 9, false) ||
                    in == oracle::FourBitSetting(9, 7, false);
         }},
        {Circuit::AddSub4, "Switch the circuit to subtraction and compute 12 − 5",
         [](Inputs in) { return in == oracle::FourBitSetting(12, 5, true); }},
        {Circuit::AddSub4, "The exercise sets A = 6, B = 3 and M = 0.",
         [](Inputs in) { return in == oracle::FourBitSetting(6, 3, false); }, 0,
         [addSub](Inputs in) { return pattern(addSub(in).sum(), 4); }},
        {Circuit::AddSub4, "The exercise sets A = 6, B = 3 and M = 1.",
         [](Inputs in) { return in == oracle::FourBitSetting(6, 3, true); }, 0,
         [addSub](Inputs in) { return fourBitLights(addSub(in)); }},
        {Circuit::AddSub4, "The exercise sets A = 5, B = 12 and M = 1.",
         [](Inputs in) { return in == oracle::FourBitSetting(5, 12, true); }, 0,
         [addSub](Inputs in) { return std::to_string(addSub(in).result()); }},
        // A sum of 16, or a difference of 0.
        {Circuit::AddSub4, "Make S = 0000 with Cout = 1 in two different ways",
         [addSub](Inputs in) { return addSub(in).result() == (addSub(in).subtract ? 0 : 16); }, 2},
        {Circuit::AddSub4, "Add (M = 0) and find three different ways to make the sum 20",
         [addSub](Inputs in) { return !addSub(in).subtract && addSub(in).result() == 20; }, 3},
        {Circuit::AddSub4, "Make the circuit subtract with the result −1",
         [addSub](Inputs in) { return addSub(in).subtract && addSub(in).result() == -1; }},
        // 0 + 0 to 0 − 0: the carry in ripples to Cout, which alone ends
        // in another state (S₃ S₂ S₁ S₀ Cout as ticks).
        {Circuit::AddSub4, "The exercise sets A = 0, B = 0 and M = 0, adding 0 + 0",
         [](Inputs in) { return in == oracle::FourBitSetting(0, 0, false); }, 0,
         [](Inputs) { return std::string("00001"); }},
        {Circuit::AddSub4, "The exercise sets A = 1, B = 0 and M = 1, subtracting 1 − 0",
         [](Inputs in) { return in == oracle::FourBitSetting(1, 0, true); }, 0,
         [](Inputs) { return std::string("2"); }},
    };
    return table;
}

// The view borrows the bytes, so the QByteArray must live as long as the view is used. The size is
// passed on explicitly because a NUL byte, which one of the broken files contains, would otherwise
// end the text early.
std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The file of a circuit's built-in set, as the program ships it; when it
// cannot be read the test fails and there is none.
std::optional<QByteArray> builtInFile(Circuit circuit)
{
    // With only a pointer, fromLatin1 reads up to a NUL, so the characters of Id have to be
    // followed by one. The id is also the file's base name, which ties the name of an exercise
    // file to its netlist.
    const QString id = QString::fromLatin1(oracle::Netlist(circuit).Id.data());
    // The macro has to be a string literal, since it is joined to the path at compile time. The
    // file is read from the source tree, so the test needs that tree when it runs.
    QFile file(QStringLiteral(VOLTARO4_SOURCE_DIR "/resources/exercises/%1.txt").arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        // qFail records the failure but does not leave this function, and it would not leave the
        // caller either. The empty result is what lets the caller's QVERIFY stop the test.
        QTest::qFail(qPrintable(QStringLiteral("no built-in set ") + file.fileName()), __FILE__,
                     __LINE__);
        return std::nullopt;
    }
    return file.readAll();
}

// The built-in set of a circuit; on a fault the test fails and there is none.
std::optional<ExerciseSet> builtInSet(Circuit circuit)
{
    // The bytes stay in this local until ReadSet has returned, which the view passed to it needs.
    const std::optional<QByteArray> file = builtInFile(circuit);
    if (!file)
        return std::nullopt;
    return oracle::ReadSet(view(*file));
}

// The exercises of a set whose plain task begins so.
std::vector<const Exercise*> exercisesWithTask(const ExerciseSet& set, std::string_view task)
{
    // The pointers lead into set.Exercises, so they hold only while the caller keeps the set alive
    // and unchanged. A list is returned, and not the first hit, so that callers can tell no match
    // from several.
    std::vector<const Exercise*> found;
    // The reference matters: a copy in e would leave the list pointing at an object that ends with
    // the loop step.
    for (const Exercise& e : set.Exercises) {
        if (e.Task.Plain.starts_with(task))
            found.push_back(&e);
    }
    return found;
}

} // namespace

// Tests the reader from three sides. The built-in sets are loaded from the source tree and matched
// with the table above: first one to one, then setting by setting, then language by language.
// Formulas are read on their own and evaluated on the settled levels of a circuit. Finally, small
// files written in the code show what is accepted and which fault, on which line, a broken one
// gives.
class TestExerciseFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInSetsHaveAnOracleEach_data();
    void builtInSetsHaveAnOracleEach();
    void builtInSetsAgreeWithArithmetic_data();
    void builtInSetsAgreeWithArithmetic();
    void builtInSetsSpeakEveryLanguage_data();
    void builtInSetsSpeakEveryLanguage();
    void formulas_data();
    void formulas();
    void whatDiffers();
    void unknownNames_data();
    void unknownNames();
    void brokenFiles_data();
    void brokenFiles();
    void brokenByteForByte();
    void exampleFileReads();
    void textsInLanguages();
    void continuedLines();
};

void TestExerciseFile::builtInSetsHaveAnOracleEach_data()
{
    oracle::AddCircuitRows();
}

void TestExerciseFile::builtInSetsHaveAnOracleEach()
{
    // Every exercise of a built-in set is checked below by one oracle, and
    // every oracle finds its one exercise, wherever the set puts it.
    QFETCH(Circuit, circuit);
    // A local optional that must outlive the pointers collected below, as they point into its
    // exercises.
    const std::optional<ExerciseSet> set = builtInSet(circuit);
    QVERIFY(set);
    // Addresses are compared, so the set has to refer to the very netlist object the oracle knows
    // and not to an equal copy.
    QCOMPARE(set->Circuit, &oracle::Netlist(circuit));
    // Keyed by the exercise's address, so two exercises with the same text would still be counted
    // apart.
    std::map<const Exercise*, int> oracles;
    for (const ExerciseOracle& o : exerciseOracles()) {
        if (o.circuit != circuit)
            continue;
        // No match means the task was reworded or removed, and two mean that the oracle's
        // beginning is too short. Both stop here, before front() is used.
        const std::vector<const Exercise*> found = exercisesWithTask(*set, o.task);
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1 exercises begin \"%2\"")
                                                   .arg(found.size())
                                                   .arg(QString::fromUtf8(o.task))));
        ++oracles[found.front()];
    }
    // Looking up a missing key in the map inserts 0, so an exercise that no oracle reached fails
    // the comparison. One reached by two oracles has 2 and fails as well.
    for (const Exercise& e : set->Exercises)
        QVERIFY2(oracles[&e] == 1,
                 qPrintable(QStringLiteral("no oracle for the exercise on line %1: ").arg(e.Line) +
                            QString::fromStdString(e.Task.Plain)));
}

void TestExerciseFile::builtInSetsAgreeWithArithmetic_data()
{
    // A row carries only an index into exerciseOracles(), which the test uses to fetch the oracle
    // with its functions.
    QTest::addColumn<int>("row");
    const std::vector<ExerciseOracle>& oracles = exerciseOracles();
    // addRow formats the name like printf, so both arguments must be C strings. The circuit in
    // front keeps apart tasks that begin alike in two sets.
    for (std::size_t i = 0; i < oracles.size(); ++i)
        QTest::addRow("%s: %s", oracle::CircuitName(oracles[i].circuit), oracles[i].task) << int(i);
}

void TestExerciseFile::builtInSetsAgreeWithArithmetic()
{
    QFETCH(int, row);
    const ExerciseOracle& oracle = exerciseOracles()[std::size_t(row)];
    const std::optional<ExerciseSet> set = builtInSet(oracle.circuit);
    QVERIFY(set);
    // The one-to-one test does not guard this one, since each slot runs by itself and can also be
    // started alone. The size is therefore checked again before front().
    const std::vector<const Exercise*> found = exercisesWithTask(*set, oracle.task);
    QVERIFY2(found.size() == 1, "no exercise, or several, with that task");
    const Exercise& e = *found.front();

    // One bit for each switch gives 2 to the power of their number: 4 settings for the
    // half-subtractor's two switches, 512 for the nine of the adder-subtractor.
    const Inputs settings = Inputs(1) << set->Circuit->Inputs.size();
    // Two independent answers to the same question: arithmetic holds the settings the oracle
    // names, checked those the file's goal accepts on the settled circuit. Kept as sets, they show
    // a setting that is missing as well as one too many.
    std::set<Inputs> arithmetic, checked;
    for (Inputs in = 0; in < settings; ++in) {
        if (oracle.settings(in))
            arithmetic.insert(in);
        // A predict is left out because it has no goal; the reader refuses that key for it and
        // takes its setting from the inputs line.
        if (e.Kind != ExerciseKind::Predict && e.Goal.holds(Settle(*set->Circuit, in)))
            checked.insert(in);
    }
    // Without this, an oracle that holds for nothing would agree with a goal that holds for
    // nothing.
    QVERIFY(!arithmetic.empty());
    if (e.Kind == ExerciseKind::Predict) {
        // Checked before the set is dereferenced: a predict is about one setting, so its oracle
        // must name exactly one.
        QCOMPARE(arithmetic.size(), std::size_t(1));
        QCOMPARE(e.Setting, *arithmetic.begin());
        QVERIFY2(oracle.answer, "a predict exercise, yet its oracle has no answer");
        // The levels with the switches as the exercise sets them, before any change it goes on to
        // describe.
        const Levels levels = Settle(*set->Circuit, e.Setting);
        // For lights and last the answer consists of ticks, added as digits below. The comparison
        // with the oracle can hold there only if ExpectedAnswer itself adds no text for these two
        // kinds.
        std::string answer = ExpectedAnswer(*set->Circuit, e, levels);
        // Which ticks are right depends on the kind: for last, the lights that change last along
        // the timeline, otherwise those lit at the given setting. They are worked out for the
        // other kinds too, because CheckAnswer takes ticks in each case.
        const std::uint32_t ticks = e.Answer == AnswerKind::Last
                                        ? LastToChange(e, levels, Timeline(*set->Circuit, e))
                                        : LitLights(e, levels);
        if (e.Answer == AnswerKind::Lights || e.Answer == AnswerKind::Last) {
            // Bit k belongs to the k-th light in the file's order. With S₃ S₂ S₁ S₀ Cout and only
            // Cout ticked, ticks is 16 and the digits are "00001".
            for (std::size_t k = 0; k < e.Lights.size(); ++k)
                answer += ((ticks >> k) & 1U) ? '1' : '0';
        }
        QCOMPARE(QString::fromStdString(answer), QString::fromStdString(oracle.answer(e.Setting)));
        // The right answer is right, and is the only one.
        QCOMPARE(CheckAnswer(*set->Circuit, e, answer, ticks, levels), AnswerCheck::Right);
        // What follows is about goals and counts, which a predict does not have.
        return;
    }
    QVERIFY2(!oracle.answer, "the oracle has an answer, yet the exercise is no prediction");
    // The central check: the file's goal, read as a formula and evaluated on the simulated gates,
    // accepts the same settings as plain arithmetic.
    QCOMPARE(checked, arithmetic);
    // The reader stores how many settings satisfy the goal; here that number is held against the
    // oracle's.
    QCOMPARE(e.Settings, int(arithmetic.size()));
    // Count is what the student has to find and may be below the number of solutions: three ways
    // to make 20 are asked for, while eleven pairs, from 5 + 15 to 15 + 5, give it. For a make,
    // setting 0 must not be a solution, as it is the one with every switch open.
    if (e.Kind == ExerciseKind::Find)
        QCOMPARE(e.Count, oracle.count);
    else
        QVERIFY2(!arithmetic.count(0), "solved with every switch open");
    // The reader accepts a file without hints, so only this check demands them of the built-in
    // sets.
    QVERIFY(!e.Hint.Plain.empty());
    QVERIFY(!e.Explain.Plain.empty());
}

void TestExerciseFile::builtInSetsSpeakEveryLanguage_data()
{
    oracle::AddCircuitRows();
}

void TestExerciseFile::builtInSetsSpeakEveryLanguage()
{
    QFETCH(Circuit, circuit);
    const std::optional<ExerciseSet> read = builtInSet(circuit);
    QVERIFY(read);
    const ExerciseSet& set = *read;
    // Every language the program has a catalogue for.
    std::set<std::string> languages;
    // The list comes from the file names in the source tree, so a new catalogue makes this test
    // ask for its texts without a change here.
    const QStringList catalogues = QDir(QStringLiteral(VOLTARO4_SOURCE_DIR "/translations"))
                                       .entryList({QStringLiteral("voltaro4_*.ts")});
    // mid(9) removes "voltaro4_" and chopped(3) removes ".ts", so voltaro4_de.ts gives "de". Lower
    // case is needed because the names are compared with the tags as the reader stores them, and
    // it stores them in lower case.
    for (const QString& file : catalogues)
        languages.insert(file.mid(9).chopped(3).toLower().toStdString());
    // Guards against a wrong directory: with no catalogues found, a set without translations would
    // pass.
    QVERIFY(languages.size() >= 5);
    // Collects what is wrong instead of stopping at the first text, so one run names each gap.
    QStringList missing;
    // Captures by reference, as it adds to missing and compares with languages. The label what is
    // put together by the caller, since the text does not know where it belongs.
    const auto check = [&](const LocalText& text, const QString& what) {
        std::set<std::string> given;
        for (const auto& [tag, translation] : text.Translations) {
            given.insert(tag);
            // A translation equal to the plain text counts as not done, which catches English
            // copied in as a placeholder.
            if (translation == text.Plain)
                missing << what + QStringLiteral(" is English in ") + QString::fromStdString(tag);
        }
        // The two sets must be equal, so a tag without a catalogue is reported just like a
        // language left out.
        if (given != languages || text.Plain.empty())
            missing << what;
    };
    check(set.Title, QStringLiteral("title"));
    for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
        const Exercise& e = set.Exercises[i];
        // Counted from 1, as a person counts the exercises in the file.
        const QString n = QString::number(i + 1);
        check(e.Task, QStringLiteral("task ") + n);
        // Hint and explanation are required of each kind here. For a predict this is the only
        // check of them, as the arithmetic test returns before it looks at either.
        check(e.Hint, QStringLiteral("hint ") + n);
        check(e.Explain, QStringLiteral("explain ") + n);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void TestExerciseFile::formulas_data()
{
    // The setting travels as an int and is turned back into Inputs in the test. In the four-bit
    // circuits bits 0 to 3 are A and B starts at bit 4; with one bit, A is bit 0, B bit 1 and C
    // bit 2.
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("setting");
    QTest::addColumn<qint64>("value"); // a condition: 1 if it holds

    // Takes C strings and converts them as UTF-8, which the rows with signs such as − and ≤ depend
    // on.
    const auto row = [](const char* name, Circuit circuit, const char* formula, Inputs in,
                        qint64 value) {
        QTest::newRow(name) << circuit << QString::fromUtf8(formula) << int(in) << value;
    };
    // Bit patterns and decimals.
    row("pattern", Circuit::Subtractor4, "S = 0010", FourBitSetting(7, 5), 1);
    row("same value, decimal", Circuit::Subtractor4, "S = 2", FourBitSetting(7, 5), 1);
    // Digits 0 and 1 are a pattern only when there are as many as the bus is wide. Two of them are
    // too few for four wires, so this is ten, while 1010 below is a pattern that happens to mean
    // ten too.
    row("10 is decimal", Circuit::Subtractor4, "A = 10", FourBitSetting(10, 0), 1);
    row("1010 is a pattern", Circuit::Subtractor4, "A = 1010", FourBitSetting(10, 0), 1);
    row("pattern written first", Circuit::Subtractor4, "1010 = A", FourBitSetting(10, 0), 1);
    row("leading zeros, decimal", Circuit::Subtractor4, "A = 07", FourBitSetting(7, 0), 1);
    // A − B is not a bus, so there is no width to match and 0011 is read as eleven: 14 − 3.
    row("a pattern only for a bus", Circuit::Subtractor4, "A - B = 0011", FourBitSetting(14, 3), 1);
    row("minus makes it decimal", Circuit::Subtractor4, "A - B = -0011", FourBitSetting(3, 14), 1);
    // Arithmetic, in the usual order.
    row("left to right", Circuit::Subtractor4, "A - B - 1", FourBitSetting(9, 3), 5);
    // 2·5 + 3 = 13; taken as 2·(5 + 3) it would be 16, which is the next row.
    row("product first", Circuit::Subtractor4, "2*A + B", FourBitSetting(5, 3), 13);
    row("brackets", Circuit::Subtractor4, "2*(A + B)", FourBitSetting(5, 3), 16);
    row("double minus", Circuit::Subtractor4, "A - -B", FourBitSetting(5, 3), 8);
    // 2 − 9 leaves S = 1001, which is 9, and Cout = 0, so 9 + 0 − 16 = −7.
    row("the table's result", Circuit::Subtractor4, "S + 16*Cout - 16", FourBitSetting(2, 9), -7);
    row("a net is 0 or 1", Circuit::AddSub4, "M + Cout", FourBitSetting(7, 9, 0), 1);
    row("inner nets", Circuit::AddSub4, "X3 + FA3.S1 + Carry3", FourBitSetting(0, 8, 1), 1);
    // Conditions.
    row("and", Circuit::AddSub4, "M = 1 and S = 1111 and Cout = 0", FourBitSetting(0, 1, 1), 1);
    // The same formula and switches but with M open: 0 + 1 gives S = 0001, and the whole condition
    // fails.
    row("comma is and", Circuit::AddSub4, "M = 1, S = 1111, Cout = 0", FourBitSetting(0, 1, 0), 0);
    // "And" binds tighter: A = 1 alone is enough here although B is 0. The next row shows that
    // brackets turn the same words into a condition that fails.
    row("and before or", Circuit::Subtractor4, "A = 1 or A = 2 and B = 3", FourBitSetting(1, 0), 1);
    row("brackets around or", Circuit::Subtractor4, "(A = 1 or A = 2) and B = 3",
        FourBitSetting(1, 0), 0);
    // "Not" applies to the whole comparison A = B and not to A alone; with 1 and 2 the comparison
    // is false, so the condition holds.
    row("not", Circuit::Subtractor4, "not A = B", FourBitSetting(1, 2), 1);
    row("not not", Circuit::Subtractor4, "not not A = B", FourBitSetting(1, 2), 0);
    row("words in capitals", Circuit::Subtractor4, "A = 1 AND NOT B = 1", FourBitSetting(1, 2), 1);
    row("comparisons", Circuit::Subtractor4, "A > B and A >= 3 and B < 3 and B <= 2 and A != B",
        FourBitSetting(3, 2), 1);
    row("<> is !=", Circuit::Subtractor4, "A <> B", FourBitSetting(3, 3), 0);
    row("== is =", Circuit::Subtractor4, "A == B", FourBitSetting(3, 3), 1);
    row("signs from a text", Circuit::Subtractor4, "A − B = −2 and A ≠ B and A ≤ 3 and B ≥ 1",
        FourBitSetting(3, 5), 1);
    row("middle dot times", Circuit::Subtractor4, "2·A × 2", FourBitSetting(3, 0), 12);
    // 0b110 closes B and C with A open: 0 − 1 − 1 = −2, which the lights show as 0 − 2·1.
    row("1-bit names", Circuit::FullSubtractor, "Dout - 2*Cout = A - B - C", 0b110, 1);
    row("the inverter", Circuit::HalfSubtractor, "NotA = 0", 0b01, 1);
    row("blanks anywhere", Circuit::HalfSubtractor, "  D=1   and C  =0 ", 0b01, 1);
    // The carry into bit 0, as the drawings label it: what makes A + ~B + 1.
    row("Cin of the subtractor", Circuit::Subtractor4, "Cin", FourBitSetting(2, 9), 1);
    // With 2 − 9 both sides are 9: S + 16·Cout is 9 + 0, and 2 + 15 − 9 + 1 is 9. Without Cin the
    // right side would be 8.
    row("Cin completes the subtraction", Circuit::Subtractor4, "S + 16*Cout = A + 15 - B + Cin",
        FourBitSetting(2, 9), 1);
    row("Cin is M, adding", Circuit::AddSub4, "Cin = M", FourBitSetting(7, 9, false), 1);
    // X3 to X0 are B after the inverting step that M switches on. For 5 − 12 they read 0011, so
    // the right side is 5 + 3 + 1 = 9, and S is 9 with Cout 0.
    row("Cin is M, subtracting", Circuit::AddSub4,
        "S + 16*Cout = A + 8*X3 + 4*X2 + 2*X1 + X0 + Cin and Cin = 1", FourBitSetting(5, 12, true),
        1);
}

void TestExerciseFile::formulas()
{
    QFETCH(Circuit, circuit);
    QFETCH(QString, formula);
    QFETCH(int, setting);
    QFETCH(qint64, value);
    const Netlist* netlist = &oracle::Netlist(circuit);
    // Kept in a variable because both reads below look at these bytes through a view.
    const QByteArray text = formula.toUtf8();
    const Levels levels = Settle(*netlist, Inputs(setting));
    // The same text is read twice, once as each type, so a row need not say which one it is.
    auto condition = Formula::read(view(text), *netlist, Formula::Type::Condition);
    auto number = Formula::read(view(text), *netlist, Formula::Type::Number);
    // Each formula is one of the two, never both.
    QVERIFY(condition.index() != number.index());
    // Whichever read succeeded is compared with the row's value, a condition as 0 or 1. The other
    // one must have failed because of its type, and not with a syntax fault that would hide a real
    // error.
    if (const auto* c = std::get_if<Formula>(&condition)) {
        QCOMPARE(qint64(c->holds(levels)), value);
        QCOMPARE(std::get<FormulaFault>(number).Kind, Fault::ExpectedNumber);
    } else {
        QCOMPARE(qint64(std::get<Formula>(number).value(levels)), value);
        QCOMPARE(std::get<FormulaFault>(condition).Kind, Fault::ExpectedCondition);
    }
}

void TestExerciseFile::unknownNames_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("slipFor"); // empty: no name is near, so all are listed
    const auto row = [](const char* name, Circuit circuit, const char* written,
                        const char* slipFor) {
        QTest::newRow(name) << circuit << QString::fromUtf8(written) << QString::fromUtf8(slipFor);
    };
    row("a letter left out", Circuit::Subtractor4, "Cot", "Cout");
    row("two letters swapped", Circuit::Subtractor4, "Cuot", "Cout");
    row("case", Circuit::Subtractor4, "cout", "Cout");
    row("a letter too many", Circuit::Subtractor4, "Carryy2", "Carry2");
    // Two slips in one name, a missing "a" and an extra "x". A name this long may be that far off
    // and still get a suggestion.
    row("two off in a long name", Circuit::Subtractor4, "Crry3x", "Carry3");
    row("an inner net", Circuit::Subtractor4, "FA1.S3", "FA1.S1");
    row("the carry in, in lower case", Circuit::AddSub4, "cin", "Cin");
    // One letter from a one-letter name is any other name.
    row("a short name far off", Circuit::FullSubtractor, "D", "");
    // Only circuits with a carry into bit 0 know the name Cin, so here it counts as unknown, and
    // no similar name is offered.
    row("no carry into bit 0 here", Circuit::FullSubtractor, "Cin", "");
    row("nothing near", Circuit::Subtractor4, "Borrow", "");
}

void TestExerciseFile::unknownNames()
{
    QFETCH(Circuit, circuit);
    QFETCH(QString, name);
    QFETCH(QString, slipFor);
    // Adding " = 1" makes a complete condition, so that the name is the only thing that can be
    // wrong with it.
    const QByteArray text = name.toUtf8() + " = 1";
    const auto read = Formula::read(view(text), oracle::Netlist(circuit), Formula::Type::Condition);
    QVERIFY(std::holds_alternative<FormulaFault>(read));
    const FormulaFault& fault = std::get<FormulaFault>(read);
    // The fault quotes the name as it was written, with its case and its slip.
    QCOMPARE(QString::fromStdString(fault.Detail), name);
    // A near name gives UnknownSignal with one suggestion in Other; the rest of the test is for
    // names with nothing near.
    if (!slipFor.isEmpty()) {
        QCOMPARE(fault.Kind, Fault::UnknownSignal);
        QCOMPARE(QString::fromStdString(fault.Other), slipFor);
        return;
    }
    // The teacher gets every name the circuit has, each of which reads.
    QCOMPARE(fault.Kind, Fault::NoSuchSignal);
    // In this kind of fault Other holds a list joined with ", ", and the separator is part of what
    // is tested.
    const QStringList names = QString::fromStdString(fault.Other).split(QStringLiteral(", "));
    const Netlist& netlist = oracle::Netlist(circuit);
    // Nets, buses and, where the circuit has one, the extra name Cin. A negative CarryIn marks a
    // circuit without it.
    QCOMPARE(names.size(), qsizetype(netlist.Nets.size() + netlist.Buses.size() +
                                     (netlist.CarryIn >= 0 ? 1 : 0)));
    // The list must not offer a name the reader would then refuse: each has to be found as a net
    // or a bus, and both lookups give a negative number for an unknown name.
    for (const QString& known : names) {
        const QByteArray id = known.toUtf8();
        QVERIFY2(netlist.net(view(id)) >= 0 || netlist.bus(view(id)) >= 0, id.constData());
    }
}

void TestExerciseFile::whatDiffers()
{
    // With 5 − 2 the circuit shows S = 0011 and Cout = 1, so each of the four parts fails. Only
    // three readings are expected, because the part under "not" adds none.
    auto read = Formula::read("S = 1011 and Cout = 0 and A - B < -3 and not M = 1", AddSub4Circuit,
                              Formula::Type::Condition);
    const Formula& goal = std::get<Formula>(read);
    const std::vector<Reading> readings =
        goal.failing(Settle(AddSub4Circuit, FourBitSetting(5, 2, 1)));
    // The readings come in the order in which the formula names them, which the indexes below rely
    // on.
    QCOMPARE(readings.size(), std::size_t(3));
    QCOMPARE(readings[0].Text, "S");
    QCOMPARE(readings[0].Value, 3);
    QCOMPARE(readings[0].Width, 4); // compared with a pattern: shown as one
    QCOMPARE(readings[1].Text, "Cout");
    QCOMPARE(readings[1].Value, 1);
    QCOMPARE(readings[2].Text, "A - B");
    // Not a single signal but the whole expression, with its value 5 − 2 = 3. It was compared with
    // a decimal, so its width is 0 and it is shown as a number.
    QCOMPARE(readings[2].Value, 3);
    QCOMPARE(readings[2].Width, 0);
    // The number written first: still the signal is named. One line per signal.
    auto twice = Formula::read("5 = A or A = 7", Subtractor4Circuit, Formula::Type::Condition);
    // Input word 2 means A = 2 and B = 0, so both comparisons fail. They are about the same
    // signal, and its reading is given once.
    const std::vector<Reading> one =
        std::get<Formula>(twice).failing(Settle(Subtractor4Circuit, 2));
    QCOMPARE(one.size(), std::size_t(1));
    QCOMPARE(one[0].Text, "A");
    QCOMPARE(one[0].Value, 2);
    // 0 − 5 gives S = 1011, Cout = 0 and −5, so the first three parts hold. M is still 1 and the
    // goal as a whole fails, yet the list is empty: an empty list does not mean that the goal
    // holds.
    QVERIFY(goal.failing(Settle(AddSub4Circuit, FourBitSetting(0, 5, 1))).empty());
}

void TestExerciseFile::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("detail");

    const QByteArray head = "circuit: subtractor4\ntitle: T\n";
    const QByteArray make = "exercise: make\ntask: t\n";
    // A line of 0 stands for a fault of the whole file. An empty detail is compared as well, so a
    // row without one claims that the fault carries none.
    const auto row = [](const char* name, const QByteArray& file, int line, Fault fault,
                        const char* detail = "") {
        QTest::newRow(name) << file << line << int(fault) << QString::fromUtf8(detail);
    };
    // The file as a whole.
    row("empty", "", 0, Fault::Empty);
    row("blanks only", " \n\t\r\n", 0, Fault::Empty);
    row("huge", QByteArray(int(kMostFileBytes) + 1, 'a'), 0, Fault::TooLarge);
    row("no exercise", head + "# nothing yet\n", 0, Fault::NoExercise);
    row("no circuit", "title: T\n", 0, Fault::MissingKey, "circuit");
    row("no title", "circuit: subtractor4\n" + make + "goal: A = 1\n", 0, Fault::MissingKey,
        "title");
    row("title only translated", "circuit: subtractor4\ntitle.de: T\n" + make + "goal: A = 1\n", 2,
        Fault::NoPlainText, "title");
    QByteArray many = head;
    for (int i = 0; i <= kMostExercises; ++i)
        many += make + "goal: A = 1\n";
    row("too many exercises", many, 3 + 3 * kMostExercises, Fault::TooManyExercises, "100");
    // Not UTF-8 text.
    row("Latin-1", head + make + "hint: gr\xFC\xDF Gott\n", 5, Fault::NotText);
    // E2 announces a sequence of three bytes, but a line end follows the second. The next row has
    // the same cut at the end of the file, where the reader must not look past the last byte.
    row("cut sequence", head + "# \xE2\x88\n", 3, Fault::NotText);
    row("cut at the end", head + "# \xE2\x88", 3, Fault::NotText);
    // C0 AF spells "/" in two bytes although one is enough; UTF-8 forbids such longer forms.
    row("overlong", head + "# \xC0\xAF\n", 3, Fault::NotText);
    // These three bytes would be U+D800, half of a UTF-16 pair and no character by itself. The
    // next row would be U+110000, one past the last code point.
    row("surrogate", head + "# \xED\xA0\x80\n", 3, Fault::NotText);
    row("past Unicode", head + "# \xF4\x90\x80\x80\n", 3, Fault::NotText);
    // The length 7 is given because a plain C string would end at the NUL and the fault would
    // never reach the reader. It has to be changed along with the text.
    row("a NUL byte", head + QByteArray("task\0x\n", 7), 3, Fault::NotText);
    // The literal is split after \xFE because "c" is a hex digit and would be taken into the
    // escape. The 6 counts the byte-order mark and two characters of two bytes each.
    row("UTF-16",
        QByteArray("\xFF\xFE"
                   "c\0i\0",
                   6),
        1, Fault::NotText);
    // The "# " in front takes the line two bytes over the limit; a comment is measured like any
    // other line.
    row("long line", head + "# " + QByteArray(int(kMostLineBytes), 'x') + "\n", 3,
        Fault::LineTooLong);
    // Lines and keys.
    row("no colon", head + "exercise make\n", 3, Fault::ExpectedKey, "exercise make");
    // An indented line continues the one before it, and the first line has none. The detail is the
    // text without its indent.
    row("indented first line", "  circuit: subtractor4\n", 1, Fault::ExpectedKey,
        "circuit: subtractor4");
    row("key with a digit", head + "task2: x\n", 3, Fault::ExpectedKey, "task2: x");
    row("unknown key", head + make + "gaol: A = 1\n", 5, Fault::UnknownKey, "gaol");
    row("key twice", head + make + "goal: A = 1\ngoal: A = 2\n", 6, Fault::KeyTwice, "goal");
    // Language tags are compared without regard to case, so de and DE are the same text given
    // twice. The detail has the tag in lower case.
    row("text twice", head + make + "task.de: a\ntask.DE: b\n", 6, Fault::KeyTwice, "task.de");
    row("bad language tag", head + make + "task.deutsch: a\n", 5, Fault::BadLanguageTag, "deutsch");
    row("tagged goal", head + make + "goal.de: A = 1\n", 5, Fault::BadLanguageTag, "de");
    row("task only translated", head + "exercise: make\ntask.de: t\ngoal: A = 1\n", 4,
        Fault::NoPlainText, "task");
    // A task with nothing after the colon counts as missing and is reported on its own line. With
    // no task line at all, as in the next row, the fault falls on the line where the exercise
    // begins.
    row("empty text", head + "exercise: make\ntask:\n", 4, Fault::MissingKey, "task");
    row("no task", head + "exercise: make\ngoal: A = 1\n", 3, Fault::MissingKey, "task");
    row("task before any exercise", head + "task: t\n", 3, Fault::BeforeExercise, "task");
    row("title among exercises", head + make + "goal: A = 1\ntitle: U\n", 6, Fault::SetKeyLate,
        "title");
    row("unknown circuit", "circuit: adder8\n", 1, Fault::UnknownCircuit, "adder8");
    row("exercise before circuit", "title: T\n" + make, 2, Fault::MissingKey, "circuit");
    // Wrong kinds.
    row("unknown kind", head + "exercise: guess\n", 3, Fault::UnknownKind, "guess");
    row("inputs in a make", head + make + "inputs: A = 1\n", 5, Fault::KeyNotForKind, "inputs");
    row("goal in a predict", head + "exercise: predict\ngoal: A = 1\n", 4, Fault::KeyNotForKind,
        "goal");
    row("count in a make", head + make + "count: 2\n", 5, Fault::KeyNotForKind, "count");
    // That the goal is missing shows only when the exercise ends, but the line reported is the one
    // it begins on.
    row("no goal", head + make, 3, Fault::MissingKey, "goal");
    row("predict without answer", head + "exercise: predict\ntask: t\ninputs: A = 1, B = 1\n", 3,
        Fault::MissingKey, "answer");
    row("predict without inputs", head + "exercise: predict\ntask: t\nanswer: bits S\n", 3,
        Fault::MissingKey, "inputs");
    row("unknown answer", head + "exercise: predict\nanswer: colour S\n", 4, Fault::UnknownAnswer,
        "colour S");
    row("bits of a net", head + "exercise: predict\nanswer: bits Cout\n", 4, Fault::NotABus,
        "Cout");
    row("lights of a bus", head + "exercise: predict\nanswer: lights S0, S\n", 4, Fault::NotANet,
        "S");
    // An empty list is refused with the same fault as a wrong name, only without a detail, as
    // there is no name to quote.
    row("no lights", head + "exercise: predict\nanswer: lights\n", 4, Fault::NotANet);
    row("no bus", head + "exercise: predict\nanswer: bits\n", 4, Fault::NotABus);
    row("a light twice", head + "exercise: predict\nanswer: lights S0 S1 S0\n", 4,
        Fault::LightTwice, "S0");
    // Seven lights against a limit of six, which the detail states.
    row("too many lights", head + "exercise: predict\nanswer: lights S0 S1 S2 S3 Cout A0 A1\n", 4,
        Fault::TooManyLights, "6");
    row("answer a condition", head + "exercise: predict\nanswer: number S = 1\n", 4,
        Fault::ExpectedNumber);
    // Formulas.
    row("unknown signal", head + make + "goal: Cot = 1\n", 5, Fault::UnknownSignal, "Cot");
    row("wrong case", head + make + "goal: cout = 1\n", 5, Fault::UnknownSignal, "cout");
    row("a number is no condition", head + make + "goal: A - B\n", 5, Fault::ExpectedCondition);
    row("and of numbers", head + make + "goal: A and B\n", 5, Fault::ExpectedCondition);
    row("sum of conditions", head + make + "goal: (A = 1) + 1 = 2\n", 5, Fault::ExpectedNumber);
    row("missing value", head + make + "goal: A = \n", 5, Fault::Syntax, "");
    // The detail of a syntax fault is the rest of the formula from the point where reading
    // stopped. Where the formula simply ends too early, as in the row above, it is empty.
    row("stray sign", head + make + "goal: A = 1 ; B = 2\n", 5, Fault::Syntax, "; B = 2");
    row("two comparisons", head + make + "goal: A = B = 1\n", 5, Fault::Syntax, "= 1");
    row("open bracket", head + make + "goal: (A = 1\n", 5, Fault::Syntax, "");
    row("close bracket", head + make + "goal: A = 1)\n", 5, Fault::Syntax, ")");
    // Twenty digits; the largest signed 64-bit number has nineteen.
    row("number too large", head + make + "goal: A = 99999999999999999999\n", 5,
        Fault::NumberTooLarge, "99999999999999999999");
    // Each number is small enough alone, but together they multiply A by 10^15. With A at most 15
    // this would still fit into 64 bits, so the reader's bound lies below that and steps in before
    // anything can overflow.
    row("growing too large", head + make + "goal: A*1000000*1000000*1000 = 1\n", 5,
        Fault::TooComplex);
    // A hundred nested brackets must end in a fault and not in a deep recursion.
    row("deep brackets",
        head + make + "goal: " + QByteArray(100, '(') + "A = 1" + QByteArray(100, ')') + "\n", 5,
        Fault::TooComplex);
    // Starts as 900 plus signs, each replaced by "+ 1", which gives 900 additions without any
    // brackets. Length is thus limited as well as depth.
    row("long formula",
        head + make + "goal: A = 1" + QByteArray(300 * 3, '+').replace("+", "+ 1") + "\n", 5,
        Fault::TooComplex);
    // Values no switch can give.
    row("impossible net value", head + make + "goal: Cout = 2\n", 5, Fault::ImpossibleValue,
        "Cout");
    row("impossible bus value", head + make + "goal: S = 16\n", 5, Fault::ImpossibleValue, "S");
    // Three digits do not match the four wires of S, so this is the decimal 110, far above 15.
    row("pattern of the wrong width", head + make + "goal: S = 110\n", 5, Fault::ImpossibleValue,
        "S");
    row("negative bus value", head + make + "goal: S = -1\n", 5, Fault::ImpossibleValue, "S");
    // A − B lies between −15 and 15. This is no value of a single signal, so the fault is
    // NeverHolds and not ImpossibleValue.
    row("never holds", head + make + "goal: A - B = 16\n", 5, Fault::NeverHolds);
    // Each part is possible alone, but Cout = 1 means that nothing was borrowed, so A is at least
    // B. Only trying the parts together shows the conflict.
    row("never holds together", head + make + "goal: Cout = 1 and A < B\n", 5, Fault::NeverHolds);
    // With every switch open the circuit computes 0 − 0 and already shows 0000, which would leave
    // the student nothing to do.
    row("holds at the start", head + make + "goal: S = 0000\n", 5, Fault::HoldsAtStart);
    // Every switch open counts as found where a find starts: one to find is
    // nothing left to find.
    row("find one, at the start", head + "exercise: find\ntask: t\ngoal: S = 0000\ncount: 1\n", 5,
        Fault::HoldsAtStart);
    // No count is given, so all solutions are asked for, and the only one is the setting with
    // every switch open.
    row("find all of one, at the start", head + "exercise: find\ntask: t\ngoal: A = 0 and B = 0\n",
        5, Fault::HoldsAtStart);
    row("count of nothing", head + "exercise: find\ntask: t\ngoal: A = 1\ncount: 0\n", 6,
        Fault::BadCount, "0");
    row("count a word", head + "exercise: find\ntask: t\ngoal: A = 1\ncount: two\n", 6,
        Fault::BadCount, "two");
    // A = 1 leaves B free, which makes 16 solutions; 17 can never be reached.
    row("count too large", head + "exercise: find\ntask: t\ngoal: A = 1\ncount: 17\n", 6,
        Fault::CountTooLarge, "17");
    // The detail is the number of settings that match, here 16 for the open choice of B. A predict
    // needs exactly 1, and the next row shows that 0 is refused in the same way.
    row("inputs match many", head + "exercise: predict\ntask: t\ninputs: A = 1\nanswer: bits S\n",
        5, Fault::InputsNotOne, "16");
    row("inputs match none",
        head + "exercise: predict\ntask: t\ninputs: A = 1 and A = 2\n"
               "answer: bits S\n",
        5, Fault::InputsNotOne, "0");
    // Answers about time and the change they are about.
    const QByteArray timed = head + "exercise: predict\ntask: t\ninputs: A = 1, B = 0\n";
    row("time without a change", timed + "answer: delays\n", 6, Fault::TimeNeedsChange);
    row("a change without time", timed + "change: B0\nanswer: bits S\n", 6, Fault::ChangeNeedsTime,
        "bits S");
    // S0 is a net of the circuit but an output, and only a switch can be changed.
    row("a change of no switch", timed + "change: S0\nanswer: delays\n", 6, Fault::NotASwitch,
        "S0");
    row("a change of a bus", timed + "change: B\nanswer: delays\n", 6, Fault::NotASwitch, "B");
    row("a change with a slip", timed + "change: b0\nanswer: delays\n", 6, Fault::UnknownSignal,
        "b0");
    row("changes of a bus", timed + "change: B0\nanswer: changes S\n", 7, Fault::NotANet, "S");
    row("delays of something", timed + "change: B0\nanswer: delays S\n", 7, Fault::UnknownAnswer,
        "delays S");
    row("a change in a make", head + make + "change: B0\n", 5, Fault::KeyNotForKind, "change");
    // The first fault counts, even with good exercises after it.
    row("first fault", head + make + "goal: Cot = 1\n" + make + "goal: Cuot = 1\n", 5,
        Fault::UnknownSignal, "Cot");
}

void TestExerciseFile::brokenFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(int, fault);
    QFETCH(QString, detail);
    // The fault is kept in read, and got refers into it, so read must stay in scope until the last
    // comparison.
    auto read = ReadExerciseSet(view(file));
    QVERIFY2(std::holds_alternative<ReadFault>(read), "a broken file loaded");
    const ReadFault& got = std::get<ReadFault>(read);
    // The kind is compared first, as the number of an unexpected fault says more than a line or
    // detail that differs because of it.
    QCOMPARE(int(got.What.Kind), fault);
    QCOMPARE(got.Line, line);
    QCOMPARE(QString::fromStdString(got.What.Detail), detail);
}

void TestExerciseFile::brokenByteForByte()
{
    // Every way of damaging a good file ends in a whole set or in a fault,
    // never in a crash: bytes flipped, cut, doubled or dropped at random.
    const std::optional<QByteArray> read = builtInFile(Circuit::AddSub4);
    QVERIFY(read);
    const QByteArray& good = *read;
    // A fixed seed makes each run damage the file in the same way, so a failure can be repeated.
    QRandomGenerator random(23);
    int faults = 0;
    for (int round = 0; round < 3000; ++round) {
        // Each round starts from the good file again; otherwise the damage would add up and soon
        // leave nothing that resembles an exercise file.
        QByteArray damaged = good;
        const int edits = 1 + int(random.bounded(4));
        for (int e = 0; e < edits; ++e) {
            // Gives a place from 0 to size − 1, which needs at least one byte. The check after the
            // switch keeps that true for the next edit.
            const int at = int(random.bounded(damaged.size()));
            switch (random.bounded(4)) {
            case 0:
                damaged[at] = char(random.bounded(256));
                break;
            case 1:
                // Cutting at 0 leaves nothing at all.
                damaged.truncate(at);
                break;
            case 2:
                // Copies up to 39 bytes in front of themselves, which can double a key or a whole
                // line. Near the end mid returns only what is there, and a length of 0 changes
                // nothing.
                damaged.insert(at, damaged.mid(at, int(random.bounded(40))));
                break;
            default:
                // The case for 3, the last value bounded(4) can give. It removes up to 39 bytes
                // and stops at the end of the file.
                damaged.remove(at, int(random.bounded(40)));
                break;
            }
            if (damaged.isEmpty())
                damaged = "x";
        }
        auto read = ReadExerciseSet(view(damaged));
        if (const auto* set = std::get_if<ExerciseSet>(&read)) {
            // Whatever loads is whole: every exercise checkable.
            for (const Exercise& ex : set->Exercises)
                QVERIFY(ex.Kind == ExerciseKind::Predict ? ex.Setting < 512 : !ex.Goal.empty());
        } else {
            ++faults;
        }
    }
    // Shows that the damage really reaches the reader's checks; if nearly each damaged file
    // loaded, the loop above would prove little.
    QVERIFY(faults > 1000);
}

void TestExerciseFile::exampleFileReads()
{
    // The README's example stays a file that loads.
    QFile file(QStringLiteral(VOLTARO4_SOURCE_DIR "/docs/exercises-example.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The temporary from readAll lives until the end of this statement, so the view is good for as
    // long as ReadSet reads it.
    const std::optional<ExerciseSet> read = oracle::ReadSet(view(file.readAll()));
    QVERIFY(read);
    const ExerciseSet& set = *read;
    QCOMPARE(set.Circuit, &Subtractor4Circuit);
    QCOMPARE(set.Exercises.size(), std::size_t(7));
    QCOMPARE(set.Title.in("de"), "Dienstag: Borgen mit vier Bits");
    // Indexes start at 0: this is the third exercise of the file, a predict, whose inputs line
    // must come out as the input word for A = 6 and B = 11.
    QCOMPARE(set.Exercises[2].Setting, FourBitSetting(6, 11));
    QCOMPARE(set.Exercises[5].Count, 3);
    QCOMPARE(set.Exercises[6].Answer, AnswerKind::Delays);
    QCOMPARE(set.Exercises[6].Change, 4); // B₀, the fifth switch
}

void TestExerciseFile::textsInLanguages()
{
    // One file with several liberties at once: line ends with a carriage return, capitals in the
    // kind and in a key, a hyphen in the circuit's name, and tags with a hyphen or an underscore.
    // The mark is a literal of its own because the "c" after it would be read as part of the last
    // escape.
    const QByteArray file = "\xEF\xBB\xBF" // a byte-order mark, as some editors write one
                            "circuit: Half-Subtractor\r\n"
                            "title: Plain\r\n"
                            "title.pt-BR: Brasil\r\n"
                            "title.de_AT: Österreich\r\n"
                            "exercise: MAKE\r\n"
                            "Task: plain\r\n"
                            "task.fr: français\r\n"
                            "goal: C = 1\r\n";
    const std::optional<ExerciseSet> read = oracle::ReadSet(view(file));
    QVERIFY(read);
    const ExerciseSet& set = *read;
    QCOMPARE(set.Circuit, &HalfSubtractorCircuit);
    // The file says pt-BR and the lookup pt_BR, so the two separators count as the same.
    QCOMPARE(set.Title.in("pt_BR"), "Brasil");
    // A language without a region is served by a regional text, here pt by pt-BR and de by de_AT.
    QCOMPARE(set.Title.in("pt"), "Brasil");
    QCOMPARE(set.Title.in("de"), "Österreich");
    // No French title exists, so the plain text is used and never an empty one. The task below
    // falls back in the same way for German.
    QCOMPARE(set.Title.in("fr"), "Plain");
    QCOMPARE(set.Title.in(""), "Plain");
    QCOMPARE(set.Exercises[0].Task.in("fr"), "français");
    QCOMPARE(set.Exercises[0].Task.in("de"), "plain");
    // A hint left out is no fault; its text is simply empty.
    QVERIFY(set.Exercises[0].Hint.Plain.empty());
}

void TestExerciseFile::continuedLines()
{
    // An indented line, by blanks or by a tab, continues the one above and is joined to it with
    // one blank. A # begins a comment only at the start of a line, so the one inside the task
    // stays part of the text.
    const std::optional<ExerciseSet> read = oracle::ReadSet("circuit: subtractor4\n"
                                                            "title: A long\n"
                                                            "  title\n"
                                                            "\n"
                                                            "# A comment: exercise: not one\n"
                                                            "exercise: make\n"
                                                            "task: First line,\n"
                                                            "\tsecond line. # kept\n"
                                                            "goal: A = 9\n"
                                                            "  and B = 3\n");
    QVERIFY(read);
    const ExerciseSet& set = *read;
    QCOMPARE(set.Title.Plain, "A long title");
    QCOMPARE(set.Exercises.size(), std::size_t(1));
    QCOMPARE(set.Exercises[0].Task.Plain, "First line, second line. # kept");
    // With A = 9 and B = 0 the first line of the goal holds, so a goal that had lost its second
    // line would be accepted here.
    QVERIFY(!set.Exercises[0].Goal.holds(Settle(Subtractor4Circuit, FourBitSetting(9, 0))));
    QVERIFY(set.Exercises[0].Goal.holds(Settle(Subtractor4Circuit, FourBitSetting(9, 3))));
    QCOMPARE(set.Exercises[0].Line, 6);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included at
// the end because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestExerciseFile)
#include "tst_exercisefile.moc"
