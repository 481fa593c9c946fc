// SPDX-License-Identifier: MIT
// The circuit model in step mode: what a change keeps, which moment the views
// see, and that every announcement is one change. The levels themselves come
// from the netlists, which tst_logic checks against arithmetic.
#include "logic/circuits.h"
#include "logic/exerciserun.h"
#include "model/circuitmodel.h"
#include "tests/oracle.h"

#include <QSignalSpy>
#include <QTest>

#include <variant>

using namespace logic;

namespace {

using oracle::FourBitSetting;

constexpr int kA0 = 0, kA1 = 1, kB0 = 4, kB1 = 5;

} // namespace

class TestCircuitModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offShowsSettledLevels();
    void switchChangesOnlyItsNetAtMomentZero();
    void momentsAreClampedAndAnnouncedOnce();
    void switchesBeforeSteppingOnMakeOneChange();
    void changeMidwayKeepsWhatHappened();
    void keepsTheLastFewChanges();
    void leavingShowsSettledAgain();
    void eachChangeComputesOnce_data();
    void eachChangeComputesOnce();
    void heldSwitchesRefuseClicks();
    void exercisesAboutTimeSeeStepMode_data();
    void exercisesAboutTimeSeeStepMode();
};

void TestCircuitModel::offShowsSettledLevels()
{
    TCircuitModel model(Subtractor4Circuit);
    QSignalSpy changes(&model, &TCircuitModel::changed);
    model.toggle(kB0);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(model.levels(), Settle(Subtractor4Circuit, FourBitSetting(0, 1)));
    QCOMPARE(model.settledLevels(), model.levels());
    QVERIFY(model.change().moments.empty());
    model.setMoment(3); // no step mode: nothing to show
    QCOMPARE(changes.count(), 1);
}

void TestCircuitModel::switchChangesOnlyItsNetAtMomentZero()
{
    TCircuitModel model(Subtractor4Circuit);
    QSignalSpy stepping(&model, &TCircuitModel::steppingChanged);
    model.setStepping(true);
    QCOMPARE(stepping.count(), 1);
    // Step mode starts settled, with nothing to step through.
    QCOMPARE(model.change().delays(), 0);
    QCOMPARE(model.levels(), Settle(Subtractor4Circuit, 0));

    const Levels before = model.levels();
    model.toggle(kB0);
    QCOMPARE(model.moment(), 0);
    Levels expected = before;
    expected.set(four_bit::B0);
    QCOMPARE(model.levels(), expected);
    QCOMPARE(model.settledLevels(), Settle(Subtractor4Circuit, FourBitSetting(0, 1)));
    QCOMPARE(model.change().before, FourBitSetting(0, 0));
    QCOMPARE(model.change().after, FourBitSetting(0, 1));
    QCOMPARE(model.change().delays(), 10);
    QCOMPARE(model.change().moments.back(), model.settledLevels());
}

void TestCircuitModel::momentsAreClampedAndAnnouncedOnce()
{
    TCircuitModel model(Subtractor4Circuit);
    model.setStepping(true);
    model.toggle(kB0);
    const int counted = model.changeCount();
    QSignalSpy changes(&model, &TCircuitModel::changed);
    model.setMoment(4);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(model.levels(), model.change().moments[4]);
    QVERIFY(!model.level(four_bit::CarryInto(1))); // the carry into bit 1 has fallen
    QVERIFY(model.level(four_bit::Cout));          // Cout has not yet
    model.setMoment(4);
    QCOMPARE(changes.count(), 1);
    model.setMoment(99);
    QCOMPARE(model.moment(), 10);
    QCOMPARE(model.levels(), model.settledLevels());
    model.setMoment(-1);
    QCOMPARE(model.moment(), 0);
    QCOMPARE(changes.count(), 3);
    // Stepping is not a new change.
    QCOMPARE(model.changeCount(), counted);
}

void TestCircuitModel::switchesBeforeSteppingOnMakeOneChange()
{
    TCircuitModel model(Subtractor4Circuit);
    model.setStepping(true);
    model.toggle(kA0);
    const int counted = model.changeCount();
    model.toggle(kB1);
    QVERIFY(model.changeCount() > counted);
    QCOMPARE(model.change().before, FourBitSetting(0, 0));
    QCOMPARE(model.change().after, FourBitSetting(1, 2));
    QCOMPARE(model.change().moments,
             Propagate(Subtractor4Circuit, Settle(Subtractor4Circuit, 0), FourBitSetting(1, 2)));
    QVERIFY(model.earlierChanges().empty());

    // Stepped on and back to moment 0 is the same moment 0.
    model.setMoment(5);
    model.setMoment(0);
    model.toggle(kA1);
    QCOMPARE(model.change().before, FourBitSetting(0, 0));
    QCOMPARE(model.change().after, FourBitSetting(3, 2));

    // Every switch back where it was: no change at all.
    model.toggle(kA0);
    model.toggle(kA1);
    model.toggle(kB1);
    QCOMPARE(model.change().before, model.change().after);
    QCOMPARE(model.change().delays(), 0);
}

void TestCircuitModel::changeMidwayKeepsWhatHappened()
{
    TCircuitModel model(Subtractor4Circuit);
    model.setStepping(true);
    model.toggle(kB0);
    model.setMoment(3);
    const Levels midway = model.levels();
    model.toggle(kA0);
    // The first change ended at moment 3; the second goes on from there.
    QCOMPARE(model.earlierChanges().size(), std::size_t(1));
    QCOMPARE(model.earlierChanges().front().delays(), 3);
    QCOMPARE(model.earlierChanges().front().moments.back(), midway);
    QCOMPARE(model.change().before, FourBitSetting(0, 1));
    QCOMPARE(model.change().after, FourBitSetting(1, 1));
    QCOMPARE(model.change().moments, Propagate(Subtractor4Circuit, midway, FourBitSetting(1, 1)));
    QCOMPARE(model.change().moments.back(), Settle(Subtractor4Circuit, FourBitSetting(1, 1)));
}

void TestCircuitModel::keepsTheLastFewChanges()
{
    TCircuitModel model(AddSub4Circuit);
    model.setStepping(true);
    for (int k = 0; k < 6; ++k) {
        model.toggle(k);
        model.setMoment(model.change().delays());
    }
    model.toggle(8); // M
    QCOMPARE(model.earlierChanges().size(), std::size_t(TCircuitModel::kEarlierChanges));
    // Oldest first: the flips of switches 3, 4 and 5.
    for (int i = 0; i < TCircuitModel::kEarlierChanges; ++i) {
        const TCircuitChange& change = model.earlierChanges()[std::size_t(i)];
        QCOMPARE(change.before ^ change.after, Inputs(1) << (3 + i));
        QCOMPARE(change.moments.back(), Settle(AddSub4Circuit, change.after));
    }
}

void TestCircuitModel::leavingShowsSettledAgain()
{
    TCircuitModel model(AddSub4Circuit);
    model.setStepping(true);
    model.toggle(kB0);
    model.toggle(8);
    model.setMoment(2);
    QSignalSpy changes(&model, &TCircuitModel::changed);
    model.setStepping(false);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(model.levels(), Settle(AddSub4Circuit, FourBitSetting(0, 1, true)));
    QVERIFY(model.change().moments.empty());
    QVERIFY(model.earlierChanges().empty());
    model.setStepping(false);
    QCOMPARE(changes.count(), 1);
}

void TestCircuitModel::eachChangeComputesOnce_data()
{
    QTest::addColumn<bool>("stepping");
    QTest::addColumn<int>("momentFirst"); // of a change of B0 made before, in step mode
    QTest::addColumn<bool>("leaveFirst"); // step mode left again before the change
    QTest::addColumn<int>("flip");        // the switch flipped; -1: the same switches set again
    QTest::addColumn<int>("settles");
    QTest::addColumn<int>("propagations");
    QTest::newRow("a click") << false << 0 << false << kA0 << 1 << 0;
    QTest::newRow("the same switches again") << false << 0 << false << -1 << 0 << 0;
    // Where a change ends is its last moment: the propagation works it out.
    QTest::newRow("step mode, a click") << true << 0 << false << kA0 << 0 << 1;
    QTest::newRow("step mode, a click amid a change") << true << 3 << false << kA0 << 0 << 1;
    QTest::newRow("step mode, the same switches again") << true << 3 << false << -1 << 0 << 1;
    // Left amid a change, the circuit shows where that change settles.
    QTest::newRow("after step mode, the same switches again") << true << 3 << true << -1 << 0 << 0;
    QTest::newRow("after step mode, a click") << true << 3 << true << kA0 << 1 << 0;
}

void TestCircuitModel::eachChangeComputesOnce()
{
    QFETCH(bool, stepping);
    QFETCH(int, momentFirst);
    QFETCH(bool, leaveFirst);
    QFETCH(int, flip);
    TCircuitModel model(Subtractor4Circuit);
    model.setStepping(stepping);
    model.toggle(kB0);
    model.setMoment(momentFirst);
    model.setStepping(stepping && !leaveFirst);
    const Inputs inputs = flip < 0 ? model.inputs() : model.inputs() ^ (Inputs(1) << flip);

    const SettleCounts before = CountedSettles();
    model.setInputs(inputs);
    const SettleCounts after = CountedSettles();
    QTEST(int(after.Settles - before.Settles), "settles");
    QTEST(int(after.Propagations - before.Propagations), "propagations");
    // Computed once, and right.
    QCOMPARE(model.settledLevels(), Settle(Subtractor4Circuit, inputs));
    if (!model.isStepping())
        QCOMPARE(model.levels(), model.settledLevels());
}

void TestCircuitModel::heldSwitchesRefuseClicks()
{
    // In step mode too: a click must not start a change while held.
    TCircuitModel model(Subtractor4Circuit);
    model.setStepping(true);
    QSignalSpy changes(&model, &TCircuitModel::changed);
    QSignalSpy refused(&model, &TCircuitModel::refused);
    QSignalSpy held(&model, &TCircuitModel::heldChanged);
    model.holdSwitches(QStringLiteral("answer first"));
    model.holdSwitches(QStringLiteral("answer first"));
    QCOMPARE(held.count(), 1);
    model.toggle(kB1);
    QCOMPARE(model.inputs(), Inputs(0));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(model.change().delays(), 0);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).toInt(), kB1);
    // The program still sets them: that is how an answer is revealed.
    model.setInputs(FourBitSetting(2, 9));
    QCOMPARE(model.inputs(), FourBitSetting(2, 9));
    model.holdSwitches(QString());
    QCOMPARE(held.count(), 2);
    QVERIFY(!held.at(1).at(0).toBool());
    model.toggle(kA0);
    QCOMPARE(model.inputs(), FourBitSetting(3, 9));
    QCOMPARE(refused.count(), 1);
}

void TestCircuitModel::exercisesAboutTimeSeeStepMode_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("subtractor, B0 from 0 - 0")
        << QByteArray("circuit: subtractor4\ninputs: A = 0, B = 0\nchange: B0\n");
    QTest::newRow("subtractor, A3 from 9 - 1")
        << QByteArray("circuit: subtractor4\ninputs: A = 9, B = 1\nchange: A3\n");
    QTest::newRow("adder-subtractor, M from 0 + 0")
        << QByteArray("circuit: addsub4\ninputs: A = 0, B = 0, M = 0\nchange: M\n");
    QTest::newRow("half-subtractor, A from 0 - 1")
        << QByteArray("circuit: half-subtractor\ninputs: A = 0, B = 1\nchange: A\n");
}

void TestCircuitModel::exercisesAboutTimeSeeStepMode()
{
    // An exercise about time is judged on the very moments that step mode
    // then shows the student, gate delay by gate delay.
    QFETCH(QByteArray, file);
    const QByteArray text = file.replace("\ninputs", "\ntitle: T\nexercise: predict\ntask: t\n"
                                                     "answer: delays\ninputs");
    auto read = ReadExerciseSet(std::string_view(text.constData(), std::size_t(text.size())));
    QVERIFY(std::holds_alternative<ExerciseSet>(read));
    const ExerciseSet& set = std::get<ExerciseSet>(read);
    const Exercise& e = set.Exercises[0];
    TCircuitModel model(*set.Circuit);
    model.setInputs(e.Setting);
    model.setStepping(true);
    model.toggle(e.Change);
    QCOMPARE(model.change().moments, Timeline(*set.Circuit, e));
    QVERIFY(model.change().delays() > 0);
}

QTEST_GUILESS_MAIN(TestCircuitModel)
#include "tst_circuitmodel.moc"
