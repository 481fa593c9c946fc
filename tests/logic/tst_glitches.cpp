// SPDX-License-Identifier: MIT
// Glitches found by the rule step mode hatches them by: a level that a change
// sets on a net and undoes before the circuit settles, worked out by hand on
// the half-subtractor, where the borrow's two paths differ by one gate.
#include "logic/circuits.h"
#include "logic/glitches.h"

#include <QTest>

#include <vector>

using namespace logic;

namespace {

// The moments of a change from `before` to `after`, from the settled state.
std::vector<Levels> moments(const Netlist& circuit, Inputs before, Inputs after)
{
    return Propagate(circuit, Settle(circuit, before), after);
}

} // namespace

class TestGlitches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void halfSubtractor_data();
    void halfSubtractor();
    void levelBeforeReadsTheSwitches();
};

void TestGlitches::halfSubtractor_data()
{
    QTest::addColumn<int>("before"); // bit 0: A, bit 1: B
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("net");
    QTest::addColumn<quint64>("glitches"); // bit t: moment t
    using namespace half_subtractor;
    // A and B close together: the borrow C = (not A) and B sees B at once
    // and not A a gate delay later, so it rises at moment 1 and falls again.
    QTest::newRow("A, B 0→1: C glitches at moment 1") << 0 << 3 << int(C) << quint64(0b10);
    QTest::newRow("A, B 0→1: D stays") << 0 << 3 << int(D) << quint64(0);
    QTest::newRow("A, B 0→1: not A changes once") << 0 << 3 << int(NotA) << quint64(0);
    // One path changes: every level the change sets, it keeps.
    QTest::newRow("A 0→1 with B = 1: C falls once") << 2 << 3 << int(C) << quint64(0);
    QTest::newRow("B 0→1: C rises once") << 0 << 2 << int(C) << quint64(0);
    QTest::newRow("nothing changes") << 1 << 1 << int(C) << quint64(0);
}

void TestGlitches::halfSubtractor()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, net);
    const Netlist& circuit = HalfSubtractorCircuit;
    const std::vector<Levels> change = moments(circuit, Inputs(before), Inputs(after));
    const std::vector<std::uint64_t> glitches = Glitches(circuit, Inputs(before), change);
    QCOMPARE(glitches.size(), circuit.Nets.size());
    QTEST(quint64(glitches[std::size_t(net)]), "glitches");
}

void TestGlitches::levelBeforeReadsTheSwitches()
{
    using namespace half_subtractor;
    const Netlist& circuit = HalfSubtractorCircuit;
    const std::vector<Levels> change = moments(circuit, 0, 3);
    // Moment 0 already has the switches' new levels; before it they were open.
    QVERIFY(change.front()[A]);
    QVERIFY(!LevelBefore(circuit, 0, change.front(), A));
    QVERIFY(!LevelBefore(circuit, 0, change.front(), B));
    // Every other net is as at moment 0, which the switches have not reached.
    QVERIFY(LevelBefore(circuit, 0, change.front(), NotA));
    QVERIFY(!LevelBefore(circuit, 0, change.front(), C));
}

QTEST_GUILESS_MAIN(TestGlitches)
#include "tst_glitches.moc"
