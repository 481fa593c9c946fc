// SPDX-License-Identifier: MIT
// Bits as the windows show them: the two's complement against arithmetic,
// the value of bits, bit patterns, and the constant tables.
#include "logic/bits.h"
#include "tests/oracle.h"

#include <QString>
#include <QTest>

#include <array>
#include <span>

// Checks the four bit helpers of logic/bits.h in plain code, with no window. Qt Test runs a slot
// once for each row its _data partner adds, and QFETCH reads that row's columns by name. The order
// of bits differs between the helpers: the four bits given to TwosComplement start with the most
// significant, those given to BitsValue with the least significant.
class TestBits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twosComplementMatchesArithmetic_data();
    void twosComplementMatchesArithmetic();
    void twosComplementKnownCases_data();
    void twosComplementKnownCases();
    void bitsValue();
    void tables();
    void bitPattern_data();
    void bitPattern();
};

void TestBits::twosComplementMatchesArithmetic_data()
{
    QTest::addColumn<int>("value");
    // Four bits have only these sixteen values, so the check is exhaustive. The row name is the
    // value in binary, padded to four digits: 5 becomes "0101".
    for (int value = 0; value < 16; ++value)
        QTest::newRow(qPrintable(QString::number(value, 2).rightJustified(4, QLatin1Char('0'))))
            << value;
}

void TestBits::twosComplementMatchesArithmetic()
{
    QFETCH(int, value);
    TBits4 bits;
    // bits[0] takes the bit of weight 8 and bits[3] that of weight 1: 6 becomes 0, 1, 1, 0.
    for (int i = 0; i < 4; ++i)
        bits[i] = (value >> (3 - i)) & 1;
    const TBits4 before = bits;
    const TBits4 result = TwosComplement(bits);
    QCOMPARE(bits, before); // the argument is left untouched
    int negated = 0;
    // Packs the result with the same weights as above: for 6 the result 1010 gives 8 + 2 = 10,
    // which is 16 − 6.
    for (int i = 0; i < 4; ++i)
        negated |= int(result[i]) << (3 - i);
    QCOMPARE(negated, oracle::TwosComplement4(value));
}

void TestBits::twosComplementKnownCases_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0000, one zero") << "0000"
                                    << "0000";
    QTest::newRow("0001") << "0001"
                          << "1111";
    QTest::newRow("0010") << "0010"
                          << "1110";
    QTest::newRow("1000, the most negative") << "1000"
                                             << "1000";
    QTest::newRow("1111") << "1111"
                          << "0001";
    QTest::newRow("0110") << "0110"
                          << "1010";
}

void TestBits::twosComplementKnownCases()
{
    QFETCH(QString, bits);
    TBits4 in;
    for (int i = 0; i < 4; ++i)
        in[i] = bits[i] == QLatin1Char('1');
    const TBits4 out = TwosComplement(in);
    QString text;
    for (bool bit : out)
        text += bit ? QLatin1Char('1') : QLatin1Char('0');
    QTEST(text, "expected");
}

void TestBits::bitsValue()
{
    // Least significant first: bit k weighs 2^k.
    QCOMPARE(BitsValue(std::array<bool, 4>{true, false, false, true}), 9);
    // 2 + 4 + 8 = 14; read from the other end the same bits would give 7.
    QCOMPARE(BitsValue(std::array<bool, 4>{false, true, true, true}), 14);
    QCOMPARE(BitsValue(std::array<bool, 4>{}), 0);
    // An empty span has no bits to add, so its value is 0.
    QCOMPARE(BitsValue(std::span<const bool>{}), 0);
}

void TestBits::tables()
{
    QCOMPARE(BoolToInt.size(), std::size_t(2));
    QCOMPARE(BoolToInt[false], 0);
    QCOMPARE(BoolToInt[true], 1);
    QCOMPARE(QString::fromUtf8(Subscripts[0]), QStringLiteral("\u2080"));
    // The subscript digits are consecutive code points from U+2080, so digit d is at 0x2080 + d.
    for (int d = 0; d < 10; ++d)
        QCOMPARE(QString::fromUtf8(Subscripts[d]), QString(QChar(0x2080 + d)));
}

void TestBits::bitPattern_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("6 in 4 bits") << qint64(6) << 4 << "0110";
    QTest::newRow("leading zeros") << qint64(1) << 5 << "00001";
    // 0x35 is 0011 0101, and only the last four digits remain.
    QTest::newRow("only the low bits") << qint64(0x35) << 4 << "0101";
    // In four bits −7 is 16 − 7 = 9, hence 1001.
    QTest::newRow("a negative value, in two's complement") << qint64(-7) << 4 << "1001";
    QTest::newRow("width 0") << qint64(5) << 0 << "";
    QTest::newRow("a negative width") << qint64(5) << -1 << "";
    // Past the 64 bits a value holds, its sign repeats.
    QTest::newRow("66 bits of -2") << qint64(-2) << 66 << QString(65, QLatin1Char('1')) + "0";
    QTest::newRow("66 bits of 1") << qint64(1) << 66 << QString(65, QLatin1Char('0')) + "1";
}

void TestBits::bitPattern()
{
    QFETCH(qint64, value);
    QFETCH(int, width);
    QTEST(QString::fromStdString(BitPattern(value, width)), "expected");
}

QTEST_GUILESS_MAIN(TestBits)
#include "tst_bits.moc"
