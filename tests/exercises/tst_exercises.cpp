// SPDX-License-Identifier: MIT
// The Exercises window as a student and a teacher meet it: opened from the
// board menu, by Ctrl+E and from the main window's menu, usable beside the
// modal circuit window; each kind of exercise checked on the circuit as the
// student clicks or answers, with kind feedback, the hint after two tries and
// the explanation once done; moving through a set and starting it over; a
// teacher's file opened (or refused, with its line, leaving the set as it
// was); results written only when asked, as a spreadsheet reads them; every
// control reached by Tab and named; the feedback announced; and every
// built-in exercise whole in each language at several zooms.
#include "app/languages.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "board/clickarea.h"
#include "exercises/exerciseloading.h"
#include "exercises/exercisewindow.h"
#include "exercises/resultsfile.h"
#include "layout/fonts.h"
#include "layout/zoom.h"
#include "model/circuitmodel.h"
#include "tests/accessibility_on.h"
#include "tests/fixtures.h"
#include "tests/textfit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QtWidgets/private/qapplication_p.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace {

// What the system says of a file, or a folder, that is not there.
#ifdef Q_OS_WIN
const QString kNoSuchFile = QStringLiteral("File not found");
const QString kNoSuchFolder = QStringLiteral("Path not found");
#else
const QString kNoSuchFile = QStringLiteral("No such file or directory");
const QString kNoSuchFolder = kNoSuchFile;
#endif

using oracle::Circuit;

// The exercises window's controls that the tests reach by name: open()
// checks that they are there before a test uses one.
const char* const kControls[] = {"btBack",   "btNext",     "btHint",   "btCheck",  "btRestart",
                                 "btSave",   "btOpen",     "btClose",  "edTask",   "edAnswer",
                                 "edName",   "edFeedback", "laSet",    "laNumber", "laProgress",
                                 "laStatus", "laAnswer",   "cbLight0", "cbLight1", "cbLight2",
                                 "cbLight3", "cbLight4",   "cbLight5"};

// A control by name; when there is none the test fails (and the caller,
// given null, stops).
template <class T> T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no %1 named %2")
                                    .arg(QLatin1String(T::staticMetaObject.className()),
                                         QLatin1String(name))),
                     __FILE__, __LINE__);
    return found;
}

void press(QWidget* window, const char* button)
{
    if (QPushButton* found = child<QPushButton>(window, button))
        QTest::mouseClick(found, Qt::LeftButton);
}

// The feedback as a reader hears it: the window keeps "Cout = 0" on one
// line with no-break spaces.
QString said(const TExercisesWindow* exercises)
{
    return exercises->feedbackText().replace(QChar::Nbsp, QLatin1Char(' '));
}

// What the window said last, without the hint or the word on when it comes.
QString verdict(const TExercisesWindow* exercises)
{
    return said(exercises).section(QLatin1Char('\n'), 0, 0);
}

QString label(QWidget* window, const char* name)
{
    const QLabel* found = child<QLabel>(window, name);
    return found ? found->text() : QString();
}

// Runs `act` on the first modal window that shows (a message box, a file
// dialog, a circuit window), then lets it close.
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

// The feedback announced to a screen reader.
QList<QObject*> alerts;
void recordAlert(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Alert)
        alerts << event->object();
}

// Sets the switches of a circuit as clicks would, one switch at a time.
void clickTo(TCircuitWindow* window, logic::Inputs target)
{
    TCircuitModel* model = window->circuit();
    for (int k = 0; k < model->switchCount(); ++k)
        if (model->isClosed(k) != bool((target >> k) & 1U))
            OperateSwitch(*model, k);
}

} // namespace

class TestExercises : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void nothingBeforeFirstUse();
    void openFromTheBoard_data();
    void openFromTheBoard();
    void openFromTheMainMenu();
    void openAFileAtStart();
    void brokenBuiltInSet_data();
    void brokenBuiltInSet();
    void makeItHappen();
    void findThemAll();
    void predict();
    void answeredAndAskedInTheDesignedColours();
    void predictionHoldsTheSwitches();
    void predictAboutTime();
    void unreadableAnswerStays_data();
    void unreadableAnswerStays();
    void movingThroughASet();
    void startOverAsksOnceTried_data();
    void startOverAsksOnceTried();
    void stepsOfOneSettingAreNoClicks();
    void teachersFile();
    void longNamesStayReadable_data();
    void longNamesStayReadable();
    void faultyFileLeavesTheSet_data();
    void faultyFileLeavesTheSet();
    void notAPlainFile_data();
    void notAPlainFile();
    void slowFileLeavesTheWindowAnswering();
    void results();
    void cellsNeverRunAsFormulas_data();
    void cellsNeverRunAsFormulas();
    void resultsWholeOrNotAtAll_data();
    void resultsWholeOrNotAtAll();
    void resultsOnlyWithAName();
    void longNameSuggestsAFileName_data();
    void longNameSuggestsAFileName();
    void keyboardAndReader();
    void explanationsNameHelpSections_data();
    void explanationsNameHelpSections();
    void everyExerciseWholeInEveryLanguage_data();
    void everyExerciseWholeInEveryLanguage();
    void formulasInPrint_data();
    void formulasInPrint();

private:
    TExercisesWindow* open(Circuit circuit);

    std::unique_ptr<WindowSet> m_windows;
    QTemporaryDir m_dir;
};

void TestExercises::initTestCase()
{
    SetProgramFont();
    QVERIFY(m_dir.isValid());
}

void TestExercises::init()
{
    m_windows = std::make_unique<WindowSet>();
}

void TestExercises::cleanup()
{
    m_windows.reset();
    SetLanguage(QString());
    QLocale::setDefault(QLocale::c());
}

// The circuit's window and its exercises, shown; null, with the test failed,
// when a window does not show or a control the tests use is missing.
TExercisesWindow* TestExercises::open(Circuit circuit)
{
    TCircuitWindow* window = CircuitWindow(circuit);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    window->showExercises();
    TExercisesWindow* exercises = window->exercises();
    if (!QTest::qWaitForWindowExposed(exercises))
        return nullptr;
    bool whole = true;
    for (const char* name : kControls)
        whole = child<QWidget>(exercises, name) && whole;
    for (const QString& name : SwitchAreaNames(circuit))
        whole = child<QWidget>(window, qPrintable(name)) && whole;
    return whole ? exercises : nullptr;
}

void TestExercises::nothingBeforeFirstUse()
{
    // Start-up makes no exercises window and reads no set.
    for (Circuit circuit : oracle::kCircuits)
        QVERIFY(CircuitWindow(circuit)->findChildren<TExercisesWindow*>().isEmpty());
}

void TestExercises::openFromTheBoard_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<bool>("byKey");
    for (Circuit circuit : oracle::kCircuits) {
        QTest::addRow("%s, menu", oracle::CircuitName(circuit)) << circuit << false;
        QTest::addRow("%s, Ctrl+E", oracle::CircuitName(circuit)) << circuit << true;
    }
}

void TestExercises::openFromTheBoard()
{
    QFETCH(Circuit, circuit);
    QFETCH(bool, byKey);
    TCircuitWindow* window = CircuitWindow(circuit);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &event);
    QMenu* menu = window->boardMenu();
    QTRY_VERIFY(menu->isVisible());
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->text() == QStringLiteral("Exercises…");
    });
    QVERIFY(found != actions.end());
    QAction* entry = *found;
    QCOMPARE(entry->text() + QLatin1Char('\t') +
                 entry->shortcut().toString(QKeySequence::PortableText),
             QStringLiteral("Exercises…\tCtrl+E"));
    if (byKey) {
        menu->hide();
        QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier);
    } else {
        entry->trigger();
        menu->hide();
    }
    TExercisesWindow* exercises = window->exercises();
    QTRY_VERIFY(exercises->isVisible());
    QVERIFY(exercises->isWindow());
    QCOMPARE(exercises->parentWidget(), window);
    QCOMPARE(exercises->windowTitle(), QStringLiteral("Exercises: ") + window->windowTitle());
    QCOMPARE(label(exercises, "laProgress"),
             QStringLiteral("0 of %1 solved").arg(exercises->run().count()));
    QVERIFY(label(exercises, "laNumber").startsWith(QLatin1String("Exercise 1 of ")));
    // Beside the circuit where the screen has room, and on the screen always.
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY(screen.contains(exercises->frameGeometry()));
    if (window->frameGeometry().right() + exercises->frameGeometry().width() < screen.right())
        QVERIFY(!exercises->frameGeometry().intersects(window->frameGeometry()));
    // The circuit window keeps its look: its size and its controls.
    QCOMPARE(window->size(), QSize(window->property("clientSize").isValid()
                                       ? window->property("clientSize").toSize()
                                       : window->size()));
    // Closing the circuit window takes its exercises along.
    window->hide();
    QVERIFY(!exercises->isVisible());
}

void TestExercises::openFromTheMainMenu()
{
    QWidget* main = WindowNamed(QStringLiteral("main"));
    main->show();
    QAction* entry = main->findChild<QAction*>(QStringLiteral("mExercisesSubtractor4f"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("4-bit full-subtractor"));
    bool usable = false;
    QString shown;
    whenModal([&](QWidget* modal) {
        auto* window = qobject_cast<TCircuitWindow*>(modal);
        QVERIFY(window);
        TExercisesWindow* exercises = window->exercises();
        QTRY_VERIFY(exercises->isVisible());
        // The circuit window's modal loop leaves its exercises usable.
        usable = !QApplicationPrivate::isBlockedByModal(exercises);
        press(exercises, "btNext");
        shown = label(exercises, "laNumber");
        window->close();
    });
    entry->trigger();
    QVERIFY(usable);
    QVERIFY(shown.startsWith(QLatin1String("Exercise 2 of ")));
    // Every circuit has its entry.
    for (const char* name :
         {"mExercisesSubtractor1h", "mExercisesSubtractor1f", "mExercisesAddSub4f"})
        QVERIFY(main->findChild<QAction*>(QLatin1String(name)));
}

void TestExercises::openAFileAtStart()
{
    // What --exercises FILE does once the main window is up.
    const QString path = m_dir.filePath(QStringLiteral("start.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("circuit: full-subtractor\ntitle: At the start\nexercise: make\ntask: t\n"
               "goal: Cout = 1\n");
    file.close();
    auto* main = static_cast<TfSubtractors*>(WindowNamed(QStringLiteral("main")));
    main->show();
    QString opened, set;
    whenModal([&](QWidget* modal) {
        opened = modal->objectName();
        auto* window = static_cast<TCircuitWindow*>(modal);
        QTRY_VERIFY(window->exercises()->isVisible());
        set = label(window->exercises(), "laSet");
        modal->close();
    });
    main->openExercisesFile(path);
    QCOMPARE(opened, QStringLiteral("TfSubtractor1f"));
    QCOMPARE(set, QStringLiteral("At the start"));

    // A faulty file opens nothing and says why; the built-in set stays.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("circuit: full-subtractor\ntitle: T\nexercise: make\ntask: t\ngoal: Cout = 3\n");
    file.close();
    m_windows = std::make_unique<WindowSet>();
    main = static_cast<TfSubtractors*>(WindowNamed(QStringLiteral("main")));
    main->show();
    QString message;
    whenModal([&](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal) ? static_cast<QMessageBox*>(modal)->text()
                                                    : modal->objectName();
        modal->close();
    });
    main->openExercisesFile(path);
    QCOMPARE(message, QStringLiteral("start.txt, line 5: Cout can never be 3."));
    QVERIFY(!CircuitWindow(Circuit::FullSubtractor)->isVisible());
}

void TestExercises::brokenBuiltInSet_data()
{
    // A built-in set read the way the program reads its own, each with a
    // fault that a slip in a set or in the circuit logic could make.
    QTest::addColumn<QByteArray>("set"); // empty: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("a goal the circuit cannot show")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: make\ntask: t\ngoal: Cout = 2\n")
        << "The exercises of this circuit could not be loaded: subtractor4.txt, line 5: Cout can "
           "never be 2.";
    QTest::newRow("a set of another circuit")
        << QByteArray("circuit: addsub4\ntitle: T\nexercise: make\ntask: t\ngoal: M = 1\n")
        << "The exercises of this circuit could not be loaded: subtractor4.txt: this set is for "
           "the circuit “addsub4”, not for this one.";
    // The system's words, without the full stop Windows ends them with.
    QTest::newRow("missing") << QByteArray()
                             << QStringLiteral("The exercises of this circuit could not be loaded: "
                                               "subtractor4.txt: the file cannot be read (%1).")
                                    .arg(kNoSuchFile);
}

void TestExercises::brokenBuiltInSet()
{
    QFETCH(QByteArray, set);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (!set.isEmpty()) {
        QFile file(folder.filePath(QStringLiteral("subtractor4.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(set);
    }
    SetBuiltInExercisesFolder(folder.path());
    const auto restore =
        qScopeGuard([] { SetBuiltInExercisesFolder(QStringLiteral(":/exercises")); });

    TCircuitWindow* window = CircuitWindow(Circuit::Subtractor4);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Asked for twice: each time one message, and no window of exercises.
    for (int ask = 0; ask < 2; ++ask) {
        QString shown;
        whenModal([&shown](QWidget* box) {
            auto* warning = qobject_cast<QMessageBox*>(box);
            shown = warning ? warning->text() : box->objectName();
            box->close();
        });
        window->showExercises(); // as the board menu and Ctrl+E do
        QCOMPARE(shown, message);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window->findChildren<TExercisesWindow*>().isEmpty());
    }
    // The circuit itself works on.
    QVERIFY(window->isVisible());
    QTest::mouseClick(child<TClickArea>(window, "imSwitchA1"), Qt::LeftButton);
    QCOMPARE(window->circuit()->inputs(), oracle::FourBitSetting(1, 0));
}

void TestExercises::makeItHappen()
{
    // 4 − 14 on the 4-bit subtractor: A = 0100, B = 1110.
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::Subtractor4);
    for (int i = 1; i < 9; ++i)
        press(exercises, "btNext");
    QCOMPARE(child<QPlainTextEdit>(exercises, "edTask")->toPlainText(),
             QStringLiteral("Compute 4 − 14 and read the result."));
    QVERIFY(!child<QLineEdit>(exercises, "edAnswer")->isVisible());
    QVERIFY(child<QPushButton>(exercises, "btHint")->isEnabled());

    QVERIFY(SwitchAccessibilityOn());
    alerts.clear();
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordAlert);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });

    const auto click = [&](const char* area) {
        QTest::mouseClick(child<TClickArea>(window, area), Qt::LeftButton);
        return said(exercises);
    };
    // 0100 − 1110 takes four clicks; the hint waits for two more.
    const QString rule = QStringLiteral(
        "The hint shows here after 6 clicks that do not solve the exercise, or now with Hint.");
    QCOMPARE(said(exercises), rule);
    QCOMPARE(click("imSwitchA4"), QStringLiteral("Not yet: B is 0.\n") + rule);
    QCOMPARE(alerts.size(), 1); // each answer is read out
    QCOMPARE(click("imSwitchB8"), QStringLiteral("Not yet: B is 8.\n") + rule);
    click("imSwitchB1");
    click("imSwitchB4");
    click("imSwitchB1");
    QString heard = click("imSwitchA1");
    QVERIFY2(heard.startsWith(QLatin1String("Not yet: A is 5; B is 12.\nHint: 4 is 0100")),
             qPrintable(heard));
    QVERIFY(!child<QPushButton>(exercises, "btHint")->isEnabled());
    click("imSwitchA1");
    heard = click("imSwitchB2");
    QVERIFY2(heard.startsWith(QLatin1String("Right! The circuit shows it.\nWhy: S shows 0110")),
             qPrintable(heard));
    QVERIFY(!heard.contains(QLatin1String("Hint")));
    QCOMPARE(alerts.size(), 8);
    QCOMPARE(label(exercises, "laProgress"), QStringLiteral("1 of 13 solved"));
    QCOMPARE(child<QPushButton>(exercises, "btNext")->text(), QStringLiteral("Next"));
    QCOMPARE(exercises->run().progress().Tries, 8);
    // More clicks change nothing once it is solved.
    click("imSwitchA1");
    QCOMPARE(exercises->run().progress().Tries, 8);
    QVERIFY(said(exercises).startsWith(QLatin1String("Right!")));
}

void TestExercises::findThemAll()
{
    // Every setting of the full-subtractor that borrows: 4 of them.
    TExercisesWindow* exercises = open(Circuit::FullSubtractor);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::FullSubtractor);
    for (int i = 0; i < 5; ++i)
        press(exercises, "btNext");
    QVERIFY(label(exercises, "laNumber").endsWith(QLatin1String("find them all")));
    QVERIFY(label(exercises, "laStatus").endsWith(QLatin1String("Found: 0 of 4.")));
    const auto click = [&](const char* area) {
        QTest::mouseClick(child<TClickArea>(window, area), Qt::LeftButton);
        return said(exercises).section(QLatin1Char('\n'), 0, 0);
    };
    QCOMPARE(click("imSwitchB"), QStringLiteral("Found one: 1 of 4.")); // 0 − 1 − 0
    QCOMPARE(click("imSwitchA"), QStringLiteral("Not this one: Cout is 0. Found so far: 1 of 4."));
    QCOMPARE(click("imSwitchA"), QStringLiteral("You have found this one already: 1 of 4."));
    QCOMPARE(click("imSwitchC"), QStringLiteral("Found one: 2 of 4.")); // 0 − 1 − 1
    QCOMPARE(click("imSwitchB"), QStringLiteral("Found one: 3 of 4.")); // 0 − 0 − 1
    QVERIFY(label(exercises, "laStatus").endsWith(QLatin1String("Found: 3 of 4.")));
    QCOMPARE(click("imSwitchB"), QStringLiteral("You have found this one already: 3 of 4."));
    QCOMPARE(click("imSwitchA"), QStringLiteral("Right! That makes 4 of 4.")); // 1 − 1 − 1
    QCOMPARE(exercises->run().progress().Found.size(), std::size_t(4));
    QVERIFY(exercises->run().progress().Solved);
    QCOMPARE(exercises->run().progress().Tries, 7);
    QVERIFY(said(exercises).contains(QStringLiteral("Why: There are four: 0 − 1 − 0")));
}

void TestExercises::answeredAndAskedInTheDesignedColours()
{
    TExercisesWindow* exercises = open(Circuit::AddSub4);
    QVERIFY(exercises);
    // The prediction of lights: S₁ ticked, then checked.
    for (int k = 0; k < 3; ++k)
        press(exercises, "btNext");
    auto* box = child<QCheckBox>(exercises, "cbLight2");
    QVERIFY(box && box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    press(exercises, "btCheck");
    QVERIFY(!box->isEnabled());
    // The tick and the name stay as dark as the text around them.
    const QImage shown = box->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));

    // On a dark desktop, the question before starting over is as light as
    // the window that asks it.
    const QPalette light = QApplication::palette();
    QApplication::setPalette(QPalette(Qt::white, QColor(0x32, 0x32, 0x32)));
    auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    QColor ground;
    whenModal([&ground](QWidget* asking) {
        ground = asking->palette().color(QPalette::Window);
        if (auto* dialog = qobject_cast<QDialog*>(asking))
            dialog->reject();
    });
    press(exercises, "btRestart");
    QCOMPARE(ground, exercises->palette().color(QPalette::Window));
    QVERIFY(qGray(ground.rgb()) > 200);
}

void TestExercises::predict()
{
    TExercisesWindow* exercises = open(Circuit::AddSub4);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::AddSub4);
    clickTo(window, oracle::FourBitSetting(1, 2));
    press(exercises, "btNext");
    press(exercises, "btNext");
    // Each exercise starts with every switch open; the exercise's setting is
    // shown in words, not yet on the circuit.
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0));
    QCOMPARE(label(exercises, "laStatus"),
             QStringLiteral("Switches: A = 0110 (6), B = 0011 (3), M = 0. The circuit shows "
                            "them once you have answered."));
    QCOMPARE(label(exercises, "laAnswer"),
             QStringLiteral("Your answer, S₃ S₂ S₁ S₀ as a bit pattern:"));
    auto* answer = child<QLineEdit>(exercises, "edAnswer");
    QVERIFY(answer->isVisible());

    // An answer that is no bit pattern is no try, and reveals nothing.
    QTest::keyClicks(answer, QStringLiteral("9"));
    press(exercises, "btCheck");
    QCOMPARE(verdict(exercises),
             QStringLiteral("“9” holds more than 0s and 1s; write 4 bits, each 0 or 1, such as "
                            "0110."));
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0));
    QCOMPARE(exercises->run().progress().Tries, 0);

    answer->clear();
    QTest::keyClicks(answer, QStringLiteral("1001"));
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(window->circuit()->inputs(), oracle::FourBitSetting(6, 3, 0));
    QVERIFY(said(exercises).startsWith(QLatin1String("Right! S shows 1001.\nWhy: 1001")));
    QVERIFY(answer->isReadOnly());
    QVERIFY(!child<QPushButton>(exercises, "btCheck")->isEnabled());

    // Which LEDs light: 6 − 3 lights S₁, S₀ and Cout; ticking S₁ only is wrong.
    press(exercises, "btNext");
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0));
    QVERIFY(!answer->isVisible());
    QStringList boxes;
    for (int k = 0; k < 6; ++k) {
        auto* box = child<QCheckBox>(exercises, qPrintable(QStringLiteral("cbLight%1").arg(k)));
        if (box->isVisible())
            boxes << box->text();
    }
    QCOMPARE(boxes, (QStringList{"S₃", "S₂", "S₁", "S₀", "Cout"}));
    QTest::mouseClick(child<QCheckBox>(exercises, "cbLight2"), Qt::LeftButton);
    press(exercises, "btCheck");
    QVERIFY2(said(exercises).startsWith(
                 QStringLiteral("Not quite. Lit: S₁, S₀, Cout. You ticked: S₁.\nWhy:")),
             qPrintable(said(exercises)));
    QCOMPARE(label(exercises, "laProgress"), QStringLiteral("1 of 12 solved"));
    QCOMPARE(exercises->run().progress().Tries, 1);

    // A number, written with a hyphen or a minus sign.
    press(exercises, "btNext");
    QTest::keyClicks(answer, QStringLiteral("-7"));
    press(exercises, "btCheck");
    QVERIFY(said(exercises).startsWith(QStringLiteral("Right! The circuit gives −7.")));
    QCOMPARE(label(exercises, "laProgress"), QStringLiteral("2 of 12 solved"));

    // Back to an answered prediction: the circuit shows it again, the answer stays.
    press(exercises, "btBack");
    QCOMPARE(window->circuit()->inputs(), oracle::FourBitSetting(6, 3, 1));
    QVERIFY(child<QCheckBox>(exercises, "cbLight2")->isChecked());
    QVERIFY(!child<QCheckBox>(exercises, "cbLight2")->isEnabled());
    QVERIFY(said(exercises).startsWith(QLatin1String("Not quite.")));
}

void TestExercises::predictionHoldsTheSwitches()
{
    // Exercise 3 of the half-subtractor predicts 1 − 0; its truth table and
    // its switches would give the answer away before it is given.
    TExercisesWindow* exercises = open(Circuit::HalfSubtractor);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::HalfSubtractor);
    auto* table = child<QWidget>(window, "StringGrid1");
    QVERIFY(table);
    auto* cover = child<QWidget>(table, "coverWhileHeld");
    QVERIFY(cover);
    auto* switchA = child<TClickArea>(window, "imSwitchA");
    QVERIFY(!cover->isVisible()); // a make exercise: the table stays in view
    press(exercises, "btNext");
    QVERIFY(cover->isVisible());
    QCOMPARE(cover->geometry(), table->rect());

    QVERIFY(SwitchAccessibilityOn());
    alerts.clear();
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordAlert);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });
    QTest::mouseClick(switchA, Qt::LeftButton);
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0));
    QCOMPARE(verdict(exercises),
             QStringLiteral("Answer first: the switches move when you press Check."));
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(exercises->run().progress().Tries, 0);

    // Closed, the exercises hold nothing; open again, they hold again.
    exercises->close();
    QVERIFY(!cover->isVisible());
    QTest::mouseClick(switchA, Qt::LeftButton);
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(1));
    window->showExercises();
    QVERIFY(cover->isVisible());

    // Check sets the switches and uncovers the table; the circuit is free.
    QTest::mouseClick(child<QCheckBox>(exercises, "cbLight0"), Qt::LeftButton);
    press(exercises, "btCheck");
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0b01));
    QVERIFY(said(exercises).startsWith(QLatin1String("Right! Lit: D.")));
    QVERIFY(!cover->isVisible());
    QTest::mouseClick(switchA, Qt::LeftButton);
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0));
    // The next prediction holds them again, from every switch open.
    press(exercises, "btNext");
    QVERIFY(cover->isVisible());
    QTest::mouseClick(child<TClickArea>(window, "imSwitchB"), Qt::LeftButton);
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0));
}

void TestExercises::predictAboutTime()
{
    // The 4-bit subtractor's exercise 12: from 0 − 0, B₀ closes.
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::Subtractor4);
    for (int i = 1; i < 12; ++i)
        press(exercises, "btNext");
    QCOMPARE(label(exercises, "laStatus"),
             QStringLiteral("Switches: A = 0000 (0), B = 0000 (0), then B₀ flips. The circuit "
                            "shows the change once you have answered."));
    QCOMPARE(label(exercises, "laAnswer"), QStringLiteral("Your answer, a number of gate delays:"));
    QTest::mouseClick(child<TClickArea>(window, "imSwitchB1"), Qt::LeftButton);
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0)); // held, as for any prediction
    auto* answer = child<QLineEdit>(exercises, "edAnswer");
    QTest::keyClicks(answer, QStringLiteral("9"));
    press(exercises, "btCheck");
    QCOMPARE(verdict(exercises),
             QStringLiteral("Not quite. Gate delays until the circuit settles: 10; you said 9."));
    QCOMPARE(label(exercises, "laStatus"),
             QStringLiteral("Switches: A = 0000 (0), B = 0000 (0). To watch the change, turn on "
                            "step mode (Ctrl+T) and click B₀."));
    // Watched as the window says, the change takes what the answer said.
    QCOMPARE(window->circuit()->inputs(), logic::Inputs(0));
    window->circuit()->setStepping(true);
    QTest::mouseClick(child<TClickArea>(window, "imSwitchB1"), Qt::LeftButton);
    QCOMPARE(window->circuit()->change().delays(), 10);
    window->circuit()->setStepping(false);

    // Exercise 13: S₂ glitches on the way from 1 − 0 to 1 − 1.
    press(exercises, "btNext");
    QCOMPARE(label(exercises, "laAnswer"), QStringLiteral("Your answer, how often S₂ changes:"));
    QTest::keyClicks(answer, QStringLiteral("2"));
    press(exercises, "btCheck");
    QCOMPARE(verdict(exercises), QStringLiteral("Right! Changes of S₂ on the way: 2."));
    QCOMPARE(window->circuit()->inputs(), oracle::FourBitSetting(1, 0));
}

void TestExercises::unreadableAnswerStays_data()
{
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The adder-subtractor's exercise 3 asks for S as bits, 5 for a number.
    QTest::newRow("words") << 5 << "minus two"
                           << "“minus two” is not a whole number in digits; write one such as −7.";
    QTest::newRow("too long") << 5 << "1234567890"
                              << "“1234567890” has too many digits for this circuit; write a "
                                 "small whole number such as −7.";
    QTest::newRow("nothing") << 5 << ""
                             << "Write your answer first: a whole number, such as −7.";
    QTest::newRow("three bits") << 3 << "101"
                                << "“101” does not have 4 bits; write 4 bits, each 0 or 1, such "
                                   "as 0110.";
    QTest::newRow("a 2") << 3 << "1201"
                         << "“1201” holds more than 0s and 1s; write 4 bits, each 0 or 1, such "
                            "as 0110.";
}

void TestExercises::unreadableAnswerStays()
{
    QFETCH(int, exercise);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TExercisesWindow* exercises = open(Circuit::AddSub4);
    QVERIFY(exercises);
    for (int i = 1; i < exercise; ++i)
        press(exercises, "btNext");
    auto* answer = child<QLineEdit>(exercises, "edAnswer");
    QTest::keyClicks(answer, typed);
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(verdict(exercises), message);
    // Kept to mend, with the focus on it; no try, nothing revealed.
    QCOMPARE(answer->text(), typed);
    QCOMPARE(exercises->focusWidget(), answer);
    QCOMPARE(exercises->run().progress().Tries, 0);
    QCOMPARE(CircuitWindow(Circuit::AddSub4)->circuit()->inputs(), logic::Inputs(0));
    // Another exercise starts with an empty box.
    press(exercises, "btNext");
    QCOMPARE(answer->text(), QString());
}

void TestExercises::movingThroughASet()
{
    TExercisesWindow* exercises = open(Circuit::HalfSubtractor);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::HalfSubtractor);
    auto* back = child<QPushButton>(exercises, "btBack");
    auto* next = child<QPushButton>(exercises, "btNext");
    QVERIFY(!back->isEnabled());
    QCOMPARE(next->text(), QStringLiteral("Skip"));
    clickTo(window, 0b10); // 0 − 1 borrows: exercise 1 solved
    QCOMPARE(next->text(), QStringLiteral("Next"));
    for (int i = 1; i < 7; ++i) {
        press(exercises, "btNext");
        QCOMPARE(window->circuit()->inputs(), logic::Inputs(0));
    }
    QVERIFY(!next->isEnabled());
    QVERIFY(back->isEnabled());
    QVERIFY(label(exercises, "laNumber").startsWith(QLatin1String("Exercise 7 of 7")));
    // Back to the first: still solved, with its explanation.
    for (int i = 1; i < 7; ++i)
        press(exercises, "btBack");
    QVERIFY(said(exercises).startsWith(QStringLiteral("Solved.\nWhy: C = Ā AND B")));

    // Start over asks first, and a No keeps everything.
    whenModal(
        [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
    press(exercises, "btRestart");
    QCOMPARE(label(exercises, "laProgress"), QStringLiteral("1 of 7 solved"));
    whenModal(
        [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    press(exercises, "btRestart");
    QCOMPARE(label(exercises, "laProgress"), QStringLiteral("0 of 7 solved"));
    // Nothing said yet but when the hint comes.
    QCOMPARE(said(exercises), QStringLiteral("The hint shows here after 3 clicks that do not "
                                             "solve the exercise, or now with Hint."));
    QCOMPARE(exercises->run().current(), 0);
}

void TestExercises::startOverAsksOnceTried_data()
{
    // The half-subtractor's set: 1 make C = 1, 3 predict the lights of
    // 1 − 0, 6 find the two settings with D = 1.
    QTest::addColumn<int>("exercise");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("check"); // Check with nothing ticked: a wrong prediction
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing tried") << 3 << QStringList() << false << false;
    QTest::newRow("a miss") << 1 << QStringList{"imSwitchA"} << false << true;
    QTest::newRow("a wrong prediction") << 3 << QStringList() << true << true;
    QTest::newRow("one of two found") << 6 << QStringList{"imSwitchA"} << false << true;
    QTest::newRow("solved") << 1 << QStringList{"imSwitchB"} << false << true;
}

void TestExercises::startOverAsksOnceTried()
{
    QFETCH(int, exercise);
    QFETCH(QStringList, clicks);
    QFETCH(bool, check);
    QFETCH(bool, asks);
    TExercisesWindow* exercises = open(Circuit::HalfSubtractor);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::HalfSubtractor);
    for (int i = 1; i < exercise; ++i)
        press(exercises, "btNext");
    for (const QString& area : clicks)
        QTest::mouseClick(child<TClickArea>(window, qPrintable(area)), Qt::LeftButton);
    if (check)
        press(exercises, "btCheck");
    QVERIFY(!exercises->run().progress().Solved || asks);
    const int tries = exercises->run().progress().Tries;

    // Answered No where it asks: what was tried stays.
    bool asked = false;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(QMessageBox::No)->click();
        }
    });
    answer.start();
    press(exercises, "btRestart");
    answer.stop();
    QCOMPARE(asked, asks);
    if (asks) {
        QCOMPARE(exercises->run().current(), exercise - 1);
        QCOMPARE(exercises->run().progress().Tries, tries);
    } else {
        QCOMPARE(exercises->run().current(), 0);
    }
}

void TestExercises::stepsOfOneSettingAreNoClicks()
{
    // A view that shows moments of one setting announces changes without a
    // click; the window's own setting and a reopening are no clicks either.
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::Subtractor4);
    clickTo(window, oracle::FourBitSetting(1, 0));
    QCOMPARE(exercises->run().progress().Tries, 1);
    window->circuit()->setInputs(oracle::FourBitSetting(1, 0));
    window->circuit()->setInputs(oracle::FourBitSetting(1, 0));
    QCOMPARE(exercises->run().progress().Tries, 1);
    window->hide();
    window->show();
    QCOMPARE(exercises->run().progress().Tries, 1);
    // While the exercises are closed, clicks count for nothing.
    window->showExercises();
    exercises->close();
    clickTo(window, oracle::FourBitSetting(9, 3));
    QVERIFY(!exercises->run().progress().Solved);
    window->showExercises();
    QCOMPARE(exercises->run().progress().Tries, 1);
}

void TestExercises::teachersFile()
{
    const QString path = m_dir.filePath(QStringLiteral("monday.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("circuit: subtractor4\n"
               "title: Monday\n"
               "title.de: Montag\n"
               "exercise: make\n"
               "task: Make 7 - 7.\n"
               "task.de: Rechne 7 - 7.\n"
               "goal: A = 7 and B = 7\n");
    file.close();
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    QVERIFY(exercises->openFile(path));
    QCOMPARE(label(exercises, "laSet"), QStringLiteral("Monday"));
    QCOMPARE(label(exercises, "laProgress"), QStringLiteral("0 of 1 solved"));
    clickTo(CircuitWindow(Circuit::Subtractor4), oracle::FourBitSetting(7, 7));
    QCOMPARE(label(exercises, "laProgress"), QStringLiteral("1 of 1 solved"));
    // No hint, no explanation: nothing is said of them.
    QCOMPARE(said(exercises), QStringLiteral("Right! The circuit shows it."));
    QVERIFY(!child<QPushButton>(exercises, "btHint")->isEnabled());

    // The Open… button asks for the file.
    whenModal([path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        // Typed, as a student does: selectFile() leaves the name box alone
        // once the box has the focus, which depends on when the dialog got it.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name)
            name->setText(path);
        const bool chosen = files->selectedFiles().value(0) == path;
        if (!chosen)
            static_cast<QDialog*>(files)->reject();
        QVERIFY(chosen);
        static_cast<QDialog*>(files)->accept();
    });
    press(exercises, "btOpen");
    QCOMPARE(label(exercises, "laProgress"), QStringLiteral("0 of 1 solved"));

    // A set of another circuit is refused, and says whose it is.
    QString message;
    whenModal([&message](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        box->close();
    });
    TCircuitWindow* other = CircuitWindow(Circuit::AddSub4);
    other->show();
    other->showExercises();
    QVERIFY(!other->exercises()->openFile(path));
    QCOMPARE(message, QStringLiteral("monday.txt is a set of exercises for the 4-bit "
                                     "full-subtractor, not for this circuit. Open it from that "
                                     "circuit's window."));
    QVERIFY(label(other->exercises(), "laSet").contains(QLatin1String("adder-subtractor")));
}

void TestExercises::longNamesStayReadable_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lights");    // the answer's signals, as the file names them
    QTest::addColumn<QStringList>("names"); // as the boxes name them
    const QString title = QStringLiteral("Tuesday");
    QTest::newRow("short names") << title << "S3, S2, Cout" << QStringList{"S₃", "S₂", "Cout"};
    QTest::newRow("a carry and an inverted B")
        << title << "S1, Carry2, NotB0, Cout"
        << QStringList{"S₁", "Carry into bit 2", "B₀ inverted", "Cout"};
    QTest::newRow("six inside the full adders")
        << title << "FA1.S1, FA1.C1, FA1.C2, Carry3, NotB3, S3"
        << QStringList{"Bit 1, first half-adder: sum",
                       "Bit 1, first half-adder: carry",
                       "Bit 1, second half-adder: carry",
                       "Carry into bit 3",
                       "B₃ inverted",
                       "S₃"};
    QTest::newRow("a long title")
        << QStringLiteral("Tuesday, second lesson: borrowing in four bits, and what the carries "
                          "between the full adders do")
        << "S3, Cout" << QStringList{"S₃", "Cout"};
}

void TestExercises::longNamesStayReadable()
{
    // A teacher's file may ask about any signal and give any title: each LED
    // box shows its whole name (or ends in "…" with the whole one a hover
    // away) and screen readers hear it whole; boxes do not cover each other,
    // Check or the feedback; a title that does not fit ends in "…". Boxes of
    // short names stand as laid out.
    QFETCH(QString, title);
    QFETCH(QString, lights);
    QFETCH(QStringList, names);
    const QString path = m_dir.filePath(QStringLiteral("tuesday.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("circuit: subtractor4\n"
                              "title: %1\n"
                              "exercise: predict\n"
                              "task: A = 6 and B = 11. Which of these will be 1?\n"
                              "inputs: A = 6, B = 11\n"
                              "answer: lights %2\n")
                   .arg(title, lights)
                   .toUtf8());
    file.close();
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    QVERIFY(exercises->openFile(path));

    QList<QCheckBox*> boxes;
    for (const char* name :
         {"cbLight0", "cbLight1", "cbLight2", "cbLight3", "cbLight4", "cbLight5"})
        boxes << child<QCheckBox>(exercises, name);
    const bool shortNames = QTest::currentDataTag() == QLatin1String("short names");
    for (qreal zoom : {1.0, 2.0}) {
        TZoom::of(exercises)->setFactor(zoom);
        const QString at = QStringLiteral(" at %1 %: ").arg(qRound(zoom * 100));
        QStringList wrong = textfit::CutOffTexts(exercises);
        const QWidget* check = child<QWidget>(exercises, "btCheck");
        const QWidget* feedback = child<QWidget>(exercises, "edFeedback");
        for (qsizetype k = 0; k < boxes.size(); ++k) {
            const QCheckBox* box = boxes[k];
            if (k >= names.size()) {
                if (box->isVisible())
                    wrong << box->objectName() + QStringLiteral(" shown");
                continue;
            }
            const QString& name = names[k];
            const QString heard = QAccessible::queryAccessibleInterface(const_cast<QCheckBox*>(box))
                                      ->text(QAccessible::Name);
            if (heard != name)
                wrong << name + QStringLiteral(": screen readers hear \"%1\"").arg(heard);
            if (box->text() != name &&
                !(box->text().endsWith(QChar(0x2026)) && box->toolTip() == name))
                wrong << name + QStringLiteral(": shows \"%1\", tooltip \"%2\"")
                                    .arg(box->text(), box->toolTip());
            const QRect place = box->geometry();
            if (!exercises->rect().contains(place) || place.intersects(check->geometry()) ||
                place.intersects(feedback->geometry()))
                wrong << name + QStringLiteral(": out of the window, on Check or on the feedback");
            for (qsizetype j = 0; j < k; ++j)
                if (place.intersects(boxes[j]->geometry()))
                    wrong << name + QStringLiteral(": on ") + names[j];
            if (shortNames &&
                TZoom::of(exercises)->layoutGeometry(box) != QRect(12 + 59 * int(k), 258, 58, 26))
                wrong << name + QStringLiteral(": moved from its place in the row");
        }
        const QLabel* set = child<QLabel>(exercises, "laSet");
        if (set->text() != title &&
            !(set->text().endsWith(QChar(0x2026)) && set->toolTip() == title))
            wrong << QStringLiteral("the title shows \"%1\", tooltip \"%2\"")
                         .arg(set->text(), set->toolTip());
        QVERIFY2(wrong.isEmpty(), qPrintable(at + wrong.join(QStringLiteral("\n"))));
    }
    TZoom::of(exercises)->setFactor(1.0);
}

void TestExercises::faultyFileLeavesTheSet_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name"); // broken.txt unless given
    QTest::newRow("a slip")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: make\ntask: t\ngoal: Cot = 1\n")
        << "broken.txt, line 5: there is no signal “Cot”; did you mean “Cout”?" << QString();
    QTest::newRow("case")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: make\ntask: t\ngoal: cout = 1\n")
        << "broken.txt, line 5: there is no signal “cout”; did you mean “Cout”?" << QString();
    // The program has no README with it: the message itself names the signals.
    QTest::newRow("nothing near")
        << QByteArray("circuit: full-subtractor\ntitle: T\nexercise: predict\ntask: t\n"
                      "inputs: A = 1, B = 0, C = 0\nanswer: lights D, Cout\n")
        << "broken.txt, line 6: there is no signal “D” in this circuit; its signals are A, B, C, "
           "NotA, C1, C2, C3, Dout, Cout, Vs."
        << QString();
    QTest::newRow("not UTF-8") << QByteArray("circuit: subtractor4\ntitle: Gr\xFC\xDF"
                                             "e\n")
                               << "broken.txt, line 2: this line is not UTF-8 text; save the "
                                  "file as UTF-8."
                               << QString();
    QTest::newRow("empty") << QByteArray() << "broken.txt: the file is empty." << QString();
    QTest::newRow("a product without its sign")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: predict\ntask: t\n"
                      "inputs: A = 2, B = 9\nanswer: number S + 16 Cout\n")
        << "broken.txt, line 6: the formula cannot be read from “Cout” on; for a product, "
           "write “16*Cout”."
        << QString();
    QTest::newRow("count too large")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: find\ntask: t\n"
                      "goal: A = 1 and B = 1\ncount: 2\n")
        << "broken.txt, line 6: 2 settings are asked for, but the condition holds for only 1."
        << QString();
    QTest::newRow("inputs that contradict each other")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: predict\ntask: t\n"
                      "inputs: A = 2, B = 9, A0 = 1\nanswer: bits S\n")
        << "broken.txt, line 5: these inputs contradict each other: no setting of the switches "
           "fits them."
        << QString();
    QTest::newRow("impossible")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: make\ntask: t\ngoal: S = 16\n")
        << "broken.txt, line 5: S can never be 16." << QString();
    QTest::newRow("count past the limit")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: find\ntask: t\ngoal: A = 1\n"
                      "count: 1000000\n")
        << "broken.txt, line 6: 1000000 settings are asked for, but the condition holds for only "
           "16."
        << QString();
    QTest::newRow("old Mac line ends")
        << QByteArray("circuit: subtractor4\rtitle: T\rexercise: make\rtask: t\rgoal: S = 16\r")
        << "broken.txt, line 5: S can never be 16." << QString();
#ifdef Q_OS_LINUX
    // A file whose reading fails: a process's memory from address 0.
    QTest::newRow("read error") << QByteArray()
                                << "mem: the file cannot be read (Input/output error)."
                                << "/proc/self/mem";
#endif
    // A name is put in the message as it is, whatever it holds.
    QTest::newRow("a name with %1%2%3")
        << QByteArray("circuit: subtractor4\ntitle: T\nexercise: make\ntask: t\ngoal: S = 16\n")
        << "week %1%2%3.txt, line 5: S can never be 16."
        << "week %1%2%3.txt";
}

void TestExercises::faultyFileLeavesTheSet()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(QString, name);
    const bool given = QFileInfo(name).isAbsolute(); // a file of the system
    const QString path =
        given ? name : m_dir.filePath(name.isEmpty() ? QStringLiteral("broken.txt") : name);
    if (!given) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file);
    }
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    press(exercises, "btNext");
    QString shown, title;
    whenModal([&](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        title = box->windowTitle();
        box->close();
    });
    QVERIFY(!exercises->openFile(path));
    QCOMPARE(shown, message);
    QCOMPARE(title, QStringLiteral("Exercises not opened"));
    // The built-in set stays, where the student was.
    QCOMPARE(label(exercises, "laSet"), QStringLiteral("Exercises on the 4-bit full-subtractor"));
    QCOMPARE(exercises->run().current(), 1);
}

void TestExercises::notAPlainFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
#ifdef Q_OS_UNIX
    QTest::newRow("a named pipe") << "pipe"
                                  << "pipe is not a plain file but a pipe or a device; a file of "
                                     "exercises is a plain text file.";
    QTest::newRow("a device") << "/dev/null"
                              << "null is not a plain file but a pipe or a device; a file of "
                                 "exercises is a plain text file.";
#endif
    QTest::newRow("a folder") << "folder"
                              << "folder is a folder, not a file of exercises.";
}

void TestExercises::notAPlainFile()
{
    // Refused before it is opened: a pipe would hold the window until
    // something writes to it, a device could deliver for ever.
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = folder.filePath(kind);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(folder.path()).mkdir(kind));
    else if (kind.startsWith(QLatin1Char('/')))
        path = kind;
#ifdef Q_OS_UNIX
    // Should the window open the pipe after all, a writer that comes and
    // goes lets it go on, so that the test fails rather than hangs.
    std::promise<void> over;
    std::thread writer;
    if (kind == QLatin1String("pipe")) {
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        writer = std::thread([fifo = QFile::encodeName(path), over = over.get_future()] {
            if (over.wait_for(std::chrono::seconds(3)) == std::future_status::ready)
                return;
            const int end = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (end >= 0)
                ::close(end);
        });
    }
    const auto join = qScopeGuard([&writer, &over] {
        over.set_value();
        if (writer.joinable())
            writer.join();
    });
#endif
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    QString shown;
    whenModal([&shown](QWidget* box) {
        shown = static_cast<QMessageBox*>(box)->text();
        box->close();
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!exercises->openFile(path));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(shown, message);
    QCOMPARE(label(exercises, "laSet"), QStringLiteral("Exercises on the 4-bit full-subtractor"));
}

void TestExercises::slowFileLeavesTheWindowAnswering()
{
#ifdef Q_OS_UNIX
    // A file that does not answer, as on a share that stalls: a pipe with
    // nothing at the other end. The window goes on answering while it waits,
    // and gives up when the time is up.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray fifo = QFile::encodeName(folder.filePath(QStringLiteral("stalled")));
    QVERIFY(mkfifo(fifo.constData(), 0600) == 0);
    int ticks = 0;
    QTimer window;
    connect(&window, &QTimer::timeout, this, [&ticks] { ++ticks; });
    window.start(10);
    QElapsedTimer clock;
    clock.start();
    const auto read = ReadFileWithin(QFile::decodeName(fifo), 100, std::chrono::milliseconds(300));
    const qint64 waited = clock.elapsed();
    window.stop();
    QVERIFY(std::holds_alternative<QString>(read));
    QCOMPARE(std::get<QString>(read), QStringLiteral("it did not answer within 0.3 s"));
    QVERIFY2(waited >= 300 && waited < 2000, qPrintable(QString::number(waited)));
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    // The reading thread, still waiting, is let go.
    const int end = ::open(fifo.constData(), O_WRONLY);
    QVERIFY(end >= 0);
    ::close(end);
#else
    QSKIP("named pipes are a Unix system's");
#endif
}

void TestExercises::results()
{
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(Circuit::Subtractor4);
    clickTo(window, oracle::FourBitSetting(9, 3)); // two clicks: A₀, A₃, then B₀, B₁
    // Predictions keep the answer given: a wrong number, a wrong pattern, ticks.
    press(exercises, "btNext");
    child<QLineEdit>(exercises, "edAnswer")->setText(QStringLiteral("5"));
    press(exercises, "btCheck");
    press(exercises, "btNext");
    child<QLineEdit>(exercises, "edAnswer")->setText(QStringLiteral("0 0 1 1"));
    press(exercises, "btCheck");
    press(exercises, "btNext");
    child<QCheckBox>(exercises, "cbLight1")->setChecked(true);
    child<QCheckBox>(exercises, "cbLight4")->setChecked(true);
    press(exercises, "btCheck");
    press(exercises, "btNext");
    press(exercises, "btNext");
    clickTo(window, oracle::FourBitSetting(1, 0)); // one try, not solved
    const QString english = m_dir.filePath(QStringLiteral("en.csv"));
    QVERIFY(exercises->saveResults(english, QStringLiteral("Ana \"la\" Souza, 7b")));
    QFile file(english);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 13 + 1); // heading, thirteen exercises, the last line's end
    QCOMPARE(lines[0], QStringLiteral("Name,Date,Set,Exercise,Task,Solved,Tries,Answer"));
    const QRegularExpression first(QStringLiteral(
        "^\"Ana \"\"la\"\" Souza, 7b\",\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d,"
        "Exercises on the 4-bit full-subtractor,1,\"Compute 9 − 3 on the circuit: set A to 9 and "
        "B to 3, then read the result.\",yes,4,$"));
    QVERIFY2(first.match(lines[1]).hasMatch(), qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(QLatin1String(",no,1,5")), qPrintable(lines[2]));
    QVERIFY2(lines[3].endsWith(QLatin1String(",no,1,0 0 1 1")), qPrintable(lines[3]));
    QVERIFY2(lines[4].endsWith(QStringLiteral(",no,1,\"S₂, Cout\"")), qPrintable(lines[4]));
    QVERIFY(lines[6].endsWith(QStringLiteral(
        ",6,Find A and B with A − B = −5 and read how the circuit shows it.,no,1,")));
    QVERIFY(lines[8].endsWith(QLatin1String(",no,0,")));
    QVERIFY(lines[10].endsWith(QLatin1String(",no,0,")));
    QVERIFY(lines[14].isEmpty());

    // In German, where the comma is the decimal sign, spreadsheets split at
    // semicolons; the texts are German too.
    QLocale::setDefault(QLocale::German);
    SetExerciseLanguage(QStringLiteral("de"));
    const QString german = m_dir.filePath(QStringLiteral("de.csv"));
    QVERIFY(exercises->saveResults(german, QStringLiteral("Jan; Erik")));
    QFile de(german);
    QVERIFY(de.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(de.readAll().mid(3)).split(QStringLiteral("\r\n"));
    QVERIFY2(rows[1].startsWith(QLatin1String("\"Jan; Erik\";")), qPrintable(rows[1]));
    QVERIFY(rows[1].contains(QStringLiteral(";Übungen zum 4-Bit-Vollsubtrahierer;1;Rechne 9 − 3")));
}

void TestExercises::cellsNeverRunAsFormulas_data()
{
    // A student's name or a teacher's text as a cell of the results file.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("=") << "=HYPERLINK(\"http://x.example\",\"Ana\")"
                       << "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"Ana\"\")\"";
    QTest::newRow("= running a command") << "=cmd|' /C calc'!A0"
                                         << "'=cmd|' /C calc'!A0";
    QTest::newRow("+") << "+1+2"
                       << "'+1+2";
    QTest::newRow("-") << "-2+3"
                       << "'-2+3";
    QTest::newRow("@") << "@SUM(A1:A9)"
                       << "'@SUM(A1:A9)";
    QTest::newRow("tab") << "\t=1+2"
                         << "'\t=1+2";
    QTest::newRow("carriage return") << "\r=1+2"
                                     << "\"'\r=1+2\"";
    QTest::newRow("a sign inside") << "Ana-Maria = 7b"
                                   << "Ana-Maria = 7b";
    QTest::newRow("commas and quotes") << "Ana \"la\" Souza, 7b"
                                       << "\"Ana \"\"la\"\" Souza, 7b\"";
    QTest::newRow("a negative number stays a number") << "-7"
                                                      << "-7";
}

void TestExercises::cellsNeverRunAsFormulas()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(CsvLine({text, QStringLiteral("3")}, QLatin1Char(',')),
             cell + QStringLiteral(",3\r\n"));
    // In a saved file, as the name that heads each line.
    TExercisesWindow* exercises = open(Circuit::HalfSubtractor);
    QVERIFY(exercises);
    const QString path = m_dir.filePath(QStringLiteral("formula.csv"));
    QVERIFY(exercises->saveResults(path, text));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(file.readAll().mid(3));
    QVERIFY2(lines.section(QStringLiteral("\r\n"), 1).startsWith(cell + QLatin1Char(',')),
             qPrintable(lines));
}

void TestExercises::resultsWholeOrNotAtAll_data()
{
    QTest::addColumn<QString>("file");  // in the test's folder
    QTest::addColumn<bool>("existing"); // a results file is there already
    QTest::addColumn<int>("mostBytes"); // a file may grow to; 0: no limit
    QTest::addColumn<QString>("reason");
    // A disk that fills up as the file is written: the system refuses the
    // write past a size, as it does on a full disk.
    QTest::newRow("full disk") << "results.csv" << true << 100 << "File too large";
    QTest::newRow("no such folder") << "no/such/folder/results.csv" << false << 0 << kNoSuchFolder;
}

void TestExercises::resultsWholeOrNotAtAll()
{
    // A file that cannot be written whole is not written: a results file
    // that was there stays as it was, nothing half-written is left beside
    // it, and one message names the file and the reason.
    QFETCH(QString, file);
    QFETCH(bool, existing);
    QFETCH(int, mostBytes);
    QFETCH(QString, reason);
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(file);
    const QByteArray before = "Name,Date,Set,Exercise,Task,Solved,Tries\r\nAna,earlier\r\n";
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(before);
    }
    QString message;
    bool saved = true;
    if (mostBytes > 0) {
#ifdef Q_OS_UNIX
        // Past the limit the system refuses a write, and would end the
        // program with a signal unless it is ignored.
        rlimit limit{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &limit) == 0);
        const rlimit was = limit;
        limit.rlim_cur = rlim_t(mostBytes);
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limit) == 0);
        saved = exercises->saveResults(path, QStringLiteral("Ana"), &message);
        setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, signal);
#else
        QSKIP("a limit on a file's size needs a Unix system");
#endif
    } else {
        saved = exercises->saveResults(path, QStringLiteral("Ana"), &message);
    }
    QVERIFY(!saved);
    QCOMPARE(message, QStringLiteral("The results could not be saved as %1: %2.")
                          .arg(QDir::toNativeSeparators(path), reason));
    QFile after(path);
    QCOMPARE(after.exists(), existing);
    if (existing) {
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             existing ? QStringList{file} : QStringList());
}

void TestExercises::resultsOnlyWithAName()
{
    TExercisesWindow* exercises = open(Circuit::HalfSubtractor);
    QVERIFY(exercises);
    QString message;
    whenModal([&message](QWidget* box) {
        message = static_cast<QMessageBox*>(box)->text();
        box->close();
    });
    press(exercises, "btSave");
    QVERIFY(message.startsWith(QLatin1String("Type your name in the Name box first")));

    // With a name, the file dialog suggests a file named after the student,
    // the set and the day, and the file is written where the student chose.
    QTest::keyClicks(child<QLineEdit>(exercises, "edName"), QStringLiteral("Ana"));
    const QString path = m_dir.filePath(QStringLiteral("chosen.csv"));
    QString suggested;
    whenModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        suggested = files->selectedFiles().value(0);
        // Typed, as a student does: selectFile() leaves the name box alone
        // once the box has the focus, which depends on when the dialog got it.
        auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name)
            name->setText(path);
        const bool chosen = files->selectedFiles().value(0) == path;
        if (!chosen)
            static_cast<QDialog*>(files)->reject();
        QVERIFY(chosen);
        static_cast<QDialog*>(files)->accept();
    });
    press(exercises, "btSave");
    QVERIFY2(QFileInfo(suggested).fileName().startsWith(
                 QLatin1String("Ana - Exercises on the 1-bit half-subtractor - ")),
             qPrintable(suggested));
    QVERIFY(QFile::exists(path));
}

void TestExercises::longNameSuggestsAFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("begins"); // the suggested file name
    QTest::newRow("short") << "Ana"
                           << "Ana - ";
    QTest::newRow("200 letters") << QString(200, QLatin1Char('a')) << QString(30, QLatin1Char('a'));
    // Two bytes of UTF-8 each, and four: the limit is the file system's, in bytes.
    QTest::newRow("200 accented letters") << QString(200, QChar(0xE9)) << QString(30, QChar(0xE9));
    QTest::newRow("100 emoji") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100)
                               << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(15);
}

void TestExercises::longNameSuggestsAFileName()
{
    // Whatever the name, the file dialog suggests a name a file can have,
    // beginning as the student's name does, and can save it at once.
    QFETCH(QString, name);
    QFETCH(QString, begins);
    TExercisesWindow* exercises = open(Circuit::HalfSubtractor);
    QVERIFY(exercises);
    child<QLineEdit>(exercises, "edName")->setText(name);
    QString suggested;
    bool saveEnabled = false;
    whenModal([&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (files) {
            suggested = QFileInfo(files->selectedFiles().value(0)).fileName();
            const auto* buttons = files->findChild<QDialogButtonBox*>();
            saveEnabled =
                buttons && buttons->buttons().value(0) && buttons->buttons().value(0)->isEnabled();
        }
        static_cast<QDialog*>(dialog)->reject();
    });
    press(exercises, "btSave");
    QVERIFY2(suggested.startsWith(begins), qPrintable(suggested));
    QVERIFY2(suggested.contains(QLatin1String(" - Exercises on the 1-bit half-subtractor - ")),
             qPrintable(suggested));
    QVERIFY2(suggested.toUtf8().size() <= 255, qPrintable(suggested));
    QVERIFY(suggested.endsWith(QLatin1String(".csv")));
    QVERIFY(saveEnabled);
}

void TestExercises::keyboardAndReader()
{
    // Tab reaches every control that is shown, each named for a screen reader.
    TExercisesWindow* exercises = open(Circuit::Subtractor4);
    QVERIFY(exercises);
    for (int i = 0; i < 3; ++i)
        press(exercises, "btNext"); // a prediction of lights: the most controls
    exercises->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(exercises));
    child<QPlainTextEdit>(exercises, "edTask")->setFocus();
    QStringList reached;
    for (int i = 0; i < 40 && reached.size() < 20; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (reached.contains(focus->objectName()))
            break;
        reached << focus->objectName();
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(focus);
        QVERIFY2(reader && !reader->text(QAccessible::Name).isEmpty(),
                 qPrintable(focus->objectName()));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(reached,
             (QStringList{"edTask", "cbLight0", "cbLight1", "cbLight2", "cbLight3", "cbLight4",
                          "btCheck", "edFeedback", "btBack", "btNext", "btHint", "btRestart",
                          "edName", "btSave", "btOpen", "btClose"}));
    // Space ticks a light; Enter in the answer box checks, as the button does.
    QTest::keyClick(child<QCheckBox>(exercises, "cbLight4"), Qt::Key_Space);
    QVERIFY(child<QCheckBox>(exercises, "cbLight4")->isChecked());
    press(exercises, "btCheck");
    QVERIFY(said(exercises).startsWith(QLatin1String("Right! Lit: Cout.")));
    // The zoom keys zoom this window as every other.
    QTest::keyClick(exercises, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(TZoom::of(exercises)->factor(), 1.1);
}

void TestExercises::explanationsNameHelpSections_data()
{
    QTest::addColumn<QString>("language");
    QStringList languages = ProgramLanguages();
    languages.prepend(QString());
    for (const QString& language : languages)
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}

void TestExercises::explanationsNameHelpSections()
{
    // An explanation that sends the student to the help names a section the
    // help window has, in the student's language.
    QFETCH(QString, language);
    m_windows.reset();
    QVERIFY(SetLanguage(language));
    m_windows = std::make_unique<WindowSet>();
    const QStringList help = WindowNamed(QStringLiteral("help"))
                                 ->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
                                 ->toPlainText()
                                 .split(QLatin1Char('\n'));
    QStringList headings;
    for (qsizetype i = 1; i < help.size(); ++i)
        if (QRegularExpression(QStringLiteral("^(=+|-+)$")).match(help[i]).hasMatch())
            headings << help[i - 1].chopped(help[i - 1].endsWith(QLatin1Char('.')) ? 1 : 0);
    QCOMPARE(headings.size(), 12);
    // The words for "Help" that open a reference, and the quotation marks.
    static const QRegularExpression reference(
        QStringLiteral("\\((?:Help|Hilfe|Aide|Ayuda|Guida|Ajuda)[\\s\\x{202F}]?:([^)]*)\\)"));
    static const QRegularExpression quoted(
        QStringLiteral("[\"„«“][\\s\\x{202F}]?([^\"“”»]+?)[\\s\\x{202F}]?[\"“”»]"));
    QStringList wrong;
    int references = 0;
    for (Circuit circuit : oracle::kCircuits) {
        const char* name = oracle::CircuitName(circuit);
        TExercisesWindow* exercises = CircuitWindow(circuit)->exercises();
        for (const logic::Exercise& e : exercises->run().set().Exercises) {
            const QString why = QString::fromStdString(e.Explain.in(language.toStdString()));
            for (const QRegularExpressionMatch& r : reference.globalMatch(why)) {
                ++references;
                const QRegularExpressionMatch q = quoted.match(r.captured(1));
                if (!q.hasMatch() || !headings.contains(q.captured(1)))
                    wrong << QStringLiteral("%1: %2").arg(QLatin1String(name), r.captured(0));
            }
        }
    }
    QVERIFY(references >= 12);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestExercises::formulasInPrint_data()
{
    // The adder-subtractor with only B₀ closed: A = 0, B = 1, S = 0001.
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("said");
    QTest::newRow("a difference") << "A - B = 3"
                                  << "Not yet: A − B is −1.";
    QTest::newRow("nets by their drawn names, a product") << "2*B0 + Cout = 3"
                                                          << "Not yet: 2·B₀ + Cout is 2.";
    QTest::newRow("signs of print as written, no blanks") << "2×B0+Cout = 3"
                                                          << "Not yet: 2×B₀+Cout is 2.";
    QTest::newRow("a minus sign written as such") << "A0 − B0 = 1"
                                                  << "Not yet: A₀ − B₀ is −1.";
    QTest::newRow("a bus keeps its name") << "S + 16*Cout = 17"
                                          << "Not yet: S + 16·Cout is 1.";
    QTest::newRow("names in brackets") << "(B0+B0)*(A1+1) = 4"
                                       << "Not yet: (B₀+B₀)·(A₁+1) is 2.";
}

void TestExercises::formulasInPrint()
{
    QFETCH(QString, goal);
    const QString path = m_dir.filePath(QStringLiteral("print.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("circuit: addsub4\ntitle: T\nexercise: make\ntask: t\ngoal: " + goal.toUtf8() +
               "\n");
    file.close();
    TExercisesWindow* exercises = open(Circuit::AddSub4);
    QVERIFY(exercises);
    QVERIFY(exercises->openFile(path));
    clickTo(CircuitWindow(Circuit::AddSub4), oracle::FourBitSetting(0, 1));
    QTEST(said(exercises), "said");
}

void TestExercises::everyExerciseWholeInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Circuit>("circuit");
    QStringList languages = ProgramLanguages();
    languages.prepend(QString());
    for (const QString& language : languages)
        for (Circuit circuit : oracle::kCircuits)
            QTest::addRow("%s %s", language.isEmpty() ? "en" : qPrintable(language),
                          oracle::CircuitName(circuit))
                << language << circuit;
}

void TestExercises::everyExerciseWholeInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(Circuit, circuit);
    m_windows.reset();
    QVERIFY(SetLanguage(language));
    m_windows = std::make_unique<WindowSet>();
    TExercisesWindow* exercises = open(circuit);
    QVERIFY(exercises);
    TCircuitWindow* window = CircuitWindow(circuit);
    const logic::ExerciseSet& set = exercises->run().set();
    if (!language.isEmpty())
        QVERIFY(exercises->windowTitle() != QStringLiteral("Exercises: ") + window->windowTitle());
    const auto whole = [&](const char* when) {
        QStringList cut;
        for (qreal zoom : {1.0, 0.67, 2.0}) {
            TZoom::of(exercises)->setFactor(zoom);
            QStringList here = textfit::CutOffTexts(exercises);
            // The boxes scroll for a teacher's long text; the built-in ones fit.
            for (const char* box : {"edTask", "edFeedback"}) {
                auto* area = child<QAbstractScrollArea>(exercises, box);
                if (area->verticalScrollBar()->maximum() > 0)
                    here << QLatin1String(box) + QStringLiteral(" scrolls");
            }
            for (const QString& text : here)
                cut << QStringLiteral("%1 %2 %3%: %4")
                           .arg(label(exercises, "laNumber"), QLatin1String(when))
                           .arg(qRound(zoom * 100))
                           .arg(text);
        }
        TZoom::of(exercises)->setFactor(1.0);
        return cut;
    };
    QStringList cut;
    for (int i = 0; i < int(set.Exercises.size()); ++i) {
        const logic::Exercise& e = set.Exercises[std::size_t(i)];
        QCOMPARE(child<QPlainTextEdit>(exercises, "edTask")->toPlainText(),
                 QString::fromStdString(e.Task.in(language.toStdString())));
        cut << whole("open");
        if (e.Kind == logic::ExerciseKind::Predict) {
            // A wrong answer says the most.
            const logic::Levels levels = logic::Settle(*set.Circuit, e.Setting);
            if (e.Answer == logic::AnswerKind::Lights) {
                child<QCheckBox>(exercises, "cbLight0")
                    ->setChecked(!(logic::LitLights(e, levels) & 1U));
            } else {
                child<QLineEdit>(exercises, "edAnswer")
                    ->setText(e.Answer == logic::AnswerKind::Bits ? QStringLiteral("0000")
                                                                  : QStringLiteral("-15"));
            }
            press(exercises, "btCheck");
        } else {
            // The hint asked for; then a miss, and settings that hit until it is done.
            press(exercises, "btHint");
            const logic::Inputs settings = logic::Inputs(1) << set.Circuit->Inputs.size();
            const auto holds = [&](logic::Inputs in) {
                return e.Goal.holds(logic::Settle(*set.Circuit, in));
            };
            logic::Inputs miss = 1;
            while (holds(miss))
                ++miss;
            clickTo(window, miss);
            cut << whole("hint");
            while (!exercises->run().progress().Solved) {
                const auto& found = exercises->run().progress().Found;
                logic::Inputs hit = 1;
                while (hit < settings &&
                       (!holds(hit) || std::find(found.begin(), found.end(), hit) != found.end()))
                    ++hit;
                QVERIFY2(hit < settings, qPrintable(label(exercises, "laNumber")));
                clickTo(window, 0);
                clickTo(window, hit);
            }
        }
        cut << whole("done");
        QVERIFY(
            said(exercises).contains(QString::fromStdString(e.Explain.in(language.toStdString()))));
        press(exercises, "btNext");
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestExercises)
#include "tst_exercises.moc"
