// SPDX-License-Identifier: MIT
// Exercise sets without a window: every built-in exercise is solvable and its
// checker agrees with plain arithmetic over every switch setting; formulas
// read and evaluate as a teacher means them; a broken file loads nothing and
// names its line and fault, whatever is wrong with it; and a student's way
// through a set (tries, hints, finds, predictions) is counted as the window
// shows it. No widget is involved.
#include "logic/circuits.h"
#include "logic/exercisefile.h"
#include "logic/exerciserun.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <map>
#include <set>

using namespace logic;

namespace {

int bit(Inputs inputs, int k)
{
    return int((inputs >> k) & 1U);
}

// The numbers of a 4-bit circuit's setting: A, B and M.
int a4(Inputs in)
{
    return int(in & 15U);
}
int b4(Inputs in)
{
    return int((in >> 4) & 15U);
}
int m4(Inputs in)
{
    return bit(in, 8);
}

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
// (lights: "1" or "0" for each light, in the file's order).
struct Oracle {
    Oracle(std::function<bool(Inputs)> settings, int count = 0,
           std::function<std::string(Inputs)> answer = {})
        : Settings(std::move(settings)), Count(count), Answer(std::move(answer))
    {
    }
    std::function<bool(Inputs)> Settings;
    int Count;
    std::function<std::string(Inputs)> Answer;
};

// A one-bit subtraction a − b − c: its difference bit and its borrow.
std::string oneBitLights(int difference)
{
    return std::string(1, (difference & 1) ? '1' : '0') + (difference < 0 ? '1' : '0');
}

// The 4-bit subtractor's S₃…S₀ and Cout for a − b, as lights.
std::string subtractorLights(int difference)
{
    return pattern(difference & 15, 4) + (difference >= 0 ? '1' : '0');
}

// The adder-subtractor's result: a + b for M = 0, a − b for M = 1.
int addSubResult(Inputs in)
{
    return m4(in) ? a4(in) - b4(in) : a4(in) + b4(in);
}
bool addSubCout(Inputs in)
{
    return m4(in) ? addSubResult(in) >= 0 : addSubResult(in) >= 16;
}

const std::map<std::string, std::vector<Oracle>>& oracles()
{
    const auto A = [](Inputs in) { return bit(in, 0); };
    const auto B = [](Inputs in) { return bit(in, 1); };
    const auto C = [](Inputs in) { return bit(in, 2); };
    const auto half = [A, B](Inputs in) { return A(in) - B(in); };
    const auto full = [A, B, C](Inputs in) { return A(in) - B(in) - C(in); };
    const auto diff4 = [](Inputs in) { return a4(in) - b4(in); };
    static const std::map<std::string, std::vector<Oracle>> table = {
        {"half-subtractor",
         {
             {[half](Inputs in) { return half(in) < 0; }},
             {[half](Inputs in) { return half(in) == 1; }},
             {[A, B](Inputs in) { return A(in) == 1 && B(in) == 0; }, 0,
              [half](Inputs in) { return oneBitLights(half(in)); }},
             {[A, B](Inputs in) { return A(in) == 1 && B(in) == 1; }, 0,
              [half](Inputs in) { return oneBitLights(half(in)); }},
             {[A, B](Inputs in) { return A(in) == 0 && B(in) == 1; }, 0,
              [half](Inputs in) { return oneBitLights(half(in)); }},
             {[half](Inputs in) { return half(in) % 2 != 0; }, 2},
             {[A](Inputs in) { return A(in) == 1; }, 2},
             {[A, B](Inputs in) { return A(in) == 0 && B(in) == 1; }, 0,
              [half](Inputs in) { return std::to_string(half(in)); }},
         }},
        {"full-subtractor",
         {
             {[full](Inputs in) { return full(in) == 1; }},
             {[full, A, B, C](Inputs in) { return full(in) < 0 && A(in) + B(in) + C(in) == 1; }},
             {[A, B, C](Inputs in) { return A(in) == 1 && B(in) == 0 && C(in) == 1; }, 0,
              [full](Inputs in) { return oneBitLights(full(in)); }},
             {[A, B, C](Inputs in) { return A(in) == 1 && B(in) == 1 && C(in) == 1; }, 0,
              [full](Inputs in) { return oneBitLights(full(in)); }},
             {[full](Inputs in) { return full(in) < 0; }, 4},
             {[full](Inputs in) { return full(in) % 2 != 0; }, 4},
             {[A, B, C](Inputs in) { return A(in) == 0 && B(in) == 1 && C(in) == 1; }, 0,
              [full](Inputs in) { return std::to_string(full(in)); }},
             // All three reasons to borrow at once: B and C both taken from A = 0.
             {[A, B, C](Inputs in) { return A(in) == 0 && B(in) == 1 && C(in) == 1; }},
         }},
        {"subtractor4",
         {
             {[](Inputs in) { return a4(in) == 9 && b4(in) == 3; }},
             {[](Inputs in) { return a4(in) == 4 && b4(in) == 14; }},
             {[](Inputs in) { return a4(in) == 7 && b4(in) == 5; }, 0,
              [diff4](Inputs in) { return pattern(diff4(in) & 15, 4); }},
             {[](Inputs in) { return a4(in) == 3 && b4(in) == 3; }, 0,
              [diff4](Inputs in) { return subtractorLights(diff4(in)); }},
             {[diff4](Inputs in) { return diff4(in) == -5; }},
             {[](Inputs in) { return a4(in) == 2 && b4(in) == 9; }, 0,
              [diff4](Inputs in) { return std::to_string(diff4(in)); }},
             {[](Inputs in) { return b4(in) == 4 && a4(in) < 4; }, 4},
             {[diff4](Inputs in) { return diff4(in) == 13; }},
         }},
        {"addsub4",
         {
             {[](Inputs in) { return a4(in) == 7 && b4(in) == 9 && m4(in) == 0; }},
             {[](Inputs in) { return a4(in) == 12 && b4(in) == 5 && m4(in) == 1; }},
             {[](Inputs in) { return a4(in) == 6 && b4(in) == 3 && m4(in) == 0; }, 0,
              [](Inputs in) { return pattern(addSubResult(in) & 15, 4); }},
             {[](Inputs in) { return a4(in) == 6 && b4(in) == 3 && m4(in) == 1; }, 0,
              [](Inputs in) {
                  return pattern(addSubResult(in) & 15, 4) + (addSubCout(in) ? '1' : '0');
              }},
             {[](Inputs in) { return a4(in) == 5 && b4(in) == 12 && m4(in) == 1; }, 0,
              [](Inputs in) { return std::to_string(addSubResult(in)); }},
             // A sum of 16, or a difference of 0.
             {[](Inputs in) { return m4(in) ? addSubResult(in) == 0 : addSubResult(in) == 16; }, 2},
             {[](Inputs in) { return m4(in) == 0 && addSubResult(in) == 20; }, 3},
             {[](Inputs in) { return m4(in) == 1 && addSubResult(in) == -1; }},
         }},
    };
    return table;
}

QByteArray builtInFile(const QString& circuit)
{
    QFile file(QStringLiteral(VOLTARO4_SOURCE_DIR "/resources/exercises/%1.txt").arg(circuit));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no built-in set %s", qPrintable(circuit));
    return file.readAll();
}

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

ExerciseSet readSet(const QByteArray& text)
{
    auto read = ReadExerciseSet(view(text));
    if (const auto* fault = std::get_if<ReadFault>(&read))
        qFatal("line %d: fault %d %s", fault->Line, int(fault->What.Kind),
               fault->What.Detail.c_str());
    return std::get<ExerciseSet>(std::move(read));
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

Inputs fourBit(int a, int b, int m = 0)
{
    return Inputs(a) | Inputs(b) << 4 | Inputs(m) << 8;
}

} // namespace

class TestExerciseFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInSetsAgreeWithArithmetic_data();
    void builtInSetsAgreeWithArithmetic();
    void builtInSetsSpeakEveryLanguage_data();
    void builtInSetsSpeakEveryLanguage();
    void formulas_data();
    void formulas();
    void whatDiffers();
    void brokenFiles_data();
    void brokenFiles();
    void brokenByteForByte();
    void exampleFileReads();
    void textsInLanguages();
    void continuedLines();
    void answers_data();
    void answers();
    void readableAnswers_data();
    void readableAnswers();
    void makeCountsTriesAndHints();
    void findNeverCountsTwice();
    void predictOnce();
    void startOver();
};

void TestExerciseFile::builtInSetsAgreeWithArithmetic_data()
{
    QTest::addColumn<QString>("circuit");
    for (const Netlist* circuit : ExerciseCircuits())
        QTest::newRow(circuit->Id.data()) << QString::fromLatin1(circuit->Id.data());
}

void TestExerciseFile::builtInSetsAgreeWithArithmetic()
{
    QFETCH(QString, circuit);
    const ExerciseSet set = readSet(builtInFile(circuit));
    QCOMPARE(QString::fromLatin1(set.Circuit->Id.data()), circuit);
    const std::vector<Oracle>& expected = oracles().at(circuit.toStdString());
    QCOMPARE(set.Exercises.size(), expected.size());

    const Inputs settings = Inputs(1) << set.Circuit->Inputs.size();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Exercise& e = set.Exercises[i];
        const Oracle& oracle = expected[i];
        const QByteArray where = circuit.toUtf8() + " exercise " + QByteArray::number(int(i) + 1);
        std::set<Inputs> arithmetic, checked;
        for (Inputs in = 0; in < settings; ++in) {
            if (oracle.Settings(in))
                arithmetic.insert(in);
            if (e.Kind != ExerciseKind::Predict && e.Goal.holds(Settle(*set.Circuit, in)))
                checked.insert(in);
        }
        QVERIFY2(!arithmetic.empty(), where);
        if (e.Kind == ExerciseKind::Predict) {
            QVERIFY2(arithmetic.size() == 1, where);
            QVERIFY2(e.Setting == *arithmetic.begin(), where);
            const Levels levels = Settle(*set.Circuit, e.Setting);
            std::string answer = ExpectedAnswer(*set.Circuit, e, levels);
            if (e.Answer == AnswerKind::Lights) {
                const std::uint32_t lit = LitLights(e, levels);
                for (std::size_t k = 0; k < e.Lights.size(); ++k)
                    answer += ((lit >> k) & 1U) ? '1' : '0';
            }
            QVERIFY2(answer == oracle.Answer(e.Setting),
                     where + ": " + QByteArray::fromStdString(answer) + " instead of " +
                         QByteArray::fromStdString(oracle.Answer(e.Setting)));
            // The right answer is right, and is the only one.
            QCOMPARE(CheckAnswer(*set.Circuit, e, answer, LitLights(e, levels), levels),
                     AnswerCheck::Right);
            continue;
        }
        QVERIFY2(checked == arithmetic, where);
        QCOMPARE(e.Settings, int(arithmetic.size()));
        if (e.Kind == ExerciseKind::Find)
            QCOMPARE(e.Count, oracle.Count);
        else
            QVERIFY2(!arithmetic.count(0), where + ": solved with every switch open");
        QVERIFY2(!e.Hint.Plain.empty() && !e.Explain.Plain.empty(), where);
    }
}

void TestExerciseFile::builtInSetsSpeakEveryLanguage_data()
{
    builtInSetsAgreeWithArithmetic_data();
}

void TestExerciseFile::builtInSetsSpeakEveryLanguage()
{
    QFETCH(QString, circuit);
    const ExerciseSet set = readSet(builtInFile(circuit));
    // Every language the program has a catalogue for.
    std::set<std::string> languages;
    const QStringList catalogues = QDir(QStringLiteral(VOLTARO4_SOURCE_DIR "/translations"))
                                       .entryList({QStringLiteral("voltaro4_*.ts")});
    for (const QString& file : catalogues)
        languages.insert(file.mid(9).chopped(3).toLower().toStdString());
    QVERIFY(languages.size() >= 5);
    QStringList missing;
    const auto check = [&](const LocalText& text, const QString& what) {
        std::set<std::string> given;
        for (const auto& [tag, translation] : text.Translations) {
            given.insert(tag);
            if (translation == text.Plain)
                missing << what + QStringLiteral(" is English in ") + QString::fromStdString(tag);
        }
        if (given != languages || text.Plain.empty())
            missing << what;
    };
    check(set.Title, QStringLiteral("title"));
    for (std::size_t i = 0; i < set.Exercises.size(); ++i) {
        const Exercise& e = set.Exercises[i];
        const QString n = QString::number(i + 1);
        check(e.Task, QStringLiteral("task ") + n);
        check(e.Hint, QStringLiteral("hint ") + n);
        check(e.Explain, QStringLiteral("explain ") + n);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void TestExerciseFile::formulas_data()
{
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("setting");
    QTest::addColumn<qint64>("value"); // a condition: 1 if it holds

    const auto row = [](const char* name, const char* circuit, const char* formula, Inputs in,
                        qint64 value) {
        QTest::newRow(name) << circuit << QString::fromUtf8(formula) << int(in) << value;
    };
    // Bit patterns and decimals.
    row("pattern", "subtractor4", "S = 0010", fourBit(7, 5), 1);
    row("same value, decimal", "subtractor4", "S = 2", fourBit(7, 5), 1);
    row("10 is decimal", "subtractor4", "A = 10", fourBit(10, 0), 1);
    row("1010 is a pattern", "subtractor4", "A = 1010", fourBit(10, 0), 1);
    row("pattern written first", "subtractor4", "1010 = A", fourBit(10, 0), 1);
    row("leading zeros, decimal", "subtractor4", "A = 07", fourBit(7, 0), 1);
    row("a pattern only for a bus", "subtractor4", "A - B = 0011", fourBit(14, 3), 1);
    row("minus makes it decimal", "subtractor4", "A - B = -0011", fourBit(3, 14), 1);
    // Arithmetic, in the usual order.
    row("left to right", "subtractor4", "A - B - 1", fourBit(9, 3), 5);
    row("product first", "subtractor4", "2*A + B", fourBit(5, 3), 13);
    row("brackets", "subtractor4", "2*(A + B)", fourBit(5, 3), 16);
    row("double minus", "subtractor4", "A - -B", fourBit(5, 3), 8);
    row("the table's result", "subtractor4", "S + 16*Cout - 16", fourBit(2, 9), -7);
    row("a net is 0 or 1", "addsub4", "M + Cout", fourBit(7, 9, 0), 1);
    row("inner nets", "addsub4", "X3 + FA3.S1 + Carry3", fourBit(0, 8, 1), 1);
    // Conditions.
    row("and", "addsub4", "M = 1 and S = 1111 and Cout = 0", fourBit(0, 1, 1), 1);
    row("comma is and", "addsub4", "M = 1, S = 1111, Cout = 0", fourBit(0, 1, 0), 0);
    row("and before or", "subtractor4", "A = 1 or A = 2 and B = 3", fourBit(1, 0), 1);
    row("brackets around or", "subtractor4", "(A = 1 or A = 2) and B = 3", fourBit(1, 0), 0);
    row("not", "subtractor4", "not A = B", fourBit(1, 2), 1);
    row("not not", "subtractor4", "not not A = B", fourBit(1, 2), 0);
    row("words in capitals", "subtractor4", "A = 1 AND NOT B = 1", fourBit(1, 2), 1);
    row("comparisons", "subtractor4", "A > B and A >= 3 and B < 3 and B <= 2 and A != B",
        fourBit(3, 2), 1);
    row("<> is !=", "subtractor4", "A <> B", fourBit(3, 3), 0);
    row("== is =", "subtractor4", "A == B", fourBit(3, 3), 1);
    row("signs from a text", "subtractor4", "A − B = −2 and A ≠ B and A ≤ 3 and B ≥ 1",
        fourBit(3, 5), 1);
    row("middle dot times", "subtractor4", "2·A × 2", fourBit(3, 0), 12);
    row("1-bit names", "full-subtractor", "Dout - 2*Cout = A - B - C", 0b110, 1);
    row("the inverter", "half-subtractor", "NotA = 0", 0b01, 1);
    row("blanks anywhere", "half-subtractor", "  D=1   and C  =0 ", 0b01, 1);
}

void TestExerciseFile::formulas()
{
    QFETCH(QString, circuit);
    QFETCH(QString, formula);
    QFETCH(int, setting);
    QFETCH(qint64, value);
    const Netlist* netlist = nullptr;
    for (const Netlist* n : ExerciseCircuits())
        if (circuit == QLatin1String(n->Id.data()))
            netlist = n;
    QVERIFY(netlist);
    const QByteArray text = formula.toUtf8();
    const Levels levels = Settle(*netlist, Inputs(setting));
    auto condition = Formula::read(view(text), *netlist, Formula::Type::Condition);
    auto number = Formula::read(view(text), *netlist, Formula::Type::Number);
    // Each formula is one of the two, never both.
    QVERIFY(condition.index() != number.index());
    if (const auto* c = std::get_if<Formula>(&condition)) {
        QCOMPARE(qint64(c->holds(levels)), value);
        QCOMPARE(std::get<FormulaFault>(number).Kind, Fault::ExpectedNumber);
    } else {
        QCOMPARE(qint64(std::get<Formula>(number).value(levels)), value);
        QCOMPARE(std::get<FormulaFault>(condition).Kind, Fault::ExpectedCondition);
    }
}

void TestExerciseFile::whatDiffers()
{
    auto read = Formula::read("S = 1011 and Cout = 0 and A - B < -3 and not M = 1", AddSub4Circuit,
                              Formula::Type::Condition);
    const Formula& goal = std::get<Formula>(read);
    const std::vector<Reading> readings = goal.failing(Settle(AddSub4Circuit, fourBit(5, 2, 1)));
    QCOMPARE(readings.size(), std::size_t(3));
    QCOMPARE(readings[0].Text, "S");
    QCOMPARE(readings[0].Value, 3);
    QCOMPARE(readings[0].Width, 4); // compared with a pattern: shown as one
    QCOMPARE(readings[1].Text, "Cout");
    QCOMPARE(readings[1].Value, 1);
    QCOMPARE(readings[2].Text, "A - B");
    QCOMPARE(readings[2].Value, 3);
    QCOMPARE(readings[2].Width, 0);
    // The number written first: still the signal is named. One line per signal.
    auto twice = Formula::read("5 = A or A = 7", Subtractor4Circuit, Formula::Type::Condition);
    const std::vector<Reading> one =
        std::get<Formula>(twice).failing(Settle(Subtractor4Circuit, 2));
    QCOMPARE(one.size(), std::size_t(1));
    QCOMPARE(one[0].Text, "A");
    QCOMPARE(one[0].Value, 2);
    QVERIFY(goal.failing(Settle(AddSub4Circuit, fourBit(0, 5, 1))).empty());
}

void TestExerciseFile::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("detail");

    const QByteArray head = "circuit: subtractor4\ntitle: T\n";
    const QByteArray make = "exercise: make\ntask: t\n";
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
    row("cut sequence", head + "# \xE2\x88\n", 3, Fault::NotText);
    row("cut at the end", head + "# \xE2\x88", 3, Fault::NotText);
    row("overlong", head + "# \xC0\xAF\n", 3, Fault::NotText);
    row("surrogate", head + "# \xED\xA0\x80\n", 3, Fault::NotText);
    row("past Unicode", head + "# \xF4\x90\x80\x80\n", 3, Fault::NotText);
    row("a NUL byte", head + QByteArray("task\0x\n", 7), 3, Fault::NotText);
    row("UTF-16",
        QByteArray("\xFF\xFE"
                   "c\0i\0",
                   6),
        1, Fault::NotText);
    row("long line", head + "# " + QByteArray(int(kMostLineBytes), 'x') + "\n", 3,
        Fault::LineTooLong);
    // Lines and keys.
    row("no colon", head + "exercise make\n", 3, Fault::ExpectedKey, "exercise make");
    row("indented first line", "  circuit: subtractor4\n", 1, Fault::ExpectedKey,
        "circuit: subtractor4");
    row("key with a digit", head + "task2: x\n", 3, Fault::ExpectedKey, "task2: x");
    row("unknown key", head + make + "gaol: A = 1\n", 5, Fault::UnknownKey, "gaol");
    row("key twice", head + make + "goal: A = 1\ngoal: A = 2\n", 6, Fault::KeyTwice, "goal");
    row("text twice", head + make + "task.de: a\ntask.DE: b\n", 6, Fault::KeyTwice, "task.de");
    row("bad language tag", head + make + "task.deutsch: a\n", 5, Fault::BadLanguageTag, "deutsch");
    row("tagged goal", head + make + "goal.de: A = 1\n", 5, Fault::BadLanguageTag, "de");
    row("task only translated", head + "exercise: make\ntask.de: t\ngoal: A = 1\n", 4,
        Fault::NoPlainText, "task");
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
    row("no lights", head + "exercise: predict\nanswer: lights\n", 4, Fault::NotANet);
    row("no bus", head + "exercise: predict\nanswer: bits\n", 4, Fault::NotABus);
    row("a light twice", head + "exercise: predict\nanswer: lights S0 S1 S0\n", 4,
        Fault::LightTwice, "S0");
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
    row("stray sign", head + make + "goal: A = 1 ; B = 2\n", 5, Fault::Syntax, "; B = 2");
    row("two comparisons", head + make + "goal: A = B = 1\n", 5, Fault::Syntax, "= 1");
    row("open bracket", head + make + "goal: (A = 1\n", 5, Fault::Syntax, "");
    row("close bracket", head + make + "goal: A = 1)\n", 5, Fault::Syntax, ")");
    row("number too large", head + make + "goal: A = 99999999999999999999\n", 5,
        Fault::NumberTooLarge, "99999999999999999999");
    row("growing too large", head + make + "goal: A*1000000*1000000*1000 = 1\n", 5,
        Fault::TooComplex);
    row("deep brackets",
        head + make + "goal: " + QByteArray(100, '(') + "A = 1" + QByteArray(100, ')') + "\n", 5,
        Fault::TooComplex);
    row("long formula",
        head + make + "goal: A = 1" + QByteArray(300 * 3, '+').replace("+", "+ 1") + "\n", 5,
        Fault::TooComplex);
    // Values no switch can give.
    row("impossible net value", head + make + "goal: Cout = 2\n", 5, Fault::ImpossibleValue,
        "Cout");
    row("impossible bus value", head + make + "goal: S = 16\n", 5, Fault::ImpossibleValue, "S");
    row("pattern of the wrong width", head + make + "goal: S = 110\n", 5, Fault::ImpossibleValue,
        "S");
    row("negative bus value", head + make + "goal: S = -1\n", 5, Fault::ImpossibleValue, "S");
    row("never holds", head + make + "goal: A - B = 16\n", 5, Fault::NeverHolds);
    row("never holds together", head + make + "goal: Cout = 1 and A < B\n", 5, Fault::NeverHolds);
    row("holds at the start", head + make + "goal: S = 0000\n", 5, Fault::HoldsAtStart);
    row("count of nothing", head + "exercise: find\ntask: t\ngoal: A = 1\ncount: 0\n", 6,
        Fault::BadCount, "0");
    row("count a word", head + "exercise: find\ntask: t\ngoal: A = 1\ncount: two\n", 6,
        Fault::BadCount, "two");
    row("count too large", head + "exercise: find\ntask: t\ngoal: A = 1\ncount: 17\n", 6,
        Fault::CountTooLarge, "17");
    row("inputs match many", head + "exercise: predict\ntask: t\ninputs: A = 1\nanswer: bits S\n",
        5, Fault::InputsNotOne, "16");
    row("inputs match none",
        head + "exercise: predict\ntask: t\ninputs: A = 1 and A = 2\n"
               "answer: bits S\n",
        5, Fault::InputsNotOne, "0");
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
    auto read = ReadExerciseSet(view(file));
    QVERIFY2(std::holds_alternative<ReadFault>(read), "a broken file loaded");
    const ReadFault& got = std::get<ReadFault>(read);
    QCOMPARE(int(got.What.Kind), fault);
    QCOMPARE(got.Line, line);
    QCOMPARE(QString::fromStdString(got.What.Detail), detail);
}

void TestExerciseFile::brokenByteForByte()
{
    // Every way of damaging a good file ends in a whole set or in a fault,
    // never in a crash: bytes flipped, cut, doubled or dropped at random.
    const QByteArray good = builtInFile(QStringLiteral("addsub4"));
    QRandomGenerator random(23);
    int faults = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = good;
        const int edits = 1 + int(random.bounded(4));
        for (int e = 0; e < edits; ++e) {
            const int at = int(random.bounded(damaged.size()));
            switch (random.bounded(4)) {
            case 0:
                damaged[at] = char(random.bounded(256));
                break;
            case 1:
                damaged.truncate(at);
                break;
            case 2:
                damaged.insert(at, damaged.mid(at, int(random.bounded(40))));
                break;
            default:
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
    QVERIFY(faults > 1000);
}

void TestExerciseFile::exampleFileReads()
{
    // The README's example stays a file that loads.
    QFile file(QStringLiteral(VOLTARO4_SOURCE_DIR "/docs/exercises-example.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ExerciseSet set = readSet(file.readAll());
    QCOMPARE(set.Circuit, &Subtractor4Circuit);
    QCOMPARE(set.Exercises.size(), std::size_t(6));
    QCOMPARE(set.Title.in("de"), "Dienstag: Borgen mit vier Bits");
    QCOMPARE(set.Exercises[2].Setting, fourBit(6, 11));
    QCOMPARE(set.Exercises[5].Count, 3);
}

void TestExerciseFile::textsInLanguages()
{
    const QByteArray file = "\xEF\xBB\xBF" // a byte-order mark, as some editors write one
                            "circuit: Half-Subtractor\r\n"
                            "title: Plain\r\n"
                            "title.pt-BR: Brasil\r\n"
                            "title.de_AT: Österreich\r\n"
                            "exercise: MAKE\r\n"
                            "Task: plain\r\n"
                            "task.fr: français\r\n"
                            "goal: C = 1\r\n";
    const ExerciseSet set = readSet(file);
    QCOMPARE(set.Circuit, &HalfSubtractorCircuit);
    QCOMPARE(set.Title.in("pt_BR"), "Brasil");
    QCOMPARE(set.Title.in("pt"), "Brasil");
    QCOMPARE(set.Title.in("de"), "Österreich");
    QCOMPARE(set.Title.in("fr"), "Plain");
    QCOMPARE(set.Title.in(""), "Plain");
    QCOMPARE(set.Exercises[0].Task.in("fr"), "français");
    QCOMPARE(set.Exercises[0].Task.in("de"), "plain");
    QVERIFY(set.Exercises[0].Hint.Plain.empty());
}

void TestExerciseFile::continuedLines()
{
    const ExerciseSet set = readSet("circuit: subtractor4\n"
                                    "title: A long\n"
                                    "  title\n"
                                    "\n"
                                    "# A comment: exercise: not one\n"
                                    "exercise: make\n"
                                    "task: First line,\n"
                                    "\tsecond line. # kept\n"
                                    "goal: A = 9\n"
                                    "  and B = 3\n");
    QCOMPARE(set.Title.Plain, "A long title");
    QCOMPARE(set.Exercises.size(), std::size_t(1));
    QCOMPARE(set.Exercises[0].Task.Plain, "First line, second line. # kept");
    QVERIFY(!set.Exercises[0].Goal.holds(Settle(Subtractor4Circuit, fourBit(9, 0))));
    QVERIFY(set.Exercises[0].Goal.holds(Settle(Subtractor4Circuit, fourBit(9, 3))));
    QCOMPARE(set.Exercises[0].Line, 6);
}

void TestExerciseFile::answers_data()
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

void TestExerciseFile::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, given);
    QFETCH(int, ticked);
    QFETCH(int, check);
    const ExerciseSet set = readSet("circuit: subtractor4\ntitle: T\nexercise: predict\ntask: t\n"
                                    "inputs: A = 2, B = 9\nanswer: " +
                                    answer.toUtf8() + "\n");
    const Exercise& e = set.Exercises[0];
    QCOMPARE(e.Setting, fourBit(2, 9));
    const QByteArray text = given.toUtf8();
    QCOMPARE(int(CheckAnswer(*set.Circuit, e, view(text), std::uint32_t(ticked),
                             Settle(*set.Circuit, e.Setting))),
             check);
}

void TestExerciseFile::readableAnswers_data()
{
    answers_data();
}

void TestExerciseFile::readableAnswers()
{
    // The window asks whether an answer reads before it shows the setting;
    // the run must agree with the check, whatever the answer.
    QFETCH(QString, answer);
    QFETCH(QString, given);
    QFETCH(int, check);
    ExerciseRun run(readSet("circuit: subtractor4\ntitle: T\nexercise: predict\ntask: t\n"
                            "inputs: A = 2, B = 9\nanswer: " +
                            answer.toUtf8() + "\n"));
    const QByteArray text = given.toUtf8();
    QCOMPARE(run.readable(view(text)), check != int(AnswerCheck::Unreadable));
}

void TestExerciseFile::makeCountsTriesAndHints()
{
    ExerciseRun run(readSet(kSmallSet));
    const auto click = [&](int a, int b) {
        return run.click(fourBit(a, b), Settle(Subtractor4Circuit, fourBit(a, b)));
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

void TestExerciseFile::findNeverCountsTwice()
{
    ExerciseRun run(readSet(kSmallSet));
    run.go(1);
    const auto click = [&](int a, int b) {
        return run.click(fourBit(a, b), Settle(Subtractor4Circuit, fourBit(a, b)));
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
    QCOMPARE(run.progress().Found,
             (std::vector<Inputs>{fourBit(3, 3), fourBit(9, 9), fourBit(15, 15)}));
    QCOMPARE(run.progress().Tries, 7);
    QCOMPARE(run.set().Exercises[1].Settings, 15);
}

void TestExerciseFile::predictOnce()
{
    ExerciseRun run(readSet(kSmallSet));
    run.go(2);
    const Levels levels = Settle(Subtractor4Circuit, run.exercise().Setting);
    // Clicks do not answer a prediction; an unreadable answer is no try.
    QCOMPARE(run.click(fourBit(2, 9), levels).What, ExerciseRun::Verdict::None);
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

void TestExerciseFile::startOver()
{
    ExerciseRun run(readSet(kSmallSet));
    QVERIFY(!run.started());
    run.click(fourBit(0, 5), Settle(Subtractor4Circuit, fourBit(0, 5)));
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

QTEST_GUILESS_MAIN(TestExerciseFile)
#include "tst_exercisefile.moc"
