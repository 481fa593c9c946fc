// SPDX-License-Identifier: MIT
// The window set as the program creates it, the main window's contents and
// menus, and how each window opens and closes.
#include "app/appicon.h"
#include "app/help.h"
#include "app/subtractors.h"
#include "app/version.h"
#include "app/windowset.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "tests/fixtures.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

namespace {

// Runs `check` on the modal window once the nested event loop has started;
// the returned flag tells whether it ran.
std::shared_ptr<bool> whenModal(std::function<void(QWidget*)> check)
{
    // Shared between the closure and the caller, because the closure sets the flag from the event
    // loop while the caller still holds it and reads it once the blocking call has returned.
    auto ran = std::make_shared<bool>(false);
    // The function is kept behind a shared pointer so that the closure can name itself when it has
    // to be queued again.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [ran, check, poll] {
        // Starting a dialog from a click or a menu entry takes a few turns of the event loop, so
        // no modal window yet is a normal answer and means another look later.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            *ran = true;
            // The stored closure holds `poll` itself; drop it so the cycle is freed.
            *poll = nullptr;
            // Clearing the stored function above does not destroy the closure that is running now:
            // the timer was given its own copy of it, so `check` is still valid here. The check
            // has to close the window, or the call that opened it does not return.
            check(modal);
        } else {
            // Ten milliseconds between looks leave the event loop time to build and show the
            // window. The polling has no limit of its own and goes on until some modal window is
            // up.
            QTimer::singleShot(10, *poll);
        }
    };
    // This queues the first look and does not run it. Callers therefore call whenModal before the
    // click or trigger that blocks; called after it, the poll would start when the window is
    // already closed.
    QTimer::singleShot(0, *poll);
    return ran;
}

// Looks a push button up by object name anywhere below the window. The result is null when there
// is none of that name, and callers here pass it on or compare it without a check.
QPushButton* button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

} // namespace

// Runs against a freshly built window set for each test row: init() makes it and shows the main
// window, cleanup() destroys it and checks that nothing survived. Tests that open a modal window
// first arrange its closing with whenModal(), then click, and judge afterwards what was recorded
// while it was open. Functions ending in _data supply the rows for the test of the same name. The
// application object is shared by all tests, so whatever is not part of the set carries over.
class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void windowSet_data();
    void windowSet();
    void onlyMainWindowVisible();
    void windowBuiltOnFirstOpening_data();
    void windowBuiltOnFirstOpening();
    void applicationIcon();
    void mainWindowLayout_data();
    void mainWindowLayout();
    void memoSubstitution();
    void memoFacts_data();
    void memoFacts();
    void focusMovesThroughButtonsOnly();
    void buttonOpensItsWindowModally_data();
    void buttonOpensItsWindowModally();
    void escapeDoesNotCloseCircuitWindow();
    void helpShowsOneWindowWithoutBlocking();
    void aboutMessage();
    void exitEndsProgramWhileHelpVisible_data();
    void exitEndsProgramWhileHelpVisible();

private:
    // Owns the windows of the current test. Pointers to them that a test keeps are good until
    // cleanup() resets this.
    std::unique_ptr<WindowSet> m_windows;
};

void TestStartup::init()
{
    // Built anew for each row, so what one row opened or closed cannot decide the next, which the
    // tests of first opening depend on. If a check in this function fails, Qt Test skips the row's
    // body.
    m_windows = std::make_unique<WindowSet>();
    MainWindow()->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow()));
}

void TestStartup::cleanup()
{
    // The set has to go before the counting below, which expects zero windows of each type, the
    // main window included.
    m_windows.reset();
    // Every window goes with its set.
    QCOMPARE(LiveWindows<TfSubtractors>().size(), 0);
    QCOMPARE(LiveWindows<TfSubtractor1h>().size(), 0);
    QCOMPARE(LiveWindows<TfSubtractor1f>().size(), 0);
    QCOMPARE(LiveWindows<TfSubtractor4f>().size(), 0);
    QCOMPARE(LiveWindows<TfAddSub4f>().size(), 0);
    QCOMPARE(LiveWindows<TfHelp>().size(), 0);
}

// Positions and client sizes are in pixels. The index picks from the array in windowSet(), so a
// row's place here and that array must change together.
void TestStartup::windowSet_data()
{
    QTest::addColumn<int>("index"); // in the set's order
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("main") << 0 << "Logic gates application: Binary subtractors" << QSize(1077, 724)
                          << QPoint(175, 6) << true;
    QTest::newRow("1h") << 1 << "1-bit-half-subtractor" << QSize(889, 399) << QPoint(269, 141)
                        << false;
    QTest::newRow("1f") << 2 << "1-bit-full-subtractor" << QSize(1497, 704) << QPoint(10, 14)
                        << false;
    QTest::newRow("4f") << 3 << "4-bit-full-subtractor" << QSize(1339, 739) << QPoint(61, 13)
                        << false;
    QTest::newRow("addsub") << 4 << "4-bit-full-adder-subtractor" << QSize(1366, 772)
                            << QPoint(61, 10) << false;
    QTest::newRow("help") << 5 << "Voltaro4 Help" << QSize(955, 547) << QPoint(303, 143) << false;
}

void TestStartup::windowSet()
{
    // The order is the one the index column counts by: 0 is the main window, 5 the help window.
    QWidget* const windows[] = {m_windows->mainWindow(),   m_windows->subtractor1h(),
                                m_windows->subtractor1f(), m_windows->subtractor4f(),
                                m_windows->addSub4f(),     m_windows->help()};
    QFETCH(int, index);
    QWidget* window = windows[index];
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QTEST(window->windowTitle(), "caption");
    QTEST(window->pos(), "position");

    QFETCH(QSize, client);
    // The main window has a menu bar, which its own size includes, so its client area is measured
    // by the central widget. The other windows are measured whole.
    if (window == MainWindow())
        QCOMPARE(MainWindow()->centralWidget()->size(), client);
    else
        QCOMPARE(window->size(), client);

    // Maximising is refused for all six windows, while minimising depends on the row: true for the
    // main window, false for the rest.
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QTEST(bool(flags & Qt::WindowMinimizeButtonHint), "minimise");
    // Only the main window keeps the program alive.
    QCOMPARE(window->testAttribute(Qt::WA_QuitOnClose), window == MainWindow());
}

void TestStartup::onlyMainWindowVisible()
{
    QVERIFY(MainWindow()->isVisible());
    // The others are not even built before a student opens them.
    QCOMPARE(LiveWindows<TfSubtractor1h>().size(), 0);
    QCOMPARE(LiveWindows<TfSubtractor1f>().size(), 0);
    QCOMPARE(LiveWindows<TfSubtractor4f>().size(), 0);
    QCOMPARE(LiveWindows<TfAddSub4f>().size(), 0);
    QCOMPARE(LiveWindows<TfHelp>().size(), 0);
    // The set is asked for its windows after the counts above have been taken, so that asking
    // cannot influence them. Even then the windows it hands over must be hidden.
    for (QWidget* w :
         {static_cast<QWidget*>(m_windows->subtractor1h()),
          static_cast<QWidget*>(m_windows->subtractor1f()),
          static_cast<QWidget*>(m_windows->subtractor4f()),
          static_cast<QWidget*>(m_windows->addSub4f()), static_cast<QWidget*>(m_windows->help())})
        QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
    // Focus starts on the first button, which is also where the Tab order test begins.
    QCOMPARE(QApplication::focusWidget(), button(MainWindow(), "btSubtractor1h"));
}

// The opener is an object name and the window is a place in the set's order. The adder-subtractor
// comes twice because both its button and its Exercises entry must lead to one and the same
// window.
void TestStartup::windowBuiltOnFirstOpening_data()
{
    QTest::addColumn<QString>("opener"); // a button or menu entry of the main window
    QTest::addColumn<int>("window");     // in the set's order, the main window 0
    QTest::newRow("half-subtractor, button") << "btSubtractor1h" << 1;
    QTest::newRow("full-subtractor, button") << "btSubtractor1f" << 2;
    QTest::newRow("4-bit subtractor, button") << "btSubtractor4f" << 3;
    QTest::newRow("adder-subtractor, button") << "btAddSub4f" << 4;
    QTest::newRow("adder-subtractor, Exercises menu") << "mExercisesAddSub4f" << 4;
    QTest::newRow("help, Help menu") << "mHelpHelp" << 5;
}

void TestStartup::windowBuiltOnFirstOpening()
{
    QFETCH(QString, opener);
    QFETCH(int, window);
    // The windows of each type that live now.
    const auto built = [] {
        return std::array<QList<QWidget*>, 6>{
            LiveWindows<TfSubtractors>(),  LiveWindows<TfSubtractor1h>(),
            LiveWindows<TfSubtractor1f>(), LiveWindows<TfSubtractor4f>(),
            LiveWindows<TfAddSub4f>(),     LiveWindows<TfHelp>()};
    };
    // Opens the window the way a student would and returns the first live window of the expected
    // type, or null if there is none. For a circuit window the trigger or click returns after the
    // modal window has been closed, so what is returned is closed but still alive.
    const auto open = [&] {
        // A circuit window opens modally; the help window does not.
        if (window != 5)
            whenModal([](QWidget* modal) { modal->close(); });
        // The name is tried as a menu entry first and taken for a button if no action has it:
        // mHelpHelp is triggered, btSubtractor1h is clicked.
        if (auto* action = MainWindow()->findChild<QAction*>(opener))
            action->trigger();
        else
            QTest::mouseClick(button(MainWindow(), qPrintable(opener)), Qt::LeftButton);
        return built()[window].value(0);
    };

    QWidget* const first = open();
    QVERIFY(first);
    QVERIFY(first->isWindow());
    // Only that window was built, and the set gives the same one.
    const auto live = built();
    // Counting starts at 1 because the main window lives in any case. For btSubtractor4f, window
    // 3, the counts at 1 to 5 must be 0, 0, 1, 0, 0.
    for (int i = 1; i < int(live.size()); ++i)
        QCOMPARE(live[i].size(), i == window ? 1 : 0);
    // The empty first place keeps the indices in line with the window column, whose rows start at
    // 1.
    QWidget* const fromSet[] = {nullptr,
                                m_windows->subtractor1h(),
                                m_windows->subtractor1f(),
                                m_windows->subtractor4f(),
                                m_windows->addSub4f(),
                                m_windows->help()};
    QCOMPARE(fromSet[window], first);
    // Opened again, it is the same window, not a second one.
    QCOMPARE(open(), first);
}

void TestStartup::applicationIcon()
{
    const QIcon icon = ApplicationIcon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    // 24 and 512 are not among the sizes listed above, so they check that the icon also scales,
    // once between two sizes and once beyond the largest. A pixmap of merely the nearest size
    // would fail the comparison.
    for (int side : {16, 24, 32, 256, 512}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side));
        QCOMPARE(pixmap.size(), QSize(side, side));
        // Opaque artwork in the middle, not an empty or missing image.
        QCOMPARE(pixmap.toImage().pixelColor(side / 2, side / 2).alpha(), 255);
    }
}

// Geometry is relative to the parent widget. For a memo the text is its heading alone; for the
// title and the buttons it is the whole text.
void TestStartup::mainWindowLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << "StaticText1" << QRect(261, 10, 554, 30)
                           << "Binary subtractors made with logic gates.";
    QTest::newRow("memo 1") << "Memo1" << QRect(16, 56, 1048, 85) << "1-bit-half-subtractor.";
    QTest::newRow("button 1h") << "btSubtractor1h" << QRect(814, 151, 250, 31)
                               << "1-bit half-subtractor";
    QTest::newRow("memo 2") << "Memo2" << QRect(16, 198, 1048, 85) << "1-bit-full-subtractor.";
    QTest::newRow("button 1f") << "btSubtractor1f" << QRect(814, 293, 250, 31)
                               << "1-bit full-subtractor";
    QTest::newRow("memo 3") << "Memo3" << QRect(16, 340, 1048, 155) << "n-bit-full-subtractor.";
    QTest::newRow("button 4f") << "btSubtractor4f" << QRect(814, 504, 250, 31)
                               << "4-bit full-subtractor";
    QTest::newRow("memo 4") << "Memo4" << QRect(16, 552, 1048, 126)
                            << "n-bit-full-adder-subtractor.";
    QTest::newRow("button addsub")
        << "btAddSub4f" << QRect(814, 688, 250, 31) << "4-bit full-adder-subtractor";
}

void TestStartup::mainWindowLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // Looked up as a plain widget, since the rows mix memos, a label and buttons; the casts below
    // find out which one it is.
    QWidget* w = MainWindow()->findChild<QWidget*>(name);
    QVERIFY(w);
    QTEST(w->geometry(), "geometry");
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        // value() gives an empty string for a line that does not exist, so a memo that is too
        // short fails the comparison instead of stopping the program.
        QCOMPARE(lines.value(0), text);
        // The underline is as long as the heading: 22 equals signs under "1-bit-half-subtractor.".
        QCOMPARE(lines.value(1), QString(text.size(), QLatin1Char('=')));
        QVERIFY(memo->isReadOnly());
        // Without this the Tab key would stop at the memos, and the focus test, which expects the
        // buttons alone, would fail.
        QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 251, 240));
        QCOMPARE(memo->font().pixelSize(), 15);
        // QFontInfo tells about the font really in use, not the one asked for, so a proportional
        // substitute on a machine without the wanted font is noticed.
        QVERIFY(QFontInfo(memo->font()).fixedPitch());
        for (const QString& line : lines)
            QVERIFY2(!line.isEmpty(), "no blank lines in a memo");
        // Without scroll bars, text below the memo's bottom could never be read.
        QTextCursor end(memo->document());
        // With the cursor behind the last character, its rectangle marks the bottom of the last
        // line after wrapping, however many screen lines the paragraphs take.
        end.movePosition(QTextCursor::End);
        // Both values are in viewport coordinates and rows count from 0: in a viewport 100 pixels
        // high a bottom of 99 still fits, 100 does not.
        QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(),
                 qPrintable(QStringLiteral("%1 > %2")
                                .arg(memo->cursorRect(end).bottom())
                                .arg(memo->viewport()->height())));
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->text(), text);
        // The size hint is the width the text needs in its current font, so a wider font or a
        // longer title fails here rather than being cut off on screen.
        QVERIFY2(label->sizeHint().width() <= label->width(), "the whole title shows");
        QCOMPARE(label->font().pixelSize(), 20);
        QVERIFY(label->font().bold() && label->font().underline());
    } else {
        // A row that is neither a memo nor a label must name a push button, since the cast is used
        // without a check.
        auto* b = qobject_cast<QPushButton*>(w);
        QCOMPARE(b->text(), text);
        QCOMPARE(b->font().pixelSize(), 17);
    }
}

// The sum bits must appear with real subscript digits, U+2083 down to U+2080, and not as plain S3
// to S0.
void TestStartup::memoSubstitution()
{
    const QString label = QStringLiteral("S\u2083 S\u2082 S\u2081 S\u2080");
    for (const char* name : {"Memo3", "Memo4"}) {
        const QString text =
            MainWindow()->findChild<QPlainTextEdit*>(QLatin1String(name))->toPlainText();
        QVERIFY2(!text.contains(QLatin1String("S3 S2 S1 S0")), name);
        // Exactly one occurrence is allowed, and the next check places it in the last line, so
        // together they rule out a copy elsewhere in the memo.
        QCOMPARE(text.count(label), 1);
        QVERIFY(text.split(QLatin1Char('\n')).last().contains(label));
    }
    // Memo4 is held to more than Memo3: its last line must begin with the label, not merely
    // contain it.
    QVERIFY(MainWindow()
                ->findChild<QPlainTextEdit*>(QStringLiteral("Memo4"))
                ->toPlainText()
                .split(QLatin1Char('\n'))
                .last()
                .startsWith(label));
}

// Facts are pieces of text that must occur literally, including case and punctuation; their order
// in the paragraph is not checked. Rewording a memo therefore means changing the matching row
// here. Paragraphs count from 1.
void TestStartup::memoFacts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("paragraphs"); // in the memo, each one line
    QTest::addColumn<int>("paragraph");  // the one that holds the facts
    QTest::addColumn<QStringList>("facts");

    QTest::newRow("half-subtractor") << "Memo1" << 1 << 1
                                     << QStringList{"AND gate",
                                                    "XOR gate",
                                                    "inverter",
                                                    "computes A - B",
                                                    "inputs A and B",
                                                    "1-bit binary numbers",
                                                    "D, the difference",
                                                    "C, the borrow out",
                                                    "C = 1 for A = 0, B = 1",
                                                    "0 - 1 borrows from the next bit"};
    QTest::newRow("full-subtractor") << "Memo2" << 1 << 1
                                     << QStringList{"AND, XOR and OR gates",
                                                    "inverter",
                                                    "computes A - B - C",
                                                    "1-bit binary numbers",
                                                    "third input C is the borrow in",
                                                    "Dout, the difference",
                                                    "Cout, the borrow out (1 = borrow)"};
    QTest::newRow("adding the 2's complement")
        << "Memo3" << 2 << 1
        << QStringList{"adding the 2's complement of the number to be subtracted",
                       "every bit inverted, plus 1", "see Help", "binary adder"};
    // One of these facts holds a character outside ASCII. Qt reads plain literals as UTF-8, so
    // this source has to stay in that encoding for the fact to match.
    QTest::newRow("4-bit subtractor")
        << "Memo3" << 2 << 2
        << QStringList{"4-bit-full-subtractor:",
                       "inverters",
                       "1's complement",
                       "+Vs (logic 1)",
                       "adds A and the 2's complement of B",
                       "For A and B unsigned (0 to 15)",
                       "result of A - B",
                       "Cout = 1 means no borrow (A ≥ B)",
                       "Cout is dropped",
                       "zero or positive",
                       "Cout = 0 means A < B",
                       "negative, minus the 2's complement of the sum"};
    QTest::newRow("adder-subtractor")
        << "Memo4" << 2 << 1 << QStringList{"adds or subtracts", "one circuit", "control signal M"};
    QTest::newRow("adder-subtractor outputs")
        << "Memo4" << 2 << 2
        << QStringList{"addition A + B if M = 0",
                       "subtraction A - B if M = 1",
                       "for A and B unsigned (0 to 15)",
                       "carry of the addition",
                       "worth 16",
                       "sign of the result (1 = zero or positive, 0 = negative)"};
}

void TestStartup::memoFacts()
{
    QFETCH(QString, name);
    QFETCH(int, paragraphs);
    QFETCH(int, paragraph);
    QFETCH(QStringList, facts);
    const QStringList lines =
        MainWindow()->findChild<QPlainTextEdit*>(name)->toPlainText().split(QLatin1Char('\n'));
    // Also catches a paragraph that was added or broken in two. Memo3 with 2 paragraphs has 4
    // lines: heading, underline, then the two paragraphs.
    QCOMPARE(lines.size(), 2 + paragraphs); // under the heading and its underline
    // Paragraph 1 is at index 2, behind the heading at 0 and the underline at 1, hence 1 plus its
    // number.
    const QString text = lines.value(1 + paragraph);
    for (const QString& fact : facts)
        QVERIFY2(text.contains(fact), qPrintable(fact));
}

void TestStartup::focusMovesThroughButtonsOnly()
{
    MainWindow()->activateWindow();
    // Keyboard focus belongs to the active window, and activation may arrive later than the
    // request, so the test waits before it asks where the focus is.
    QVERIFY(QTest::qWaitForWindowActive(MainWindow()));
    // The first button stands at the end again, so the fourth Tab checks that the focus wraps
    // round.
    const char* order[] = {"btSubtractor1h", "btSubtractor1f", "btSubtractor4f", "btAddSub4f",
                           "btSubtractor1h"};
    QCOMPARE(QApplication::focusWidget(), button(MainWindow(), order[0]));
    for (int i = 1; i < 5; ++i) {
        // The key goes to whichever widget has the focus now, so each Tab continues from where the
        // last one led. Comparing after each key shows at which step the order breaks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(MainWindow(), order[i]));
    }
}

void TestStartup::buttonOpensItsWindowModally_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("byCloseButton");
    const std::pair<const char*, const char*> windows[] = {
        {"btSubtractor1h", "1-bit-half-subtractor"},
        {"btSubtractor1f", "1-bit-full-subtractor"},
        {"btSubtractor4f", "4-bit-full-subtractor"},
        {"btAddSub4f", "4-bit-full-adder-subtractor"}};
    // Two rows for each of the four windows, eight in all, since the Close button and the close
    // box are separate ways out.
    for (const auto& [name, caption] : windows) {
        QTest::addRow("%s, Close button", name) << name << caption << true;
        QTest::addRow("%s, close box", name) << name << caption << false;
    }
}

void TestStartup::buttonOpensItsWindowModally()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, caption);
    QFETCH(bool, byCloseButton);
    // Taken before the window opens, to show at the end that opening and closing a circuit leaves
    // the main window's text alone.
    const QString memoBefore =
        MainWindow()->findChild<QPlainTextEdit*>(QStringLiteral("Memo3"))->toPlainText();

    QWidget* opened = nullptr;
    bool wasModal = false;
    // The closure may write to the test's locals by reference because the click below blocks until
    // the window is closed, and they live through that.
    auto ran = whenModal([&](QWidget* modal) {
        opened = modal;
        // Has to be noted while the window is up; by the time the click returns it is hidden
        // again.
        wasModal = modal->isModal() && modal->isVisible();
        if (byCloseButton)
            QTest::mouseClick(button(modal, "btClose"), Qt::LeftButton);
        else
            modal->close(); // what the close box does
    });
    // Returns after the modal loop has ended, so everything below sees the state after closing.
    QTest::mouseClick(button(MainWindow(), qPrintable(buttonName)), Qt::LeftButton);

    // Comes first because the values recorded above mean nothing unless the closure ran, and
    // `opened` would still be null.
    QVERIFY(*ran);
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), caption);
    QVERIFY(wasModal);
    // The window is still used here after it was closed, so closing must hide it and not delete
    // it.
    QVERIFY(!opened->isVisible());
    QVERIFY(MainWindow()->isVisible());
    QCOMPARE(MainWindow()->findChild<QPlainTextEdit*>(QStringLiteral("Memo3"))->toPlainText(),
             memoBefore);
}

void TestStartup::escapeDoesNotCloseCircuitWindow()
{
    bool stillOpen = false;
    // Escape closes a dialog by default, which would lose a student's circuit to a stray key. The
    // outcome is noted and judged later, so the window is closed whatever the key did and the
    // click below can return.
    auto ran = whenModal([&](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Escape);
        stillOpen = modal->isVisible();
        modal->close();
    });
    QTest::mouseClick(button(MainWindow(), "btSubtractor4f"), Qt::LeftButton);
    QVERIFY(*ran);
    QVERIFY(stillOpen);
}

void TestStartup::helpShowsOneWindowWithoutBlocking()
{
    auto* helpAction = MainWindow()->findChild<QAction*>(QStringLiteral("mHelpHelp"));
    helpAction->trigger(); // returns at once: the help window is not modal
    // The visibility check comes straight after the trigger, with no event loop run between them,
    // so the window has to be shown within the call itself.
    QVERIFY(HelpWindow()->isVisible());
    QVERIFY(!HelpWindow()->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Triggered while the help is already showing, to prove that this does not bring up a second
    // window.
    helpAction->trigger();
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Counts by type among all top-level windows, so a second help window outside the set would be
    // found too.
    QCOMPARE(std::count_if(windows.cbegin(), windows.cend(),
                           [](QWidget* w) { return w->isVisible() && qobject_cast<TfHelp*>(w); }),
             1);

    QTest::mouseClick(button(HelpWindow(), "btClose"), Qt::LeftButton);
    QVERIFY(!HelpWindow()->isVisible());
    QVERIFY(MainWindow()->isVisible());
    // Shown again after the Close button, so that the close box is tried on an open window and
    // reopening is covered as well.
    helpAction->trigger();
    QVERIFY(HelpWindow()->isVisible());
    HelpWindow()->close(); // the close box only hides it too
    QVERIFY(!HelpWindow()->isVisible());
}

void TestStartup::aboutMessage()
{
    QString title, text;
    QList<QAbstractButton*> buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The box's contents are copied out while it is open, because it need not exist any more once
    // the trigger returns.
    auto ran = whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        // These pointers belong to the box, so afterwards the list is good for its size alone.
        buttons = box->buttons();
        icon = box->icon();
        // Ends the modal loop, which lets the trigger below return.
        box->button(QMessageBox::Ok)->click();
    });
    MainWindow()->findChild<QAction*>(QStringLiteral("mHelpAbout"))->trigger();
    QVERIFY(*ran);
    QCOMPARE(title, QStringLiteral("About \"Voltaro4\""));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons.size(), 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Electronics simulation."));
    QCOMPARE(lines[1], QStringLiteral("Using logic gates to make binary subtractor circuits."));
    QCOMPARE(lines[2], QString());
    // Compares the beginning alone, so text may follow the version number in that line.
    QVERIFY(lines[3].startsWith(QLatin1String("Version ") + QLatin1String(kVoltaro4Version)));
}

void TestStartup::exitEndsProgramWhileHelpVisible_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("File, Exit") << true;
    QTest::newRow("close box") << false;
}

void TestStartup::exitEndsProgramWhileHelpVisible()
{
    QFETCH(bool, byMenu);
    MainWindow()->findChild<QAction*>(QStringLiteral("mHelpHelp"))->trigger();
    QVERIFY(HelpWindow()->isVisible());
    TfSubtractors* main = MainWindow();
    // Queued, not called, because leaving has to happen inside the event loop started further
    // down. With the main window as context, the call is dropped if that window is gone.
    QTimer::singleShot(0, main, [byMenu, main] {
        if (byMenu)
            main->findChild<QAction*>(QStringLiteral("mFileExit"))->trigger();
        else
            main->close();
    });
    // A guard, so a program that does not end fails instead of hanging.
    bool timedOut = false;
    QTimer::singleShot(5000, [&timedOut] {
        timedOut = true;
        QApplication::exit(1);
    });
    // The help window is still open here and must not keep the loop running: it does not count for
    // quitting, as windowSet() checks. An ordinary end gives 0.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
}

// Creates the one application object with widget support, then runs the private slots in the order
// in which the class declares them.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
