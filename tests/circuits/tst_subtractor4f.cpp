// SPDX-License-Identifier: MIT
// The 4-bit subtractor window as a user sees it: switches clicked on screen,
// LEDs lit or hatched, the result table's exact cell texts, and what opening
// the window again puts back.
#include "board/shape.h"
#include "board/stringgrid.h"
#include "circuits/subtractor4f.h"
#include "tests/fixtures.h"
#include "tests/switchpixels.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <bit>
#include <memory>

namespace {

// Switch index order: A0..A3, then B0..B3; the LEDs add S0..S3 and Cout.
const QStringList kSwitchNames = {"A1", "A2", "A4", "A8", "B1", "B2", "B4", "B8"};
const QStringList kLedNames = {"shLedA1", "shLedA2", "shLedA4",  "shLedA8", "shLedB1",
                               "shLedB2", "shLedB4", "shLedB8",  "shLedS1", "shLedS2",
                               "shLedS4", "shLedS8", "shLedCout"};
constexpr int kCout = 12;

// Where each switch stands open, as laid out (top edges; every switch closes
// 10 px downwards), and the top of its two contact dots. Switch index order.
// B2's dots start right below its closed lever (at 348, not 349).
struct SwitchTops {
    int image, lever, stub, contacts;
};
constexpr SwitchTops kOpenTops[] = {
    {512, 534, 514, 548}, {378, 400, 380, 414}, {246, 268, 248, 283}, {112, 134, 114, 149},
    {577, 599, 579, 614}, {444, 466, 446, 481}, {310, 333, 313, 348}, {177, 200, 180, 214},
};

// Lever, stub and contacts of switch `index` as drawn while it is open.
SwitchLayout drawnSwitch(int index)
{
    const SwitchTops& tops = kOpenTops[index];
    return {QRect(114, tops.lever, 46, 5),
            QRect(134, tops.stub, 5, 20),
            {QRect(114, tops.contacts, 12, 12), QRect(146, tops.contacts, 12, 12)},
            QPoint(0, 10)};
}

// A table row as the cells of columns 1 to 5, written with · for a space:
// "·0 ·1 ·0 ·0 ···4".
QStringList cells(const QString& row)
{
    QStringList texts = row.split(QLatin1Char(' '));
    for (QString& text : texts)
        text.replace(QChar(0x00B7), QLatin1Char(' '));
    return texts;
}

// Everything a user can see change: switch part positions, LED fills and the
// texts of all table cells.
struct Snapshot {
    QList<QPoint> positions;
    QList<Qt::BrushStyle> leds;
    QStringList table;
    bool operator==(const Snapshot&) const = default;
};

} // namespace

class TestTfSubtractor4f : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void edgeCases_data();
    void edgeCases();
    void allInputStates();
    void eachSwitch_data();
    void eachSwitch();
    void reopeningResets();
    void twoClicksRestore();
    void tableShowsEveryCell();
    void rendering_data();
    void rendering();

private:
    QAbstractButton* clickArea(int index) const;
    TShape* led(int index) const;
    bool lit(int index) const { return led(index)->brushStyle() == Qt::SolidPattern; }
    // Clicks the middle of switch `index` through the window, so the click
    // reaches whatever lies on top at that point.
    void click(int index);
    void clickAll(const QString& switches);
    void verifyFresh();
    Snapshot snapshot() const;

    std::unique_ptr<TfSubtractor4f> m_window;
};

void TestTfSubtractor4f::init()
{
    m_window = std::make_unique<TfSubtractor4f>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTfSubtractor4f::cleanup()
{
    m_window.reset();
}

QAbstractButton* TestTfSubtractor4f::clickArea(int index) const
{
    return m_window->findChild<QAbstractButton*>(QLatin1String("imSwitch") + kSwitchNames[index]);
}

TShape* TestTfSubtractor4f::led(int index) const
{
    return m_window->findChild<TShape*>(kLedNames[index]);
}

void TestTfSubtractor4f::click(int index)
{
    QAbstractButton* area = clickArea(index);
    const QPoint centre = area->mapTo(m_window.get(), area->rect().center());
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, centre);
}

void TestTfSubtractor4f::clickAll(const QString& switches)
{
    for (const QString& name : switches.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        click(kSwitchNames.indexOf(name));
}

void TestTfSubtractor4f::verifyFresh()
{
    for (int i = 0; i < 8; ++i) {
        const QString name = kSwitchNames[i];
        QCOMPARE(clickArea(i)->y(), kOpenTops[i].image);
        QCOMPARE(m_window->findChild<TShape*>("shSwitch" + name + "a")->y(), kOpenTops[i].lever);
        QCOMPARE(m_window->findChild<TShape*>("shSwitch" + name + "b")->y(), kOpenTops[i].stub);
    }
    // 0 - 0 = 0 + 1111 + 1: no borrow, so Cout is the only LED lit.
    for (int i = 0; i < kLedNames.size(); ++i)
        QVERIFY2(lit(i) == (kLedNames[i] == QLatin1String("shLedCout")), qPrintable(kLedNames[i]));

    const TStringGrid* grid = m_window->sgSub();
    const QStringList heading = {"", "", "", "", "", " DEC "};
    const QStringList names = {"Number 1", "Number 2", "Result",
                               QString::fromUtf8("2’s complement")};
    for (int col = 0; col < 6; ++col)
        QCOMPARE(grid->cell(col, 0), heading[col]);
    for (int row = 1; row < 5; ++row) {
        QCOMPARE(grid->cell(0, row), names[row - 1]);
        for (int col = 1; col < 5; ++col)
            QCOMPARE(grid->cell(col, row), QStringLiteral(" 0"));
        // The two's complement has no decimal value.
        QCOMPARE(grid->cell(5, row), row < 4 ? QStringLiteral("   0") : QString());
    }
}

Snapshot TestTfSubtractor4f::snapshot() const
{
    Snapshot s;
    for (const QString& name : kSwitchNames) {
        s.positions << m_window->findChild<QWidget*>("imSwitch" + name)->pos()
                    << m_window->findChild<QWidget*>("shSwitch" + name + "a")->pos()
                    << m_window->findChild<QWidget*>("shSwitch" + name + "b")->pos();
    }
    for (int i = 0; i < kLedNames.size(); ++i)
        s.leds << led(i)->brushStyle();
    const TStringGrid* grid = m_window->sgSub();
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->columnCount(); ++col)
            s.table << grid->cell(col, row);
    return s;
}

void TestTfSubtractor4f::edgeCases_data()
{
    QTest::addColumn<QString>("switches"); // closed from a fresh opening, in this order
    QTest::addColumn<QString>("sums");     // S3 S2 S1 S0
    QTest::addColumn<bool>("cout");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row2");
    QTest::addColumn<QString>("row3");
    QTest::addColumn<QString>("row4"); // no decimal cell

    QTest::newRow("1 - 0") << "A1"
                           << "0001" << true << "·0 ·0 ·0 ·1 ···1"
                           << "·0 ·0 ·0 ·0 ···0"
                           << "·0 ·0 ·0 ·1 ···1"
                           << "·1 ·1 ·1 ·1";
    // 0 + 15 + 1 = 16: the carry is out although nothing is switched on.
    QTest::newRow("A0 twice: 0 - 0") << "A1 A1"
                                     << "0000" << true << "·0 ·0 ·0 ·0 ···0"
                                     << "·0 ·0 ·0 ·0 ···0"
                                     << "·0 ·0 ·0 ·0 ···0"
                                     << "·0 ·0 ·0 ·0";
    QTest::newRow("4 - 8") << "A4 B8"
                           << "1100" << false << "·0 ·1 ·0 ·0 ···4"
                           << "·1 ·0 ·0 ·0 ···8"
                           << "·1 ·1 ·0 ·0 ··-4"
                           << "·0 ·1 ·0 ·0";
    QTest::newRow("4 - 14") << "A4 B8 B4 B2"
                            << "0110" << false << "·0 ·1 ·0 ·0 ···4"
                            << "·1 ·1 ·1 ·0 ··14"
                            << "·0 ·1 ·1 ·0 ·-10"
                            << "·1 ·0 ·1 ·0";
    QTest::newRow("9 - 3") << "A8 A1 B2 B1"
                           << "0110" << true << "·1 ·0 ·0 ·1 ···9"
                           << "·0 ·0 ·1 ·1 ···3"
                           << "·0 ·1 ·1 ·0 ···6"
                           << "·1 ·0 ·1 ·0";
    QTest::newRow("5 - 5") << "A4 A1 B4 B1"
                           << "0000" << true << "·0 ·1 ·0 ·1 ···5"
                           << "·0 ·1 ·0 ·1 ···5"
                           << "·0 ·0 ·0 ·0 ···0"
                           << "·0 ·0 ·0 ·0";
    QTest::newRow("0 - 8") << "B8"
                           << "1000" << false << "·0 ·0 ·0 ·0 ···0"
                           << "·1 ·0 ·0 ·0 ···8"
                           << "·1 ·0 ·0 ·0 ··-8"
                           << "·1 ·0 ·0 ·0";
    QTest::newRow("0 - 15") << "B1 B2 B4 B8"
                            << "0001" << false << "·0 ·0 ·0 ·0 ···0"
                            << "·1 ·1 ·1 ·1 ··15"
                            << "·0 ·0 ·0 ·1 ·-15"
                            << "·1 ·1 ·1 ·1";
    QTest::newRow("15 - 0") << "A1 A2 A4 A8"
                            << "1111" << true << "·1 ·1 ·1 ·1 ··15"
                            << "·0 ·0 ·0 ·0 ···0"
                            << "·1 ·1 ·1 ·1 ··15"
                            << "·0 ·0 ·0 ·1";
    QTest::newRow("0 - 1") << "B1"
                           << "1111" << false << "·0 ·0 ·0 ·0 ···0"
                           << "·0 ·0 ·0 ·1 ···1"
                           << "·1 ·1 ·1 ·1 ··-1"
                           << "·0 ·0 ·0 ·1";
}

void TestTfSubtractor4f::edgeCases()
{
    QFETCH(QString, switches);
    QFETCH(QString, sums);
    QFETCH(bool, cout);

    clickAll(switches);

    for (int k = 0; k < 4; ++k)
        QVERIFY2(lit(8 + k) == (sums[3 - k] == QLatin1Char('1')), qPrintable(kLedNames[8 + k]));
    QCOMPARE(lit(kCout), cout);

    QFETCH(QString, row1);
    QFETCH(QString, row2);
    QFETCH(QString, row3);
    QFETCH(QString, row4);
    const TStringGrid* grid = m_window->sgSub();
    const QString rows[] = {row1, row2, row3, row4};
    for (int row = 1; row <= 4; ++row) {
        const QStringList expected = cells(rows[row - 1]);
        for (int col = 1; col <= 4; ++col)
            QCOMPARE(grid->cell(col, row), expected[col - 1]);
        QCOMPARE(grid->cell(5, row), row < 4 ? expected[4] : QString());
    }
}

void TestTfSubtractor4f::allInputStates()
{
    // Gray-code order: each state is one click away from the one before.
    const TStringGrid* grid = m_window->sgSub();
    int previous = 0;
    click(0); // the table is empty until the first click; undo it at once
    click(0);
    for (int n = 0; n < 256; ++n) {
        const int state = n ^ (n >> 1);
        if (const int changed = state ^ previous)
            click(std::countr_zero(unsigned(changed)));
        previous = state;

        const QString tag = oracle::CaseName(oracle::Circuit::Subtractor4, logic::Inputs(state));
        for (const auto& [name, on] : ExpectedLeds(oracle::Circuit::Subtractor4, state)) {
            const TShape* shape = m_window->findChild<TShape*>(name);
            if (!shape)
                QFAIL(qPrintable(QStringLiteral("no LED ") + name));
            QVERIFY2((shape->brushStyle() == Qt::SolidPattern) == on,
                     qPrintable(tag + QStringLiteral(", LED ") + name));
        }
        // Rows 1 to 4: A, B, the result and its two's complement, bit 3 in
        // column 1, then the decimal value right-aligned in four characters.
        // The carry shows on its LED only: no decimal for row 4.
        const QString table = ResultTableDifference(*grid, oracle::Circuit::Subtractor4, state);
        QVERIFY2(table.isEmpty(), qPrintable(tag + QStringLiteral(", ") + table));
    }
    // No cell beyond the table's six columns and five rows.
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 6);
}

void TestTfSubtractor4f::eachSwitch_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("A0") << 0 << "A₀";
    QTest::newRow("A1") << 1 << "A₁";
    QTest::newRow("A2") << 2 << "A₂";
    QTest::newRow("A3") << 3 << "A₃";
    QTest::newRow("B0") << 4 << "B₀";
    QTest::newRow("B1") << 5 << "B₁";
    QTest::newRow("B2") << 6 << "B₂";
    QTest::newRow("B3") << 7 << "B₃";
}

void TestTfSubtractor4f::eachSwitch()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    const int imageTop = kOpenTops[index].image; // open; closed is 10 px lower
    const int leverTop = kOpenTops[index].lever;
    const int stubTop = kOpenTops[index].stub;

    const QString name = kSwitchNames[index];
    QWidget* image = clickArea(index);
    QWidget* lever = m_window->findChild<TShape*>("shSwitch" + name + "a");
    QWidget* stub = m_window->findChild<TShape*>("shSwitch" + name + "b");
    QCOMPARE(m_window->findChild<QLabel*>("la" + name)->text(), caption);

    for (const int shift : {10, 0}) {
        click(index);
        QCOMPARE(image->y(), imageTop + shift);
        QCOMPARE(lever->y(), leverTop + shift);
        QCOMPARE(stub->y(), stubTop + shift);
        for (int i = 0; i < 8; ++i) {
            const bool closed = i == index && shift != 0;
            QCOMPARE(m_window->switchStatus()[i], closed);
            QCOMPARE(lit(i), closed);
        }
    }
}

void TestTfSubtractor4f::reopeningResets()
{
    verifyFresh(); // also the first opening
    clickAll("A8 A1 B2 B1");
    m_window->findChild<QPushButton*>("btClose")->click();
    QVERIFY(!m_window->isVisible());

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    verifyFresh();
}

void TestTfSubtractor4f::twoClicksRestore()
{
    clickAll("A8 A4 B2 B1");
    const Snapshot before = snapshot();
    for (int i = 0; i < 8; ++i) {
        click(i);
        QVERIFY(snapshot() != before);
        click(i);
        QVERIFY2(snapshot() == before, qPrintable(kSwitchNames[i]));
    }
}

void TestTfSubtractor4f::tableShowsEveryCell()
{
    const TStringGrid* grid = m_window->sgSub();
    // The designed 137, 34, 32, 34, 33, 53 px share the frame's 325 px, and
    // five equal rows its 149 px.
    const int widths[] = {138, 34, 32, 34, 34, 53};
    const int heights[] = {30, 30, 29, 30, 30};
    for (int col = 0; col < 6; ++col)
        QCOMPARE(grid->columnWidth(col), widths[col]);
    for (int row = 0; row < 5; ++row)
        QCOMPARE(grid->rowHeight(row), heights[row]);
    const QRect last = grid->visualRect(grid->model()->index(4, 5));
    QVERIFY(grid->viewport()->rect().contains(last));
    QCOMPARE(grid->focusPolicy(), Qt::NoFocus);
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestTfSubtractor4f::rendering_data()
{
    QTest::addColumn<QString>("switches");
    QTest::newRow("all open") << "";
    QTest::newRow("9 - 3 = 6: S2, S1 and Cout lit") << "A8 A1 B2 B1";
    QTest::newRow("all closed") << "A1 A2 A4 A8 B1 B2 B4 B8";
}

void TestTfSubtractor4f::rendering()
{
    QFETCH(QString, switches);
    clickAll(switches);
    const QImage image = m_window->grab().toImage();

    for (int i = 0; i < kLedNames.size(); ++i) {
        const TShape* shape = led(i);
        const QColor colour = shape->brushColor();
        const QRect centre = QRect(shape->geometry().center() - QPoint(6, 6), QSize(12, 12));
        int own = 0;
        int white = 0;
        for (int y = centre.top(); y <= centre.bottom(); ++y) {
            for (int x = centre.left(); x <= centre.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                own += pixel == colour;
                white += pixel == QColor(Qt::white);
            }
        }
        const int all = centre.width() * centre.height();
        if (lit(i)) {
            QVERIFY2(own == all, qPrintable(kLedNames[i]));
        } else {
            // Hatched: the LED's colour crossing over white.
            QVERIFY2(own > 0 && white > 0 && own + white > all / 2, qPrintable(kLedNames[i]));
        }
    }

    // Left of the stub, a closed lever's row is black and its open row board
    // white; the lever holds its stub, and reaches its contacts only when closed.
    const QStringList closedSwitches = switches.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < 8; ++i) {
        const int openRow = kOpenTops[i].lever + 2;
        const bool closed = closedSwitches.contains(kSwitchNames[i]);
        QCOMPARE(image.pixelColor(120, openRow), QColor(closed ? Qt::white : Qt::black));
        QCOMPARE(image.pixelColor(120, openRow + 10), QColor(closed ? Qt::black : Qt::white));
        const QString fault = SwitchDrawingFault(image, drawnSwitch(i), closed);
        QVERIFY2(fault.isEmpty(), qPrintable(kSwitchNames[i] + ": " + fault));
    }
}

QTEST_MAIN(TestTfSubtractor4f)
#include "tst_subtractor4f.moc"
