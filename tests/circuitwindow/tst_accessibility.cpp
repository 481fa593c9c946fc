// SPDX-License-Identifier: MIT
// The four circuit windows as keyboard and screen-reader users meet them: Tab
// walks from Close through the switches in reading order, Space and Enter act
// exactly like a mouse click, Escape leaves a window open, every switch and LED
// tells a reader its name and state and announces each change, the tables read
// cell by cell, and a mouse user sees nothing of all this.
#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "board/clickarea.h"
#include "board/shape.h"
#include "board/stringgrid.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "tests/accessibility_on.h"
#include "tests/fixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// One circuit window and what a keyboard or screen-reader user expects of it.
struct Circuit {
    QString title;
    std::unique_ptr<QDialog> (*create)();
    // The click areas in Tab order after Close, with the names a reader says.
    QList<std::pair<QString, QString>> switches;
    // The LEDs in the order of the window's LedStatus, and how to read it;
    // empty where the window keeps no such array.
    QStringList ledOrder;
    QList<bool> (*ledStatus)(const QDialog&);
    QString grid;
    QString gridName;
};

template <class W> std::unique_ptr<QDialog> make()
{
    return std::make_unique<W>();
}

template <class W> QList<bool> statusOf(const QDialog& window)
{
    const auto& status = static_cast<const W&>(window).ledStatus();
    return QList<bool>(status.begin(), status.end());
}

// A₃, B₃, A₂, B₂, ... A₀, B₀: top to bottom as drawn in both 4-bit windows.
QList<std::pair<QString, QString>> fourBitSwitches()
{
    QList<std::pair<QString, QString>> switches;
    for (int bit = 3; bit >= 0; --bit) {
        const QString weight = QString::number(1 << bit);
        const QString subscript(QChar(0x2080 + bit)); // ₀ to ₃
        switches.append({"imSwitchA" + weight, "Switch A" + subscript});
        switches.append({"imSwitchB" + weight, "Switch B" + subscript});
    }
    return switches;
}

QStringList fourBitLeds()
{
    QStringList leds;
    for (const char* letter : {"A", "B", "S"})
        for (int weight : {1, 2, 4, 8})
            leds << QStringLiteral("shLed%1%2").arg(QLatin1String(letter)).arg(weight);
    return leds << QStringLiteral("shLedCout");
}

const QList<Circuit>& circuits()
{
    static const QList<Circuit> all = {
        {"half-subtractor",
         make<TfSubtractor1h>,
         {{"imSwitchA", "Switch A"}, {"imSwitchB", "Switch B"}},
         {},
         nullptr,
         "StringGrid1",
         "Truth table"},
        {"full-subtractor",
         make<TfSubtractor1f>,
         // C stands left of A and B.
         {{"imSwitchC", "Switch C"}, {"imSwitchA", "Switch A"}, {"imSwitchB", "Switch B"}},
         {"shLedA", "shLedB", "shLedC", "shLedC1", "shLedC2", "shLedC3", "shLedSout", "shLedCout"},
         statusOf<TfSubtractor1f>,
         "StringGrid1",
         "Truth table"},
        {"4-bit subtractor", make<TfSubtractor4f>, fourBitSwitches(), fourBitLeds(),
         statusOf<TfSubtractor4f>, "sgSub", "Result table"},
        {"adder-subtractor", make<TfAddSub4f>,
         fourBitSwitches() << std::pair{"imSwitchM", "Switch M"}, fourBitLeds() << "shLedM",
         statusOf<TfAddSub4f>, "sgSub", "Result table"},
    };
    return all;
}

// Opened as the main window opens it, and active, so that keys reach it.
std::unique_ptr<QDialog> open(const Circuit& circuit)
{
    auto window = circuit.create();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// Keys go in as the keyboard sends them: to the window, which hands them to
// whatever has the focus.
void press(QDialog& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

QString stateWord(bool lit)
{
    return lit ? QStringLiteral("lit") : QStringLiteral("dark");
}

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(nothing)");
}

QList<TShape*> leds(const QDialog& window)
{
    QList<TShape*> result;
    for (TShape* shape : window.findChildren<TShape*>())
        if (shape->objectName().startsWith(QLatin1String("shLed")))
            result << shape;
    return result;
}

// Everything a click may change, as text: every shape's place and fill, every
// click area's place and checked state, every caption and every table cell.
QStringList snapshot(const QDialog& window)
{
    QStringList lines;
    const auto place = [](const QWidget* w) {
        return QStringLiteral("%1 at %2,%3").arg(w->objectName()).arg(w->x()).arg(w->y());
    };
    for (const TShape* shape : window.findChildren<TShape*>())
        lines << place(shape) + (shape->brushStyle() == Qt::SolidPattern ? " solid" : " hatched");
    for (const TClickArea* area : window.findChildren<TClickArea*>())
        lines << place(area) + (area->isChecked() ? " checked" : " unchecked");
    for (const QLabel* label : window.findChildren<QLabel*>())
        lines << place(label) + " " + QString::number(label->width()) + " \"" + label->text() + '"';
    for (const TStringGrid* grid : window.findChildren<TStringGrid*>())
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int col = 0; col < grid->columnCount(); ++col)
                lines << QStringLiteral("%1(%2,%3) \"%4\"")
                             .arg(grid->objectName())
                             .arg(col)
                             .arg(row)
                             .arg(grid->cell(col, row));
    return lines;
}

// The switches at the given places of the Tab order, clicked with the mouse.
void clickSwitches(QDialog& window, const Circuit& circuit, const QList<int>& presses)
{
    for (int index : presses) {
        auto* area = window.findChild<TClickArea*>(circuit.switches[index].first);
        QVERIFY(area);
        QTest::mouseClick(area, Qt::LeftButton);
    }
}

// The same switches operated with the keyboard alone: Tab onward from wherever
// the focus is until it reaches the switch, then `key`.
void pressSwitches(QDialog& window, const Circuit& circuit, const QList<int>& presses, Qt::Key key)
{
    const int stops = int(circuit.switches.size()) + 1; // with Close
    int at = -1;                                        // Close
    for (int index : presses) {
        for (int steps = (index - at + stops) % stops; steps > 0; --steps)
            press(window, Qt::Key_Tab);
        at = index;
        QCOMPARE(focusName(), circuit.switches[index].first);
        press(window, key);
    }
}

// A switch is closed after an odd number of presses.
bool closedAfter(const QList<int>& presses, int index)
{
    return presses.count(index) % 2 == 1;
}

QList<int> eachOnce(const Circuit& circuit)
{
    QList<int> all;
    for (int i = 0; i < circuit.switches.size(); ++i)
        all << i;
    return all;
}

// Cases per window: no press, each switch once, and a walk that comes back to
// switches already pressed, past Close.
void addPressCases()
{
    QTest::addColumn<int>("circuit");
    QTest::addColumn<QList<int>>("presses");
    for (int c = 0; c < circuits().size(); ++c) {
        const Circuit& circuit = circuits()[c];
        const int last = int(circuit.switches.size()) - 1;
        QTest::addRow("%s, none", qPrintable(circuit.title)) << c << QList<int>{};
        QTest::addRow("%s, each once", qPrintable(circuit.title)) << c << eachOnce(circuit);
        QTest::addRow("%s, last, first, last, first, second", qPrintable(circuit.title))
            << c << QList<int>{last, 0, last, 0, 1};
    }
}

struct Announcement {
    QObject* object;
    QAccessible::Event type;
    QString value;
    bool checked;
};

QList<Announcement> announcements;

void recordAnnouncement(QAccessibleEvent* event)
{
    Announcement a{event->object(), event->type(), QString(), false};
    if (event->type() == QAccessible::ValueChanged)
        a.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    if (event->type() == QAccessible::StateChanged) {
        if (!static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked)
            return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(event->object());
        a.checked = iface && iface->state().checked;
    }
    announcements << a;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyboardWalk_data();
    void keyboardWalk();
    void keysActLikeClicks_data();
    void keysActLikeClicks();
    void escapeLeavesWindowOpen_data();
    void escapeLeavesWindowOpen();
    void readerHearsSwitchesAndLeds_data();
    void readerHearsSwitchesAndLeds();
    void changesAreAnnounced_data();
    void changesAreAnnounced();
    void tablesReadCellByCell_data();
    void tablesReadCellByCell();
    void everyControlHasAName();
    void mouseUserSeesNoChange_data();
    void mouseUserSeesNoChange();
};

void TestAccessibility::keyboardWalk_data()
{
    QTest::addColumn<int>("circuit");
    for (int c = 0; c < circuits().size(); ++c)
        QTest::newRow(qPrintable(circuits()[c].title)) << c;
}

void TestAccessibility::keyboardWalk()
{
    QFETCH(int, circuit);
    const Circuit& expected = circuits()[circuit];
    const auto window = open(expected);
    QVERIFY(window);
    QCOMPARE(focusName(), QStringLiteral("btClose"));

    // Tab: the switches in reading order, then round to Close; grids, memos
    // and texts are never visited.
    QStringList visited;
    for (qsizetype i = 0; i <= expected.switches.size(); ++i) {
        press(*window, Qt::Key_Tab);
        visited << focusName();
    }
    QStringList forward;
    for (const auto& [area, name] : expected.switches)
        forward << area;
    QCOMPARE(visited, forward + QStringList{"btClose"});

    // Shift+Tab: the same way back.
    visited.clear();
    for (qsizetype i = 0; i <= expected.switches.size(); ++i) {
        press(*window, Qt::Key_Tab, Qt::ShiftModifier);
        visited << focusName();
    }
    QStringList backward(forward.rbegin(), forward.rend());
    QCOMPARE(visited, backward + QStringList{"btClose"});

    // Walking changed nothing, and Enter on Close still closes.
    for (TClickArea* area : window->findChildren<TClickArea*>())
        QVERIFY(!area->isChecked());
    press(*window, Qt::Key_Return);
    QVERIFY(!window->isVisible());
}

void TestAccessibility::keysActLikeClicks_data()
{
    QTest::addColumn<int>("circuit");
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<Qt::Key>("key");
    for (int c = 0; c < circuits().size(); ++c) {
        const Circuit& circuit = circuits()[c];
        const int last = int(circuit.switches.size()) - 1;
        const QList<int> revisits = {last, 0, last, 1};
        for (const auto& [key, keyName] :
             {std::pair{Qt::Key_Space, "Space"}, {Qt::Key_Return, "Enter"}}) {
            QTest::addRow("%s, each once, %s", qPrintable(circuit.title), keyName)
                << c << eachOnce(circuit) << key;
            QTest::addRow("%s, last, first, last, second, %s", qPrintable(circuit.title), keyName)
                << c << revisits << key;
        }
        QTest::addRow("%s, twice on the first, keypad Enter", qPrintable(circuit.title))
            << c << QList<int>{0, 0, 1} << Qt::Key_Enter;
    }
}

void TestAccessibility::keysActLikeClicks()
{
    QFETCH(int, circuit);
    QFETCH(QList<int>, presses);
    QFETCH(Qt::Key, key);
    const Circuit& c = circuits()[circuit];

    // One window at a time: the 4-bit windows write their tables through
    // their global instance.
    QStringList opened, byMouse, byKeyboard;
    {
        const auto window = open(c);
        QVERIFY(window);
        opened = snapshot(*window);
        clickSwitches(*window, c, presses);
        byMouse = snapshot(*window);
    }
    {
        const auto window = open(c);
        QVERIFY(window);
        pressSwitches(*window, c, presses, key);
        if (QTest::currentTestFailed())
            return;
        // Enter on a switch is the switch's, not the Close button's.
        QVERIFY(window->isVisible());
        byKeyboard = snapshot(*window);
    }
    QCOMPARE(byKeyboard, byMouse);
    QVERIFY(byKeyboard != opened); // the keys did something
}

void TestAccessibility::escapeLeavesWindowOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("window"); // creation order among the circuit windows
    QTest::newRow("half-subtractor") << "btSubtractor1h" << 0;
    QTest::newRow("full-subtractor") << "btSubtractor1f" << 1;
    QTest::newRow("4-bit subtractor") << "btSubtractor4f" << 2;
    QTest::newRow("adder-subtractor") << "btAddSub4f" << 3;
}

void TestAccessibility::escapeLeavesWindowOpen()
{
    // The program's own windows, opened modally from the main window's button:
    // a dialog's Escape would end the modal loop and hide the window.
    QFETCH(QString, button);
    QFETCH(int, window);
    WindowSet windows;
    ProgramWindow<TfSubtractors>()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ProgramWindow<TfSubtractors>()));
    QDialog* const circuitWindows[] = {
        ProgramWindow<TfSubtractor1h>(), ProgramWindow<TfSubtractor1f>(),
        ProgramWindow<TfSubtractor4f>(), ProgramWindow<TfAddSub4f>()};

    QWidget* opened = nullptr;
    bool active = false;
    bool openAfterEscape = false;
    // Runs inside the modal loop, which starts once the window is shown.
    QTimer inModalLoop;
    inModalLoop.setSingleShot(true);
    connect(&inModalLoop, &QTimer::timeout, this, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        opened = modal;
        active = QTest::qWaitForWindowActive(modal);
        press(*modal, Qt::Key_Escape);
        openAfterEscape = modal->isVisible() && QApplication::activeModalWidget() == modal;
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btClose")),
                          Qt::LeftButton);
    });
    inModalLoop.start(0);
    QTest::mouseClick(ProgramWindow<TfSubtractors>()->findChild<QPushButton*>(button),
                      Qt::LeftButton);

    QCOMPARE(opened, circuitWindows[window]);
    QVERIFY(active);
    QVERIFY(openAfterEscape);
    QVERIFY(!opened->isVisible()); // Close still closes
}

void TestAccessibility::readerHearsSwitchesAndLeds_data()
{
    addPressCases();
}

void TestAccessibility::readerHearsSwitchesAndLeds()
{
    QFETCH(int, circuit);
    QFETCH(QList<int>, presses);
    const Circuit& c = circuits()[circuit];
    const auto window = open(c);
    QVERIFY(window);
    clickSwitches(*window, c, presses);

    QStringList names;
    QCOMPARE(window->findChildren<TClickArea*>().size(), c.switches.size());
    for (int i = 0; i < c.switches.size(); ++i) {
        const auto& [areaName, spoken] = c.switches[i];
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(window->findChild<TClickArea*>(areaName));
        QVERIFY2(iface, qPrintable(areaName));
        QCOMPARE(iface->text(QAccessible::Name), spoken);
        QVERIFY(iface->state().checkable);
        QVERIFY2(iface->state().checked == closedAfter(presses, i), qPrintable(spoken));
        names << spoken;
    }

    const QList<bool> status = c.ledStatus ? c.ledStatus(*window) : QList<bool>();
    const QList<TShape*> shownLeds = leds(*window);
    QVERIFY(!shownLeds.isEmpty());
    for (const TShape* led : shownLeds) {
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(const_cast<TShape*>(led));
        QVERIFY(iface);
        const QString name = iface->text(QAccessible::Name);
        QVERIFY2(name.startsWith(QLatin1String("LED ")), qPrintable(led->objectName()));
        QCOMPARE(iface->role(), QAccessible::Indicator);
        // Where the LED has a label of its own, a reader hears what the eye reads.
        const QString label = "la" + led->objectName().mid(5);
        if (const auto* caption = window->findChild<QLabel*>(label))
            QCOMPARE(name, "LED " + caption->text());
        const QString shown = stateWord(led->brushStyle() == Qt::SolidPattern);
        QCOMPARE(iface->text(QAccessible::Description), shown);
        QCOMPARE(iface->text(QAccessible::Value), shown);
        if (!status.isEmpty()) {
            const qsizetype index = c.ledOrder.indexOf(led->objectName());
            QVERIFY2(index >= 0, qPrintable(led->objectName()));
            QCOMPARE(shown, stateWord(status[index]));
        }
        names << name;
    }
    const QSet<QString> distinct(names.begin(), names.end());
    QCOMPARE(distinct.size(), names.size());

    // Wires, dots, levers and the board are no indicators and say nothing.
    for (TShape* shape : window->findChildren<TShape*>()) {
        if (shownLeds.contains(shape))
            continue;
        QVERIFY2(shape->accessibleName().isEmpty(), qPrintable(shape->objectName()));
        QVERIFY(QAccessible::queryAccessibleInterface(shape)->role() != QAccessible::Indicator);
    }
}

void TestAccessibility::changesAreAnnounced_data()
{
    keyboardWalk_data();
}

void TestAccessibility::changesAreAnnounced()
{
    QFETCH(int, circuit);
    const Circuit& c = circuits()[circuit];
    QVERIFY(SwitchAccessibilityOn());
    const auto window = open(c);
    QVERIFY(window);
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler(recordAnnouncement);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });

    // Each switch in turn, twice over, so every switch both closes and opens.
    const QList<int> presses = eachOnce(c) + eachOnce(c);
    for (qsizetype p = 0; p < presses.size(); ++p) {
        const int index = presses[p];
        auto* area = window->findChild<TClickArea*>(c.switches[index].first);
        QHash<const TShape*, Qt::BrushStyle> before;
        for (const TShape* led : leds(*window))
            before[led] = led->brushStyle();
        announcements.clear();
        QTest::mouseClick(area, Qt::LeftButton);

        const QString step =
            QStringLiteral("press %1 of %2").arg(p + 1).arg(c.switches[index].second);
        const bool closed = p < presses.size() / 2;
        const auto switchNews =
            std::count_if(announcements.begin(), announcements.end(), [&](const Announcement& a) {
                return a.object == area && a.type == QAccessible::StateChanged &&
                       a.checked == closed;
            });
        QVERIFY2(switchNews == 1, qPrintable(step));

        for (const TShape* led : leds(*window)) {
            const bool changed = led->brushStyle() != before[led];
            const QString what = step + ", " + led->objectName();
            const auto has = [&](QAccessible::Event type, const QString& value) {
                return std::any_of(announcements.begin(), announcements.end(),
                                   [&](const Announcement& a) {
                                       return a.object == led && a.type == type &&
                                              (value.isNull() || a.value == value);
                                   });
            };
            QVERIFY2(has(QAccessible::DescriptionChanged, QString()) == changed, qPrintable(what));
            QVERIFY2(has(QAccessible::ValueChanged, led->stateText()) == changed, qPrintable(what));
        }
    }
}

void TestAccessibility::tablesReadCellByCell_data()
{
    addPressCases();
}

void TestAccessibility::tablesReadCellByCell()
{
    QFETCH(int, circuit);
    QFETCH(QList<int>, presses);
    const Circuit& c = circuits()[circuit];
    const auto window = open(c);
    QVERIFY(window);
    clickSwitches(*window, c, presses);

    auto* grid = window->findChild<TStringGrid*>(c.grid);
    QVERIFY(grid);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), c.gridName);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), grid->rowCount());
    QCOMPARE(table->columnCount(), grid->columnCount());
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int col = 0; col < grid->columnCount(); ++col) {
            QAccessibleInterface* cell = table->cellAt(row, col);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), grid->cell(col, row));
        }
    }
}

void TestAccessibility::everyControlHasAName()
{
    // Every window of the program, as start-up creates them.
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<TfSubtractors>());
    for (const Circuit& circuit : circuits())
        windows.push_back(circuit.create());
    windows.push_back(std::make_unique<TfHelp>());

    for (const auto& window : windows) {
        QStringList named;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool isButton = qobject_cast<QAbstractButton*>(control);
            const auto* memo = qobject_cast<QPlainTextEdit*>(control);
            if (!control->isVisibleTo(window.get()) ||
                (!isButton && !memo && !qobject_cast<TStringGrid*>(control)))
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
            QVERIFY(iface);
            const QString name = iface->text(QAccessible::Name);
            const QString where = window->objectName() + "." + control->objectName();
            QVERIFY2(!name.isEmpty(), qPrintable(where));
            // Buttons keep their captions as names.
            if (const auto* button = qobject_cast<QPushButton*>(control))
                QCOMPARE(name, button->text());
            // A memo reads out its whole text.
            if (memo) {
                QAccessibleTextInterface* text = iface->textInterface();
                QVERIFY2(text, qPrintable(where));
                QCOMPARE(text->text(0, text->characterCount()), memo->toPlainText());
            }
            named << name;
        }
        const QSet<QString> distinct(named.begin(), named.end());
        QVERIFY2(distinct.size() == named.size(), qPrintable(named.join(", ")));
    }
}

void TestAccessibility::mouseUserSeesNoChange_data()
{
    addPressCases();
}

void TestAccessibility::mouseUserSeesNoChange()
{
    QFETCH(int, circuit);
    QFETCH(QList<int>, presses);
    const Circuit& c = circuits()[circuit];
    const auto window = open(c);
    QVERIFY(window);
    clickSwitches(*window, c, presses);
    // Clicks take no focus: it stays on Close, as it was before the switches
    // became tab stops.
    QCOMPARE(focusName(), QStringLiteral("btClose"));

    const QImage withAreas = window->grab().toImage();
    for (TClickArea* area : window->findChildren<TClickArea*>())
        area->hide();
    QCOMPARE(window->grab().toImage(), withAreas);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
