// SPDX-License-Identifier: MIT
// The half-subtractor window as a user meets it: opened fresh or reopened,
// switches clicked on their click areas, bars and contacts, LEDs and levers
// checked on the controls and on the rendered window, and the static truth
// table checked for its texts and its look.
#include "board/clickarea.h"
#include "board/shape.h"
#include "board/stringgrid.h"
#include "circuits/subtractor1h.h"
#include "tests/switchpixels.h"

#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

using Positions = QList<QPoint>; // click area, lever, handle

const Positions kHomeA = {{13, 253}, {33, 258}, {16, 281}};
const Positions kClosedA = {{23, 253}, {43, 258}, {26, 281}};
const Positions kHomeB = {{114, 253}, {119, 260}, {120, 281}};
const Positions kClosedB = {{104, 253}, {109, 260}, {110, 281}};

// Lever, handle and contact dots of each switch as laid out, open.
const SwitchLayout kDrawnA = {
    {33, 258, 5, 46}, {16, 281, 20, 5}, {{{48, 264, 12, 12}, {48, 290, 12, 12}}}, {10, 0}};
const SwitchLayout kDrawnB = {
    {119, 260, 5, 46}, {120, 281, 20, 5}, {{{97, 264, 12, 12}, {97, 290, 12, 12}}}, {-10, 0}};

const char* const kLeds[] = {"shLedA", "shLedB", "shLedD", "shLedC"};

// The window opened as the main window opens it, with a few ways to act on
// it as a user would.
struct Window {
    TfSubtractor1h window;

    Window()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    template <class T> T* get(const char* name) const
    {
        T* child = window.findChild<T*>(QLatin1String(name));
        Q_ASSERT_X(child, name, "no such control");
        return child;
    }

    Positions positions(char which) const
    {
        const QByteArray s(1, which);
        return {get<QWidget>("imSwitch" + s)->pos(), get<QWidget>("shSwitch" + s + "1")->pos(),
                get<QWidget>("shSwitch" + s + "2")->pos()};
    }

    // Clicks whatever lies on top at `point` of the client area, as the mouse would.
    void clickAt(QPoint point)
    {
        QWidget* target = window.childAt(point);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
    }

    // Clicks the middle of a switch's click area, once per letter ("A", "BA", ...).
    void clickSwitches(const QString& switches)
    {
        for (const QChar s : switches)
            QTest::mouseClick(get<TClickArea>(qPrintable("imSwitch" + QString(s))), Qt::LeftButton);
    }

    // Which of A, B, D and C are lit, in that order.
    QList<bool> lit() const
    {
        QList<bool> result;
        for (const char* name : kLeds)
            result << (get<TShape>(name)->brushStyle() == Qt::SolidPattern);
        return result;
    }

    void closeAndReopen()
    {
        QTest::mouseClick(get<QPushButton>("btClose"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

enum class Look { Lit, Dark, Other };

// A lit LED is its colour throughout; a dark one is its colour hatched over
// the board's white. Judged on a square around the LED's centre.
Look ledLook(const QImage& image, const TShape* led)
{
    const QRgb colour = led->brushColor().rgb();
    const QPoint centre = led->geometry().center();
    int inColour = 0, white = 0, total = 0;
    for (int y = centre.y() - 10; y <= centre.y() + 10; ++y) {
        for (int x = centre.x() - 10; x <= centre.x() + 10; ++x) {
            const QRgb p = image.pixel(x, y);
            inColour += p == colour;
            white += p == qRgb(255, 255, 255);
            ++total;
        }
    }
    if (inColour == total)
        return Look::Lit;
    if (inColour > total / 10 && white > total / 2 && inColour + white == total)
        return Look::Dark;
    return Look::Other;
}

} // namespace

class TestTfSubtractor1h : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensReset_data();
    void opensReset();
    void inputCombinations_data();
    void inputCombinations();
    void switchPositions_data();
    void switchPositions();
    void clickOnBarOrContact_data();
    void clickOnBarOrContact();
    void rendering_data();
    void rendering();
    void truthTableNeverChanges();
    void truthTableShowsEverything();
    void onlyCloseAndSwitchesTakeFocus();
};

void TestTfSubtractor1h::opensReset_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("first opening") << "";
    QTest::newRow("closed with both switches closed") << "AB";
    QTest::newRow("closed with A closed") << "A";
    QTest::newRow("closed with B closed") << "B";
}

void TestTfSubtractor1h::opensReset()
{
    QFETCH(QString, before);
    Window w;
    if (!before.isEmpty()) {
        w.clickSwitches(before);
        w.closeAndReopen();
    }

    QCOMPARE(w.positions('A'), kHomeA);
    QCOMPARE(w.positions('B'), kHomeB);
    QCOMPARE(w.lit(), QList<bool>(4, false));

    // The states are reset as well as the drawing: the next click closes.
    w.clickSwitches("B");
    QCOMPARE(w.positions('B'), kClosedB);
    QCOMPARE(w.lit(), (QList<bool>{false, true, true, true}));
}

void TestTfSubtractor1h::inputCombinations_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QList<bool>>("lit"); // LEDs A, B, D, C

    QTest::newRow("A=0 B=0") << "" << QList<bool>{false, false, false, false};
    QTest::newRow("A=0 B=1: 0 - 1 = -1, borrow") << "B" << QList<bool>{false, true, true, true};
    QTest::newRow("A=1 B=0") << "A" << QList<bool>{true, false, true, false};
    QTest::newRow("A=1 B=1") << "AB" << QList<bool>{true, true, false, false};
    // The result depends only on the states, not on the way they were reached.
    QTest::newRow("A=1 B=1, B clicked first") << "BA" << QList<bool>{true, true, false, false};
    QTest::newRow("A closed and opened again") << "BAA" << QList<bool>{false, true, true, true};
    QTest::newRow("B closed and opened again") << "ABB" << QList<bool>{true, false, true, false};
}

void TestTfSubtractor1h::inputCombinations()
{
    QFETCH(QString, clicks);
    Window w;
    w.clickSwitches(clicks);
    QTEST(w.lit(), "lit");
}

void TestTfSubtractor1h::switchPositions_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<Positions>("a");
    QTest::addColumn<Positions>("b");

    QTest::newRow("A once: 10 px right") << "A" << kClosedA << kHomeB;
    QTest::newRow("A twice: back home") << "AA" << kHomeA << kHomeB;
    QTest::newRow("B once: 10 px left") << "B" << kHomeA << kClosedB;
    QTest::newRow("B twice: back home") << "BB" << kHomeA << kHomeB;
    QTest::newRow("both") << "AB" << kClosedA << kClosedB;
}

void TestTfSubtractor1h::switchPositions()
{
    QFETCH(QString, clicks);
    Window w;
    w.clickSwitches(clicks);
    QTEST(w.positions('A'), "a");
    QTEST(w.positions('B'), "b");
}

void TestTfSubtractor1h::clickOnBarOrContact_data()
{
    QTest::addColumn<QString>("closeFirst");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Positions>("a");
    QTest::addColumn<Positions>("b");

    QTest::newRow("A's lever") << "" << QPoint(35, 281) << kClosedA << kHomeB;
    QTest::newRow("A's handle") << "" << QPoint(20, 283) << kClosedA << kHomeB;
    QTest::newRow("closed A over its upper contact") << "A" << QPoint(50, 270) << kHomeA << kHomeB;
    QTest::newRow("closed A over its lower contact") << "A" << QPoint(50, 296) << kHomeA << kHomeB;
    QTest::newRow("B's lever") << "" << QPoint(121, 283) << kHomeA << kClosedB;
    QTest::newRow("B's handle") << "" << QPoint(136, 283) << kHomeA << kClosedB;
    QTest::newRow("closed B over its upper contact") << "B" << QPoint(106, 270) << kHomeA << kHomeB;
    QTest::newRow("closed B's lever") << "B" << QPoint(111, 300) << kHomeA << kHomeB;
}

void TestTfSubtractor1h::clickOnBarOrContact()
{
    QFETCH(QString, closeFirst);
    QFETCH(QPoint, point);
    Window w;
    w.clickSwitches(closeFirst);
    w.clickAt(point);
    QTEST(w.positions('A'), "a");
    QTEST(w.positions('B'), "b");
}

void TestTfSubtractor1h::rendering_data()
{
    inputCombinations_data();
}

void TestTfSubtractor1h::rendering()
{
    QFETCH(QString, clicks);
    QFETCH(QList<bool>, lit);
    Window w;
    w.clickSwitches(clicks);
    const QImage image = w.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(889, 399));

    for (int i = 0; i < 4; ++i) {
        const TShape* led = w.get<TShape>(kLeds[i]);
        QVERIFY2(ledLook(image, led) == (lit[i] ? Look::Lit : Look::Dark), kLeds[i]);
    }

    // A lever is drawn black at its open or its closed place and nowhere else;
    // both places are otherwise bare board.
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // An input LED is lit exactly when its switch is closed.
    const bool closedA = lit[0];
    const bool closedB = lit[1];
    for (int y : {258 + 2, 258 + 20, 258 + 43}) {
        QCOMPARE(image.pixel(35, y), closedA ? white : black);
        QCOMPARE(image.pixel(45, y), closedA ? black : white);
    }
    for (int y : {260 + 2, 260 + 20, 260 + 43}) {
        QCOMPARE(image.pixel(121, y), closedB ? white : black);
        QCOMPARE(image.pixel(111, y), closedB ? black : white);
    }
    // Each lever holds its handle, and reaches its contacts only when closed.
    const QString faultA = SwitchDrawingFault(image, kDrawnA, closedA);
    QVERIFY2(faultA.isEmpty(), qPrintable("A: " + faultA));
    const QString faultB = SwitchDrawingFault(image, kDrawnB, closedB);
    QVERIFY2(faultB.isEmpty(), qPrintable("B: " + faultB));
}

void TestTfSubtractor1h::truthTableNeverChanges()
{
    const QList<QStringList> expected = {
        {" A", " B", "A - B", " D", " C"}, {" 0", " 0", "  0", " 0", " 0"},
        {" 0", " 1", " -1", " 1", " 1"},   {" 1", " 0", "  1", " 1", " 0"},
        {" 1", " 1", "  0", " 0", " 0"},
    };
    Window w;
    const auto* grid = w.get<TStringGrid>("StringGrid1");
    const auto cells = [&] {
        QList<QStringList> rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList texts;
            for (int col = 0; col < grid->columnCount(); ++col)
                texts << grid->cell(col, row);
            rows << texts;
        }
        return rows;
    };

    QCOMPARE(cells(), expected);
    for (const QChar click : QStringLiteral("ABAB")) {
        w.clickSwitches(click);
        QCOMPARE(cells(), expected);
    }
    w.closeAndReopen();
    QCOMPARE(cells(), expected);
}

void TestTfSubtractor1h::truthTableShowsEverything()
{
    Window w;
    w.clickSwitches("AB");
    const auto* grid = w.get<TStringGrid>("StringGrid1");

    QCOMPARE(grid->fixedRows(), 1);
    QCOMPARE(grid->fixedCols(), 0);
    // The designed 37, 35, 52, 37, 38 px, sharing the frame's 201 px.
    const QList<int> widths = {37, 36, 52, 38, 38};
    int totalWidth = 0;
    for (int col = 0; col < widths.size(); ++col) {
        QCOMPARE(grid->columnWidth(col), widths[col]);
        totalWidth += widths[col];
    }
    int totalHeight = 0;
    for (int row = 0; row < grid->rowCount(); ++row)
        totalHeight += grid->rowHeight(row);
    const QSize viewport = grid->viewport()->size();
    QVERIFY2(totalWidth <= viewport.width() && totalHeight <= viewport.height(),
             qPrintable(QStringLiteral("cells %1 x %2 in a viewport of %3 x %4")
                            .arg(totalWidth)
                            .arg(totalHeight)
                            .arg(viewport.width())
                            .arg(viewport.height())));
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(grid->verticalScrollBar()->maximum(), 0);

    // The table columns line up only in a fixed-pitch face.
    QVERIFY(QFontInfo(grid->font()).fixedPitch());
    QCOMPARE(grid->font().pixelSize(), 17);
    // "A - B" nearly fills its column; a cut-off end beats an ellipsis in its place.
    QCOMPARE(grid->textElideMode(), Qt::ElideNone);

    QVERIFY(grid->selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(!grid->currentIndex().isValid());
    QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
}

void TestTfSubtractor1h::onlyCloseAndSwitchesTakeFocus()
{
    Window w;
    QWidgetList tabStops;
    for (QWidget* child : w.window.findChildren<QWidget*>())
        if (child->isVisibleTo(&w.window) && (child->focusPolicy() & Qt::TabFocus))
            tabStops << child;
    // The switches are there for keyboard users; the table and texts never are.
    QCOMPARE(tabStops, (QWidgetList{w.get<QWidget>("btClose"), w.get<QWidget>("imSwitchA"),
                                    w.get<QWidget>("imSwitchB")}));
}

QTEST_MAIN(TestTfSubtractor1h)
#include "tst_subtractor1h.moc"
