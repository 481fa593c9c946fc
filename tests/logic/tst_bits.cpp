// SPDX-License-Identifier: MIT
// The gate networks against their truth tables, intermediate signals included,
// and the two's complement against arithmetic.
#include "gates.h"

#include <QString>
#include <QTest>

class TestGateLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void halfSubtractor_data();
    void halfSubtractor();
    void fullSubtractor_data();
    void fullSubtractor();
    void fullAdder_data();
    void fullAdder();
    void halfAdderAllInputs();
    void twosComplementMatchesArithmetic();
    void twosComplementKnownCases_data();
    void twosComplementKnownCases();
    void tables();
};

namespace {
QString name(std::initializer_list<std::pair<const char*, int>> inputs)
{
    QStringList parts;
    for (const auto& [label, value] : inputs)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(label)).arg(value);
    return parts.join(QLatin1Char(' '));
}
} // namespace

void TestGateLogic::halfSubtractor_data()
{
    QTest::addColumn<bool>("A");
    QTest::addColumn<bool>("B");
    QTest::addColumn<bool>("D");
    QTest::addColumn<bool>("C");
    QTest::newRow("A=0 B=0") << false << false << false << false;
    QTest::newRow("A=0 B=1") << false << true << true << true;
    QTest::newRow("A=1 B=0") << true << false << true << false;
    QTest::newRow("A=1 B=1") << true << true << false << false;
}

void TestGateLogic::halfSubtractor()
{
    QFETCH(bool, A);
    QFETCH(bool, B);
    bool D = !A, C = !A; // poisoned, so an output left unwritten shows
    HalfSubtractor(A, B, D, C);
    QTEST(D, "D");
    QTEST(C, "C");
}

void TestGateLogic::fullSubtractor_data()
{
    QTest::addColumn<bool>("A");
    QTest::addColumn<bool>("B");
    QTest::addColumn<bool>("C");
    QTest::addColumn<bool>("C1");
    QTest::addColumn<bool>("C2");
    QTest::addColumn<bool>("C3");
    QTest::addColumn<bool>("D");
    QTest::addColumn<bool>("Cout");
    // A B C | C1 C2 C3 D Cout
    const int rows[8][8] = {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 0, 1, 1},
                            {0, 1, 0, 1, 0, 0, 1, 1}, {0, 1, 1, 1, 1, 1, 0, 1},
                            {1, 0, 0, 0, 0, 0, 1, 0}, {1, 0, 1, 0, 0, 0, 0, 0},
                            {1, 1, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 1, 1, 1}};
    for (const auto& r : rows) {
        QTest::newRow(qPrintable(name({{"A", r[0]}, {"B", r[1]}, {"C", r[2]}})))
            << bool(r[0]) << bool(r[1]) << bool(r[2]) << bool(r[3]) << bool(r[4]) << bool(r[5])
            << bool(r[6]) << bool(r[7]);
    }
}

void TestGateLogic::fullSubtractor()
{
    QFETCH(bool, A);
    QFETCH(bool, B);
    QFETCH(bool, C);
    bool C1 = true, C2 = true, C3 = true, D = true, Cout = true;
    FullSubtractor(A, B, C, C1, C2, C3, D, Cout);
    QTEST(C1, "C1");
    QTEST(C2, "C2");
    QTEST(C3, "C3");
    QTEST(D, "D");
    QTEST(Cout, "Cout");
    // The borrow out is the arithmetic borrow of A - B - C.
    QCOMPARE(Cout, int(A) - int(B) - int(C) < 0);
}

void TestGateLogic::fullAdder_data()
{
    QTest::addColumn<bool>("A");
    QTest::addColumn<bool>("B");
    QTest::addColumn<bool>("Cin");
    QTest::addColumn<bool>("S1");
    QTest::addColumn<bool>("C1");
    QTest::addColumn<bool>("S2");
    QTest::addColumn<bool>("C2");
    QTest::addColumn<bool>("S");
    QTest::addColumn<bool>("Cout");
    // A B Cin | S1 C1 S2 C2 S Cout
    const int rows[8][9] = {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 1, 0, 1, 0},
                            {0, 1, 0, 1, 0, 1, 0, 1, 0}, {0, 1, 1, 1, 0, 0, 1, 0, 1},
                            {1, 0, 0, 1, 0, 1, 0, 1, 0}, {1, 0, 1, 1, 0, 0, 1, 0, 1},
                            {1, 1, 0, 0, 1, 0, 0, 0, 1}, {1, 1, 1, 0, 1, 1, 0, 1, 1}};
    for (const auto& r : rows) {
        QTest::newRow(qPrintable(name({{"A", r[0]}, {"B", r[1]}, {"Cin", r[2]}})))
            << bool(r[0]) << bool(r[1]) << bool(r[2]) << bool(r[3]) << bool(r[4]) << bool(r[5])
            << bool(r[6]) << bool(r[7]) << bool(r[8]);
    }
}

void TestGateLogic::fullAdder()
{
    QFETCH(bool, A);
    QFETCH(bool, B);
    QFETCH(bool, Cin);
    bool S1 = true, C1 = true, S2 = true, C2 = true, S = true, Cout = true;
    FullAdder(A, B, Cin, S1, C1, S2, C2, S, Cout);
    QTEST(S1, "S1");
    QTEST(C1, "C1");
    QTEST(S2, "S2");
    QTEST(C2, "C2");
    QTEST(S, "S");
    QTEST(Cout, "Cout");
    QCOMPARE(int(S) + 2 * int(Cout), int(A) + int(B) + int(Cin));
}

void TestGateLogic::halfAdderAllInputs()
{
    for (bool A : {false, true}) {
        for (bool B : {false, true}) {
            bool S = !A, C = !B;
            HalfAdder(A, B, S, C);
            QCOMPARE(int(S) + 2 * int(C), int(A) + int(B));
        }
    }
}

void TestGateLogic::twosComplementMatchesArithmetic()
{
    for (int value = 0; value < 16; ++value) {
        TBits4 bits;
        for (int i = 0; i < 4; ++i)
            bits[i] = (value >> (3 - i)) & 1;
        const TBits4 before = bits;
        const TBits4 result = TwosComplement(bits);
        QCOMPARE(bits, before); // the argument is left untouched
        int negated = 0;
        for (int i = 0; i < 4; ++i)
            negated |= int(result[i]) << (3 - i);
        QCOMPARE(negated, (16 - value) % 16);
    }
}

void TestGateLogic::twosComplementKnownCases_data()
{
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0000, one zero") << "0000" << "0000";
    QTest::newRow("0001") << "0001" << "1111";
    QTest::newRow("0010") << "0010" << "1110";
    QTest::newRow("1000, the most negative") << "1000" << "1000";
    QTest::newRow("1111") << "1111" << "0001";
    QTest::newRow("0110") << "0110" << "1010";
}

void TestGateLogic::twosComplementKnownCases()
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

void TestGateLogic::tables()
{
    QCOMPARE(BoolToInt.size(), std::size_t(2));
    QCOMPARE(BoolToInt[false], 0);
    QCOMPARE(BoolToInt[true], 1);
    QCOMPARE(QString::fromUtf8(Subscripts[0]), QStringLiteral("\u2080"));
    for (int d = 0; d < 10; ++d)
        QCOMPARE(QString::fromUtf8(Subscripts[d]), QString(QChar(0x2080 + d)));
}

QTEST_GUILESS_MAIN(TestGateLogic)
#include "tst_gatelogic.moc"
