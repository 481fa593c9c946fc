// SPDX-License-Identifier: MIT
// What checking an exercise adds to a click on the adder-subtractor: the
// check alone (the circuit settled from the switches and the goal evaluated,
// for a "find them all" that keeps every setting found), and a whole click
// with the exercises window beside the circuit answering it.
#include "circuits/addsub4f.h"
#include "exercises/exercisewindow.h"
#include "logic/circuits.h"

#include <QApplication>
#include <QTest>

class Bench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void check();
    void clickWithExercises();

private:
    std::unique_ptr<TfAddSub4f> m_window;
    int m_next = 0;
};

void Bench::init()
{
    m_window = std::make_unique<TfAddSub4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_next = 0;
}

void Bench::cleanup()
{
    m_window.reset();
}

void Bench::check()
{
    // "Make S = 0000 with Cout = 1 in two ways" asks for every setting ever
    // found to be remembered; asking for all 31 keeps the list long.
    auto read = logic::ReadExerciseSet("circuit: addsub4\ntitle: T\nexercise: find\ntask: t\n"
                                       "goal: S = 0000 and Cout = 1\n");
    logic::ExerciseRun run(std::get<logic::ExerciseSet>(std::move(read)));
    // One iteration clicks through all 512 settings, in an order that
    // changes one or more switches at a time, so that found, found again and
    // missed all take their turn; divide by 512 for one click.
    QBENCHMARK
    {
        for (logic::Inputs i = 0; i < 512; ++i) {
            const logic::Inputs inputs = (i * 37) & 0x1FF;
            run.click(inputs, logic::Settle(logic::AddSub4Circuit, inputs));
        }
    }
}

void Bench::clickWithExercises()
{
    m_window->showExercises();
    TExercisesWindow* exercises = m_window->exercises();
    QVERIFY(QTest::qWaitForWindowExposed(exercises));
    // The first exercise, 7 + 9, a "make it happen" that this walk through
    // the switches never solves: every click is checked and answered.
    QBENCHMARK
    {
        OperateSwitch(*m_window->circuit(), m_next);
        m_next = (m_next + 1) % 9;
    }
}

QTEST_MAIN(Bench)
#include "bench_exercise_check.moc"
