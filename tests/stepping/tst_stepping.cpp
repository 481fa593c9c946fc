// SPDX-License-Identifier: MIT
// Step mode as a student meets it in the four circuit windows: turned on and
// off from the board's menu and by its key, leaving the window exactly as it
// was; a click that changes only its own input at moment 0; stepping,
// going back, playing and settling with the buttons and keys; wires and gate
// leads that show their levels and meet cleanly; and the timing diagram
// beside the window, which follows the cursor, reads as a table, and keeps
// its glitches, cursor and captions legible at every zoom. After every
// single switch flip from every state the settled window shows what plain
// arithmetic says.
#include "tests/accessibility_on.h"
#include "tests/fixtures.h"
#include "tests/textfit.h"

#include "app/languages.h"
#include "app/windowset.h"
#include "board/clickarea.h"
#include "board/picture.h"
#include "board/shape.h"
#include "board/stringgrid.h"
#include "exercises/exercisewindow.h"
#include "layout/fonts.h"
#include "layout/zoom.h"
#include "logic/circuits.h"
#include "model/circuitmodel.h"
#include "model/timingtable.h"
#include "stepping/stepkeys.h"
#include "stepping/stepmode.h"
#include "stepping/timingdiagram.h"
#include "stepping/timingwindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

using oracle::Circuit;

// Zooms to `factor` with the user's steps, so that the zoom counts as the
// user's choice, which the placement of the companions keeps.
void zoomAsUser(TZoom* zoom, qreal factor)
{
    zoom->zoomIn();
    while (zoom->factor() > factor + 1e-9)
        zoom->zoomOut();
    while (zoom->factor() < factor - 1e-9)
        zoom->zoomIn();
}

// Where two pictures of a window differ (empty where they do not). Windows'
// font engine draws a glyph again, after the window was shown at another
// zoom, with up to 4 levels more or less coverage of its edge pixels: there
// that much is no difference a student sees, and nothing more may differ.
QString difference(const QImage& shown, const QImage& expected)
{
#ifdef Q_OS_WIN
    constexpr int kLevels = 4;
#else
    constexpr int kLevels = 0;
#endif
    if (shown.size() != expected.size())
        return QStringLiteral("another size");
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > kLevels ||
                std::abs(qGreen(a) - qGreen(b)) > kLevels ||
                std::abs(qBlue(a) - qBlue(b)) > kLevels || qAlpha(a) != qAlpha(b))
                return QStringLiteral("differs at %1, %2").arg(x).arg(y);
        }
    }
    return {};
}

TCircuitWindow* openWindow(Circuit circuit)
{
    TCircuitWindow* w = CircuitWindow(circuit);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

void click(QAbstractButton* area)
{
    QTest::mouseClick(area, Qt::LeftButton);
}

bool lit(const TShape* led)
{
    return led->brushStyle() == Qt::SolidPattern;
}

QMenu* openBoardMenu(TCircuitWindow* window)
{
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->mapToGlobal(at));
    QApplication::sendEvent(window, &event);
    return window->boardMenu();
}

QStringList menuEntries(const QMenu* menu)
{
    QStringList shown;
    const auto actions = menu->actions();
    for (const QAction* action : actions) {
        if (!action->isSeparator() && action->isVisible())
            shown << action->text() + QLatin1Char('\t') +
                         action->shortcut().toString(QKeySequence::PortableText);
    }
    return shown;
}

// The LEDs by name, found once; null where one is missing.
std::map<QString, TShape*> ledsOf(TCircuitWindow* window, Circuit circuit)
{
    std::map<QString, TShape*> leds;
    for (const auto& entry : ExpectedLeds(circuit, 0))
        leds[entry.first] = window->findChild<TShape*>(entry.first);
    return leds;
}

// The colours wires show in step mode.
const QColor kHigh(213, 94, 0);
const QColor kLow(0, 114, 178);

// A window's board painted at a whole number of device pixels to a layout
// pixel, where each layout pixel lands on exactly `scale` of them.
struct PaintedBoard {
    QImage image;
    QPoint origin; // the board's, in device pixels
    int scale;

    QRect device(const QRect& layout) const
    {
        return QRect(origin + layout.topLeft() * scale, layout.size() * scale);
    }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
};

bool lying(const QRect& r)
{
    return r.width() >= r.height();
}

// The wires of a window's drawing (3 px across, longer than wide).
QList<const TShape*> wiresOf(const TCircuitWindow* w)
{
    QList<const TShape*> wires;
    const auto shapes = w->findChildren<TShape*>();
    for (const TShape* shape : shapes) {
        const QRect r = shape->layoutGeometry();
        if (shape->shape() == TShape::Rectangle && std::min(r.width(), r.height()) == 3 &&
            std::max(r.width(), r.height()) > 3)
            wires << shape;
    }
    return wires;
}

PaintedBoard paintBoard(TCircuitWindow* w, int density)
{
    QImage image(w->size() * density, QImage::Format_ARGB32);
    image.setDevicePixelRatio(density);
    image.fill(Qt::white);
    w->render(&image);
    const int scale = qRound(TZoom::of(w)->factor() * density);
    const TShape* wire = wiresOf(w).first();
    const QPoint origin =
        wire->mapTo(w, QPoint(0, 0)) * density - wire->layoutGeometry().topLeft() * scale;
    return {image, origin, scale};
}

} // namespace

class TestStepping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void menuAndKeyTurnItOnAndOff_data();
    void menuAndKeyTurnItOnAndOff();
    void offLeavesTheWindowAsItWas_data();
    void offLeavesTheWindowAsItWas();
    void settledAsArithmetic_data();
    void settledAsArithmetic();
    void stepsByHand_data();
    void stepsByHand();
    void wiresShowTheirLevel_data();
    void wiresShowTheirLevel();
    void leadsAndCornersShowTheLevel_data();
    void leadsAndCornersShowTheLevel();
    void diagramReadsAsATable();
    void edgesWhereTheLevelChanges_data();
    void edgesWhereTheLevelChanges();
    void cursorFollowsClicksDragsAndKeys();
    void playRunsToTheSettledMoment();
    void earlierChangesSideBySide();
    void closingEndsStepMode();
    void hintSaysTheMoment_data();
    void hintSaysTheMoment();
    void verdictWaitsForTheSettledCircuit();
    void diagramZooms();
    void glitchesAndCursorInTheDiagram_data();
    void captionsStayReadable_data();
    void captionsStayReadable();
    void glitchesAndCursorInTheDiagram();
    void probesShowTheMoment();
    void everyControlByKeyboardAndNamed();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

private:
    std::unique_ptr<WindowSet> m_windows;
};

void TestStepping::hintSaysTheMoment_data()
{
    oracle::AddCircuitRows();
}

void TestStepping::hintSaysTheMoment()
{
    QFETCH(Circuit, circuit);
    TCircuitWindow* w = openWindow(circuit);
    QVERIFY(w);
    const QString own = QStringLiteral("Click the switches to give voltage to the inputs.");
    QLabel* hint = nullptr;
    const auto labels = w->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->text() == own)
            hint = label;
    }
    QVERIFY(hint);
    const auto fits = [&] {
        return hint->fontMetrics().horizontalAdvance(hint->text()) <=
                   hint->contentsRect().width() &&
               w->rect().contains(hint->geometry());
    };

    w->stepMode()->setOn(true);
    QCOMPARE(hint->text(), QStringLiteral("Step mode: click a switch, then step through it."));
    // B (B₀ in the 4-bit circuits), through an inverter in most of them.
    click(SwitchAreas(w, circuit).at(oracle::IsFourBit(circuit) ? 4 : 1));
    const int last = w->circuit()->change().delays();
    QVERIFY(last > 0);
    QCOMPARE(hint->text(), QStringLiteral("Step mode: moment 0 of %1, not settled yet.").arg(last));
    QVERIFY(fits());
    w->stepMode()->settle();
    QCOMPARE(hint->text(), QStringLiteral("Step mode: moment %1 of %1, settled.").arg(last));
    w->stepMode()->setOn(false);
    QCOMPARE(hint->text(), own);
}

void TestStepping::verdictWaitsForTheSettledCircuit()
{
    TCircuitWindow* w = openWindow(Circuit::AddSub4);
    QVERIFY(w);
    w->stepMode()->setOn(true);
    w->showExercises();
    TExercisesWindow* exercises = w->exercises();
    QVERIFY(QTest::qWaitForWindowExposed(exercises));
    const auto press = [exercises](const char* name) {
        QTest::mouseClick(exercises->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    };
    const auto sumShown = [&] {
        QString bits;
        for (int weight : {8, 4, 2, 1})
            bits += lit(w->findChild<TShape*>(QStringLiteral("shLedS%1").arg(weight))) ? '1' : '0';
        return bits;
    };
    // The third exercise: predict S for 6 and 3 with M = 0, a sum; checking the answer sets the
    // switches, a change that starts at its moment 0.
    press("btNext");
    press("btNext");
    QTest::keyClicks(exercises->findChild<QLineEdit*>(QStringLiteral("edAnswer")),
                     QStringLiteral("1001"));
    press("btCheck");
    QCOMPARE(w->circuit()->inputs(), oracle::FourBitSetting(6, 3, 0));
    QVERIFY(w->circuit()->moment() < w->circuit()->change().delays());
    QVERIFY(sumShown() != QLatin1String("1001"));
    const QString waiting = QStringLiteral(
        "The circuit has not settled yet: step on, or press Settle, to see whether you are right.");
    QCOMPARE(exercises->feedbackText().section(QLatin1Char('\n'), 0, 0), waiting);

    w->stepMode()->settle();
    QCOMPARE(sumShown(), QStringLiteral("1001"));
    QVERIFY2(exercises->feedbackText().startsWith(QLatin1String("Right! S shows 1001.")),
             qPrintable(exercises->feedbackText()));
    // Back before the settled moment, the verdict waits again.
    w->stepMode()->back();
    QCOMPARE(exercises->feedbackText().section(QLatin1Char('\n'), 0, 0), waiting);
    // Without step mode the circuit is settled, and the verdict speaks.
    w->stepMode()->setOn(false);
    QVERIFY(exercises->feedbackText().startsWith(QLatin1String("Right! S shows 1001.")));
}

void TestStepping::initTestCase()
{
    SetProgramFont();
    QVERIFY(SwitchAccessibilityOn());
}

void TestStepping::init()
{
    m_windows = std::make_unique<WindowSet>();
}

void TestStepping::cleanup()
{
    m_windows.reset();
}

void TestStepping::menuAndKeyTurnItOnAndOff_data()
{
    oracle::AddCircuitRows();
}

void TestStepping::menuAndKeyTurnItOnAndOff()
{
    QFETCH(Circuit, circuit);
    TCircuitWindow* w = openWindow(circuit);
    QVERIFY(w);
    QMenu* menu = openBoardMenu(w);
    QTRY_VERIFY(menu->isVisible());
    const QStringList plain = menuEntries(menu);
    QVERIFY(plain.contains(QStringLiteral("Step through gate delays\tCtrl+T")));
    QAction* toggle = w->stepMode()->toggleAction();
    QVERIFY(toggle->isCheckable() && !toggle->isChecked());
    // Nothing of step mode is made before it is first used.
    QVERIFY(!w->stepMode()->timingWindow());

    toggle->trigger();
    menu->hide();
    QVERIFY(w->circuit()->isStepping());
    TTimingWindow* timing = w->stepMode()->timingWindow();
    QVERIFY(timing);
    QTRY_VERIFY(timing->isVisible());
    QCOMPARE(timing->parentWidget(), w);
    QVERIFY(timing->isWindow());
    QVERIFY(timing->windowTitle().contains(w->windowTitle()));

    QTRY_VERIFY((openBoardMenu(w), menu->isVisible()));
    QVERIFY(toggle->isChecked());
    QCOMPARE(
        menuEntries(menu).mid(plain.size()),
        (QStringList{"Step\tCtrl+Right", "Back\tCtrl+Left", "Play\tCtrl+P", "Settle\tCtrl+End"}));
    menu->hide();

    // The key works in both windows, in and out of step mode.
    QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!w->circuit()->isStepping());
    QVERIFY(!timing->isVisible());
    QVERIFY(!toggle->isChecked());
    QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(w->circuit()->isStepping());
    QTRY_VERIFY(timing->isVisible());
    QTest::keyClick(timing, Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!w->circuit()->isStepping());
    QVERIFY(!timing->isVisible());
    QCOMPARE(menuEntries(menu), plain);
}

void TestStepping::offLeavesTheWindowAsItWas_data()
{
    oracle::AddCircuitRows();
}

void TestStepping::offLeavesTheWindowAsItWas()
{
    QFETCH(Circuit, circuit);
    TCircuitWindow* w = openWindow(circuit);
    QVERIFY(w);
    const auto areas = SwitchAreas(w, circuit);
    QVERIFY(!areas.contains(nullptr));
    click(areas.first());
    click(areas.last());
    const QImage before = w->grab().toImage();

    // In step mode: another switch flipped, stepped through, flipped back.
    w->stepMode()->setOn(true);
    click(areas[1]);
    w->stepMode()->step();
    w->stepMode()->settle();
    click(areas[1]);
    w->stepMode()->step();
    QVERIFY(w->grab().toImage() != before);
    w->stepMode()->setOn(false);
    const QString difference = ::difference(w->grab().toImage(), before);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestStepping::settledAsArithmetic_data()
{
    oracle::AddCircuitRows();
}

void TestStepping::settledAsArithmetic()
{
    // Every state, every single switch flipped, by a click in step mode: at
    // moment 0 only the switch and its LED have changed; settled, every LED
    // and value cell is what arithmetic says of the new inputs. Thousands of
    // clicks in one window: a loop, whose every check names the flip.
    QFETCH(Circuit, circuit);
    TCircuitWindow* w = openWindow(circuit);
    QVERIFY(w);
    TStepMode* mode = w->stepMode();
    mode->setOn(true);
    const auto areas = SwitchAreas(w, circuit);
    QVERIFY(!areas.contains(nullptr));
    const auto leds = ledsOf(w, circuit);
    for (const auto& [name, led] : leds)
        QVERIFY2(led, qPrintable(QStringLiteral("no LED ") + name));
    auto* grid = w->findChild<TStringGrid*>(QStringLiteral("sgSub"));
    QCOMPARE(grid != nullptr, oracle::IsFourBit(circuit));
    const QStringList inputs = InputLeds(circuit);
    const unsigned states = 1U << areas.size();
    for (unsigned before = 0; before < states; ++before) {
        w->circuit()->setInputs(before);
        mode->settle();
        for (int k = 0; k < areas.size(); ++k) {
            const unsigned after = before ^ 1U << k;
            const QString what =
                QStringLiteral("from %1, %2 clicked")
                    .arg(oracle::CaseName(circuit, before), areas[k]->objectName());
            click(areas[k]);
            QVERIFY2(w->circuit()->inputs() == after, qPrintable(what));
            QVERIFY2(areas[k]->isChecked() == bool((after >> k) & 1U), qPrintable(what));
            // Moment 0: inputs shown new, everything computed from them old.
            const auto settledBefore = ExpectedLeds(circuit, before);
            const auto settledAfter = ExpectedLeds(circuit, after);
            for (const auto& [name, led] : leds) {
                const bool input = inputs.contains(name);
                QVERIFY2(lit(led) == (input ? settledAfter.at(name) : settledBefore.at(name)),
                         qPrintable(what + QStringLiteral(", moment 0: ") + name));
            }
            mode->settle();
            for (const auto& [name, expected] : settledAfter)
                QVERIFY2(lit(leds.at(name)) == expected,
                         qPrintable(what + QStringLiteral(", settled: ") + name));
            if (grid) {
                const QString table = ResultTableDifference(*grid, circuit, after);
                QVERIFY2(table.isEmpty(), qPrintable(what + QStringLiteral(", settled: ") + table));
            }
            w->circuit()->setInputs(before);
            mode->settle();
        }
    }
}

void TestStepping::stepsByHand_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<QStringList>("closed");
    QTest::addColumn<QString>("flip");
    QTest::addColumn<QString>("led");
    // The LED at moment 0, 1, 2, ... until settled.
    QTest::addColumn<QString>("trace");

    // 0 - 1 to 1 - 1: the borrow goes out a delay after Ā falls.
    QTest::newRow("half-subtractor: borrow") << Circuit::HalfSubtractor << QStringList{"B"} << "A"
                                             << "shLedC"
                                             << "110";
    QTest::newRow("half-subtractor: difference")
        << Circuit::HalfSubtractor << QStringList{"B"} << "A"
        << "shLedD"
        << "100";
    // 0 - 0 - 0 to 0 - 1 - 0: the AND sees B, then the OR.
    QTest::newRow("full-subtractor: borrow out") << Circuit::FullSubtractor << QStringList{} << "B"
                                                 << "shLedCout"
                                                 << "001";
    // 0 - 0 to 0 - 1: the carry falls stage by stage; Cout last, after 10 delays.
    QTest::newRow("4-bit subtractor: Cout") << Circuit::Subtractor4 << QStringList{} << "B1"
                                            << "shLedCout"
                                            << "11111111110";
    QTest::newRow("4-bit subtractor: S3") << Circuit::Subtractor4 << QStringList{} << "B1"
                                          << "shLedS8"
                                          << "00000000011";
    // 1 - 0 to 1 - 1 with M closed: S1 flickers at moment 4.
    QTest::newRow("adder-subtractor: S1 flickers")
        << Circuit::AddSub4 << QStringList{"M", "A1"} << "B1"
        << "shLedS2"
        << "00001000000";
    QTest::newRow("adder-subtractor: Cout dips")
        << Circuit::AddSub4 << QStringList{"M", "A1"} << "B1"
        << "shLedCout"
        << "11111111101";
}

void TestStepping::stepsByHand()
{
    // With the keys in the circuit window, as a keyboard user steps.
    QFETCH(Circuit, circuit);
    QFETCH(QStringList, closed);
    QFETCH(QString, flip);
    QFETCH(QString, led);
    QFETCH(QString, trace);
    TCircuitWindow* w = openWindow(circuit);
    QVERIFY(w);
    for (const QString& name : closed)
        click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitch") + name));
    QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitch") + flip));
    const TShape* shape = w->findChild<TShape*>(led);
    auto* status = w->stepMode()->timingWindow()->findChild<QLabel*>(QStringLiteral("laStatus"));
    const int delays = int(trace.size()) - 1;

    QString seen = lit(shape) ? QStringLiteral("1") : QStringLiteral("0");
    for (int t = 1; t <= delays; ++t) {
        QVERIFY(status->text().startsWith(QStringLiteral("Moment %1: the circuit settles after %2 "
                                                         "gate delay")
                                              .arg(t - 1)
                                              .arg(delays)));
        QTest::keyClick(w, Qt::Key_Right, Qt::ControlModifier);
        seen += lit(shape) ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(seen, trace);
    QCOMPARE(status->text(),
             delays == 1 ? QStringLiteral("Moment 1: settled after 1 gate delay.")
                         : QStringLiteral("Moment %1: settled after %1 gate delays.").arg(delays));
    // Stepping on from the settled moment changes nothing.
    QTest::keyClick(w, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(w->circuit()->moment(), delays);
    // Back one, to the start, and to the end.
    QTest::keyClick(w, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(w->circuit()->moment(), delays - 1);
    QCOMPARE(lit(shape), trace[delays - 1] == QLatin1Char('1'));
    QTest::keyClick(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w->circuit()->moment(), 0);
    QCOMPARE(lit(shape), trace[0] == QLatin1Char('1'));
    QTest::keyClick(w, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(w->circuit()->moment(), delays);
    QCOMPARE(lit(shape), trace.back() == QLatin1Char('1'));
}

void TestStepping::wiresShowTheirLevel_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("110 %") << 1.1;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void TestStepping::wiresShowTheirLevel()
{
    // A wire of B in the half-subtractor, and B's junction dot.
    QFETCH(qreal, zoom);
    TCircuitWindow* w = openWindow(Circuit::HalfSubtractor);
    QVERIFY(w);
    // Chosen by the user, the zoom stays when the timing diagram opens beside.
    while (TZoom::of(w)->factor() < zoom - 1e-9)
        TZoom::of(w)->zoomIn();
    const auto* wire = w->findChild<TShape*>(QStringLiteral("shWireB1"));
    const auto* dot = w->findChild<TShape*>(QStringLiteral("shDotB"));
    QVERIFY(wire->height() > wire->width()); // upright
    // The wire's drawn edges: on the board's pixel grid a zoomed wire may
    // stand a pixel inside its widget.
    const int row = wire->height() / 2;
    const QImage plainImage = w->grab().toImage();
    int left = wire->mapTo(w, QPoint(0, row)).x();
    while (left < wire->mapTo(w, QPoint(wire->width() - 1, row)).x() &&
           plainImage.pixelColor(left, wire->mapTo(w, QPoint(0, row)).y()) != QColor(Qt::black))
        ++left;
    int right = left;
    while (plainImage.pixelColor(right + 1, wire->mapTo(w, QPoint(0, row)).y()) ==
           QColor(Qt::black))
        ++right;
    QVERIFY(right - left + 1 >= qRound(3 * zoom) - 1);
    const auto pixels = [&] {
        const QImage image = w->grab().toImage();
        const QPoint at(left, wire->mapTo(w, QPoint(0, row)).y());
        const QPoint centre = dot->mapTo(w, dot->rect().center());
        // Inside the dot, off the wires that cross it, outside its low size.
        const QPoint rim = dot->mapTo(w, QPoint(dot->width() / 4, dot->height() / 4));
        return std::array<QColor, 4>{image.pixelColor(at),
                                     image.pixelColor(at + QPoint((right - left) / 2, 0)),
                                     image.pixelColor(centre), image.pixelColor(rim)};
    };
    // Plain: black, edge to edge.
    const auto plain = pixels();
    QCOMPARE(plain[0], QColor(Qt::black));
    QCOMPARE(plain[1], QColor(Qt::black));

    w->stepMode()->setOn(true);
    // Low: a thin blue line along the middle, and a smaller dot.
    auto low = pixels();
    QCOMPARE(low[0], QColor(Qt::white));
    QCOMPARE(low[1], kLow);
    QCOMPARE(low[2], kLow);
    QVERIFY(low[3] != kLow);
    // High: vermilion from edge to edge.
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB")));
    auto high = pixels();
    QCOMPARE(high[0], kHigh);
    QCOMPARE(high[1], kHigh);
    QCOMPARE(high[2], kHigh);
    // Told apart by weight alone: as grey, the two differ in how much ink
    // they put across the wire.
    QVERIFY(qGray(high[0].rgb()) != qGray(low[0].rgb()));

    w->stepMode()->setOn(false);
    QCOMPARE(pixels()[0], QColor(Qt::black));
    TZoom::of(w)->setFactor(1.0);
}

void TestStepping::leadsAndCornersShowTheLevel_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("density");
    for (Circuit circuit : oracle::kCircuits) {
        const QByteArray name = oracle::CircuitName(circuit);
        QTest::newRow(name + " 100 %") << circuit << 1.0 << 1;
        QTest::newRow(name + " 200 %") << circuit << 2.0 << 1;
        QTest::newRow(name + " density 2") << circuit << 1.0 << 2;
    }
}

void TestStepping::leadsAndCornersShowTheLevel()
{
    // Half the nets high, half low: the first switch closed, then the last
    // flipped and settled.
    QFETCH(Circuit, circuit);
    QFETCH(qreal, zoom);
    QFETCH(int, density);
    TCircuitWindow* w = openWindow(circuit);
    QVERIFY(w);
    // Chosen by the user, the zoom stays when the diagram opens beside; where
    // that leaves too little room the board scrolls, and only what is in
    // view is looked at.
    TZoom* z = TZoom::of(w);
    zoomAsUser(z, zoom);
    const auto resetZoom = qScopeGuard([z] { z->setFactor(1.0); });
    const auto areas = SwitchAreas(w, circuit);
    click(areas.first());
    w->stepMode()->setOn(true);
    click(areas.last());
    w->stepMode()->settle();
    QVERIFY(QTest::qWaitForWindowExposed(w->stepMode()->timingWindow()));
    QCOMPARE(z->factor(), zoom);
    const auto inView = [](const QWidget* part) {
        return part->visibleRegion() == QRegion(part->rect());
    };
    const PaintedBoard board = paintBoard(w, density);
    QList<QRect> wires;
    QList<QRect> wiresInView;
    for (const TShape* wire : wiresOf(w)) {
        wires << wire->layoutGeometry();
        if (inView(wire))
            wiresInView << wire->layoutGeometry();
    }

    // A lead reads as the wire it continues: across it, the same pixels as
    // across the wire just beyond its end, a level's colour among them.
    const auto across = [&board](const QRect& part, int along) {
        const QRect d = board.device(part);
        QList<QColor> pixels;
        for (int i = 0; i < (lying(part) ? d.height() : d.width()); ++i)
            pixels << (lying(part) ? board.at(along, d.y() + i) : board.at(d.x() + i, along));
        return pixels;
    };
    int leads = 0;
    const auto pictures = w->findChildren<TPicture*>();
    for (const TPicture* picture : pictures) {
        if (!inView(picture))
            continue;
        const QPoint centre = picture->layoutGeometry().center();
        for (const QRect& lead : picture->leadsInLayout()) {
            // Its outer end points away from the gate; the wire starts there.
            const bool outwards =
                lying(lead) ? lead.center().x() > centre.x() : lead.center().y() > centre.y();
            const QRect d = board.device(lead);
            const int middle = lying(lead) ? d.center().x() : d.center().y();
            // Half a layout pixel onto the wire.
            const int outerEdge =
                lying(lead) ? (outwards ? d.right() : d.left()) : (outwards ? d.bottom() : d.top());
            const int beyond = outerEdge + (outwards ? 1 : -1) * (1 + board.scale / 2);
            const QPoint outer =
                lying(lead)
                    ? QPoint(outwards ? lead.right() + 1 : lead.left() - 1, lead.center().y())
                    : QPoint(lead.center().x(), outwards ? lead.bottom() + 1 : lead.top() - 1);
            const bool continued =
                std::any_of(wires.cbegin(), wires.cend(), [&](const QRect& wire) {
                    return lying(wire) == lying(lead) && wire.contains(outer);
                });
            if (!continued)
                continue;
            ++leads;
            const QList<QColor> onLead = across(lead, middle);
            const QString where = QStringLiteral("lead at %1,%2 of %3")
                                      .arg(lead.x())
                                      .arg(lead.y())
                                      .arg(picture->objectName());
            QVERIFY2(onLead.contains(kHigh) || onLead.contains(kLow), qPrintable(where));
            QVERIFY2(!onLead.contains(QColor(Qt::black)), qPrintable(where));
            QVERIFY2(onLead == across(lead, beyond), qPrintable(where));
        }
    }
    QVERIFY(leads > 0);

    // Where a wire's end lies on a wire across it (a corner, a jog, a
    // joint), its thin line stops on the other's: no pixel of it sticks out
    // beyond.
    QList<QRect> dots;
    const auto shapes = w->findChildren<TShape*>();
    for (const TShape* shape : shapes) {
        if (shape->shape() == TShape::Circle)
            dots << shape->layoutGeometry();
    }
    int ends = 0;
    for (const QRect& wire : std::as_const(wiresInView)) {
        for (const QRect& other : std::as_const(wiresInView)) {
            const QRect joint = wire & other;
            if (lying(wire) == lying(other) || joint.isEmpty() ||
                std::any_of(dots.cbegin(), dots.cend(),
                            [&joint](const QRect& dot) { return dot.intersects(joint); }))
                continue;
            const bool atStart =
                lying(wire) ? joint.left() == wire.left() : joint.top() == wire.top();
            const bool atEnd =
                lying(wire) ? joint.right() == wire.right() : joint.bottom() == wire.bottom();
            if (atStart == atEnd)
                continue; // crossed in its middle
            // Along the wire `a`, across it `b`, in device pixels.
            const auto low = [&](int a, int b) {
                return (lying(wire) ? board.at(a, b) : board.at(b, a)) == kLow;
            };
            const QRect d = board.device(joint);
            const int a0 = lying(wire) ? d.left() : d.top();
            const int a1 = lying(wire) ? d.right() : d.bottom();
            const int b0 = lying(wire) ? d.top() : d.left();
            const int b1 = lying(wire) ? d.bottom() : d.right();
            // Each one's line, read just outside the joint.
            const int otherFrom = lying(wire) ? other.top() : other.left();
            const int bOut =
                otherFrom < (lying(wire) ? joint.top() : joint.left()) ? b0 - 1 : b1 + 1;
            const int aOut = atStart ? a1 + 1 : a0 - 1;
            QList<int> otherLine, wireLine;
            for (int a = a0; a <= a1; ++a) {
                if (low(a, bOut))
                    otherLine << a;
            }
            for (int b = b0; b <= b1; ++b) {
                if (low(aOut, b))
                    wireLine << b;
            }
            if (otherLine.isEmpty() || wireLine.isEmpty())
                continue; // high
            ++ends;
            const QString where = QStringLiteral("wire at %1,%2 %3x%4 on the wire at %5,%6")
                                      .arg(wire.x())
                                      .arg(wire.y())
                                      .arg(wire.width())
                                      .arg(wire.height())
                                      .arg(other.x())
                                      .arg(other.y());
            for (int a = a0; a <= a1; ++a) {
                for (int b = b0; b <= b1; ++b) {
                    const bool beyond = atStart ? a < otherLine.first() : a > otherLine.last();
                    QVERIFY2(!(beyond && low(a, b)),
                             qPrintable(where + QStringLiteral(": sticks out")));
                }
            }
            for (int b : std::as_const(wireLine))
                QVERIFY2(low(atStart ? otherLine.first() : otherLine.last(), b),
                         qPrintable(where + QStringLiteral(": apart")));
        }
    }
    QVERIFY(ends > 0);
}

void TestStepping::diagramReadsAsATable()
{
    // 1 - 0 becomes 1 - 1 in the 4-bit subtractor.
    TCircuitWindow* w = openWindow(Circuit::Subtractor4);
    QVERIFY(w);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA1")));
    w->stepMode()->setOn(true);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    TTimingDiagram* diagram = w->stepMode()->timingWindow()->diagram();
    TTimingTable* table = diagram->table();

    // Inputs, inverted B bits, then sums and carries as the signal passes.
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
    QCOMPARE(rows, (QStringList{"A₀",          "A₁",
                                "A₂",          "A₃",
                                "B₀",          "B₁",
                                "B₂",          "B₃",
                                "B₀ inverted", "B₁ inverted",
                                "B₂ inverted", "B₃ inverted",
                                "S₀",          "Carry into bit 1",
                                "S₁",          "Carry into bit 2",
                                "S₂",          "Carry into bit 3",
                                "S₃",          "Cout"}));
    QCOMPARE(table->columnCount(), 11);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(diagram);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Timing diagram"));
    QAccessibleTableInterface* grid = iface->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 20);
    QCOMPARE(grid->columnCount(), 11);
    QCOMPARE(grid->columnDescription(0), QStringLiteral("B₀ 0→1, moment 0"));
    QCOMPARE(grid->columnDescription(3), QStringLiteral("moment 3"));
    QCOMPARE(grid->rowDescription(13), QStringLiteral("Carry into bit 1"));
    // As a screen reader meets a cell: with its row's and column's headers.
    QAccessibleTableCellInterface* cell = grid->cellAt(13, 3)->tableCellInterface();
    QVERIFY(cell);
    // Qt makes the header cells anew for each question and leaves them to the
    // one who asked.
    const QList<QAccessibleInterface*> rowHeaders = cell->rowHeaderCells();
    const QList<QAccessibleInterface*> columnHeaders = cell->columnHeaderCells();
    const QString rowHeader =
        rowHeaders.value(0) ? rowHeaders[0]->text(QAccessible::Name) : QString();
    const QString columnHeader =
        columnHeaders.value(0) ? columnHeaders[0]->text(QAccessible::Name) : QString();
    // Qt deletes an interface only by the id it registered it under.
    for (QAccessibleInterface* header : rowHeaders + columnHeaders)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
    QCOMPARE(rowHeader, QStringLiteral("Carry into bit 1"));
    QCOMPARE(columnHeader, QStringLiteral("moment 3"));
    // The carry into bit 1 dips for one delay at moment 3: a glitch.
    QString carry;
    for (int t = 0; t <= 10; ++t)
        carry += grid->cellAt(13, t)->text(QAccessible::Name) + QLatin1Char('|');
    QCOMPARE(carry, QStringLiteral("1|1|1|0, glitch|1|1|1|1|1|1|1|"));
    QCOMPARE(grid->cellAt(12, 3)->text(QAccessible::Name), QStringLiteral("0")); // S₀ fell once

    // With the nets inside the full adders: three more rows per bit.
    auto* inside = w->stepMode()->timingWindow()->findChild<QCheckBox*>(QStringLiteral("cbInside"));
    QVERIFY(inside->isVisible());
    inside->click();
    QCOMPARE(table->rowCount(), 32);
    QCOMPARE(table->headerData(13, Qt::Vertical, Qt::DisplayRole).toString(),
             QStringLiteral("Bit 0, first half-adder: carry"));
    // The 1-bit circuits have nothing inside a block.
    TCircuitWindow* half = openWindow(Circuit::HalfSubtractor);
    half->stepMode()->setOn(true);
    QVERIFY(!half->stepMode()
                 ->timingWindow()
                 ->findChild<QCheckBox*>(QStringLiteral("cbInside"))
                 ->isVisible());
}

void TestStepping::edgesWhereTheLevelChanges_data()
{
    // 1 − 0 becomes 1 − 1 in the 4-bit subtractor: B₀ closes at moment 0,
    // its inverter follows, bit 0's sum falls and its carry dips for a delay,
    // and the dip ripples up to Cout. The rows of the diagram's table.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("edges"); // the moments with an edge
    QTest::newRow("A₀, not switched") << 0 << "";
    QTest::newRow("B₀, switched at moment 0") << 4 << "0";
    QTest::newRow("B₀ inverted") << 8 << "1";
    QTest::newRow("S₀") << 12 << "3";
    QTest::newRow("carry into bit 1, a glitch") << 13 << "3 4";
    QTest::newRow("carry into bit 2") << 15 << "5 6";
    QTest::newRow("Cout") << 19 << "9 10";
}

void TestStepping::edgesWhereTheLevelChanges()
{
    QFETCH(int, row);
    QFETCH(QString, edges);
    TCircuitWindow* w = openWindow(Circuit::Subtractor4);
    QVERIFY(w);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA1")));
    w->stepMode()->setOn(true);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    // The cursor's band and focus frame away from the moments looked at.
    w->stepMode()->settle();
    TTimingDiagram* diagram = w->stepMode()->timingWindow()->diagram();
    TTimingTable* table = diagram->table();
    QCOMPARE(table->columnCount(), 11);

    // An edge is drawn as the trace's ink down the cell's left side.
    const QImage drawn = diagram->viewport()->grab().toImage();
    const QColor ink = diagram->palette().color(QPalette::Text);
    QStringList said, shown;
    for (int t = 0; t < table->columnCount(); ++t) {
        const QModelIndex cell = table->index(row, t);
        if (cell.data(TTimingTable::EdgeRole).toBool())
            said << QString::number(t);
        const QRect rect = diagram->visualRect(cell);
        QVERIFY(drawn.rect().contains(rect));
        if (drawn.pixelColor(rect.left(), rect.center().y()) == ink)
            shown << QString::number(t);
    }
    QCOMPARE(said.join(QLatin1Char(' ')), edges);
    QCOMPARE(shown.join(QLatin1Char(' ')), edges);
}

void TestStepping::cursorFollowsClicksDragsAndKeys()
{
    TCircuitWindow* w = openWindow(Circuit::Subtractor4);
    QVERIFY(w);
    w->stepMode()->setOn(true);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    TTimingWindow* timing = w->stepMode()->timingWindow();
    TTimingDiagram* diagram = timing->diagram();
    TTimingTable* table = diagram->table();
    TCircuitModel* circuit = w->circuit();
    QVERIFY(QTest::qWaitForWindowExposed(timing));

    const auto cellCentre = [&](int row, int column) {
        return diagram->visualRect(table->index(row, column)).center();
    };
    QTest::mouseClick(diagram->viewport(), Qt::LeftButton, {}, cellCentre(3, 4));
    QCOMPARE(circuit->moment(), 4);
    QCOMPARE(table->data(table->index(0, 4), TTimingTable::CursorRole).toBool(), true);
    QCOMPARE(table->data(table->index(0, 3), TTimingTable::CursorRole).toBool(), false);

    // Dragged along a row, and off it: the cursor follows the time axis.
    QTest::mousePress(diagram->viewport(), Qt::LeftButton, {}, cellCentre(5, 2));
    QTest::mouseMove(diagram->viewport(), cellCentre(5, 6));
    QCOMPARE(circuit->moment(), 6);
    QTest::mouseMove(diagram->viewport(), cellCentre(9, 8));
    QCOMPARE(circuit->moment(), 8);
    QTest::mouseRelease(diagram->viewport(), Qt::LeftButton, {}, cellCentre(9, 8));

    // A click on the axis.
    QHeaderView* axis = diagram->horizontalHeader();
    QTest::mouseClick(axis->viewport(), Qt::LeftButton, {},
                      QPoint(axis->sectionViewportPosition(1) + 2, axis->height() - 4));
    QCOMPARE(circuit->moment(), 1);

    // The arrow keys in the diagram, and stepping from outside moves its focus.
    diagram->setFocus();
    QTest::keyClick(diagram, Qt::Key_Right);
    QCOMPARE(circuit->moment(), 2);
    QTest::keyClick(diagram, Qt::Key_Left);
    QCOMPARE(circuit->moment(), 1);
    QTest::keyClick(timing, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(circuit->moment(), 2);
    QCOMPARE(diagram->currentIndex().column(), 2);

    // The buttons.
    auto button = [&](const char* name) {
        return timing->findChild<QPushButton*>(QLatin1String(name));
    };
    button("btSettle")->click();
    QCOMPARE(circuit->moment(), 10);
    button("btBack")->click();
    QCOMPARE(circuit->moment(), 9);
    button("btStep")->click();
    QCOMPARE(circuit->moment(), 10);
    for (const char* name : {"btBack", "btStep", "btPlay", "btSettle", "btClose"}) {
        QVERIFY2(button(name)->focusPolicy() & Qt::TabFocus, name);
        QVERIFY2(
            !QAccessible::queryAccessibleInterface(button(name))->text(QAccessible::Name).isEmpty(),
            name);
    }
    QVERIFY(button("btStep")->toolTip().contains(
        QKeySequence(Qt::CTRL | Qt::Key_Right).toString(QKeySequence::NativeText)));
}

void TestStepping::playRunsToTheSettledMoment()
{
    TCircuitWindow* w = openWindow(Circuit::AddSub4);
    QVERIFY(w);
    TStepMode* mode = w->stepMode();
    mode->setOn(true);
    TTimingWindow* timing = mode->timingWindow();
    auto* play = timing->findChild<QPushButton*>(QStringLiteral("btPlay"));
    auto* speed = timing->findChild<QSlider*>(QStringLiteral("slSpeed"));
    // With nothing to play, Play does nothing.
    play->click();
    QVERIFY(!mode->isPlaying());

    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchM")));
    speed->setValue(speed->maximum());
    QCOMPARE(mode->speed(), int(kSecondsPerDelay.size()) - 1);
    QCOMPARE(timing->findChild<QLabel*>(QStringLiteral("laSpeedValue"))->text(),
             QStringLiteral("1/10 s per gate delay"));
    play->click();
    QVERIFY(mode->isPlaying());
    QCOMPARE(play->text(), QStringLiteral("Pause"));
    QTRY_VERIFY(!mode->isPlaying());
    QCOMPARE(w->circuit()->moment(), w->circuit()->change().delays());
    QCOMPARE(play->text(), QStringLiteral("Play"));

    // From the settled moment Play starts again at moment 0; Ctrl+P pauses.
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(mode->isPlaying());
    QCOMPARE(w->circuit()->moment(), 0);
    QTRY_VERIFY(w->circuit()->moment() > 0);
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(!mode->isPlaying());
    const int paused = w->circuit()->moment();
    QTest::qWait(int(kSecondsPerDelay.back() * 3000));
    QCOMPARE(w->circuit()->moment(), paused);

    // The slider moved while Play runs takes effect at once: from the slowest
    // speed to the fastest, the next moment comes long before the slow tick.
    mode->restart();
    speed->setValue(speed->minimum());
    play->click();
    QVERIFY(mode->isPlaying());
    speed->setValue(speed->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(w->circuit()->moment() > 0, int(kSecondsPerDelay.front() * 1000) / 2);
    QTRY_VERIFY(!mode->isPlaying());
}

void TestStepping::earlierChangesSideBySide()
{
    TCircuitWindow* w = openWindow(Circuit::Subtractor4);
    QVERIFY(w);
    w->stepMode()->setOn(true);
    TTimingTable* table = w->stepMode()->timingWindow()->diagram()->table();
    auto* earlier =
        w->stepMode()->timingWindow()->findChild<QCheckBox*>(QStringLiteral("cbEarlier"));
    // B₀ closes and settles (10 delays); A₀ closes and is stepped to moment
    // 3; then A₁ and A₂ close together at moment 0 of a new change.
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    w->stepMode()->settle();
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA1")));
    w->circuit()->setMoment(3);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA2")));
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA4")));
    const int latest = w->circuit()->change().delays();
    QCOMPARE(table->columnCount(), latest + 1);

    earlier->click();
    const auto spans = table->spans();
    QCOMPARE(int(spans.size()), 3);
    QCOMPARE(spans[0].caption, QStringLiteral("B₀ 0→1"));
    QCOMPARE(spans[0].last - spans[0].first, 10);
    QCOMPARE(spans[1].caption, QStringLiteral("A₀ 0→1"));
    QCOMPARE(spans[1].last - spans[1].first, 3);
    QCOMPARE(spans[2].caption, QStringLiteral("A₁ 0→1, A₂ 0→1"));
    QCOMPARE(spans[2].last - spans[2].first, latest);
    QCOMPARE(table->columnCount(), 11 + 1 + 4 + 1 + latest + 1);
    QVERIFY(table->isGap(11) && table->isGap(16));
    // Only the latest change's moments move the cursor.
    QCOMPARE(table->momentAt(5), -1);
    QCOMPARE(table->momentAt(17), 0);
    QCOMPARE(table->data(table->index(0, 5), TTimingTable::LatestRole).toBool(), false);
    earlier->click();
    QCOMPARE(table->columnCount(), latest + 1);
}

void TestStepping::closingEndsStepMode()
{
    TCircuitWindow* w = openWindow(Circuit::Subtractor4);
    QVERIFY(w);
    w->stepMode()->setOn(true);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    TTimingWindow* timing = w->stepMode()->timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(timing));
    // The diagram's Close button: the circuit shows its settled levels again.
    QTest::mouseClick(timing->findChild<QPushButton*>(QStringLiteral("btClose")), Qt::LeftButton);
    QVERIFY(!timing->isVisible());
    QVERIFY(!w->circuit()->isStepping());
    QVERIFY(!w->stepMode()->toggleAction()->isChecked());
    QVERIFY(!lit(w->findChild<TShape*>(QStringLiteral("shLedCout"))));
    QCOMPARE(w->findChild<TShape*>(QStringLiteral("shRail"))->level(), TShape::Plain);

    // Closing the circuit window in step mode: it opens again without it.
    w->stepMode()->setOn(true);
    w->close();
    QVERIFY(!timing->isVisible());
    QVERIFY(!w->circuit()->isStepping());
    w->show();
    QVERIFY(!w->circuit()->isStepping());
    QVERIFY(!timing->isVisible());
}

void TestStepping::diagramZooms()
{
    TCircuitWindow* w = openWindow(Circuit::AddSub4);
    QVERIFY(w);
    w->stepMode()->setOn(true);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    TTimingWindow* timing = w->stepMode()->timingWindow();
    TTimingDiagram* diagram = timing->diagram();
    QVERIFY(QTest::qWaitForWindowExposed(timing));
    const int row = diagram->rowHeight(0);
    const int column = diagram->columnWidth(0);
    const QSize size = timing->size();
    QTest::keyClick(timing, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(TZoom::of(timing)->factor(), 1.1);
    // Its own zoom: the circuit window does not grow with it (it may give
    // up some of its own to keep the diagram beside it).
    QVERIFY(TZoom::of(w)->factor() <= 1.0);
    QCOMPARE(diagram->rowHeight(0), qRound(row * 1.1));
    QCOMPARE(diagram->columnWidth(0), qRound(column * 1.1));
    QCOMPARE(timing->size(), QSize(qRound(size.width() * 1.1), qRound(size.height() * 1.1)));
    QTest::keyClick(timing, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(diagram->rowHeight(0), row);
    QCOMPARE(timing->size(), size);
}

void TestStepping::glitchesAndCursorInTheDiagram_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("density");
    QTest::newRow("100 %") << 1.0 << 1;
    QTest::newRow("200 %") << 2.0 << 1;
    QTest::newRow("density 2") << 1.0 << 2;
}

void TestStepping::glitchesAndCursorInTheDiagram()
{
    // 1 - 0 becomes 1 - 1 in the adder-subtractor: the carries fall and
    // rise again one after another, and the sum bits flicker.
    QFETCH(qreal, zoom);
    QFETCH(int, density);
    TCircuitWindow* w = openWindow(Circuit::AddSub4);
    QVERIFY(w);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchM")));
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA1")));
    w->stepMode()->setOn(true);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    w->circuit()->setMoment(6);
    TTimingWindow* timing = w->stepMode()->timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(timing));
    // The student's own zoom, which the diagram keeps beside the circuit.
    TZoom* z = TZoom::of(timing);
    zoomAsUser(z, zoom);
    const auto resetZoom = qScopeGuard([z] { z->setFactor(1.0); });
    QCOMPARE(z->factor(), zoom);
    TTimingDiagram* diagram = timing->diagram();
    const TTimingTable* table = diagram->table();
    QWidget* view = diagram->viewport();
    QImage image(view->size() * density, QImage::Format_ARGB32);
    image.setDevicePixelRatio(density);
    view->render(&image);
    const QRect shown(QPoint(0, 0), view->size());
    const auto cell = [&](int row, int column) {
        const QRect r = diagram->visualRect(table->index(row, column));
        return shown.contains(r) ? QRect(r.topLeft() * density, r.size() * density) : QRect();
    };
    const QColor glitch(196, 78, 0);
    const int pixel = qRound(zoom * density); // device pixels to a layout pixel

    int glitches = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QRect d = cell(row, column);
            if (d.isNull() ||
                !table->data(table->index(row, column), TTimingTable::GlitchRole).toBool())
                continue;
            ++glitches;
            const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
            // The margins above and below the trace stay clear, so that
            // neighbouring rows' glitches stay apart.
            for (int y = d.top(); y <= d.bottom(); ++y) {
                const bool margin = y < d.top() + 4 * pixel || y > d.bottom() - 4 * pixel;
                for (int x = d.left(); x <= d.right() && margin; ++x)
                    QVERIFY2(image.pixelColor(x, y) != glitch, qPrintable(where));
            }
            // Across the middle, lines one layout pixel wide, eight apart.
            QList<int> starts;
            const int y = d.center().y();
            for (int x = d.left(); x <= d.right(); ++x) {
                if (image.pixelColor(x, y) != glitch)
                    continue;
                int run = 1;
                while (x + run <= d.right() && image.pixelColor(x + run, y) == glitch)
                    ++run;
                if (x > d.left() && x + run <= d.right()) // whole
                    QVERIFY2(std::abs(run - pixel) <= 1, qPrintable(where));
                starts << x;
                x += run;
            }
            QVERIFY2(starts.size() >= 2, qPrintable(where));
            for (qsizetype i = 1; i < starts.size(); ++i)
                QVERIFY2(std::abs(starts[i] - starts[i - 1] - 8 * pixel) <= 1, qPrintable(where));
        }
    }
    QVERIFY(glitches >= 2);

    // A high level's ground reads the same in the cursor's column as
    // beside it: M is high throughout.
    const int m = 8;
    QCOMPARE(table->headerData(m, Qt::Vertical, Qt::DisplayRole).toString(), QStringLiteral("M"));
    const int cursor = table->columnOf(6);
    QVERIFY(table->data(table->index(m, cursor), TTimingTable::CursorRole).toBool());
    const QRect atCursor = cell(m, cursor);
    const QRect beside = cell(m, cursor + 2);
    QVERIFY(!atCursor.isNull() && !beside.isNull());
    QCOMPARE(image.pixelColor(atCursor.center()), image.pixelColor(beside.center()));
}

void TestStepping::captionsStayReadable_data()
{
    // Changes in the 4-bit subtractor: the switches of each closed together
    // at its moment 0, then stepped `stepped` gate delays on.
    QTest::addColumn<QList<QStringList>>("changes");
    QTest::addColumn<int>("stepped");
    QTest::addColumn<qreal>("zoom");
    const QStringList one{"imSwitchB1"};
    const QStringList several{"imSwitchA1", "imSwitchA2", "imSwitchB2", "imSwitchB4"};
    QTest::newRow("before any change") << QList<QStringList>{} << 0 << 1.0;
    QTest::newRow("one switch") << QList<QStringList>{one} << 0 << 1.0;
    QTest::newRow("several at once") << QList<QStringList>{several} << 0 << 1.0;
    QTest::newRow("several at once, narrow")
        << QList<QStringList>{several, QStringList{"imSwitchA4"}} << 1 << 1.0;
    QTest::newRow("several at once, narrow, 200 %")
        << QList<QStringList>{several, QStringList{"imSwitchA4"}} << 1 << 2.0;
    QTest::newRow("side by side, scrolled")
        << QList<QStringList>{one, several, QStringList{"imSwitchA4"}} << 6 << 1.0;
}

void TestStepping::captionsStayReadable()
{
    QFETCH(QList<QStringList>, changes);
    QFETCH(int, stepped);
    QFETCH(qreal, zoom);
    TCircuitWindow* w = openWindow(Circuit::Subtractor4);
    QVERIFY(w);
    w->stepMode()->setOn(true);
    TTimingWindow* timing = w->stepMode()->timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(timing));
    TZoom* z = TZoom::of(timing);
    zoomAsUser(z, zoom);
    const auto resetZoom = qScopeGuard([z] { z->setFactor(1.0); });
    timing->findChild<QCheckBox*>(QStringLiteral("cbEarlier"))->setChecked(changes.size() > 1);
    for (const QStringList& change : std::as_const(changes)) {
        for (const QString& name : change)
            click(w->findChild<QAbstractButton*>(name));
        w->circuit()->setMoment(stepped);
    }
    TTimingDiagram* diagram = timing->diagram();
    auto* header = static_cast<TTimingHeader*>(diagram->horizontalHeader());
    QScrollBar* bar = diagram->horizontalScrollBar();
    if (bar->maximum() > 0) {
        // The first change half scrolled away, a moment's number cut in two
        // at the edge beside the axis' title.
        bar->setValue(header->sectionPosition(2) + header->sectionSize(2) / 2);
    }
    QApplication::processEvents();
    const QImage shown = header->viewport()->grab().toImage();
    const qreal density = shown.devicePixelRatio();
    const QColor ground = header->palette().color(QPalette::Button);
    const auto ink = [&](const QRect& area) {
        const QRect d(area.topLeft() * density, area.size() * density);
        for (int y = d.top(); y <= d.bottom(); ++y) {
            for (int x = d.left(); x <= d.right(); ++x) {
                if (shown.pixelColor(x, y) != ground)
                    return true;
            }
        }
        return false;
    };
    const int line = header->height() / 2;
    const auto captions = header->captions();
    QCOMPARE(int(captions.size()), int(changes.size()));
    if (changes.isEmpty()) {
        // Nothing to name yet: no caption, not even an ellipsis.
        QVERIFY(!ink(QRect(0, 0, header->viewport()->width(), line)));
        return;
    }
    const QFontMetrics metrics = header->fontMetrics();
    const TTimingTable* table = diagram->table();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const TTimingHeader::Caption& caption = captions[i];
        QCOMPARE(caption.full, table->spans()[i].caption);
        // Shown whole, in view, in full or by the switches' whole names.
        QVERIFY2(!caption.shown.isEmpty(), qPrintable(caption.full));
        QVERIFY(caption.rect.left() >= 0 && caption.rect.right() < header->viewport()->width());
        QVERIFY(metrics.horizontalAdvance(caption.shown) <= caption.rect.width());
        QVERIFY(ink(caption.rect));
        if (caption.shown != caption.full) {
            QStringList names = caption.shown.split(QStringLiteral(", "));
            if (names.last() == QStringLiteral("…"))
                names.removeLast();
            QVERIFY2(table->spans()[i].switches.startsWith(names.join(QStringLiteral(", "))),
                     qPrintable(caption.shown));
        }
        // In full in its tooltip.
        const QPoint at = caption.rect.center();
        QHelpEvent help(QEvent::ToolTip, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), caption.full);
        QToolTip::hideText();
    }
    // No number cut at the edge beside the axis' title.
    if (bar->value() > 0)
        QVERIFY(!ink(QRect(0, line, 3, header->height() - line - 1)));
}

void TestStepping::probesShowTheMoment()
{
    // A probe resting on the carry into bit 1 of the 4-bit subtractor while
    // 0 - 0 becoming 0 - 1 plays: it falls at moment 4.
    TCircuitWindow* w = openWindow(Circuit::Subtractor4);
    QVERIFY(w);
    w->stepMode()->setOn(true);
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    // The student works in the circuit window again (tips show in the active window).
    QVERIFY(QTest::qWaitForWindowExposed(w->stepMode()->timingWindow()));
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    const auto* wire = w->findChild<QWidget*>(QStringLiteral("shC1Across"));
    QVERIFY(wire);
    const QPoint point = wire->mapTo(w, wire->rect().center());
    QWidget* target = w->childAt(point) ? w->childAt(point) : w;
    const QPoint global = w->mapToGlobal(point);
    QHelpEvent rest(QEvent::ToolTip, target->mapFromGlobal(global), global);
    QApplication::sendEvent(target, &rest);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Carry into bit 1 = 1"));
    w->circuit()->setMoment(3);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Carry into bit 1 = 1"));
    w->stepMode()->setSpeed(int(kSecondsPerDelay.size()) - 1);
    w->stepMode()->setPlaying(true);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Carry into bit 1 = 0"));
    QVERIFY(QToolTip::isVisible());
    QTRY_VERIFY(!w->stepMode()->isPlaying());
    QToolTip::hideText();
}

void TestStepping::everyControlByKeyboardAndNamed()
{
    TCircuitWindow* w = openWindow(Circuit::AddSub4);
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
    TTimingWindow* timing = w->stepMode()->timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(timing));
    timing->activateWindow();
    QTRY_VERIFY(timing->isActiveWindow());
    QCOMPARE(timing->focusWidget()->objectName(), QStringLiteral("btStep"));

    // Tab visits every control once, in reading order, and comes back.
    timing->findChild<QWidget*>(QStringLiteral("btBack"))->setFocus();
    QStringList visited;
    QStringList names;
    for (int i = 0; i < 10; ++i) {
        QWidget* focus = timing->focusWidget();
        visited << focus->objectName();
        names << QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"btBack", "btStep", "btPlay", "btSettle", "slSpeed", "diagram",
                                   "cbEarlier", "cbInside", "btClose", "btBack"}));
    QCOMPARE(names, (QStringList{"Back", "Step", "Play", "Settle", "Speed of Play",
                                 "Timing diagram", "Show the last changes side by side",
                                 "Show the signals inside the full adders", "Close", "Back"}));

    // The speed by the arrow keys, the check boxes by Space.
    auto* speed = timing->findChild<QSlider*>(QStringLiteral("slSpeed"));
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Right);
    QCOMPARE(w->stepMode()->speed(), kDefaultSpeed + 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(speed)->text(QAccessible::Description),
             QStringLiteral("1/4 s per gate delay"));
    auto* inside = timing->findChild<QCheckBox*>(QStringLiteral("cbInside"));
    inside->setFocus();
    QTest::keyClick(inside, Qt::Key_Space);
    QVERIFY(timing->diagram()->table()->showsInside());
}

void TestStepping::textsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qreal>("zoom");
    for (const char* language : {"en", "de", "fr", "es", "it", "pt_BR"})
        for (qreal zoom : {1.0, 0.67, 1.5})
            QTest::addRow("%s, %d %%", language, qRound(zoom * 100))
                << QString::fromLatin1(language) << zoom;
}

void TestStepping::textsFitInEveryLanguage()
{
    // Every text of the timing diagram window, in each of its forms, whole
    // in its box; and translated.
    QFETCH(QString, language);
    QFETCH(qreal, zoom);
    const bool english = language == QLatin1String("en");
    m_windows.reset();
    QVERIFY(SetLanguage(english ? QString() : language));
    const auto backToEnglish = qScopeGuard([] { SetLanguage(QString()); });
    m_windows = std::make_unique<WindowSet>();

    TCircuitWindow* w = openWindow(Circuit::AddSub4);
    QVERIFY(w);
    const QString entry = w->stepMode()->toggleAction()->text();
    QCOMPARE(entry == QLatin1String("Step through gate delays"), english);
    // The help's section on gate delays names the entry as the menu shows it.
    QVERIFY2(ProgramWindow<TfHelp>()
                 ->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
                 ->toPlainText()
                 .contains(entry),
             qPrintable(entry));
    w->stepMode()->setOn(true);
    TTimingWindow* timing = w->stepMode()->timingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(timing));
    QCOMPARE(timing->windowTitle().startsWith(QLatin1String("Timing diagram: ")), english);
    TZoom::of(timing)->setFactor(zoom);

    QStringList cut;
    const auto check = [&](const QString& when) {
        QApplication::processEvents();
        for (const QString& text : textfit::CutOffTexts(timing))
            cut << when + QStringLiteral(": ") + text;
        const auto boxes = timing->findChildren<QCheckBox*>();
        for (const QCheckBox* box : boxes)
            if (box->sizeHint().width() > box->width())
                cut << QStringLiteral("%1: %2 needs %3 px in %4")
                           .arg(when, box->text())
                           .arg(box->sizeHint().width())
                           .arg(box->width());
        const auto labels = timing->findChildren<QLabel*>();
        for (const QLabel* label : labels)
            if (!timing->rect().contains(label->geometry()))
                cut << when +
                           QStringLiteral(": \"%1\" reaches out of the window").arg(label->text());
    };
    check(QStringLiteral("no change"));
    // The longest change: every status, on either side of settling.
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB1")));
    check(QStringLiteral("moment 0"));
    w->stepMode()->settle();
    check(QStringLiteral("settled"));
    // A change that settles after one gate delay: A₀ under M = 0.
    w->circuit()->setInputs(0);
    w->stepMode()->settle();
    click(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA1")));
    QCOMPARE(w->circuit()->change().delays(), 2);
    w->stepMode()->setPlaying(true);
    check(QStringLiteral("playing"));
    w->stepMode()->setPlaying(false);
    auto* speed = timing->findChild<QSlider*>(QStringLiteral("slSpeed"));
    for (int value = speed->minimum(); value <= speed->maximum(); ++value) {
        speed->setValue(value);
        check(QStringLiteral("speed %1").arg(value));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestStepping)
#include "tst_stepping.moc"
