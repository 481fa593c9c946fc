// SPDX-License-Identifier: MIT
// How often each of a student's and a teacher's paths works a circuit out:
// a teacher's file opened at start is read (and every switch setting of its
// circuit settled) once, its window built with it; a predict answer settles
// its setting once; a click settles once, in step mode by the propagation
// alone. A change that walks one of these paths twice fails here.
#include "tests/fixtures.h"

#include "board/clickarea.h"
#include "exercises/exercisewindow.h"
#include "layout/fonts.h"
#include "logic/netlist.h"
#include "model/circuitmodel.h"
#include "stepping/stepmode.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The settles and propagations since the last call.
class SettleMeter
{
public:
    SettleMeter() : m_start(logic::CountedSettles()) {}
    QString counted() const
    {
        const logic::SettleCounts now = logic::CountedSettles();
        return QStringLiteral("%1 settles, %2 propagations")
            .arg(now.Settles - m_start.Settles)
            .arg(now.Propagations - m_start.Propagations);
    }

private:
    logic::SettleCounts m_start;
};

QString settles(int settles, int propagations)
{
    return QStringLiteral("%1 settles, %2 propagations").arg(settles).arg(propagations);
}

// Runs `act` on the first modal window that shows, which it is to close.
void whenModal(std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

TCircuitWindow* circuitWindow(const QString& name)
{
    return static_cast<TCircuitWindow*>(WindowNamed(name));
}

} // namespace

class TestSettleCounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void teachersFileReadOnce_data();
    void teachersFileReadOnce();
    void predictCheckSettlesOnce_data();
    void predictCheckSettlesOnce();
    void clickSettlesOnce_data();
    void clickSettlesOnce();

private:
    std::unique_ptr<WindowSet> m_windows;
    QTemporaryDir m_dir;
};

void TestSettleCounts::initTestCase()
{
    SetProgramFont();
    QVERIFY(m_dir.isValid());
}

void TestSettleCounts::init()
{
    m_windows = std::make_unique<WindowSet>();
}

void TestSettleCounts::cleanup()
{
    m_windows.reset();
}

void TestSettleCounts::teachersFileReadOnce_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("expected");
    // Reading checks the goal on every switch setting of the circuit; the
    // window that opens settles its open switches once, when it is built;
    // the built-in set is never read.
    QTest::newRow("half-subtractor, 2 switches")
        << QByteArray("circuit: half-subtractor\ntitle: T\nexercise: make\ntask: t\ngoal: D = 1\n")
        << "TfSubtractor1h" << settles(4 + 1, 0);
    QTest::newRow("full-subtractor, 3 switches")
        << QByteArray("circuit: full-subtractor\ntitle: T\nexercise: make\ntask: t\n"
                      "goal: Cout = 1\n")
        << "TfSubtractor1f" << settles(8 + 1, 0);
    QTest::newRow("4-bit subtractor, 8 switches")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: make\ntask: t\ngoal: S = 0001\n")
        << "TfSubtractor4f" << settles(256 + 1, 0);
    QTest::newRow("adder-subtractor, 9 switches, a predict first")
        << QByteArray("circuit: addsub4\ntitle: T\nexercise: predict\ntask: t\n"
                      "inputs: A = 6, B = 3, M = 0\nanswer: bits S\n")
        << "TfAddSub4f" << settles(512 + 1, 0);
}

void TestSettleCounts::teachersFileReadOnce()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, window);
    const QString path = m_dir.filePath(QStringLiteral("set.txt"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
    out.close();
    auto* main = ProgramWindow<TfSubtractors>();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));

    QString opened;
    bool shown = false;
    whenModal([&](QWidget* modal) {
        opened = modal->objectName();
        auto* circuit = qobject_cast<TCircuitWindow*>(modal);
        shown = circuit && QTest::qWaitFor([circuit] { return circuit->exercises()->isVisible(); });
        modal->close();
    });
    // What --exercises FILE does once the main window is up.
    const SettleMeter meter;
    main->openExercisesFile(path);
    QCOMPARE(opened, window);
    QVERIFY(shown);
    QTEST(meter.counted(), "expected");
}

void TestSettleCounts::predictCheckSettlesOnce_data()
{
    QTest::addColumn<int>("exercise"); // of the adder-subtractor's built-in set
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("stepping");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bits, right") << 2 << "1001" << false << settles(1, 0);
    QTest::newRow("bits, wrong") << 2 << "0110" << false << settles(1, 0);
    QTest::newRow("lights") << 3 << "" << false << settles(1, 0);
    QTest::newRow("number") << 4 << "-7" << false << settles(1, 0);
    // Nothing to check, nothing shown.
    QTest::newRow("not a bit pattern") << 2 << "9" << false << settles(0, 0);
    // The circuit goes to the setting one gate delay at a time; the answer
    // is checked where that ends.
    QTest::newRow("bits, in step mode") << 2 << "1001" << true << settles(0, 1);
}

void TestSettleCounts::predictCheckSettlesOnce()
{
    QFETCH(int, exercise);
    QFETCH(QString, answer);
    QFETCH(bool, stepping);
    TCircuitWindow* window = circuitWindow(QStringLiteral("adder-subtractor"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showExercises();
    TExercisesWindow* exercises = window->exercises();
    QVERIFY(QTest::qWaitForWindowExposed(exercises));
    if (stepping)
        window->stepMode()->setOn(true);
    auto* next = exercises->findChild<QPushButton*>(QStringLiteral("btNext"));
    for (int i = 0; i < exercise; ++i)
        QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(exercises->run().current(), exercise);
    QVERIFY(exercises->run().exercise().Kind == logic::ExerciseKind::Predict);
    if (auto* edit = exercises->findChild<QLineEdit*>(QStringLiteral("edAnswer"));
        edit->isVisible())
        QTest::keyClicks(edit, answer);
    else
        QTest::mouseClick(exercises->findChild<QCheckBox*>(QStringLiteral("cbLight0")),
                          Qt::LeftButton);

    const SettleMeter meter;
    QTest::mouseClick(exercises->findChild<QPushButton*>(QStringLiteral("btCheck")),
                      Qt::LeftButton);
    QTEST(meter.counted(), "expected");
    // The answer was judged, and the feedback shows what the circuit gives.
    QVERIFY(!exercises->feedbackText().isEmpty());
}

void TestSettleCounts::clickSettlesOnce_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("stepping");
    QTest::addColumn<int>("stepsFirst"); // gate delays stepped before the click
    QTest::addColumn<QString>("expected");
    for (const char* name : {"half-subtractor", "adder-subtractor"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << false << 0 << settles(1, 0);
        // The change's last moment is where the circuit settles.
        QTest::addRow("%s, step mode", name)
            << QString::fromLatin1(name) << true << 0 << settles(0, 1);
        QTest::addRow("%s, step mode, amid a change", name)
            << QString::fromLatin1(name) << true << 1 << settles(0, 1);
    }
}

void TestSettleCounts::clickSettlesOnce()
{
    QFETCH(QString, window);
    QFETCH(bool, stepping);
    QFETCH(int, stepsFirst);
    TCircuitWindow* circuit = circuitWindow(window);
    circuit->show();
    QVERIFY(QTest::qWaitForWindowExposed(circuit));
    // The probes, the exercises and in step mode the timing diagram all
    // listen to the click; none of them works the circuit out again.
    circuit->showExercises();
    QVERIFY(QTest::qWaitForWindowExposed(circuit->exercises()));
    if (stepping)
        circuit->stepMode()->setOn(true);
    const QList<TClickArea*> switches = circuit->findChildren<TClickArea*>();
    QVERIFY(switches.size() >= 2);
    QTest::mouseClick(switches[0], Qt::LeftButton);
    for (int i = 0; i < stepsFirst; ++i)
        circuit->stepMode()->step();
    QCOMPARE(circuit->circuit()->moment(), stepsFirst);

    const logic::Inputs before = circuit->circuit()->inputs();
    const SettleMeter meter;
    QTest::mouseClick(switches[1], Qt::LeftButton);
    QTEST(meter.counted(), "expected");
    QVERIFY(circuit->circuit()->inputs() != before);
}

QTEST_MAIN(TestSettleCounts)
#include "tst_settlecounts.moc"
