// SPDX-License-Identifier: MIT
// The 1-bit full-subtractor window as a user meets it: switches clicked in any
// order light the LEDs its truth table promises, switches travel and reset,
// the captions, table and formulas stay as written, and the board is drawn
// where its state says.
#include "circuits/subtractor1f.h"

#include "board/clickarea.h"
#include "board/shape.h"
#include "board/stringgrid.h"
#include "tests/switchpixels.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <algorithm>
#include <tuple>

namespace {

// Index order of the window's LEDs, which is also the truth table's column order.
const QStringList kLeds = {"shLedA",  "shLedB",  "shLedC",    "shLedC1",
                           "shLedC2", "shLedC3", "shLedSout", "shLedCout"};

// Looks a child up by its object name and type. findChild gives null when nothing matches, and the
// callers use the result unchecked, so each name passed in must be that of an existing TShape.
TShape* led(const QWidget& window, const QString& name)
{
    return window.findChild<TShape*>(name);
}

// Appends the switch's letter to a fixed prefix, so 'C' finds imSwitchC. The window is taken as
// const, but the child comes back mutable so that it can be clicked.
TClickArea* clickArea(const QWidget& window, QChar input)
{
    return window.findChild<TClickArea*>(QStringLiteral("imSwitch") + input);
}

// Clicks the switches named in order, e.g. "BCB".
void clickSwitches(const QWidget& window, const QString& inputs)
{
    // With no position given, mouseClick presses the middle of the widget itself, so the click
    // lands even after the switch has travelled. It bypasses whatever lies on top;
    // clickOnBarsOperatesSwitch covers that. An empty string clicks nothing.
    for (QChar input : inputs)
        QTest::mouseClick(clickArea(window, input), Qt::LeftButton);
}

// The LEDs drawn lit, in index order.
QStringList litLeds(const QWidget& window)
{
    QStringList lit;
    for (const QString& name : kLeds) {
        // Only a solid brush counts as lit; every other pattern counts as dark. Because the names
        // are collected in kLeds order and list comparison is order-sensitive, expected lists must
        // be written in that order too.
        if (led(window, name)->brushStyle() == Qt::SolidPattern)
            lit << name;
    }
    return lit;
}

// Left edges of a switch's click area, lever and handle.
QList<int> switchLefts(const QWidget& window, QChar input)
{
    // One stem serves both bars: for 'A' it gives shSwitchA1, the lever, and shSwitchA2, the
    // handle. Expected lists must keep the order click area, lever, handle.
    const QString name = QStringLiteral("Switch") + input;
    return {clickArea(window, input)->x(), window.findChild<TShape*>("sh" + name + "1")->x(),
            window.findChild<TShape*>("sh" + name + "2")->x()};
}

// Flattens the table row by row, starting at row 0 so that the headings are included. Two such
// lists taken at different times are equal only if no cell text, row count or column count changed
// in a way that shows in the sequence.
QStringList gridCells(const TStringGrid* grid)
{
    QStringList cells;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int col = 0; col < grid->columnCount(); ++col)
            cells << grid->cell(col, row);
    }
    return cells;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner once per data row.
// Every test builds its own window, so no switch state carries over from one test or row to the
// next.
class TestTfSubtractor1f : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inputCombinations_data();
    void inputCombinations();
    void clickOrderDoesNotMatter_data();
    void clickOrderDoesNotMatter();
    void switchTravel_data();
    void switchTravel();
    void clickOnBarsOperatesSwitch_data();
    void clickOnBarsOperatesSwitch();
    void reopeningResets();
    void subscriptCaptionsOnlyBesideLeds();
    void clicksLeaveTableAndFormulas();
    void formulaText();
    void tableAndFormulasAreInert();
    void focusStaysOnClose();
    void captionsFitTheirLabels();
    void rendering_data();
    void rendering();
};

// Names the switches to close, the LEDs then lit and the matching table row. The row is the inputs
// read as the binary number ABC, plus one for the heading row: A=1 B=0 C=1 is 5, so row 6.
void TestTfSubtractor1f::inputCombinations_data()
{
    QTest::addColumn<QString>("closed");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<int>("tableRow");
    QTest::newRow("A=0 B=0 C=0") << "" << QStringList{} << 1;
    QTest::newRow("A=0 B=0 C=1, 0-0 with a borrow in")
        << "C" << QStringList{"shLedC", "shLedC2", "shLedSout", "shLedCout"} << 2;
    QTest::newRow("A=0 B=1 C=0") << "B"
                                 << QStringList{"shLedB", "shLedC1", "shLedSout", "shLedCout"} << 3;
    // 0 - 1 - 1 is -2: the difference digit is 0, so shLedSout stays dark, while the borrow out is
    // 1.
    QTest::newRow("A=0 B=1 C=1, all three borrow terms")
        << "BC" << QStringList{"shLedB", "shLedC", "shLedC1", "shLedC2", "shLedC3", "shLedCout"}
        << 4;
    QTest::newRow("A=1 B=0 C=0") << "A" << QStringList{"shLedA", "shLedSout"} << 5;
    QTest::newRow("A=1 B=0 C=1") << "AC" << QStringList{"shLedA", "shLedC"} << 6;
    // A=1 turns off both terms that need A to be 0, and C=0 turns off the third. The difference 1
    // XOR 1 XOR 0 is 0 as well, which leaves just the two input LEDs.
    QTest::newRow("A=1 B=1 C=0, only the inputs") << "AB" << QStringList{"shLedA", "shLedB"} << 7;
    QTest::newRow("A=1 B=1 C=1") << "ABC" << QStringList{"shLedA",  "shLedB",    "shLedC",
                                                         "shLedC3", "shLedSout", "shLedCout"}
                                 << 8;
}

void TestTfSubtractor1f::inputCombinations()
{
    QFETCH(QString, closed);
    QFETCH(QStringList, lit);
    QFETCH(int, tableRow);
    TfSubtractor1f window;
    window.show();
    clickSwitches(window, closed);

    QCOMPARE(litLeds(window), lit);
    // The status array is checked apart from the brushes, so a state that disagrees with the drawn
    // LEDs fails here. Its index order must match kLeds.
    for (int i = 0; i < kLeds.size(); ++i)
        QCOMPARE(window.ledStatus()[i], lit.contains(kLeds[i]));

    // The LEDs show the truth-table row of the same inputs, cell by cell.
    const auto* grid = window.findChild<TStringGrid*>("StringGrid1");
    // The LED index doubles as the table column. The three input columns pad their digit with one
    // space and the five result columns with two, so a lit shLedB expects " 1" and a lit shLedC1
    // expects "  1".
    for (int col = 0; col < kLeds.size(); ++col) {
        const QString digit = lit.contains(kLeds[col]) ? "1" : "0";
        const QString cell = (col < 3 ? " " : "  ") + digit;
        QCOMPARE(grid->cell(col, tableRow), cell);
    }
}

void TestTfSubtractor1f::clickOrderDoesNotMatter_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("lit");
    const QStringList allClosed = {"shLedA",  "shLedB",    "shLedC",
                                   "shLedC3", "shLedSout", "shLedCout"};
    QString order = "ABC";
    // next_permutation has to start from the sorted "ABC" to reach all 3! = 6 orders. It returns
    // false once it wraps round to the sorted order, which ends the loop.
    do {
        QTest::addRow("%s", qPrintable(order)) << order << allClosed;
    } while (std::next_permutation(order.begin(), order.end()));
    // A switch opened again counts as never closed.
    QTest::newRow("A B A leaves B")
        << "ABA" << QStringList{"shLedB", "shLedC1", "shLedSout", "shLedCout"};
    QTest::newRow("C A B C leaves A B") << "CABC" << QStringList{"shLedA", "shLedB"};
    QTest::newRow("each twice, all open") << "ABCCBA" << QStringList{};
}

void TestTfSubtractor1f::clickOrderDoesNotMatter()
{
    QFETCH(QString, clicks);
    TfSubtractor1f window;
    window.show();
    clickSwitches(window, clicks);
    // QTEST compares with the "lit" column of the current data row, so that column needs no QFETCH
    // of its own.
    QTEST(litLeds(window), "lit");
}

// Each list holds the left edges of click area, lever and handle, in the order switchLefts returns
// them. All three move together by 10 px: C goes from 13, 33, 16 to 23, 43, 26, and A from 104,
// 108, 111 to 94, 98, 101.
void TestTfSubtractor1f::switchTravel_data()
{
    QTest::addColumn<QChar>("input");
    QTest::addColumn<QList<int>>("open");
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("C closes to the right")
        << QChar('C') << QList<int>{13, 33, 16} << QList<int>{23, 43, 26};
    QTest::newRow("A closes to the left")
        << QChar('A') << QList<int>{104, 108, 111} << QList<int>{94, 98, 101};
    QTest::newRow("B closes to the left")
        << QChar('B') << QList<int>{173, 178, 179} << QList<int>{163, 168, 169};
}

// Clicks one switch twice, checking the closed and then the reopened position. In between, it
// checks that the height is kept, that the other two click areas have not moved and that the
// switch's own input LED is lit.
void TestTfSubtractor1f::switchTravel()
{
    QFETCH(QChar, input);
    QFETCH(QList<int>, open);
    QFETCH(QList<int>, closed);
    TfSubtractor1f window;
    window.show();
    QCOMPARE(switchLefts(window, input), open);
    const int top = clickArea(window, input)->y();

    clickSwitches(window, input);
    QCOMPARE(switchLefts(window, input), closed);
    QCOMPARE(clickArea(window, input)->y(), top); // travel is horizontal only
    // The other two switches stay open.
    const std::pair<QChar, int> openAreas[] = {{'C', 13}, {'A', 104}, {'B', 173}};
    for (const auto& [other, left] : openAreas) {
        if (other != input)
            QCOMPARE(clickArea(window, other)->x(), left);
    }
    // The input LED's name is built from the same letter, so closing 'B' must put shLedB in the
    // lit list exactly once.
    QCOMPARE(litLeds(window).count(QStringLiteral("shLed") + input), 1);

    clickSwitches(window, input);
    QCOMPARE(switchLefts(window, input), open);
}

void TestTfSubtractor1f::clickOnBarsOperatesSwitch_data()
{
    QTest::addColumn<QChar>("input");
    QTest::newRow("C") << QChar('C');
    QTest::newRow("A") << QChar('A');
    QTest::newRow("B") << QChar('B');
}

void TestTfSubtractor1f::clickOnBarsOperatesSwitch()
{
    // A press on the lever or the handle, wherever the switch stands, reaches
    // the click area lying above them.
    QFETCH(QChar, input);
    TfSubtractor1f window;
    window.show();
    const QString name = QStringLiteral("shSwitch") + input;
    const auto* lever = window.findChild<TShape*>(name + "1");
    const auto* handle = window.findChild<TShape*>(name + "2");
    // The window is fresh, so this is the lever's open position. The loop tells open from closed
    // by comparing with it.
    const int openLeft = lever->x();

    // Each press flips the switch, so the four presses meet it open, closed, open, closed and must
    // leave it in the opposite state each time.
    for (const TShape* bar : {lever, handle, lever, handle}) {
        const bool wasOpen = lever->x() == openLeft;
        // Read anew in each round, because the bars shift by 10 px with every press and an earlier
        // centre would be out of date.
        const QPoint centre = bar->geometry().center();
        // childAt returns the topmost visible child at the point, which is the widget a real press
        // would reach. The comparison below also stops the test before the click if there is none.
        QWidget* target = window.childAt(centre);
        QCOMPARE(target, clickArea(window, input));
        // The centre is in window coordinates, whereas mouseClick expects the target's own, hence
        // the mapping.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, centre));
        QCOMPARE(lever->x() == openLeft, !wasOpen);
    }
}

void TestTfSubtractor1f::reopeningResets()
{
    TfSubtractor1f window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickSwitches(window, "ABC");
    // Makes sure there is something to reset; otherwise the checks after reopening could pass on a
    // window that had never changed.
    QVERIFY(!litLeds(window).isEmpty());

    // Close only hides the window: the object lives on, so the second show() works on the same
    // switches and state.
    QTest::mouseClick(window.findChild<QPushButton*>("btClose"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // The circuit keeps its state while hidden...
    QCOMPARE(switchLefts(window, 'A'), (QList<int>{94, 98, 101}));

    // ...and the next opening starts it afresh.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(switchLefts(window, 'C'), (QList<int>{13, 33, 16}));
    QCOMPARE(switchLefts(window, 'A'), (QList<int>{104, 108, 111}));
    QCOMPARE(switchLefts(window, 'B'), (QList<int>{173, 178, 179}));
    // Drawing and stored state are checked separately, since either could be reset without the
    // other.
    QCOMPARE(litLeds(window), QStringList{});
    QCOMPARE(window.ledStatus(), TStatus<8>{});

    // Its first click after the reset computes from all-open inputs.
    clickSwitches(window, "B");
    // B alone is 0 - 1, giving difference 1 and borrow 1. Had A or C still counted as closed, its
    // input LED would be lit as well.
    QCOMPARE(litLeds(window), (QStringList{"shLedB", "shLedC1", "shLedSout", "shLedCout"}));
}

void TestTfSubtractor1f::subscriptCaptionsOnlyBesideLeds()
{
    TfSubtractor1f window;
    window.show();
    const char* labels[] = {"laC1", "laC2", "laC3"};
    const QString subscripts[] = {QStringLiteral("C\u2081"), QStringLiteral("C\u2082"),
                                  QStringLiteral("C\u2083")};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(window.findChild<QLabel*>(labels[i])->text(), subscripts[i]);

    const auto* grid = window.findChild<TStringGrid*>("StringGrid1");
    // The table headings keep the plain digit, with a leading space. Only the labels use the
    // Unicode subscripts.
    QCOMPARE(grid->cell(3, 0), QStringLiteral(" C1"));
    QCOMPARE(grid->cell(4, 0), QStringLiteral(" C2"));
    QCOMPARE(grid->cell(5, 0), QStringLiteral(" C3"));
    const QString formulas = window.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
    for (const QString& subscripted : subscripts)
        QVERIFY(!formulas.contains(subscripted));
    // C1 appears once where it is defined and once in the Cout line.
    QCOMPARE(formulas.count("C1"), 2);
}

void TestTfSubtractor1f::clicksLeaveTableAndFormulas()
{
    TfSubtractor1f window;
    window.show();
    const auto* grid = window.findChild<TStringGrid*>("StringGrid1");
    const auto* memo = window.findChild<QPlainTextEdit*>("Memo1");
    // Texts are copied before any click, so the later comparisons are against the window's own
    // starting contents and not against literals.
    const QStringList cells = gridCells(grid);
    const QString formulas = memo->toPlainText();
    const QString captions[] = {window.findChild<QLabel*>("laC1")->text(),
                                window.findChild<QLabel*>("laC2")->text(),
                                window.findChild<QLabel*>("laC3")->text()};

    // A is clicked twice, B and C three times each, so the checks run with B and C closed and the
    // LEDs changed from their opening state.
    clickSwitches(window, "CABBACBC");
    QCOMPARE(gridCells(grid), cells);
    QCOMPARE(memo->toPlainText(), formulas);
    QCOMPARE(window.findChild<QLabel*>("laC1")->text(), captions[0]);
    QCOMPARE(window.findChild<QLabel*>("laC2")->text(), captions[1]);
    QCOMPARE(window.findChild<QLabel*>("laC3")->text(), captions[2]);
    QVERIFY(grid->selectedItems().isEmpty());
    QVERIFY(!memo->textCursor().hasSelection());
}

void TestTfSubtractor1f::formulaText()
{
    TfSubtractor1f window;
    // The window is not shown here, so the text has to be in place as soon as it is constructed.
    const QStringList lines =
        window.findChild<QPlainTextEdit*>("Memo1")->toPlainText().split(QLatin1Char('\n'));
    const QStringList expected = {
        "Truth table value calculations:",
        QString(31, QLatin1Char('=')),
        QStringLiteral("  C1    =  \u0100  AND B"),
        QStringLiteral("  C2    =  \u0100  AND C"),
        "  C3    =  B  AND C",
        "  Dout  =  A  XOR B  XOR C",
        "  Cout  =  C1 OR  C2 OR  C3",
    };
    QCOMPARE(lines, expected);
    // The underline must be as long as the heading, 31 characters, so rewording the heading means
    // changing the row of equals signs too.
    QCOMPARE(lines[1].size(), lines[0].size());
}

void TestTfSubtractor1f::tableAndFormulasAreInert()
{
    TfSubtractor1f window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto* grid = window.findChild<TStringGrid*>("StringGrid1");
    // One heading row plus the eight combinations of three inputs, and one column for each LED.
    QCOMPARE(grid->rowCount(), 9);
    QCOMPARE(grid->columnCount(), 8);
    QCOMPARE(grid->fixedRows(), 1);
    QCOMPARE(grid->fixedCols(), 0);
    QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(grid->columnWidths(), QStringLiteral("37,35,37,42,41,43,48,48"));
    // Every row and column lies wholly inside the visible area, unscrolled.
    const QRect viewport = grid->viewport()->rect();
    // item() takes row before column, unlike cell(), so this is the bottom right cell. With the
    // first cell at the origin, checked below, its lying inside the viewport means that all the
    // others do too.
    QVERIFY2(viewport.contains(grid->visualItemRect(grid->item(8, 7))),
             qPrintable(QStringLiteral("viewport %1x%2, grid rows %3")
                            .arg(viewport.width())
                            .arg(viewport.height())
                            .arg(grid->rowHeights())));
    QCOMPARE(grid->visualItemRect(grid->item(0, 0)).topLeft(), QPoint(0, 0));
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    const auto* memo = window.findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 251, 240));
    // QFontInfo describes the font actually in use, not the one requested, so a proportional
    // substitute fails here. The formulas and the padded cells line up by spaces and depend on
    // equal character widths.
    QVERIFY(QFontInfo(memo->font()).fixedPitch());
    QVERIFY(QFontInfo(grid->font()).fixedPitch());
    // All seven lines show without scrolling: the last one ends inside the frame.
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    const QRect last = memo->cursorRect(end);
    // cursorRect is in viewport coordinates, so it can be compared directly with the viewport's
    // height.
    QVERIFY2(last.bottom() < memo->viewport()->height(),
             qPrintable(QString::number(last.bottom())));
    QCOMPARE(memo->document()->lineCount(), 7); // no line wraps
}

void TestTfSubtractor1f::focusStaysOnClose()
{
    TfSubtractor1f window;
    window.show();
    window.activateWindow();
    // focusWidget() reports a widget only while the application has the keyboard focus, so the
    // window must be active before the first check.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* close = window.findChild<QPushButton*>("btClose");
    QCOMPARE(QApplication::focusWidget(), close);
    // Neither the table nor the formulas take the focus: Tab leads from Close
    // to the first switch and back.
    QTest::keyClick(close, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), clickArea(window, 'C'));
    // The key goes to whichever widget now holds the focus, as it would from a real keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), close);
    // A click on a switch leaves the focus where it is.
    clickSwitches(window, "CAB");
    // The switches accept focus by Tab, as shown above, but not by mouse.
    QCOMPARE(QApplication::focusWidget(), close);
}

void TestTfSubtractor1f::captionsFitTheirLabels()
{
    TfSubtractor1f window;
    window.show();
    const auto labels = window.findChildren<QLabel*>();
    // A fixed count proves that the loop below has labels to check; adding or removing a label
    // means updating it.
    QCOMPARE(labels.size(), 11);
    for (const QLabel* label : labels) {
        // The width comes from the text's own bounds, but the height from the full font height, so
        // a caption without tall or descending letters must still leave room for them.
        const QSize needed = label->fontMetrics().boundingRect(label->text()).size();
        QVERIFY2(needed.width() <= label->width() &&
                     label->fontMetrics().height() <= label->height(),
                 qPrintable(label->objectName()));
    }
}

void TestTfSubtractor1f::rendering_data()
{
    QTest::addColumn<QString>("closed");
    QTest::newRow("all open") << "";
    // A mixed state: C has moved right and B left while A stays put, and only shLedA and shLedSout
    // are dark.
    QTest::newRow("B and C closed") << "BC";
    QTest::newRow("all closed") << "ABC";
}

void TestTfSubtractor1f::rendering()
{
    QFETCH(QString, closed);
    TfSubtractor1f window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    clickSwitches(window, closed);
    // RGB32 makes every pixel opaque, so it can be compared directly with qRgb values. Widget
    // coordinates are used as pixel coordinates below, which holds at a device pixel ratio of 1.
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Each LED's inner square: lit, all its colour; dark, its colour hatched over white.
    const QList<std::pair<QString, QRgb>> colours = {
        {"shLedA", qRgb(0, 255, 0)},    {"shLedB", qRgb(0, 255, 0)},
        {"shLedC", qRgb(0, 250, 154)},  {"shLedC1", qRgb(255, 215, 0)},
        {"shLedC2", qRgb(255, 215, 0)}, {"shLedC3", qRgb(255, 215, 0)},
        {"shLedSout", qRgb(255, 0, 0)}, {"shLedCout", qRgb(220, 20, 60)},
    };
    const QStringList lit = litLeds(window);
    for (const auto& [name, colour] : colours) {
        const QPoint centre = led(window, name)->geometry().center();
        int own = 0, white = 0;
        // Twelve pixels either side of the centre make a square of 25 by 25, or 625 pixels.
        for (int y = centre.y() - 12; y <= centre.y() + 12; ++y) {
            for (int x = centre.x() - 12; x <= centre.x() + 12; ++x) {
                own += image.pixel(x, y) == colour;
                white += image.pixel(x, y) == qRgb(255, 255, 255);
            }
        }
        if (lit.contains(name)) {
            QVERIFY2(own == 25 * 25, qPrintable(name));
        } else {
            // Integer division sets the limits: more than 62 pixels in the LED's colour and more
            // than 312 white. Both are needed, since a plain white or a mostly coloured square
            // would each satisfy only one.
            QVERIFY2(own > 25 * 25 / 10 && white > 25 * 25 / 2, qPrintable(name));
        }
    }

    // Each lever is drawn at its open or closed place, never at both. The row
    // y = 380 lies between the contact dots and above the handles.
    const QList<std::tuple<QChar, int, int>> levers = {
        {'C', 35, 45}, {'A', 110, 100}, {'B', 180, 170}};
    // The x values are the middle columns of the 5 px levers: C's spans 33 to 37 when open, so 35,
    // and 43 to 47 when closed, so 45.
    for (const auto& [input, openX, closedX] : levers) {
        const bool isClosed = closed.contains(input);
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
        QCOMPARE(image.pixel(openX, 380), isClosed ? white : black);
        QCOMPARE(image.pixel(closedX, 380), isClosed ? black : white);
    }

    // Each lever holds its handle, and reaches its two contacts only when closed.
    // All three stand upright in one row: only their left edges differ.
    const auto upright = [](int lever, int handle, int dots, int travel) {
        // Lever, handle and dots are given in the open position, with the travel to the closed one
        // last: +10 for C, whose contacts lie to its right, and -10 for A and B, whose contacts
        // lie to their left.
        return SwitchLayout{QRect(lever, 361, 5, 46),
                            QRect(handle, 382, 20, 5),
                            {QRect(dots, 365, 12, 12), QRect(dots, 391, 12, 12)},
                            QPoint(travel, 0)};
    };
    const QList<std::pair<QChar, SwitchLayout>> drawn = {{'C', upright(33, 16, 48, 10)},
                                                         {'A', upright(108, 111, 92, -10)},
                                                         {'B', upright(178, 179, 161, -10)}};
    for (const auto& [input, layout] : drawn) {
        // An empty string means that no fault was found; otherwise the text becomes the failure
        // message, prefixed with the switch's letter.
        const QString fault = SwitchDrawingFault(image, layout, closed.contains(input));
        QVERIFY2(fault.isEmpty(), qPrintable(input + QStringLiteral(": ") + fault));
    }
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTfSubtractor1f)
#include "tst_subtractor1f.moc"
