// SPDX-License-Identifier: MIT
// What the four circuit windows share: each click announces exactly one
// change of the window's circuit, which every view follows, and the board's
// context menu offers the window's actions with their shortcuts, from the
// mouse and from the keyboard; and the texts of the result tables' cells.
#include "tests/fixtures.h"

#include "app/windowset.h"
#include "board/clickarea.h"
#include "circuitwindow/resultcells.h"
#include "layout/zoom.h"
#include "model/circuitmodel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using oracle::Circuit;

// Delivers a synthetic context menu event straight to the window. sendEvent() returns once the
// event has been handled, so the menu must by then exist as a child of the window; the result is
// null if there is none.
QMenu* openBoardMenu(TCircuitWindow* window, QContextMenuEvent::Reason reason)
{
    const QPoint at(20, 20);
    QContextMenuEvent event(reason, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &event);
    return window->findChild<QMenu*>();
}

} // namespace

// QTest runs the private slots: one ending in _data fills the rows for its namesake, and init()
// and cleanup() run around every row. With Q_OBJECT in a .cpp file, the moc include at the end is
// required.
class TestCircuitWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickAnnouncesOneChange_data();
    void clickAnnouncesOneChange();
    void boardMenuOffersTheWindowsActions_data();
    void boardMenuOffersTheWindowsActions();
    void resultCells_data();
    void resultCells();

private:
    std::unique_ptr<WindowSet> m_windows;
};

void TestCircuitWindow::init()
{
    m_windows = std::make_unique<WindowSet>();
}

void TestCircuitWindow::cleanup()
{
    // Without this, init() would build the next set while the old one still existed, as the
    // assignment destroys the old set last.
    m_windows.reset();
}

void TestCircuitWindow::clickAnnouncesOneChange_data()
{
    oracle::AddCircuitRows();
}

void TestCircuitWindow::clickAnnouncesOneChange()
{
    QFETCH(Circuit, circuit);
    TCircuitWindow* w = CircuitWindow(circuit);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The spy starts after show(), because opening announces a change of its own.
    QSignalSpy changes(w->circuit(), &TCircuitModel::changed);
    const auto areas = w->findChildren<TClickArea*>();
    QVERIFY(!areas.isEmpty());
    for (TClickArea* area : areas) {
        QTest::mouseClick(area, Qt::LeftButton);
        QVERIFY(area->isChecked());
    }
    QCOMPARE(changes.count(), areas.size());
    // Each area sets one of the lowest bits: with three areas, (1 << 3) - 1 = 7, all closed.
    QCOMPARE(w->circuit()->inputs(), (logic::Inputs(1) << areas.size()) - 1);

    // Opening again announces the all-open state once.
    w->hide();
    // Cleared after hide(), so that only what show() announces is counted.
    changes.clear();
    w->show();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(w->circuit()->inputs(), logic::Inputs(0));
    w->hide();
}

void TestCircuitWindow::boardMenuOffersTheWindowsActions_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<int>("reason");
    for (Circuit circuit : oracle::kCircuits) {
        QTest::addRow("%s, right click", oracle::CircuitName(circuit))
            << circuit << int(QContextMenuEvent::Mouse);
        QTest::addRow("%s, Menu key", oracle::CircuitName(circuit))
            << circuit << int(QContextMenuEvent::Keyboard);
    }
}

void TestCircuitWindow::boardMenuOffersTheWindowsActions()
{
    QFETCH(Circuit, circuit);
    QFETCH(int, reason);
    TCircuitWindow* w = CircuitWindow(circuit);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QMenu* menu = openBoardMenu(w, QContextMenuEvent::Reason(reason));
    QVERIFY(menu);
    // Retries while events are processed, since the menu may become visible only later.
    QTRY_VERIFY(menu->isVisible());

    QStringList shown;
    const auto actions = menu->actions();
    for (const QAction* action : actions) {
        // Separators have no text to compare. PortableText spells shortcuts the same on every
        // platform.
        if (!action->isSeparator())
            shown << action->text() + QLatin1Char('\t') +
                         action->shortcut().toString(QKeySequence::PortableText);
    }
    // Only the first four entries are fixed, in this order; others may follow.
    QCOMPARE(shown.mid(0, 4), (QStringList{"Zoom in\tCtrl++", "Zoom out\tCtrl+-",
                                           "Actual size (100 %)\tCtrl+0", "Copy picture\tCtrl+C"}));
    // The menu wears the window's look, not the desktop's.
    QCOMPARE(menu->palette().color(QPalette::Window), w->palette().color(QPalette::Window));
    QCOMPARE(menu->font().family(), w->font().family());

    // Chosen from the menu, an action does what its shortcut does.
    actions.first()->trigger();
    // The comparison above has established that the first action is "Zoom in"; one step takes the
    // factor from 1 to 1.1.
    QCOMPARE(TZoom::of(w)->factor(), 1.1);
    menu->hide();
    TZoom::of(w)->reset();
    w->hide();
}

void TestCircuitWindow::resultCells_data()
{
    // Cells are right-aligned to four characters, the sign included: 12 gets two spaces, -15 gets
    // one.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("cell");
    QTest::newRow("5") << 5 << "   5";
    QTest::newRow("0") << 0 << "   0";
    QTest::newRow("12") << 12 << "  12";
    QTest::newRow("30, the largest sum") << 30 << "  30";
    QTest::newRow("-3") << -3 << "  -3";
    QTest::newRow("-10") << -10 << " -10";
    QTest::newRow("-15, the smallest difference") << -15 << " -15";
}

void TestCircuitWindow::resultCells()
{
    QFETCH(int, value);
    // QTEST compares with the row's "cell" column. The bit cells below don't depend on the row:
    // two characters, whatever the value.
    QTEST(DecimalCell(value), "cell");
    QCOMPARE(BitCell(false), QStringLiteral(" 0"));
    QCOMPARE(BitCell(true), QStringLiteral(" 1"));
}

QTEST_MAIN(TestCircuitWindow)
#include "tst_circuitwindow.moc"
