// SPDX-License-Identifier: MIT
// The board's parts and operations on real widgets: LEDs lit and dark,
// switches moved along their axis of travel from their table row, click areas
// as keyboard switches, and what an LED tells a screen reader.
#include "board/clickarea.h"
#include "board/ledsandswitches.h"
#include "board/picture.h"
#include "board/shape.h"
#include "tests/accessibility_on.h"

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr TSwitchData kTable[] = {
    {"SwitchRight", 13, 33, 16, +1, 0},
    {"SwitchLeft", 114, 119, 120, -1, 0},
    {"SwitchDown", 512, 534, 514, 0, +1},
};

// One switch on a board, the one of row `row` of the table: click area, lever
// and handle, placed off their home values so that the first SetSwitch must
// move them there.
struct SwitchFixture {
    QWidget board;
    std::size_t row;
    TClickArea* clickArea;
    TShape* lever;
    TShape* handle;

    explicit SwitchFixture(std::size_t row)
        : row(row), clickArea(new TClickArea(&board)), lever(new TShape(&board)),
          handle(new TShape(&board))
    {
        clickArea->setGeometry(1, 2, 30, 56);
        lever->setGeometry(3, 4, 5, 46);
        handle->setGeometry(5, 6, 20, 5);
    }
    QList<QPoint> positions() const { return {clickArea->pos(), lever->pos(), handle->pos()}; }
    TSwitch parts() const { return {clickArea, lever, handle}; }
};

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setSwitch_data();
    void setSwitch();
    void unknownSwitchMovesNothing();
    void eachSwitchGoesByItsOwnRow();
    void setLedKeepsColour();
    void emptyArraysDoNothing();
    void darkLedShowsItsColourAsHatch();
    void clickAreaIsKeyboardSwitch_data();
    void clickAreaIsKeyboardSwitch();
    void focusMarkOnlyWithKeyboardFocus();
    void ledSpeaksItsState();
};

void TestBoard::setSwitch_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<QPoint>>("open");
    QTest::addColumn<QList<QPoint>>("closed");
    // Only the coordinate on the axis of travel changes; the other stays.
    QTest::newRow("StepX +1 closes to the right") << 0 << QList<QPoint>{{13, 2}, {33, 4}, {16, 6}}
                                                  << QList<QPoint>{{23, 2}, {43, 4}, {26, 6}};
    QTest::newRow("StepX -1 closes to the left") << 1 << QList<QPoint>{{114, 2}, {119, 4}, {120, 6}}
                                                 << QList<QPoint>{{104, 2}, {109, 4}, {110, 6}};
    QTest::newRow("StepY +1 closes downwards") << 2 << QList<QPoint>{{1, 512}, {3, 534}, {5, 514}}
                                               << QList<QPoint>{{1, 522}, {3, 544}, {5, 524}};
}

void TestBoard::setSwitch()
{
    QFETCH(int, row);
    QFETCH(QList<QPoint>, open);
    QFETCH(QList<QPoint>, closed);
    SwitchFixture f{std::size_t(row)};

    SetSwitch(kTable, f.row, f.parts(), false);
    QCOMPARE(f.positions(), open);
    SetSwitch(kTable, f.row, f.parts(), true);
    QCOMPARE(f.positions(), closed);
    SetSwitch(kTable, f.row, f.parts(), true); // idempotent: no further travel
    QCOMPARE(f.positions(), closed);
    SetSwitch(kTable, f.row, f.parts(), false); // back exactly to home
    QCOMPARE(f.positions(), open);
    QCOMPARE(f.clickArea->size(), QSize(30, 56)); // moving never resizes
}

void TestBoard::unknownSwitchMovesNothing()
{
#ifndef QT_NO_DEBUG
    QSKIP("a switch without a table row asserts in debug builds");
#else
    SwitchFixture f(std::size(kTable));
    const auto before = f.positions();
    SetSwitch(kTable, f.row, f.parts(), true);
    QCOMPARE(f.positions(), before);
#endif
}

void TestBoard::eachSwitchGoesByItsOwnRow()
{
    SwitchFixture right(0);
    SwitchFixture left(1);
    SetSwitch(kTable, right.row, right.parts(), true);
    SetSwitch(kTable, left.row, left.parts(), true);
    QCOMPARE(right.clickArea->x(), 23);
    QCOMPARE(left.clickArea->x(), 104);
    // A switch opened goes home although it was closed before; the other stays.
    SetSwitch(kTable, right.row, right.parts(), false);
    QCOMPARE(right.positions(), (QList<QPoint>{{13, 2}, {33, 4}, {16, 6}}));
    QCOMPARE(left.clickArea->x(), 104);
    QVERIFY(left.clickArea->isChecked());
}

void TestBoard::setLedKeepsColour()
{
    TShape led;
    led.setShape(TShape::Circle);
    led.setBrushColor(QColor(220, 20, 60));
    SetLed(&led, false);
    QCOMPARE(led.brushStyle(), Qt::DiagCrossPattern);
    QCOMPARE(led.brushColor(), QColor(220, 20, 60));
    SetLed(&led, true);
    QCOMPARE(led.brushStyle(), Qt::SolidPattern);
    QCOMPARE(led.brushColor(), QColor(220, 20, 60));
    QCOMPARE(led.shape(), TShape::Circle);

    TShape a, b;
    const TLeds<2> leds = {&a, &b};
    SetLeds(leds, TStatus<3>{true, false, true}); // extra status entries are ignored
    QCOMPARE(a.brushStyle(), Qt::SolidPattern);
    QCOMPARE(b.brushStyle(), Qt::DiagCrossPattern);
}

void TestBoard::emptyArraysDoNothing()
{
    // Empty views onto real arrays, with states to spare: a loop that ran over
    // the states instead of the LEDs would reach the controls.
    TShape a, b;
    SetLed(&a, true);
    SetLed(&b, false);
    const TLeds<2> leds = {&a, &b};
    SetLeds(std::span(leds).first(0), TStatus<2>{false, true});
    QCOMPARE(a.brushStyle(), Qt::SolidPattern);
    QCOMPARE(b.brushStyle(), Qt::DiagCrossPattern);
    SetLeds({}, {});
}

void TestBoard::darkLedShowsItsColourAsHatch()
{
    QWidget board;
    board.setAutoFillBackground(true);
    board.setPalette(QPalette(Qt::white));
    board.resize(60, 60);
    auto* led = new TShape(&board);
    led->setShape(TShape::Circle);
    led->setBrushColor(QColor(0, 255, 0));
    led->setGeometry(5, 5, 50, 50);

    auto countColours = [&] {
        const QImage image = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int lime = 0, white = 0;
        for (int y = 15; y < 45; ++y) {
            for (int x = 15; x < 45; ++x) {
                const QRgb p = image.pixel(x, y);
                lime += p == qRgb(0, 255, 0);
                white += p == qRgb(255, 255, 255);
            }
        }
        return std::pair{lime, white};
    };

    SetLed(led, true);
    const auto [litLime, litWhite] = countColours();
    QCOMPARE(litWhite, 0);
    QCOMPARE(litLime, 30 * 30);

    SetLed(led, false);
    const auto [darkLime, darkWhite] = countColours();
    // A criss-cross of the LED's own colour over the board's white.
    QVERIFY2(darkLime > 30 * 30 / 10, qPrintable(QString::number(darkLime)));
    QVERIFY2(darkWhite > 30 * 30 / 2, qPrintable(QString::number(darkWhite)));
}

void TestBoard::clickAreaIsKeyboardSwitch_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestBoard::clickAreaIsKeyboardSwitch()
{
    QFETCH(int, key);
    SwitchFixture f(2);
    f.board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.board));
    QSignalSpy clicked(f.clickArea, &QAbstractButton::clicked);
    f.clickArea->setFocus();
    QTest::keyClick(f.clickArea, Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
    // Pressing reports the click; only the board operations change the state.
    QVERIFY(!f.clickArea->isChecked());
    SetSwitch(kTable, f.row, f.parts(), true);
    QVERIFY(f.clickArea->isChecked());
    QTest::mouseClick(f.clickArea, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QVERIFY(f.clickArea->isChecked());
    SetSwitch(kTable, f.row, f.parts(), false);
    QVERIFY(!f.clickArea->isChecked());

    auto* iface = QAccessible::queryAccessibleInterface(f.clickArea);
    QVERIFY(iface);
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
}

void TestBoard::focusMarkOnlyWithKeyboardFocus()
{
    SwitchFixture f(2);
    f.board.resize(700, 700);
    f.board.setAutoFillBackground(true);
    f.board.setPalette(QPalette(Qt::white));
    auto* other = new QWidget(&f.board);
    other->setFocusPolicy(Qt::StrongFocus);
    f.board.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.board));
    other->setFocus();
    const QImage before = f.board.grab().toImage();

    QTest::mouseClick(f.clickArea, Qt::LeftButton); // a mouse click takes no focus
    QVERIFY(!f.clickArea->hasFocus());
    QCOMPARE(f.board.grab().toImage(), before);

    f.clickArea->setFocus(Qt::TabFocusReason);
    const QImage focused = f.board.grab().toImage();
    const QPoint corner = f.clickArea->geometry().topLeft() + QPoint(1, 1);
    QCOMPARE(focused.pixelColor(corner), f.clickArea->palette().color(QPalette::Highlight));
}

void TestBoard::ledSpeaksItsState()
{
    static QList<QAccessible::Event> events;
    events.clear();
    QVERIFY(SwitchAccessibilityOn());
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) { events << event->type(); });

    TShape led;
    led.setShape(TShape::Circle);
    led.setAccessibleName(QStringLiteral("LED S\u2082"));
    SetLed(&led, false);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&led);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Indicator);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("LED S\u2082"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("dark"));

    events.clear();
    SetLed(&led, true);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("lit"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("lit"));
    QVERIFY(events.contains(QAccessible::DescriptionChanged));
    events.clear();
    SetLed(&led, true); // no change, nothing to announce
    QVERIFY(events.isEmpty());

    // A wire has no name and stays out of a reader's way; so does a picture.
    TShape wire;
    SetLed(&wire, false);
    QVERIFY(events.isEmpty());
    QVERIFY(QAccessible::queryAccessibleInterface(&wire)->state().invisible);
    TPicture picture;
    QVERIFY(QAccessible::queryAccessibleInterface(&picture)->state().invisible);
    led.show();
    QVERIFY(!iface->state().invisible);
    QAccessible::installUpdateHandler(nullptr);
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
