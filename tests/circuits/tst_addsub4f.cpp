// SPDX-License-Identifier: MIT
// The adder-subtractor window as a user drives it: clicks on the switches'
// click areas, then the LEDs, switch positions, operation caption and result
// table that the window shows, for addition and subtraction alike.
#include "circuits/addsub4f.h"

#include "board/clickarea.h"
#include "board/shape.h"
#include "board/stringgrid.h"
#include "tests/fixtures.h"
#include "tests/switchpixels.h"

#include <QImage>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <bit>

namespace {

const QString kAddition = QStringLiteral("4 bits binary ADDITION:");
const QString kSubtraction = QStringLiteral("4 bits binary SUBTRACTION:");

// LED index order, as the window keeps LedStatus.
const QStringList kLedNames = {"shLedA1", "shLedA2", "shLedA4",   "shLedA8", "shLedB1",
                               "shLedB2", "shLedB4", "shLedB8",   "shLedS1", "shLedS2",
                               "shLedS4", "shLedS8", "shLedCout", "shLedM"};
// Switch index order: the click area and its two bars are named after it.
const QStringList kSwitchNames = {"SwitchA1", "SwitchA2", "SwitchA4", "SwitchA8", "SwitchB1",
                                  "SwitchB2", "SwitchB4", "SwitchB8", "SwitchM"};

// "A0".."A3", "B0".."B3", "S0".."S3", "Cout", "M" to the LED index.
int ledIndex(const QString& signal)
{
    if (signal == QLatin1String("Cout"))
        return 12;
    if (signal == QLatin1String("M"))
        return 13;
    const int bit = signal.mid(1).toInt();
    return QStringLiteral("ABS").indexOf(signal.at(0)) * 4 + bit;
}

// "A0".."A3", "B0".."B3", "M" to the switch index.
int switchIndex(const QString& input)
{
    return input == QLatin1String("M") ? 8 : ledIndex(input);
}

// The test rows write a space as a middle dot so that "··-4" can be read.
QStringList cells(const QString& row)
{
    return QString(row).replace(QChar(0x00B7), QLatin1Char(' ')).split(QLatin1Char('|'));
}

// A shown window with the controls the tests look at.
struct Window {
    TfAddSub4f window;
    std::array<TShape*, 14> leds{};
    std::array<TClickArea*, 9> areas{};
    std::array<TShape*, 9> levers{};
    std::array<TShape*, 9> handles{};
    TStringGrid* table = nullptr;
    QLabel* operation = nullptr;

    Window()
    {
        for (int i = 0; i < 14; ++i)
            leds[i] = window.findChild<TShape*>(kLedNames[i]);
        for (int i = 0; i < 9; ++i) {
            areas[i] = window.findChild<TClickArea*>("im" + kSwitchNames[i]);
            levers[i] = window.findChild<TShape*>("sh" + kSwitchNames[i] + "a");
            handles[i] = window.findChild<TShape*>("sh" + kSwitchNames[i] + "b");
        }
        table = window.findChild<TStringGrid*>("sgSub");
        operation = window.findChild<QLabel*>("laOperation");
        window.show();
    }

    void click(int index) { QTest::mouseClick(areas[index], Qt::LeftButton); }

    void reopen()
    {
        window.close();
        window.show();
    }

    // Cells of columns 1 to 6 of one table row.
    QStringList row(int r) const
    {
        QStringList texts;
        for (int col = 1; col < 7; ++col)
            texts << table->cell(col, r);
        return texts;
    }

    QList<int> litLeds() const
    {
        QList<int> lit;
        for (int i = 0; i < 14; ++i) {
            if (leds[i]->brushStyle() == Qt::SolidPattern)
                lit << i;
            else if (leds[i]->brushStyle() != Qt::DiagCrossPattern)
                lit << -1; // neither lit nor dark: always a failure
        }
        return lit;
    }

    // Where the three parts of every switch stand: the top edges, as they
    // travel vertically.
    QList<int> switchTops() const
    {
        QList<int> tops;
        for (int i = 0; i < 9; ++i)
            tops << areas[i]->y() << levers[i]->y() << handles[i]->y();
        return tops;
    }

    // Everything a user sees change: LEDs, switches, caption and table.
    QStringList snapshot() const
    {
        QStringList seen;
        for (const int led : litLeds())
            seen << QString::number(led);
        for (const int top : switchTops())
            seen << QString::number(top);
        seen << operation->text();
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                seen << table->cell(c, r);
        return seen;
    }
};

// Where each switch stands open, as laid out (top edges; every switch closes
// 10 px downwards), and the top of its two contact dots. Switch index order.
struct SwitchTops {
    int image, lever, handle, contacts;
};
constexpr SwitchTops kOpenTops[] = {
    {512, 534, 514, 548}, {378, 400, 380, 414}, {246, 268, 248, 283},
    {112, 134, 114, 149}, {577, 599, 579, 614}, {444, 466, 446, 480},
    {310, 333, 313, 348}, {177, 200, 180, 214}, {641, 663, 643, 678},
};

// Lever, handle and contacts of switch `index` as drawn while it is open: the
// input switches share one column, M stands at the bottom right.
SwitchLayout drawnSwitch(int index)
{
    const SwitchTops& tops = kOpenTops[index];
    const int left = index == 8 ? 1083 : 114;
    return {QRect(left, tops.lever, 46, 5),
            QRect(left + 20, tops.handle, 5, 20),
            {QRect(left, tops.contacts, 12, 12), QRect(left + 32, tops.contacts, 12, 12)},
            QPoint(0, 10)};
}

// The open tops of (click area, lever, handle) of every switch, switch index order.
QList<int> openTops()
{
    QList<int> tops;
    for (const SwitchTops& row : kOpenTops)
        tops << row.image << row.lever << row.handle;
    return tops;
}

QList<int> topsFor(const std::array<bool, 9>& closed)
{
    QList<int> tops = openTops();
    for (int i = 0; i < 9; ++i)
        for (int part = 0; part < 3; ++part)
            tops[i * 3 + part] += closed[i] ? 10 : 0;
    return tops;
}

void run(Window& w, const QString& steps)
{
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("reopen"))
            w.reopen();
        else
            w.click(switchIndex(step));
    }
}

QList<int> ledList(const QString& signals)
{
    QList<int> lit;
    for (const QString& s : signals.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        lit << ledIndex(s);
    std::sort(lit.begin(), lit.end());
    return lit;
}

} // namespace

class TestTfAddSub4f : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edgeCases_data();
    void edgeCases();
    void everySwitchState();
    void reopeningResets();
    void twoClicksRestore_data();
    void twoClicksRestore();
    void clickAreaReachesItsSwitch_data();
    void clickAreaReachesItsSwitch();
    void tableShowsEveryCell();
    void bitLabelsShowBitNumbers();
    void rendering_data();
    void rendering();
};

void TestTfAddSub4f::edgeCases_data()
{
    QTest::addColumn<QString>("steps"); // switches clicked in turn; "reopen" closes and opens
    QTest::addColumn<QString>("lit");
    QTest::addColumn<QString>("caption");
    // Columns 1 to 6: column 1 holds the carry digit in row 3, column 6 the decimal value.
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row2");
    QTest::addColumn<QString>("row3");
    QTest::addColumn<QString>("row4");

    const QString none = "|||||";
    // Opening shows what the circuit computes for all switches open: 0 + 0.
    QTest::newRow("first opening") << ""
                                   << "" << kAddition << "|·0|·0|·0|·0|···0"
                                   << "|·0|·0|·0|·0|···0"
                                   << "|·0|·0|·0|·0|···0" << none;
    QTest::newRow("7 + 9: carry out, all sums dark")
        << "A0 A1 A2 B0 B3"
        << "A0 A1 A2 B0 B3 Cout" << kAddition << "|·0|·1|·1|·1|···7"
        << "|·1|·0|·0|·1|···9"
        << "·1|·0|·0|·0|·0|··16" << none;
    QTest::newRow("15 + 15: the largest sum")
        << "A0 A1 A2 A3 B0 B1 B2 B3"
        << "A0 A1 A2 A3 B0 B1 B2 B3 S1 S2 S3 Cout" << kAddition << "|·1|·1|·1|·1|··15"
        << "|·1|·1|·1|·1|··15"
        << "·1|·1|·1|·1|·0|··30" << none;
    QTest::newRow("5 + 3: no carry digit") << "A0 A2 B0 B1"
                                           << "A0 A2 B0 B1 S3" << kAddition << "|·0|·1|·0|·1|···5"
                                           << "|·0|·0|·1|·1|···3"
                                           << "|·1|·0|·0|·0|···8" << none;
    QTest::newRow("4 - 8: negative result")
        << "A2 B3 M"
        << "A2 B3 M S2 S3" << kSubtraction << "|·0|·1|·0|·0|···4"
        << "|·1|·0|·0|·0|···8"
        << "|·1|·1|·0|·0|··-4"
        << "|·0|·1|·0|·0|";
    QTest::newRow("4 - 14: two-digit negative")
        << "A2 B1 B2 B3 M"
        << "A2 B1 B2 B3 M S1 S2" << kSubtraction << "|·0|·1|·0|·0|···4"
        << "|·1|·1|·1|·0|··14"
        << "|·0|·1|·1|·0|·-10"
        << "|·1|·0|·1|·0|";
    QTest::newRow("9 - 3: Cout lit, no carry digit, complement shown")
        << "A0 A3 B0 B1 M"
        << "A0 A3 B0 B1 M S1 S2 Cout" << kSubtraction << "|·1|·0|·0|·1|···9"
        << "|·0|·0|·1|·1|···3"
        << "|·0|·1|·1|·0|···6"
        << "|·1|·0|·1|·0|";
    QTest::newRow("5 - 5: zero") << "A0 A2 B0 B2 M"
                                 << "A0 A2 B0 B2 M Cout" << kSubtraction << "|·0|·1|·0|·1|···5"
                                 << "|·0|·1|·0|·1|···5"
                                 << "|·0|·0|·0|·0|···0"
                                 << "|·0|·0|·0|·0|";
    QTest::newRow("0 - 15: the smallest difference")
        << "B0 B1 B2 B3 M"
        << "B0 B1 B2 B3 M S0" << kSubtraction << "|·0|·0|·0|·0|···0"
        << "|·1|·1|·1|·1|··15"
        << "|·0|·0|·0|·1|·-15"
        << "|·1|·1|·1|·1|";
    QTest::newRow("only M: 0 - 0") << "M"
                                   << "M Cout" << kSubtraction << "|·0|·0|·0|·0|···0"
                                   << "|·0|·0|·0|·0|···0"
                                   << "|·0|·0|·0|·0|···0"
                                   << "|·0|·0|·0|·0|";
    QTest::newRow("7 + 9 turned into 7 - 9 by M")
        << "A0 A1 A2 B0 B3 M"
        << "A0 A1 A2 B0 B3 M S1 S2 S3" << kSubtraction << "|·0|·1|·1|·1|···7"
        << "|·1|·0|·0|·1|···9"
        << "|·1|·1|·1|·0|··-2"
        << "|·0|·0|·1|·0|";
    QTest::newRow("M closed and opened again: 7 + 9 exactly")
        << "A0 A1 A2 B0 B3 M M"
        << "A0 A1 A2 B0 B3 Cout" << kAddition << "|·0|·1|·1|·1|···7"
        << "|·1|·0|·0|·1|···9"
        << "·1|·0|·0|·0|·0|··16" << none;
    QTest::newRow("reopened after a subtraction, then A0: 1 + 0")
        << "A2 B3 M reopen A0"
        << "A0 S0" << kAddition << "|·0|·0|·0|·1|···1"
        << "|·0|·0|·0|·0|···0"
        << "|·0|·0|·0|·1|···1" << none;
}

void TestTfAddSub4f::edgeCases()
{
    QFETCH(QString, steps);
    QFETCH(QString, lit);
    QFETCH(QString, row1);
    QFETCH(QString, row2);
    QFETCH(QString, row3);
    QFETCH(QString, row4);
    Window w;
    run(w, steps);

    QCOMPARE(w.litLeds(), ledList(lit));
    QTEST(w.operation->text(), "caption");
    const QString rows[] = {row1, row2, row3, row4};
    for (int r = 1; r <= 4; ++r)
        QCOMPARE(w.row(r), cells(rows[r - 1]));
}

void TestTfAddSub4f::everySwitchState()
{
    Window w;
    // A Gray-code walk: each step clicks one switch and reaches a new
    // combination, so 511 clicks visit all 512 of them.
    std::array<bool, 9> closed{};
    for (int n = 1; n < 512; ++n) {
        const int flipped = std::countr_zero(unsigned(n));
        w.click(flipped);
        closed[flipped] = !closed[flipped];

        logic::Inputs setting = 0;
        for (int k = 0; k < 9; ++k)
            setting |= logic::Inputs(closed[k]) << k;
        const QString state = oracle::CaseName(oracle::Circuit::AddSub4, setting);
        const bool M = closed[8];

        // What the adders must give, by plain arithmetic.
        const auto lit = ExpectedLeds(oracle::Circuit::AddSub4, setting);
        for (int i = 0; i < 14; ++i)
            QVERIFY2(w.leds[i]->brushStyle() ==
                         (lit.at(kLedNames[i]) ? Qt::SolidPattern : Qt::DiagCrossPattern),
                     qPrintable(state + " LED " + kLedNames[i]));
        QVERIFY2(w.switchTops() == topsFor(closed), qPrintable(state));
        QVERIFY2(w.operation->text() == (M ? kSubtraction : kAddition), qPrintable(state));

        // The table: bits most significant first in columns 2 to 5, the
        // carry of a sum in column 1, the decimal in column 6; row 4 is the
        // two's complement of the result bits, for subtractions only.
        const QString table = ResultTableDifference(*w.table, oracle::Circuit::AddSub4, setting);
        QVERIFY2(table.isEmpty(), qPrintable(state + QStringLiteral(", ") + table));
    }
}

void TestTfAddSub4f::reopeningResets()
{
    Window w;
    const QStringList firstOpening = w.snapshot();
    run(w, "A0 A3 B0 B1 M"); // 9 - 3: every kind of cell filled, switches closed
    QVERIFY(w.snapshot() != firstOpening);

    w.reopen();
    QCOMPARE(w.switchTops(), openTops());
    QCOMPARE(w.litLeds(), QList<int>{});
    QCOMPARE(w.operation->text(), kAddition);
    QCOMPARE(w.snapshot(), firstOpening);
    QCOMPARE(w.window.switchStatus(), TStatus<9>{});
    QCOMPARE(w.window.ledStatus(), TStatus<14>{});
    // The fixed texts survive the reset.
    QCOMPARE(w.table->cell(6, 0), QStringLiteral(" DEC "));
    QCOMPARE(w.table->cell(0, 4), QStringLiteral("2\u2019s complement"));
}

void TestTfAddSub4f::twoClicksRestore_data()
{
    QTest::addColumn<QString>("steps");
    QTest::newRow("after 7 + 9") << "A0 A1 A2 B0 B3";
    QTest::newRow("after 4 - 14") << "A2 B1 B2 B3 M";
    QTest::newRow("after 15 + 15 - 0 with M") << "A0 A1 A2 A3 B0 B1 B2 B3 M";
}

void TestTfAddSub4f::twoClicksRestore()
{
    QFETCH(QString, steps);
    Window w;
    run(w, steps);
    for (int i = 0; i < 9; ++i) {
        const QStringList before = w.snapshot();
        w.click(i);
        QVERIFY2(w.snapshot() != before, qPrintable(kSwitchNames[i]));
        w.click(i);
        QVERIFY2(w.snapshot() == before, qPrintable(kSwitchNames[i]));
    }
}

void TestTfAddSub4f::clickAreaReachesItsSwitch_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 9; ++i)
        QTest::newRow(qPrintable(kSwitchNames[i])) << i;
}

void TestTfAddSub4f::clickAreaReachesItsSwitch()
{
    QFETCH(int, index);
    Window w;
    // A click lands on whatever lies on top at that point of the window, as
    // it would for the user; the lever is hit while open and the handle while
    // closed, so the click area covers both in either position.
    auto clickAt = [&](QWidget* part) {
        const QPoint point = part->geometry().center();
        QWidget* target = w.window.childAt(point);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&w.window, point));
    };

    clickAt(w.levers[index]);
    TStatus<9> expected{};
    expected[index] = true;
    QCOMPARE(w.window.switchStatus(), expected);
    QCOMPARE(w.switchTops(), topsFor(expected));
    const int ownLed = index == 8 ? 13 : index;
    for (const int input : {0, 1, 2, 3, 4, 5, 6, 7, 13}) {
        QCOMPARE(w.leds[input]->brushStyle(),
                 input == ownLed ? Qt::SolidPattern : Qt::DiagCrossPattern);
    }

    clickAt(w.handles[index]);
    QCOMPARE(w.window.switchStatus(), TStatus<9>{});
    QCOMPARE(w.switchTops(), openTops());
}

void TestTfAddSub4f::tableShowsEveryCell()
{
    Window w;
    // Qt's minimum section size is wider than the narrow bit columns; every
    // column and row must keep its own size and lie inside the visible area.
    // The designed 137, 34, 32, 34, 33, 33, 52 px share the frame's 357 px,
    // and five equal rows its 149 px.
    const QList<int> widths = {138, 34, 32, 34, 34, 33, 52};
    const QList<int> heights = {30, 30, 29, 30, 30};
    const QRect visible = w.table->viewport()->rect();
    for (int c = 0; c < w.table->columnCount(); ++c) {
        QCOMPARE(w.table->columnWidth(c), widths[c]);
        for (int r = 0; r < w.table->rowCount(); ++r) {
            QCOMPARE(w.table->rowHeight(r), heights[r]);
            const QRect cellRect = w.table->visualRect(w.table->model()->index(r, c));
            QVERIFY2(visible.contains(cellRect), qPrintable(QStringLiteral("%1,%2").arg(c).arg(r)));
        }
    }
}

void TestTfAddSub4f::bitLabelsShowBitNumbers()
{
    Window w;
    // Named after the bit's weight, captioned with its number as a subscript.
    for (const char* letter : {"A", "B", "S"}) {
        for (int bit = 0; bit < 4; ++bit) {
            const QString name = QStringLiteral("la%1%2").arg(QLatin1String(letter)).arg(1 << bit);
            const auto* label = w.window.findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), QLatin1String(letter) + QChar(0x2080 + bit));
        }
    }
}

void TestTfAddSub4f::rendering_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("lit");
    QTest::newRow("reset") << ""
                           << "";
    QTest::newRow("7 + 9") << "A0 A1 A2 B0 B3"
                           << "A0 A1 A2 B0 B3 Cout";
    QTest::newRow("4 - 14") << "A2 B1 B2 B3 M"
                            << "A2 B1 B2 B3 M S1 S2";
    QTest::newRow("every switch closed: 15 - 15") << "A0 A1 A2 A3 B0 B1 B2 B3 M"
                                                  << "A0 A1 A2 A3 B0 B1 B2 B3 M Cout";
}

void TestTfAddSub4f::rendering()
{
    QFETCH(QString, steps);
    QFETCH(QString, lit);
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    run(w, steps);
    const QImage image = w.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QList<int> litLeds = ledList(lit);

    // A lit LED is solid in its colour; a dark one mixes its colour with the
    // white board below the hatch.
    for (int i = 0; i < 14; ++i) {
        const QRect led = w.leds[i]->geometry();
        const QRgb colour = w.leds[i]->brushColor().rgb();
        int own = 0, white = 0;
        for (int y = led.center().y() - 12; y < led.center().y() + 12; ++y) {
            for (int x = led.center().x() - 12; x < led.center().x() + 12; ++x) {
                own += image.pixel(x, y) == colour;
                white += image.pixel(x, y) == qRgb(255, 255, 255);
            }
        }
        if (litLeds.contains(i)) {
            QVERIFY2(own == 24 * 24, qPrintable(kLedNames[i]));
        } else {
            QVERIFY2(own > 24 * 24 / 10 && white > 24 * 24 / 2, qPrintable(kLedNames[i]));
        }
    }

    // The lever is drawn where the switch stands: beside the handle, between
    // the two contacts, either on its open row or 10 px lower on the contacts;
    // it holds its handle, and reaches its contacts only when closed.
    for (int i = 0; i < 9; ++i) {
        const SwitchLayout drawn = drawnSwitch(i);
        const bool closed = litLeds.contains(i == 8 ? 13 : i);
        const int x = drawn.lever.left() + 16;
        const QRgb openRow = image.pixel(x, drawn.lever.top() + 2);
        const QRgb closedRow = image.pixel(x, drawn.lever.top() + 12);
        QVERIFY2(openRow == (closed ? qRgb(255, 255, 255) : qRgb(0, 0, 0)),
                 qPrintable(kSwitchNames[i]));
        QVERIFY2(closedRow == (closed ? qRgb(0, 0, 0) : qRgb(255, 255, 255)),
                 qPrintable(kSwitchNames[i]));
        const QString fault = SwitchDrawingFault(image, drawn, closed);
        QVERIFY2(fault.isEmpty(), qPrintable(kSwitchNames[i] + ": " + fault));
    }
}

QTEST_MAIN(TestTfAddSub4f)
#include "tst_addsub4f.moc"
