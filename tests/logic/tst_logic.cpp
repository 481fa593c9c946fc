// SPDX-License-Identifier: MIT
// The four circuits' netlists against their truth tables, written out by
// hand, and against plain arithmetic, for every input state: what each net
// settles at (every internal signal included), that a change propagates gate
// by gate and ends where settling ends, how long the slowest change takes and
// along which path, and that each netlist is well formed. No widget is
// involved.
#include "logic/circuits.h"
#include "tests/oracle.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace logic;
using oracle::Circuit;

namespace {

// The level of the net with that id, or nothing when the circuit has none.
std::optional<bool> level(const Netlist& circuit, const Levels& levels, std::string_view id)
{
    const int net = circuit.net(id);
    if (net < 0)
        return std::nullopt;
    return levels[std::size_t(net)];
}

// What a circuit must show: nets by id, and buses by id read as numbers.
struct Expected {
    std::vector<std::pair<std::string, bool>> nets;
    std::vector<std::pair<std::string, int>> buses;
};

// Where `levels` differ from what is expected, one entry per net or bus
// ("D is 1, not 0"); empty when they agree.
QString differences(const Netlist& circuit, const Levels& levels, const Expected& expected)
{
    QStringList found;
    for (const auto& [id, want] : expected.nets) {
        const std::optional<bool> is = level(circuit, levels, id);
        if (!is)
            found << QStringLiteral("no net %1").arg(QString::fromStdString(id));
        else if (*is != want)
            found << QStringLiteral("%1 is %2, not %3")
                         .arg(QString::fromStdString(id))
                         .arg(int(*is))
                         .arg(int(want));
    }
    for (const auto& [id, want] : expected.buses) {
        const int bus = circuit.bus(id);
        if (bus < 0) {
            found << QStringLiteral("no bus %1").arg(QString::fromStdString(id));
            continue;
        }
        const int is = circuit.value(circuit.Buses[std::size_t(bus)], levels);
        if (is != want)
            found << QStringLiteral("%1 is %2, not %3")
                         .arg(QString::fromStdString(id))
                         .arg(is)
                         .arg(want);
    }
    return found.join(QStringLiteral("; "));
}

// The nets of bit k of the ripple adder that adds A, the operand and a carry
// into bit 0: its first half adder's sum S1 and carry C1, its second half
// adder's carry C2, and the carry out of the bit.
void expectAdderBit(Expected& expected, const oracle::FourBit& four, int k)
{
    const int half = oracle::Bit(four.a, k) + oracle::Bit(four.operand(), k);
    const std::string fa = "FA" + std::to_string(k);
    expected.nets.push_back({fa + ".S1", half == 1});
    expected.nets.push_back({fa + ".C1", half == 2});
    expected.nets.push_back({fa + ".C2", four.carryInto(k) && half == 1});
    expected.nets.push_back(
        {k < 3 ? "Carry" + std::to_string(k + 1) : "Cout", four.carryInto(k + 1)});
}

// Every net the tests know of, at a setting, by plain arithmetic.
Expected arithmetic(Circuit circuit, Inputs setting)
{
    Expected expected;
    auto& nets = expected.nets;
    if (circuit == Circuit::HalfSubtractor) {
        const oracle::OneBit one = oracle::OneBit::of(setting);
        nets = {{"A", one.a == 1}, {"B", one.b == 1},   {"NotA", one.a == 0},
                {"D", one.d()},    {"C", one.borrow()}, {"Vs", true}};
        return expected;
    }
    if (circuit == Circuit::FullSubtractor) {
        const oracle::OneBit one = oracle::OneBit::of(setting);
        nets = {{"A", one.a == 1},
                {"B", one.b == 1},
                {"C", one.c == 1},
                {"NotA", one.a == 0},
                {"Dout", one.d()},
                {"Cout", one.borrow()},
                // The three ways of borrowing: B alone, the borrow in alone,
                // or both, the first two only when A has nothing to lend.
                {"C1", one.c1()},
                {"C2", one.c2()},
                {"C3", one.c3()}};
        return expected;
    }
    const oracle::FourBit four = oracle::FourBit::of(circuit, setting);
    expected.buses = {{"A", four.a}, {"B", four.b}, {"S", four.sum()}};
    nets.push_back({"Cout", four.carryOut()});
    if (circuit == Circuit::AddSub4)
        nets.push_back({"M", four.subtract});
    for (int k = 0; k < 4; ++k) {
        const std::string operand = circuit == Circuit::AddSub4 ? "X" : "NotB";
        nets.push_back({operand + std::to_string(k), oracle::Bit(four.operand(), k) == 1});
        expectAdderBit(expected, four, k);
    }
    return expected;
}

QString name(std::initializer_list<std::pair<const char*, int>> inputs)
{
    QStringList parts;
    for (const auto& [label, value] : inputs)
        parts << QStringLiteral("%1=%2").arg(QLatin1String(label)).arg(value);
    return parts.join(QLatin1Char(' '));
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
    void settledNetsAreArithmetic_data();
    void settledNetsAreArithmetic();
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
    QFETCH(bool, D);
    QFETCH(bool, C);
    const Netlist& circuit = HalfSubtractorCircuit;
    const Levels levels = Settle(circuit, oracle::OneBitSetting(A, B));
    const QString wrong = differences(circuit, levels, {{{"D", D}, {"C", C}}, {}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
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
    QFETCH(bool, C1);
    QFETCH(bool, C2);
    QFETCH(bool, C3);
    QFETCH(bool, D);
    QFETCH(bool, Cout);
    // The borrow out is the arithmetic borrow of A - B - C.
    QCOMPARE(Cout, (oracle::OneBit{A, B, C}.borrow()));
    const Netlist& circuit = FullSubtractorCircuit;
    const Levels levels = Settle(circuit, oracle::OneBitSetting(A, B, C));
    const QString wrong = differences(
        circuit, levels, {{{"C1", C1}, {"C2", C2}, {"C3", C3}, {"Dout", D}, {"Cout", Cout}}, {}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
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
    QFETCH(bool, S1);
    QFETCH(bool, C1);
    QFETCH(bool, S2);
    QFETCH(bool, C2);
    QFETCH(bool, S);
    QFETCH(bool, Cout);
    // Its first half adder adds A and B; the whole adds the carry in too.
    QCOMPARE(int(S1) + 2 * int(C1), int(A) + int(B));
    QCOMPARE(int(S) + 2 * int(Cout), int(A) + int(B) + int(Cin));
    // The adder-subtractor's full adder of bit 1, adding (M open): bit 0
    // adds Cin and Cin, so its carry into bit 1 is Cin.
    const Netlist& circuit = AddSub4Circuit;
    const Levels levels =
        Settle(circuit, oracle::FourBitSetting(int(Cin) | int(A) << 1, int(Cin) | int(B) << 1));
    const QString wrong = differences(circuit, levels,
                                      {{{"Carry1", Cin},
                                        {"FA1.S1", S1},
                                        {"FA1.C1", C1},
                                        {"S1", S2},
                                        {"FA1.C2", C2},
                                        {"S1", S},
                                        {"Carry2", Cout}},
                                       {}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestLogic::settledNetsAreArithmetic_data()
{
    // Every setting of every circuit: a failure names the circuit, the
    // setting and the nets that are wrong.
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<Inputs>("setting");
    for (Circuit circuit : oracle::kCircuits) {
        for (Inputs setting = 0; setting < Inputs(1) << oracle::SwitchCount(circuit); ++setting)
            QTest::addRow("%s: %s", oracle::CircuitName(circuit),
                          qPrintable(oracle::CaseName(circuit, setting)))
                << circuit << setting;
    }
}

void TestLogic::settledNetsAreArithmetic()
{
    QFETCH(Circuit, circuit);
    QFETCH(Inputs, setting);
    const Netlist& netlist = oracle::Netlist(circuit);
    const QString wrong =
        differences(netlist, Settle(netlist, setting), arithmetic(circuit, setting));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestLogic::netlistsAreWellFormed_data()
{
    oracle::AddCircuitRows();
}

void TestLogic::netlistsAreWellFormed()
{
    QFETCH(Circuit, circuit);
    const Netlist* netlist = &oracle::Netlist(circuit);
    QCOMPARE(int(netlist->Inputs.size()), oracle::SwitchCount(circuit));
    QVERIFY(netlist->Nets.size() <= kMaxNets);
    // Only the adder-subtractor has a switch M.
    QCOMPARE(netlist->net("M") >= 0, circuit == Circuit::AddSub4);

    std::set<std::string_view> ids;
    for (const Net& net : netlist->Nets) {
        QVERIFY2(!net.Id.empty() && net.Arg, "every net has an id and a drawn name");
        QVERIFY2(ids.insert(net.Id).second, std::string(net.Id).c_str());
    }
    // Each net has exactly one driver: a switch, the supply or a gate, and a
    // gate reads only nets whose driver comes before it.
    std::vector<int> drivers(netlist->Nets.size(), 0);
    std::vector<bool> known(netlist->Nets.size(), false);
    for (int net : netlist->Inputs) {
        ++drivers[std::size_t(net)];
        known[std::size_t(net)] = true;
    }
    QVERIFY(netlist->Supply >= 0);
    ++drivers[std::size_t(netlist->Supply)];
    known[std::size_t(netlist->Supply)] = true;
    for (const Gate& gate : netlist->Gates) {
        QVERIFY(gate.inputCount() == 1 ? gate.Kind == GateKind::Not : gate.Kind != GateKind::Not);
        for (int i = 0; i < gate.inputCount(); ++i)
            QVERIFY2(known[std::size_t(gate.In[std::size_t(i)])],
                     "a gate reads a net driven later");
        ++drivers[std::size_t(gate.Out)];
        known[std::size_t(gate.Out)] = true;
    }
    for (std::size_t net = 0; net < drivers.size(); ++net)
        QVERIFY2(drivers[net] == 1, std::string(netlist->Nets[net].Id).c_str());
    for (const Bus& bus : netlist->Buses) {
        for (int net : bus.bits())
            QVERIFY(net >= 0 && std::size_t(net) < netlist->Nets.size());
    }
}

void TestLogic::changesSettleWhereSettlingEnds_data()
{
    oracle::AddCircuitRows();
}

void TestLogic::changesSettleWhereSettlingEnds()
{
    // Every input state, every single switch flipped: the last moment is the
    // settled state of the new inputs, each moment is one gate delay after
    // the one before, and only the last one repeats. Thousands of flips: a
    // loop, whose every check names the flip and stops the test.
    QFETCH(Circuit, circuit);
    const Netlist* netlist = &oracle::Netlist(circuit);
    const int switches = oracle::SwitchCount(circuit);
    for (Inputs before = 0; before < Inputs(1) << switches; ++before) {
        const Levels settled = Settle(*netlist, before);
        const QString from = oracle::CaseName(circuit, before);
        QVERIFY2(Step(*netlist, settled) == settled,
                 qPrintable(from + ": settled, yet a step changes it"));
        for (int k = 0; k < switches; ++k) {
            const Inputs after = before ^ Inputs(1) << k;
            const QString flip = QStringLiteral("%1, switch %2 flipped").arg(from).arg(k);
            const std::vector<Levels> moments = Propagate(*netlist, settled, after);
            QVERIFY2(moments.back() == Settle(*netlist, after),
                     qPrintable(flip + ": the last moment is not the settled state"));
            QVERIFY2(moments.front() == Drive(*netlist, settled, after),
                     qPrintable(flip + ": moment 0 is not the switches' change alone"));
            for (std::size_t t = 1; t < moments.size(); ++t) {
                QVERIFY2(
                    moments[t] == Step(*netlist, moments[t - 1]),
                    qPrintable(flip + QStringLiteral(": moment %1 is not one step on").arg(t)));
                QVERIFY2(moments[t] != moments[t - 1],
                         qPrintable(flip + QStringLiteral(": moment %1 repeats").arg(t)));
            }
        }
    }
}

void TestLogic::propagationByHand_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<Inputs>("before");
    QTest::addColumn<Inputs>("after");
    QTest::addColumn<QString>("net");
    // The net's level at moment 0, 1, 2, ... until settled.
    QTest::addColumn<QString>("trace");

    // B closes: the XOR and the AND both see it after one delay.
    QTest::newRow("half-subtractor: 0-0 to 0-1, D") << Circuit::HalfSubtractor << 0u << 2u << "D"
                                                    << "01";
    QTest::newRow("half-subtractor: 0-0 to 0-1, C") << Circuit::HalfSubtractor << 0u << 2u << "C"
                                                    << "01";
    // A closes under B: the AND still sees the old Ā for one delay, so the
    // borrow stays lit one delay longer than the difference.
    QTest::newRow("half-subtractor: 0-1 to 1-1, NotA")
        << Circuit::HalfSubtractor << 2u << 3u << "NotA"
        << "100";
    QTest::newRow("half-subtractor: 0-1 to 1-1, C") << Circuit::HalfSubtractor << 2u << 3u << "C"
                                                    << "110";
    QTest::newRow("half-subtractor: 0-1 to 1-1, D") << Circuit::HalfSubtractor << 2u << 3u << "D"
                                                    << "100";
    // 0 - 0 to 0 - 1 in the 4-bit subtractor: B₀ inverted falls after one
    // delay; the carry out of bit 0 falls two delays later (its first half
    // adder's carry, then its OR), and so on up the chain.
    QTest::newRow("4-bit subtractor: 0-0 to 0-1, NotB0")
        << Circuit::Subtractor4 << 0u << 16u << "NotB0"
        << "10000000000";
    QTest::newRow("4-bit subtractor: 0-0 to 0-1, S0") << Circuit::Subtractor4 << 0u << 16u << "S0"
                                                      << "00011111111";
    QTest::newRow("4-bit subtractor: 0-0 to 0-1, Carry1")
        << Circuit::Subtractor4 << 0u << 16u << "Carry1"
        << "11110000000";
    QTest::newRow("4-bit subtractor: 0-0 to 0-1, S3") << Circuit::Subtractor4 << 0u << 16u << "S3"
                                                      << "00000000011";
    QTest::newRow("4-bit subtractor: 0-0 to 0-1, Cout")
        << Circuit::Subtractor4 << 0u << 16u << "Cout"
        << "11111111110";
    // 1 - 0 to 1 - 1: in bit 0 the first half adder's carry falls a delay
    // before the second one's rises, so the carry out of bit 0 drops for one
    // delay; the dip travels up the chain, and each sum bit above flickers
    // once, though the result only goes from 1 to 0.
    QTest::newRow("4-bit subtractor: 1-0 to 1-1, Carry1")
        << Circuit::Subtractor4 << 1u << 17u << "Carry1"
        << "11101111111";
    QTest::newRow("4-bit subtractor: 1-0 to 1-1, S1") << Circuit::Subtractor4 << 1u << 17u << "S1"
                                                      << "00001000000";
    QTest::newRow("4-bit subtractor: 1-0 to 1-1, S3") << Circuit::Subtractor4 << 1u << 17u << "S3"
                                                      << "00000000100";
    QTest::newRow("4-bit subtractor: 1-0 to 1-1, Cout")
        << Circuit::Subtractor4 << 1u << 17u << "Cout"
        << "11111111101";
    QTest::newRow("4-bit subtractor: 1-0 to 1-1, S0") << Circuit::Subtractor4 << 1u << 17u << "S0"
                                                      << "11100000000";
    // The same in the adder-subtractor with M closed: 1 - 0 to 1 - 1.
    QTest::newRow("adder-subtractor: 1-0 to 1-1, S2")
        << Circuit::AddSub4 << 0x101u << 0x111u << "S2"
        << "00000010000";
}

void TestLogic::propagationByHand()
{
    QFETCH(Circuit, circuit);
    QFETCH(Inputs, before);
    QFETCH(Inputs, after);
    QFETCH(QString, net);
    QFETCH(QString, trace);
    const Netlist& netlist = oracle::Netlist(circuit);
    const std::string id = net.toStdString();
    QVERIFY2(netlist.net(id) >= 0, qPrintable(QStringLiteral("no net ") + net));
    const std::vector<Levels> moments = Propagate(netlist, Settle(netlist, before), after);
    QString seen;
    for (const Levels& levels : moments)
        seen += *level(netlist, levels, id) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(seen, trace);
}

void TestLogic::slowestChange_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<int>("delays");
    // How many of all single flips from all settled states take that long.
    QTest::addColumn<int>("flips");
    // The switches whose flips take that long.
    QTest::addColumn<QString>("causes");
    // The path the change takes, from the switch to the net that settles last,
    // for the first such flip (fewest closed switches first).
    QTest::addColumn<QString>("path");

    // A flips while B is closed: Ā, then the borrow.
    QTest::newRow("half-subtractor") << Circuit::HalfSubtractor << 2 << 2 << "A"
                                     << "A NotA C";
    // A flips: Ā, then an AND that borrows, then the OR.
    QTest::newRow("full-subtractor") << Circuit::FullSubtractor << 3 << 4 << "A"
                                     << "A NotA C1 Cout";
    // B₀ flips while the higher bits pass the carry on (A and B agree there):
    // its inverter, both half adders and the OR of bit 0, then the second
    // half adder and the OR of each bit above: 1 + 3 + 3 x 2 = 10.
    QTest::newRow("4-bit subtractor")
        << Circuit::Subtractor4 << 10 << 24 << "B0"
        << "B0 NotB0 FA0.S1 FA0.C2 Carry1 FA1.C2 Carry2 FA2.C2 Carry3 FA3.C2 Cout";
    // The same through the XOR gates, in a subtraction; or M flips and the
    // change starts at the XOR of bit 0.
    QTest::newRow("adder-subtractor")
        << Circuit::AddSub4 << 10 << 48 << "B0 M"
        << "M X0 FA0.S1 FA0.C2 Carry1 FA1.C2 Carry2 FA2.C2 Carry3 FA3.C2 Cout";
}

void TestLogic::slowestChange()
{
    QFETCH(Circuit, circuit);
    QFETCH(int, delays);
    QFETCH(int, flips);
    QFETCH(QString, causes);
    QFETCH(QString, path);
    const Netlist* netlist = &oracle::Netlist(circuit);
    const int switches = oracle::SwitchCount(circuit);

    int slowest = 0;
    int count = 0;
    std::set<std::string_view> flipped;
    QStringList firstPath;
    for (Inputs before = 0; before < Inputs(1) << switches; ++before) {
        const Levels settled = Settle(*netlist, before);
        for (int k = 0; k < switches; ++k) {
            const std::vector<Levels> moments = Propagate(*netlist, settled, before ^ 1U << k);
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
            flipped.insert(netlist->Nets[std::size_t(netlist->Inputs[std::size_t(k)])].Id);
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
            firstPath.prepend(QString::fromLatin1(netlist->Nets[std::size_t(net)].Id));
            for (int t = taken; t > 0; --t) {
                const auto gate = std::find_if(netlist->Gates.begin(), netlist->Gates.end(),
                                               [net](const Gate& g) { return g.Out == net; });
                QVERIFY2(gate != netlist->Gates.end(),
                         qPrintable(oracle::CaseName(circuit, before) + ": a net no gate drives"));
                const auto in =
                    std::find_if(gate->In.begin(), gate->In.begin() + gate->inputCount(),
                                 [&](int i) { return at(t - 1, i) != at(t - 2, i); });
                QVERIFY2(in != gate->In.begin() + gate->inputCount(),
                         qPrintable(oracle::CaseName(circuit, before) +
                                    ": a gate's output changed, none of its inputs"));
                net = *in;
                firstPath.prepend(QString::fromLatin1(netlist->Nets[std::size_t(net)].Id));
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
