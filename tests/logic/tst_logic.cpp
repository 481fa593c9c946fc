// SPDX-License-Identifier: MIT
// The four circuits' netlists against their truth tables, written out by
// hand, and against plain arithmetic, for every input state: what each net
// settles at (every internal signal included), that a change propagates gate
// by gate and ends where settling ends, how long the slowest change takes and
// along which path, and that each netlist is well formed. No widget is
// involved.
#include "logic/circuits.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <set>

using namespace logic;

namespace {

bool bit(int value, int k)
{
    return (value >> k) & 1;
}

bool level(const Netlist& circuit, const Levels& levels, const QByteArray& id)
{
    const int net = circuit.net(std::string_view(id.constData(), std::size_t(id.size())));
    if (net < 0)
        qFatal("no net %s", id.constData());
    return levels[std::size_t(net)];
}

int busValue(const Netlist& circuit, const Levels& levels, std::string_view id)
{
    return circuit.value(circuit.Buses[std::size_t(circuit.bus(id))], levels);
}

QString name(std::initializer_list<std::pair<const char*, int>> inputs)
{
    QStringList parts;
    for (const auto& [label, value] : inputs)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(label)).arg(value);
    return parts.join(QLatin1Char(' '));
}
// The inputs of a 4-bit circuit from the numbers A and B (and M).
Inputs fourBitInputs(int a, int b, bool m = false)
{
    return Inputs(a) | Inputs(b) << 4 | Inputs(m) << 8;
}

// The nets of one bit of a ripple adder that adds a and the operand with a
// carry into bit 0, from the sums of their low bits.
void checkAdderBit(const Netlist& circuit, const Levels& levels, int a, int operand, int carry0,
                   int k)
{
    const int low = (1 << k) - 1;
    const bool carryIn = (((a & low) + (operand & low) + carry0) >> k) & 1;
    const int half = bit(a, k) + bit(operand, k);
    const QByteArray fa = "FA" + QByteArray::number(k);
    QCOMPARE(level(circuit, levels, fa + ".S1"), half == 1);
    QCOMPARE(level(circuit, levels, fa + ".C1"), half == 2);
    QCOMPARE(level(circuit, levels, fa + ".C2"), carryIn && half == 1);
    const int through = 2 * low + 1;
    const bool carryOut = (((a & through) + (operand & through) + carry0) >> (k + 1)) & 1;
    const QByteArray out = k < 3 ? "Carry" + QByteArray::number(k + 1) : QByteArray("Cout");
    QCOMPARE(level(circuit, levels, out), carryOut);
}

} // namespace

class TestLogic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void halfSubtractorTruthTable_data();
    void halfSubtractorTruthTable();
    void fullSubtractorTruthTable_data();
    void fullSubtractorTruthTable();
    void fullAdderTruthTable_data();
    void fullAdderTruthTable();
    void halfSubtractorIsArithmetic();
    void fullSubtractorIsArithmetic();
    void subtractor4IsArithmetic();
    void addSub4IsArithmetic();
    void netlistsAreWellFormed_data();
    void netlistsAreWellFormed();
    void changesSettleWhereSettlingEnds_data();
    void changesSettleWhereSettlingEnds();
    void propagationByHand_data();
    void propagationByHand();
    void slowestChange_data();
    void slowestChange();
};

void TestLogic::halfSubtractorTruthTable_data()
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

void TestLogic::halfSubtractorTruthTable()
{
    QFETCH(bool, A);
    QFETCH(bool, B);
    const Netlist& circuit = HalfSubtractorCircuit;
    const Levels levels = Settle(circuit, Inputs(A) | Inputs(B) << 1);
    QTEST(level(circuit, levels, "D"), "D");
    QTEST(level(circuit, levels, "C"), "C");
}

void TestLogic::fullSubtractorTruthTable_data()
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

void TestLogic::fullSubtractorTruthTable()
{
    QFETCH(bool, A);
    QFETCH(bool, B);
    QFETCH(bool, C);
    const Netlist& circuit = FullSubtractorCircuit;
    const Levels levels = Settle(circuit, Inputs(A) | Inputs(B) << 1 | Inputs(C) << 2);
    QTEST(level(circuit, levels, "C1"), "C1");
    QTEST(level(circuit, levels, "C2"), "C2");
    QTEST(level(circuit, levels, "C3"), "C3");
    QTEST(level(circuit, levels, "Dout"), "D");
    QTEST(level(circuit, levels, "Cout"), "Cout");
    // The borrow out is the arithmetic borrow of A - B - C.
    QCOMPARE(level(circuit, levels, "Cout"), int(A) - int(B) - int(C) < 0);
}

void TestLogic::fullAdderTruthTable_data()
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

void TestLogic::fullAdderTruthTable()
{
    QFETCH(bool, A);
    QFETCH(bool, B);
    QFETCH(bool, Cin);
    // The adder-subtractor's full adder of bit 1, adding (M open): bit 0
    // adds Cin and Cin, so its carry into bit 1 is Cin.
    const Netlist& circuit = AddSub4Circuit;
    const Levels levels =
        Settle(circuit, fourBitInputs(int(Cin) | int(A) << 1, int(Cin) | int(B) << 1));
    const bool S1 = level(circuit, levels, "FA1.S1");
    const bool C1 = level(circuit, levels, "FA1.C1");
    QCOMPARE(level(circuit, levels, "Carry1"), Cin);
    QTEST(S1, "S1");
    QTEST(C1, "C1");
    QTEST(level(circuit, levels, "S1"), "S2");
    QTEST(level(circuit, levels, "FA1.C2"), "C2");
    QTEST(level(circuit, levels, "S1"), "S");
    QTEST(level(circuit, levels, "Carry2"), "Cout");
    // Its first half adder adds A and B; the whole adds the carry in too.
    QCOMPARE(int(S1) + 2 * int(C1), int(A) + int(B));
    QCOMPARE(int(level(circuit, levels, "S1")) + 2 * int(level(circuit, levels, "Carry2")),
             int(A) + int(B) + int(Cin));
}

void TestLogic::halfSubtractorIsArithmetic()
{
    const Netlist& circuit = HalfSubtractorCircuit;
    for (int a = 0; a <= 1; ++a) {
        for (int b = 0; b <= 1; ++b) {
            const Levels levels = Settle(circuit, Inputs(a | b << 1));
            const int difference = a - b;
            QCOMPARE(level(circuit, levels, "A"), a == 1);
            QCOMPARE(level(circuit, levels, "B"), b == 1);
            QCOMPARE(level(circuit, levels, "NotA"), a == 0);
            QCOMPARE(level(circuit, levels, "D"), difference != 0);
            QCOMPARE(level(circuit, levels, "C"), difference < 0); // the borrow
            QCOMPARE(level(circuit, levels, "Vs"), true);
        }
    }
}

void TestLogic::fullSubtractorIsArithmetic()
{
    const Netlist& circuit = FullSubtractorCircuit;
    for (int state = 0; state < 8; ++state) {
        const int a = bit(state, 0), b = bit(state, 1), c = bit(state, 2);
        const Levels levels = Settle(circuit, Inputs(state));
        const int difference = a - b - c;
        QCOMPARE(level(circuit, levels, "Dout"), (difference & 1) == 1);
        QCOMPARE(level(circuit, levels, "Cout"), difference < 0);
        // The three ways of borrowing: B alone, the borrow in alone, or both,
        // the first two only when A has nothing to lend.
        QCOMPARE(level(circuit, levels, "C1"), a == 0 && b == 1);
        QCOMPARE(level(circuit, levels, "C2"), a == 0 && c == 1);
        QCOMPARE(level(circuit, levels, "C3"), b == 1 && c == 1);
        QCOMPARE(level(circuit, levels, "NotA"), a == 0);
    }
}

void TestLogic::subtractor4IsArithmetic()
{
    const Netlist& circuit = Subtractor4Circuit;
    for (int a = 0; a < 16; ++a) {
        for (int b = 0; b < 16; ++b) {
            const Levels levels = Settle(circuit, fourBitInputs(a, b));
            QCOMPARE(busValue(circuit, levels, "A"), a);
            QCOMPARE(busValue(circuit, levels, "B"), b);
            QCOMPARE(busValue(circuit, levels, "S"), (a - b) & 15);
            QCOMPARE(level(circuit, levels, "Cout"), a >= b); // no borrow
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(level(circuit, levels, "NotB" + QByteArray::number(k)), !bit(b, k));
                checkAdderBit(circuit, levels, a, ~b & 15, 1, k);
                if (QTest::currentTestFailed())
                    qWarning("A = %d, B = %d, bit %d", a, b, k);
            }
        }
    }
    QCOMPARE(circuit.net("M"), -1);
}

void TestLogic::addSub4IsArithmetic()
{
    const Netlist& circuit = AddSub4Circuit;
    for (int m = 0; m <= 1; ++m) {
        for (int a = 0; a < 16; ++a) {
            for (int b = 0; b < 16; ++b) {
                const Levels levels = Settle(circuit, fourBitInputs(a, b, m));
                const int result = m ? a - b : a + b;
                QCOMPARE(busValue(circuit, levels, "S"), result & 15);
                QCOMPARE(level(circuit, levels, "Cout"), m ? a >= b : a + b > 15);
                QCOMPARE(level(circuit, levels, "M"), m == 1);
                const int operand = m ? ~b & 15 : b;
                for (int k = 0; k < 4; ++k) {
                    QCOMPARE(level(circuit, levels, "X" + QByteArray::number(k)), bit(operand, k));
                    checkAdderBit(circuit, levels, a, operand, m, k);
                    if (QTest::currentTestFailed())
                        qWarning("M = %d, A = %d, B = %d, bit %d", m, a, b, k);
                }
            }
        }
    }
}

void TestLogic::netlistsAreWellFormed_data()
{
    QTest::addColumn<const Netlist*>("circuit");
    QTest::addColumn<int>("switches");
    QTest::newRow("half-subtractor") << &HalfSubtractorCircuit << 2;
    QTest::newRow("full-subtractor") << &FullSubtractorCircuit << 3;
    QTest::newRow("4-bit subtractor") << &Subtractor4Circuit << 8;
    QTest::newRow("adder-subtractor") << &AddSub4Circuit << 9;
}

void TestLogic::netlistsAreWellFormed()
{
    QFETCH(const Netlist*, circuit);
    QFETCH(int, switches);
    QCOMPARE(int(circuit->Inputs.size()), switches);
    QVERIFY(circuit->Nets.size() <= kMaxNets);

    std::set<std::string_view> ids;
    for (const Net& net : circuit->Nets) {
        QVERIFY2(!net.Id.empty() && net.Arg, "every net has an id and a drawn name");
        QVERIFY2(ids.insert(net.Id).second, std::string(net.Id).c_str());
    }
    // Each net has exactly one driver: a switch, the supply or a gate, and a
    // gate reads only nets whose driver comes before it.
    std::vector<int> drivers(circuit->Nets.size(), 0);
    std::vector<bool> known(circuit->Nets.size(), false);
    for (int net : circuit->Inputs) {
        ++drivers[std::size_t(net)];
        known[std::size_t(net)] = true;
    }
    QVERIFY(circuit->Supply >= 0);
    ++drivers[std::size_t(circuit->Supply)];
    known[std::size_t(circuit->Supply)] = true;
    for (const Gate& gate : circuit->Gates) {
        QVERIFY(gate.inputCount() == 1 ? gate.Kind == GateKind::Not : gate.Kind != GateKind::Not);
        for (int i = 0; i < gate.inputCount(); ++i)
            QVERIFY2(known[std::size_t(gate.In[std::size_t(i)])],
                     "a gate reads a net driven later");
        ++drivers[std::size_t(gate.Out)];
        known[std::size_t(gate.Out)] = true;
    }
    for (std::size_t net = 0; net < drivers.size(); ++net)
        QVERIFY2(drivers[net] == 1, std::string(circuit->Nets[net].Id).c_str());
    for (const Bus& bus : circuit->Buses) {
        for (int net : bus.bits())
            QVERIFY(net >= 0 && std::size_t(net) < circuit->Nets.size());
    }
}

void TestLogic::changesSettleWhereSettlingEnds_data()
{
    netlistsAreWellFormed_data();
}

void TestLogic::changesSettleWhereSettlingEnds()
{
    // Every input state, every single switch flipped: the last moment is the
    // settled state of the new inputs, each moment is one gate delay after
    // the one before, and only the last one repeats.
    QFETCH(const Netlist*, circuit);
    QFETCH(int, switches);
    for (Inputs before = 0; before < Inputs(1) << switches; ++before) {
        const Levels settled = Settle(*circuit, before);
        QCOMPARE(Step(*circuit, settled), settled);
        for (int k = 0; k < switches; ++k) {
            const Inputs after = before ^ Inputs(1) << k;
            const std::vector<Levels> moments = Propagate(*circuit, settled, after);
            QCOMPARE(moments.back(), Settle(*circuit, after));
            QCOMPARE(moments.front(), Drive(*circuit, settled, after));
            for (std::size_t t = 1; t < moments.size(); ++t) {
                QCOMPARE(moments[t], Step(*circuit, moments[t - 1]));
                QVERIFY(moments[t] != moments[t - 1]);
            }
        }
    }
}

void TestLogic::propagationByHand_data()
{
    QTest::addColumn<const Netlist*>("circuit");
    QTest::addColumn<Inputs>("before");
    QTest::addColumn<Inputs>("after");
    QTest::addColumn<QString>("net");
    // The net's level at moment 0, 1, 2, ... until settled.
    QTest::addColumn<QString>("trace");

    // B closes: the XOR and the AND both see it after one delay.
    QTest::newRow("half: 0-0 to 0-1, D") << &HalfSubtractorCircuit << 0u << 2u << "D"
                                         << "01";
    QTest::newRow("half: 0-0 to 0-1, C") << &HalfSubtractorCircuit << 0u << 2u << "C"
                                         << "01";
    // A closes under B: the AND still sees the old Ā for one delay, so the
    // borrow stays lit one delay longer than the difference.
    QTest::newRow("half: 0-1 to 1-1, NotA") << &HalfSubtractorCircuit << 2u << 3u << "NotA"
                                            << "100";
    QTest::newRow("half: 0-1 to 1-1, C") << &HalfSubtractorCircuit << 2u << 3u << "C"
                                         << "110";
    QTest::newRow("half: 0-1 to 1-1, D") << &HalfSubtractorCircuit << 2u << 3u << "D"
                                         << "100";
    // 0 - 0 to 0 - 1 in the 4-bit subtractor: B₀ inverted falls after one
    // delay; the carry out of bit 0 falls two delays later (its first half
    // adder's carry, then its OR), and so on up the chain.
    QTest::newRow("sub4: 0-0 to 0-1, NotB0") << &Subtractor4Circuit << 0u << 16u << "NotB0"
                                             << "10000000000";
    QTest::newRow("sub4: 0-0 to 0-1, S0") << &Subtractor4Circuit << 0u << 16u << "S0"
                                          << "00011111111";
    QTest::newRow("sub4: 0-0 to 0-1, Carry1") << &Subtractor4Circuit << 0u << 16u << "Carry1"
                                              << "11110000000";
    QTest::newRow("sub4: 0-0 to 0-1, S3") << &Subtractor4Circuit << 0u << 16u << "S3"
                                          << "00000000011";
    QTest::newRow("sub4: 0-0 to 0-1, Cout") << &Subtractor4Circuit << 0u << 16u << "Cout"
                                            << "11111111110";
    // 1 - 0 to 1 - 1: in bit 0 the first half adder's carry falls a delay
    // before the second one's rises, so the carry out of bit 0 drops for one
    // delay; the dip travels up the chain, and each sum bit above flickers
    // once, though the result only goes from 1 to 0.
    QTest::newRow("sub4: 1-0 to 1-1, Carry1") << &Subtractor4Circuit << 1u << 17u << "Carry1"
                                              << "11101111111";
    QTest::newRow("sub4: 1-0 to 1-1, S1") << &Subtractor4Circuit << 1u << 17u << "S1"
                                          << "00001000000";
    QTest::newRow("sub4: 1-0 to 1-1, S3") << &Subtractor4Circuit << 1u << 17u << "S3"
                                          << "00000000100";
    QTest::newRow("sub4: 1-0 to 1-1, Cout") << &Subtractor4Circuit << 1u << 17u << "Cout"
                                            << "11111111101";
    QTest::newRow("sub4: 1-0 to 1-1, S0") << &Subtractor4Circuit << 1u << 17u << "S0"
                                          << "11100000000";
    // The same in the adder-subtractor with M closed: 1 - 0 to 1 - 1.
    QTest::newRow("addsub: 1-0 to 1-1, S2") << &AddSub4Circuit << 0x101u << 0x111u << "S2"
                                            << "00000010000";
}

void TestLogic::propagationByHand()
{
    QFETCH(const Netlist*, circuit);
    QFETCH(Inputs, before);
    QFETCH(Inputs, after);
    QFETCH(QString, net);
    QFETCH(QString, trace);
    const std::vector<Levels> moments = Propagate(*circuit, Settle(*circuit, before), after);
    QString seen;
    for (const Levels& levels : moments)
        seen += level(*circuit, levels, net.toLatin1()) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(seen, trace);
}

void TestLogic::slowestChange_data()
{
    QTest::addColumn<const Netlist*>("circuit");
    QTest::addColumn<int>("switches");
    QTest::addColumn<int>("delays");
    // How many of all single flips from all settled states take that long.
    QTest::addColumn<int>("flips");
    // The switches whose flips take that long.
    QTest::addColumn<QString>("causes");
    // The path the change takes, from the switch to the net that settles last,
    // for the first such flip (fewest closed switches first).
    QTest::addColumn<QString>("path");

    // A flips while B is closed: Ā, then the borrow.
    QTest::newRow("half-subtractor") << &HalfSubtractorCircuit << 2 << 2 << 2 << "A"
                                     << "A NotA C";
    // A flips: Ā, then an AND that borrows, then the OR.
    QTest::newRow("full-subtractor") << &FullSubtractorCircuit << 3 << 3 << 4 << "A"
                                     << "A NotA C1 Cout";
    // B₀ flips while the higher bits pass the carry on (A and B agree there):
    // its inverter, both half adders and the OR of bit 0, then the second
    // half adder and the OR of each bit above: 1 + 3 + 3 x 2 = 10.
    QTest::newRow("4-bit subtractor")
        << &Subtractor4Circuit << 8 << 10 << 24 << "B0"
        << "B0 NotB0 FA0.S1 FA0.C2 Carry1 FA1.C2 Carry2 FA2.C2 Carry3 FA3.C2 Cout";
    // The same through the XOR gates, in a subtraction; or M flips and the
    // change starts at the XOR of bit 0.
    QTest::newRow("adder-subtractor")
        << &AddSub4Circuit << 9 << 10 << 48 << "B0 M"
        << "M X0 FA0.S1 FA0.C2 Carry1 FA1.C2 Carry2 FA2.C2 Carry3 FA3.C2 Cout";
}

void TestLogic::slowestChange()
{
    QFETCH(const Netlist*, circuit);
    QFETCH(int, switches);
    QFETCH(int, delays);
    QFETCH(int, flips);
    QFETCH(QString, causes);
    QFETCH(QString, path);

    int slowest = 0;
    int count = 0;
    std::set<std::string_view> flipped;
    QStringList firstPath;
    for (Inputs before = 0; before < Inputs(1) << switches; ++before) {
        const Levels settled = Settle(*circuit, before);
        for (int k = 0; k < switches; ++k) {
            const std::vector<Levels> moments = Propagate(*circuit, settled, before ^ 1U << k);
            const int taken = int(moments.size()) - 1;
            if (taken < slowest)
                continue;
            if (taken > slowest) {
                slowest = taken;
                count = 0;
                flipped.clear();
                firstPath.clear();
            }
            ++count;
            flipped.insert(circuit->Nets[std::size_t(circuit->Inputs[std::size_t(k)])].Id);
            if (!firstPath.isEmpty())
                continue;
            // Back from a net that changes last: each changed because an input
            // of its gate changed one delay before.
            const auto at = [&](int t, int net) {
                return t < 0 ? settled[std::size_t(net)]
                             : moments[std::size_t(t)][std::size_t(net)];
            };
            int net = 0;
            while (at(taken, net) == at(taken - 1, net))
                ++net;
            firstPath.prepend(QString::fromLatin1(circuit->Nets[std::size_t(net)].Id));
            for (int t = taken; t > 0; --t) {
                const auto gate = std::find_if(circuit->Gates.begin(), circuit->Gates.end(),
                                               [net](const Gate& g) { return g.Out == net; });
                QVERIFY(gate != circuit->Gates.end());
                const auto in =
                    std::find_if(gate->In.begin(), gate->In.begin() + gate->inputCount(),
                                 [&](int i) { return at(t - 1, i) != at(t - 2, i); });
                QVERIFY(in != gate->In.begin() + gate->inputCount());
                net = *in;
                firstPath.prepend(QString::fromLatin1(circuit->Nets[std::size_t(net)].Id));
            }
        }
    }
    QCOMPARE(slowest, delays);
    QCOMPARE(count, flips);
    QStringList causedBy;
    for (std::string_view id : flipped)
        causedBy << QString::fromLatin1(id);
    QCOMPARE(causedBy.join(QLatin1Char(' ')), causes);
    QCOMPARE(firstPath.join(QLatin1Char(' ')), path);
}

QTEST_GUILESS_MAIN(TestLogic)
#include "tst_logic.moc"
