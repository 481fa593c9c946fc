// SPDX-License-Identifier: MIT
// What the teaching texts claim, recomputed: every arithmetic statement of the
// main window's descriptions and of the help text checked with plain integer
// arithmetic (never with the program's netlists), the truth and result
// tables the texts describe as the windows show them, and one notation across
// all five texts.
#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "board/stringgrid.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "tests/fixtures.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using oracle::Add4;
using oracle::Signed4;
using oracle::TwosComplement4;

// The subtractor: inverters on B, the carry input at 1.
oracle::Adder4 subtract4(int a, int b)
{
    return Add4(a, 15 - b, 1);
}

// The bits of a number `width` bits wide, read as a signed number in 2's
// complement: a byte, where the texts count past four bits.
int signedValue(int bits, int width)
{
    return bits >= (1 << (width - 1)) ? bits - (1 << width) : bits;
}

int fromBinary(const QString& digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok, 2);
    return ok ? value : -1000;
}

QString toBinary(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 2, QLatin1Char('0'));
}

QString helpText()
{
    return ProgramWindow<TfHelp>()
        ->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
        ->toPlainText();
}

// The main window's four descriptions and the help text, as shown.
QStringList allTexts()
{
    QStringList texts;
    for (const char* name : {"Memo1", "Memo2", "Memo3", "Memo4"})
        texts << ProgramWindow<TfSubtractors>()
                     ->findChild<QPlainTextEdit*>(QLatin1String(name))
                     ->toPlainText();
    return texts << helpText();
}

// One subtraction A - B as the 4-bit subtractor does it.
struct Difference {
    int a;
    int b;
    int s;
    int cout;
};

// How a worked example's sum is read.
enum class Reading {
    SignBit,        // the leftmost bit a sign, the others the size
    OnesComplement, // a carry out of the leftmost bit dropped
    EndAroundCarry, // 1's complement, the carry added back
    TwosComplement, // a carry out of the leftmost bit dropped
};

int valueOf(int bits, Reading reading)
{
    switch (reading) {
    case Reading::SignBit:
        return bits & 8 ? -(bits & 7) : bits;
    case Reading::OnesComplement:
    case Reading::EndAroundCarry:
        return bits & 8 ? -(15 - bits) : bits;
    case Reading::TwosComplement:
        return Signed4(bits);
    }
    return 0;
}

} // namespace

using DifferenceClaim = std::function<bool(const Difference&)>;
Q_DECLARE_METATYPE(DifferenceClaim)
Q_DECLARE_METATYPE(Reading)

class TestTeaching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void subtractorClaims_data();
    void subtractorClaims();
    void adderLimits_data();
    void adderLimits();
    void signedCircuits_data();
    void signedCircuits();
    void signedReadings_data();
    void signedReadings();
    void signedRanges();
    void workedSums_data();
    void workedSums();
    void complements_data();
    void complements();
    void xorExamples();

    void resultTables_data();
    void resultTables();
    void halfSubtractorTruthTable();
    void fullSubtractorTruthTable();

    void oneNotation_data();
    void oneNotation();

private:
    std::unique_ptr<WindowSet> m_windows;
};

void TestTeaching::init()
{
    m_windows = std::make_unique<WindowSet>();
}

void TestTeaching::cleanup()
{
    m_windows.reset();
}

// What the texts say about reading the 4-bit subtractor, for every pair of
// inputs.
void TestTeaching::subtractorClaims_data()
{
    QTest::addColumn<DifferenceClaim>("claim");

    QTest::newRow("A - B = S - 16 (1 - Cout)") << DifferenceClaim(
        [](const Difference& d) { return d.a - d.b == d.s - 16 * (1 - d.cout); });
    QTest::newRow("Cout = 1 means no borrow, A >= B")
        << DifferenceClaim([](const Difference& d) { return (d.cout == 1) == (d.a >= d.b); });
    QTest::newRow("Cout = 1: the result is the sum, zero or positive")
        << DifferenceClaim([](const Difference& d) { return d.cout == 0 || d.a - d.b == d.s; });
    QTest::newRow("Cout = 0: minus the 2's complement of the sum") << DifferenceClaim(
        [](const Difference& d) { return d.cout == 1 || d.a - d.b == -TwosComplement4(d.s); });
    QTest::newRow("same four bits as A plus the 2's complement of B") << DifferenceClaim(
        [](const Difference& d) { return (d.a + TwosComplement4(d.b)) % 16 == d.s; });
    QTest::newRow("the sum as a signed number is right only from -8 to 7")
        << DifferenceClaim([](const Difference& d) {
               const int difference = d.a - d.b;
               return (Signed4(d.s) == difference) == (difference >= -8 && difference <= 7);
           });
    QTest::newRow("differences from -15 to 15")
        << DifferenceClaim([](const Difference& d) { return d.a - d.b >= -15 && d.a - d.b <= 15; });
}

void TestTeaching::subtractorClaims()
{
    QFETCH(DifferenceClaim, claim);
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 16; ++b) {
            const oracle::Adder4 sum = subtract4(a, b);
            QVERIFY2(claim({a, b, sum.sum, sum.carryOut}),
                     qPrintable(QStringLiteral("%1 - %2").arg(a).arg(b)));
        }
    }
}

void TestTeaching::adderLimits_data()
{
    QTest::addColumn<int>("carryIn");
    QTest::addColumn<int>("largest"); // of the five output bits, Cout S3 S2 S1 S0
    QTest::addColumn<QString>("said");

    QTest::newRow("carry in 0") << 0 << 30 << "15 + 15 gives 30 (11110)";
    QTest::newRow("carry in 1") << 1 << 31 << "15 + 15 + 1 gives 31 (11111)";
}

void TestTeaching::adderLimits()
{
    QFETCH(int, carryIn);
    QFETCH(int, largest);
    QFETCH(QString, said);
    QVERIFY2(helpText().contains(said), qPrintable(said));

    int seen = 0;
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 16; ++b) {
            const oracle::Adder4 sum = Add4(a, b, carryIn);
            seen = std::max(seen, 16 * sum.carryOut + sum.sum);
        }
    }
    QCOMPARE(seen, largest);
    const oracle::Adder4 top = Add4(15, 15, carryIn);
    const QString bits = toBinary(16 * top.carryOut + top.sum, 5);
    QCOMPARE(fromBinary(bits), largest);
    QVERIFY2(said.contains(QStringLiteral("(%1)").arg(bits)), qPrintable(bits));
}

// Read as signed 4-bit numbers, the same circuits add and subtract correctly
// exactly when the result lies from -8 to 7.
void TestTeaching::signedCircuits_data()
{
    QTest::addColumn<bool>("subtract");
    QTest::newRow("addition") << false;
    QTest::newRow("subtraction") << true;
}

void TestTeaching::signedCircuits()
{
    QFETCH(bool, subtract);
    for (int a = -8; a <= 7; ++a) {
        for (int b = -8; b <= 7; ++b) {
            const int bitsA = a & 15;
            const int bitsB = b & 15;
            const int shown =
                Signed4(subtract ? subtract4(bitsA, bitsB).sum : Add4(bitsA, bitsB, 0).sum);
            const int result = subtract ? a - b : a + b;
            QVERIFY2((shown == result) == (result >= -8 && result <= 7),
                     qPrintable(QStringLiteral("%1, %2").arg(a).arg(b)));
        }
    }
}

void TestTeaching::signedReadings_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("unsignedValue");
    QTest::addColumn<int>("signedValue"); // in 2's complement

    QTest::newRow("smallest half-byte") << "0000" << 0 << 0;
    QTest::newRow("largest unsigned half-byte") << "1111" << 15 << -1;
    QTest::newRow("1010 stands for -6") << "1010" << 10 << -6;
    QTest::newRow("4 - 8") << "1100" << 12 << -4;
    QTest::newRow("4 - 14 read as signed") << "0110" << 6 << 6;
    QTest::newRow("15 - 2 read as signed") << "1101" << 13 << -3;
    QTest::newRow("1000 as a byte is positive") << "00001000" << 8 << 8;
    QTest::newRow("first negative byte") << "10000000" << 128 << -128;
}

void TestTeaching::signedReadings()
{
    QFETCH(QString, bits);
    QFETCH(int, unsignedValue);
    QFETCH(int, signedValue);
    const int value = fromBinary(bits);
    QCOMPARE(value, unsignedValue);
    QCOMPARE(::signedValue(value, int(bits.size())), signedValue);
}

// Signed half-bytes run from -8 (1000) to 7 (0111); counting up from
// 00000000, the first negative byte is 10000000.
void TestTeaching::signedRanges()
{
    int lowest = 0;
    int highest = 0;
    for (int half = 0; half < 16; ++half) {
        lowest = std::min(lowest, Signed4(half));
        highest = std::max(highest, Signed4(half));
    }
    QCOMPARE(toBinary(lowest & 15, 4), QStringLiteral("1000"));
    QCOMPARE(lowest, -8);
    QCOMPARE(toBinary(highest, 4), QStringLiteral("0111"));
    QCOMPARE(highest, 7);

    int byte = 0;
    while (::signedValue(byte, 8) >= 0)
        ++byte;
    QCOMPARE(toBinary(byte, 8), QStringLiteral("10000000"));
}

// The sums of the worked examples: each sum is exact, reads as the text says,
// and is right or wrong as the text says.
void TestTeaching::workedSums_data()
{
    QTest::addColumn<QString>("written"); // "augend + addend = sum", the carry where printed
    QTest::addColumn<Reading>("reading"); // how the text reads the sum
    QTest::addColumn<int>("value");       // what it reads as
    QTest::addColumn<bool>("right");      // the text calls the result correct
    QTest::addColumn<QString>("said");    // where the help text shows it

    QTest::newRow("1 + (-2), sign bit only")
        << "0001 + 1010 = 1011" << Reading::SignBit << -3 << false
        << "  0001 +\n  1010\n  ------\n  1011\nThat would be decimal -3";
    QTest::newRow("1 + (-2), 1's complement")
        << "0001 + 1101 = 1110" << Reading::OnesComplement << -1 << true
        << "  0001 +\n  1101\n  ------\n  1110\n";
    QTest::newRow("-1 + 2, 1's complement, carry dropped")
        << "1110 + 0010 = 10000" << Reading::OnesComplement << 0 << false
        << "1110 + 0010, gives 10000";
    QTest::newRow("-1 + 2, 1's complement, end-around carry")
        << "1110 + 0010 = 10000" << Reading::EndAroundCarry << 1 << true
        << "gives the correct 0001";
    QTest::newRow("1 + (-2), 2's complement")
        << "0001 + 1110 = 1111" << Reading::TwosComplement << -1 << true
        << "  0001 +\n  1110\n  ------\n  1111\n";
    QTest::newRow("-1 + 2, 2's complement")
        << "1111 + 0010 = 10001" << Reading::TwosComplement << 1 << true
        << "1111 + 0010, gives 10001, and dropping the carry leaves the correct 0001";
    QTest::newRow("2's complement of 0000")
        << "1111 + 0001 = 10000" << Reading::TwosComplement << 0 << true
        << "1111 +\n                   0001\n                  -------\n                  10000 ";
}

void TestTeaching::workedSums()
{
    QFETCH(QString, written);
    QFETCH(Reading, reading);
    QFETCH(int, value);
    QFETCH(bool, right);
    QFETCH(QString, said);
    QVERIFY2(helpText().contains(said), qPrintable(said));

    const QStringList parts = written.split(QLatin1Char(' '));
    QCOMPARE(parts.size(), 5);
    const int augend = fromBinary(parts[0]);
    const int addend = fromBinary(parts[2]);
    const QString& sum = parts[4];
    const int total = augend + addend;
    QCOMPARE(toBinary(total, int(sum.size())), sum);
    const int carry = total / 16;
    const int bits = reading == Reading::EndAroundCarry ? (total + carry) % 16 : total % 16;
    QCOMPARE(valueOf(bits, reading), value);
    QCOMPARE(value == valueOf(augend, reading) + valueOf(addend, reading), right);
}

void TestTeaching::complements_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("ones");
    QTest::addColumn<int>("twos");

    QTest::newRow("0001") << 0b0001 << 0b1110 << 0b1111;
    QTest::newRow("0010") << 0b0010 << 0b1101 << 0b1110;
    QTest::newRow("0000: -0 in 1's complement, one zero in 2's") << 0b0000 << 0b1111 << 0b0000;
    QTest::newRow("4 - 14 gives 0110") << 0b0110 << 0b1001 << 0b1010;
}

void TestTeaching::complements()
{
    QFETCH(int, bits);
    QTEST(15 - bits, "ones");
    QTEST(TwosComplement4(bits), "twos");
    // The 2's complement is the 1's complement plus 1, the carry dropped.
    QTEST((15 - bits + 1) % 16, "twos");
}

// Each "(a xor b) xor c = x xor c = y" line of the help works out, and ends
// on 1 exactly when an odd number of a, b, c are 1.
void TestTeaching::xorExamples()
{
    static const QRegularExpression line(
        QStringLiteral("^  \\((\\d) xor (\\d)\\) xor (\\d) = (\\d) xor (\\d) = (\\d)$"),
        QRegularExpression::MultilineOption);
    int examples = 0;
    for (auto it = line.globalMatch(helpText()); it.hasNext(); ++examples) {
        const QRegularExpressionMatch m = it.next();
        const int a = m.captured(1).toInt();
        const int b = m.captured(2).toInt();
        const int c = m.captured(3).toInt();
        QCOMPARE(m.captured(4).toInt(), a ^ b);
        QCOMPARE(m.captured(5).toInt(), c);
        QCOMPARE(m.captured(6).toInt(), (a + b + c) % 2);
    }
    QCOMPARE(examples, 3);
}

// The help's examples, entered in the 4-bit windows: the result table shows
// the sum, its 2's complement and the decimal result the text gives.
void TestTeaching::resultTables_data()
{
    QTest::addColumn<bool>("adderSubtractor");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<int>("sum");  // S3 S2 S1 S0
    QTest::addColumn<int>("twos"); // of the sum; none (-1) for an addition
    QTest::addColumn<int>("result");

    QTest::newRow("4 - 8") << false << 4 << 8 << true << 0b1100 << 0b0100 << -4;
    QTest::newRow("4 - 14") << false << 4 << 14 << true << 0b0110 << 0b1010 << -10;
    QTest::newRow("15 - 2") << false << 15 << 2 << true << 0b1101 << 0b0011 << 13;
    QTest::newRow("4 - 14, M = 1") << true << 4 << 14 << true << 0b0110 << 0b1010 << -10;
    QTest::newRow("15 + 15, M = 0") << true << 15 << 15 << false << 0b1110 << -1 << 30;
}

void TestTeaching::resultTables()
{
    QFETCH(bool, adderSubtractor);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, subtract);
    QFETCH(int, sum);
    QFETCH(int, twos);
    QFETCH(int, result);

    // The claim in plain arithmetic first, read by Cout as the texts say.
    const oracle::Adder4 out = subtract ? subtract4(a, b) : Add4(a, b, 0);
    QCOMPARE(out.sum, sum);
    QCOMPARE(subtract ? (out.carryOut ? out.sum : -TwosComplement4(out.sum))
                      : 16 * out.carryOut + out.sum,
             result);
    QCOMPARE(subtract ? TwosComplement4(out.sum) : -1, twos);

    // Then as a student sees it. The adder-subtractor's table has a carry
    // column before the bits.
    QWidget* window = adderSubtractor ? static_cast<QWidget*>(ProgramWindow<TfAddSub4f>())
                                      : ProgramWindow<TfSubtractor4f>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (int bit = 0; bit < 4; ++bit) {
        for (const auto& [input, value] : {std::pair{'A', a}, std::pair{'B', b}}) {
            if (value & (1 << bit)) {
                const QString name =
                    QStringLiteral("imSwitch%1%2").arg(QLatin1Char(input)).arg(1 << bit);
                QTest::mouseClick(window->findChild<QAbstractButton*>(name), Qt::LeftButton);
            }
        }
    }
    if (adderSubtractor && subtract)
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("imSwitchM")),
                          Qt::LeftButton);

    const auto* table = window->findChild<TStringGrid*>(QStringLiteral("sgSub"));
    const int first = adderSubtractor ? 2 : 1;
    QString shownSum;
    QString shownTwos;
    for (int col = first; col < first + 4; ++col) {
        shownSum += table->cell(col, 3).trimmed();
        shownTwos += table->cell(col, 4).trimmed();
    }
    QCOMPARE(shownSum, toBinary(sum, 4));
    QCOMPARE(shownTwos, twos < 0 ? QString() : toBinary(twos, 4));
    QCOMPARE(table->cell(first + 4, 3).trimmed().toInt(), result);
    if (adderSubtractor)
        QCOMPARE(table->cell(1, 3).trimmed(),
                 out.carryOut && !subtract ? QStringLiteral("1") : QString());
    window->hide();
}

// The half-subtractor computes A - B = D - 2C, and borrows (C = 1) only for
// A = 0, B = 1: its truth table shows it so.
void TestTeaching::halfSubtractorTruthTable()
{
    const auto* table =
        ProgramWindow<TfSubtractor1h>()->findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
    QStringList heading;
    for (int col = 0; col < table->columnCount(); ++col)
        heading << table->cell(col, 0).trimmed();
    QCOMPARE(heading, (QStringList{"A", "B", "A - B", "D", "C"}));
    QCOMPARE(table->rowCount(), 5);
    QSet<int> inputs;
    for (int row = 1; row < 5; ++row) {
        int v[5];
        for (int col = 0; col < 5; ++col)
            v[col] = table->cell(col, row).trimmed().toInt();
        const auto [a, b, difference, d, c] = v;
        inputs << 2 * a + b;
        QCOMPARE(difference, a - b);
        QCOMPARE(d - 2 * c, a - b);
        QCOMPARE(c == 1, a == 0 && b == 1);
    }
    QCOMPARE(inputs.size(), 4);
}

// The full-subtractor computes A - B - C = Dout - 2 Cout; Cout = 1 is a
// borrow, and Dout, a three-input XOR, is 1 for an odd number of 1 inputs.
void TestTeaching::fullSubtractorTruthTable()
{
    const auto* table =
        ProgramWindow<TfSubtractor1f>()->findChild<TStringGrid*>(QStringLiteral("StringGrid1"));
    QStringList heading;
    for (int col = 0; col < table->columnCount(); ++col)
        heading << table->cell(col, 0).trimmed();
    const auto column = [&heading](const char* name) {
        return heading.indexOf(QLatin1String(name));
    };
    QCOMPARE(table->rowCount(), 9);
    QSet<int> inputs;
    for (int row = 1; row < 9; ++row) {
        const auto at = [&](const char* name) {
            return table->cell(column(name), row).trimmed().toInt();
        };
        const int a = at("A");
        const int b = at("B");
        const int c = at("C");
        inputs << 4 * a + 2 * b + c;
        QCOMPARE(at("Dout") - 2 * at("Cout"), a - b - c);
        QCOMPARE(at("Cout") == 1, a - b - c < 0);
        QCOMPARE(at("Dout"), (a + b + c) % 2);
    }
    QCOMPARE(inputs.size(), 8);
}

void TestTeaching::oneNotation_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("blanks around + and - between names") << "\\b[A-DS][-+]|[-+][A-DS]\\b";
    QTest::newRow("the plain hyphen-minus only") << "[\u2212\u2013\u2014]";
    QTest::newRow("hyphenated circuit names") << "\\b(half|full) (adder|subtractor)";
    QTest::newRow("one sign for greater or equal") << ">=|=>|<=";
}

void TestTeaching::oneNotation()
{
    QFETCH(QString, pattern);
    const QRegularExpression wrong(pattern);
    QVERIFY(wrong.isValid());
    for (const QString& text : allTexts()) {
        const QRegularExpressionMatch m = wrong.match(text);
        QVERIFY2(!m.hasMatch(),
                 qPrintable(text.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 70)));
    }
}

QTEST_MAIN(TestTeaching)
#include "tst_teaching.moc"
