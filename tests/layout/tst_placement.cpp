// SPDX-License-Identifier: MIT
// A circuit window with its companions (the timing diagram, the exercises):
// every frame on the screen's available area, no companion over a switch, an
// LED, a label, a table or the circuit's title bar, each companion above its
// circuit window, and a window the user moved left where it was put. CTest
// runs this file on four screens side by side (1920 x 1080, 1366 x 768,
// 1280 x 720 and a density-2 1920 x 1080), and once more scaled to 150 %,
// where the first of them is 1280 x 720 at density 1.5. The frames a window
// manager would draw are simulated, the offscreen platform drawing none.
#include "exercises/exercisewindow.h"
#include "layout/placement.h"
#include "layout/zoom.h"
#include "stepping/stepmode.h"
#include "stepping/timingdiagram.h"
#include "stepping/timingwindow.h"
#include "tests/fixtures.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// A frame as openbox draws it, and one as large as common desktops draw.
const QMargins kOpenbox(1, 22, 1, 4);
const QMargins kLargeFrame(8, 38, 8, 8);

struct Companions {
    bool exercises;
    bool timing;
};

// The circuit's controls a student reads or clicks, on screen.
QList<std::pair<QString, QRect>> keptInView(const QWidget* circuit)
{
    QList<std::pair<QString, QRect>> kept;
    const auto controls = circuit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        const bool switchOrLed = control->objectName().startsWith(QLatin1String("imSwitch")) ||
                                 control->objectName().startsWith(QLatin1String("shLed"));
        if (control->isVisible() && (switchOrLed || qobject_cast<const QLabel*>(control) ||
                                     qobject_cast<const QTableWidget*>(control) ||
                                     qobject_cast<const QPushButton*>(control))) {
            kept.append({control->objectName(),
                         QRect(control->mapToGlobal(QPoint(0, 0)), control->size())});
        }
    }
    return kept;
}

// Where a window manager would draw the title bar.
QRect titleBar(const QWidget* window, QMargins frame)
{
    const QRect outer = FrameRect(window);
    return QRect(outer.left(), outer.top(), outer.width(), frame.top());
}

// The screens a classroom has, by index and name (scaled to 150 %, only the
// first is one); with `small`, only those where a circuit gives up zoom for
// its companions.
QList<std::pair<int, QByteArray>> classroomScreens(bool small)
{
    QList<std::pair<int, QByteArray>> chosen;
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool scaled = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    for (qsizetype screen = 0; screen < screens.size(); ++screen) {
        const QByteArray name = screens[screen]->name().toLatin1();
        if ((scaled && name != "fullhd") ||
            (small && screens[screen]->availableGeometry().width() >= 1400))
            continue;
        chosen.append({int(screen), name});
    }
    return chosen;
}

// `circuit`'s window, shown where it opens on screen `screen`.
std::unique_ptr<TCircuitWindow> openOn(oracle::Circuit circuit, int screen)
{
    std::unique_ptr<TCircuitWindow> window = MakeCircuitWindow(circuit);
    window->move(window->pos() + QGuiApplication::screens().at(screen)->geometry().topLeft());
    window->show();
    return window;
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void rule_data();
    void rule();
    void companionsBeside_data();
    void companionsBeside();
    void movedWindowStays();
    void companionsZoomTheirControls();
    void resizedWindowStays_data();
    void resizedWindowStays();
    void openingNeverEnlargesTheCircuit_data();
    void openingNeverEnlargesTheCircuit();
    void lateReportsOfOwnMoves_data();
    void lateReportsOfOwnMoves();
    void closingGivesBackTheZoom();
};

void TestPlacement::cleanup()
{
    SimulateFrameMargins({});
}

void TestPlacement::rule_data()
{
    QTest::addColumn<QSize>("circuit");
    QTest::addColumn<bool>("zoomChosen");
    QTest::addColumn<QList<QRect>>("keep");
    QTest::addColumn<QSize>("companion");
    // What the companion may be shortened to, and what it is given.
    QTest::addColumn<QSize>("shortest");
    QTest::addColumn<QSize>("given");
    QTest::addColumn<int>("step");
    QTest::addColumn<qreal>("circuitFactor");
    QTest::addColumn<QPoint>("companionAt");

    // A screen of 1000 x 600 without frames; the circuit opens at (100, 50).
    const QList<QRect> leftHalf{QRect(0, 0, 400, 500)};
    const QSize square(300, 300);
    QTest::newRow("room beside: right of the circuit, at its top")
        << QSize(600, 400) << false << leftHalf << square << QSize() << square << 1 << 1.0
        << QPoint(700, 50);
    QTest::newRow("room once the circuit moves to the left edge")
        << QSize(700, 400) << false << leftHalf << square << QSize() << square << 1 << 1.0
        << QPoint(700, 50);
    QTest::newRow("zoomed down as far as needed")
        << QSize(800, 500) << false << leftHalf << square << QSize() << square << 2 << 0.87
        << QPoint(696, 50);
    QTest::newRow("a chosen zoom stays: over what the circuit spares")
        << QSize(800, 500) << true << leftHalf << square << QSize() << square << 5 << 1.0
        << QPoint(700, 300);
    QTest::newRow("all smaller together")
        << QSize(800, 500) << false << QList<QRect>{QRect(0, 0, 800, 500)} << QSize(500, 300)
        << QSize() << QSize(500, 300) << 3 << 0.76 << QPoint(608, 50);
    // At 67 % the circuit leaves 330 x 600 right of it: a companion 402 wide
    // at 67 % gives up width before it covers anything.
    const QList<QRect> whole{QRect(0, 0, 1000, 600)};
    QTest::newRow("narrowed, not shortened, where width is short")
        << QSize(1000, 600) << false << whole << QSize(600, 500) << QSize(480, 400)
        << QSize(480, 500) << 4 << 0.67 << QPoint(670, 50);
    QTest::newRow("the largest zoom at which narrowed fits")
        << QSize(1000, 600) << false << whole << QSize(600, 500) << QSize(360, 500)
        << QSize(360, 500) << 4 << 0.73 << QPoint(730, 50);
    QTest::newRow("not narrow enough: whole, over what the circuit spares")
        << QSize(1000, 600) << false << QList<QRect>{QRect(0, 0, 500, 600)} << QSize(600, 500)
        << QSize(520, 500) << QSize(600, 500) << 5 << 0.67 << QPoint(400, 100);
}

void TestPlacement::rule()
{
    QFETCH(QSize, circuit);
    QFETCH(bool, zoomChosen);
    QFETCH(QList<QRect>, keep);
    QFETCH(QSize, companion);
    QFETCH(QSize, shortest);
    QFETCH(QSize, given);
    QFETCH(int, step);
    QFETCH(qreal, circuitFactor);
    QFETCH(QPoint, companionAt);

    TArrangementInput input;
    input.available = QRect(0, 0, 1000, 600);
    input.circuit = {circuit, 1.0, zoomChosen, std::nullopt, {}};
    input.circuitAt = QPoint(100, 50);
    input.keepInView = keep;
    input.companions.push_back({companion, 1.0, false, std::nullopt, shortest});
    const TArrangement result = ArrangeCompanions(input);
    QCOMPARE(result.step, step);
    QCOMPARE(result.circuitFactor, circuitFactor);
    QCOMPARE(result.positions.front(), companionAt);
    QCOMPARE(result.layouts.front(), given);
    const QRect circuitFrame = FrameAt(circuit, result.circuitFactor, {}, result.circuitAt);
    const QRect companionFrame =
        FrameAt(given, result.factors.front(), {}, result.positions.front());
    QVERIFY(input.available.contains(circuitFrame));
    QVERIFY(input.available.contains(companionFrame));
    for (const QRect& rect : keep) {
        const QRect shown = ScaledRect(rect, result.circuitFactor).translated(result.circuitAt);
        QVERIFY2(!shown.intersects(companionFrame), "a companion over what must stay in view");
    }
}

void TestPlacement::companionsBeside_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<oracle::Circuit>("circuit");
    QTest::addColumn<bool>("exercises");
    QTest::addColumn<bool>("timing");
    QTest::addColumn<QMargins>("frame");
    // Whether the screen holds them all at 67 % or more, covering nothing,
    // the companions shortened where they must: all but 1280 x 720 with the
    // widest circuit, the 1-bit full-subtractor.
    QTest::addColumn<bool>("room");

    for (const auto& [screen, name] : classroomScreens(false)) {
        const int width = QGuiApplication::screens().at(screen)->availableGeometry().width();
        for (oracle::Circuit circuit : oracle::kCircuits) {
            const bool room = !(circuit == oracle::Circuit::FullSubtractor && width < 1300);
            for (const auto& [what, companions] :
                 {std::pair("exercises", Companions{true, false}),
                  std::pair("timing diagram", Companions{false, true}),
                  std::pair("both", Companions{true, true})}) {
                QTest::addRow("%s, %s, %s", name.data(), oracle::CircuitName(circuit), what)
                    << screen << circuit << companions.exercises << companions.timing << kOpenbox
                    << room;
            }
            QTest::addRow("%s, %s, both, large frames", name.data(), oracle::CircuitName(circuit))
                << screen << circuit << true << true << kLargeFrame << room;
        }
    }
}

void TestPlacement::companionsBeside()
{
    QFETCH(int, screen);
    QFETCH(oracle::Circuit, circuit);
    QFETCH(bool, exercises);
    QFETCH(bool, timing);
    QFETCH(QMargins, frame);
    QFETCH(bool, room);

    SimulateFrameMargins(frame);
    std::unique_ptr<TCircuitWindow> opened = openOn(circuit, screen);
    TCircuitWindow* window = opened.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->screen(), QGuiApplication::screens().at(screen));
    // In the order a student would open them, the exercises first.
    QList<QWidget*> companions;
    if (exercises) {
        window->showExercises();
        companions << window->exercises();
    }
    if (timing) {
        window->stepMode()->setOn(true);
        companions << window->stepMode()->timingWindow();
    }
    for (QWidget* companion : companions)
        QVERIFY(QTest::qWaitForWindowExposed(companion));
    // The window system's reports of the moves are no moves of the user's.
    QCoreApplication::processEvents();

    const QRect available = window->screen()->availableGeometry();
    const QRect circuitFrame = FrameRect(window);
    QVERIFY2(available.contains(circuitFrame), "the circuit window's frame off the screen");
    QVERIFY(!MovedByUser(window));
    QVERIFY(TZoom::of(window)->factor() >= kSmallestSharedZoom - 1e-9);
    const auto kept = keptInView(window);
    for (qsizetype i = 0; i < companions.size(); ++i) {
        const QWidget* companion = companions[i];
        const QRect outer = FrameRect(companion);
        QVERIFY2(available.contains(outer), qPrintable(companion->windowTitle()));
        QVERIFY(!MovedByUser(companion));
        QVERIFY(companion->windowHandle());
        QCOMPARE(companion->windowHandle()->transientParent(), window->windowHandle());
        QVERIFY2(!outer.intersects(titleBar(window, frame)), "over the circuit's title bar");
        for (const auto& [name, rect] : kept) {
            if (!room)
                break;
            QVERIFY2(
                !outer.intersects(rect),
                qPrintable(QStringLiteral("%1 covers %2").arg(companion->windowTitle(), name)));
        }
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!outer.intersects(FrameRect(companions[j])), "the companions overlap");
    }
    if (timing) {
        // A change shortened or narrowed to its window still shows the
        // moment the circuit shows.
        SwitchAreas(window, circuit).constFirst()->click();
        window->stepMode()->settle();
        const TTimingDiagram* diagram = window->stepMode()->timingWindow()->diagram();
        QVERIFY(diagram->currentIndex().isValid());
        QVERIFY2(diagram->viewport()->rect().contains(diagram->visualRect(diagram->currentIndex())),
                 "the moment shown is out of view");
    }
}

void TestPlacement::movedWindowStays()
{
    SimulateFrameMargins(kOpenbox);
    OpenedCircuit opened(oracle::Circuit::Subtractor4, 0);
    QVERIFY(opened.isOpen());
    TCircuitWindow* window = opened.window.get();
    window->showExercises();
    TExercisesWindow* exercises = window->exercises();
    QVERIFY(QTest::qWaitForWindowExposed(exercises));
    QCoreApplication::processEvents();

    // Dragged by the student to the screen's bottom-left corner.
    const QRect available = window->screen()->availableGeometry();
    const QPoint corner(available.left(), available.bottom() + 1 - FrameRect(exercises).height());
    const QRect client(corner + QPoint(kOpenbox.left(), kOpenbox.top()), exercises->size());
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        exercises->windowHandle(), QHighDpi::toNativePixels(client, exercises->windowHandle()));
    QCOMPARE(FrameRect(exercises).topLeft(), corner);
    QVERIFY(MovedByUser(exercises));
    QVERIFY(!MovedByUser(window));

    // Neither another companion nor a zoom takes it back.
    window->stepMode()->setOn(true);
    QVERIFY(QTest::qWaitForWindowExposed(window->stepMode()->timingWindow()));
    TZoom::of(window)->zoomOut();
    TZoom::of(window)->zoomIn();
    QCoreApplication::processEvents();
    QCOMPARE(FrameRect(exercises).topLeft(), corner);
    // Closed and opened again, it opens where it was put, moved up only as
    // far as its own zoom, larger again, needs to stay on the screen.
    exercises->close();
    window->showExercises();
    QVERIFY(QTest::qWaitForWindowExposed(exercises));
    QCOMPARE(FrameRect(exercises).left(), corner.x());
    QCOMPARE(FrameRect(exercises).bottom(), available.bottom());
}

void TestPlacement::resizedWindowStays_data()
{
    QTest::addColumn<bool>("circuit");
    QTest::addColumn<QSize>("by");

    QTest::newRow("circuit window, made smaller") << true << QSize(-120, -80);
    QTest::newRow("exercises, made larger") << false << QSize(40, 60);
    QTest::newRow("exercises, made smaller") << false << QSize(-60, -90);
}

void TestPlacement::resizedWindowStays()
{
    QFETCH(bool, circuit);
    QFETCH(QSize, by);

    SimulateFrameMargins(kOpenbox);
    OpenedCircuit opened(oracle::Circuit::Subtractor4, 0);
    QVERIFY(opened.isOpen());
    TCircuitWindow* window = opened.window.get();
    window->showExercises();
    TExercisesWindow* exercises = window->exercises();
    QVERIFY(QTest::qWaitForWindowExposed(exercises));
    QCoreApplication::processEvents();

    // The student drags the window's bottom-right corner.
    QWidget* resized = circuit ? static_cast<QWidget*>(window) : exercises;
    const QRect client(resized->geometry().topLeft(), resized->size() + by);
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        resized->windowHandle(), QHighDpi::toNativePixels(client, resized->windowHandle()));
    QCOMPARE(resized->geometry(), client);
    QVERIFY(ResizedByUser(resized));
    QVERIFY(!MovedByUser(resized));
    const qreal factor = TZoom::of(resized)->factor();

    // Neither another companion opening and closing nor a zoom of another
    // window moves, resizes or zooms it.
    window->stepMode()->setOn(true);
    QVERIFY(QTest::qWaitForWindowExposed(window->stepMode()->timingWindow()));
    QCOMPARE(resized->geometry(), client);
    QCOMPARE(TZoom::of(resized)->factor(), factor);
    QWidget* other = circuit ? static_cast<QWidget*>(exercises) : window;
    TZoom::of(other)->zoomOut();
    QCoreApplication::processEvents();
    window->stepMode()->setOn(false);
    QCoreApplication::processEvents();
    QCOMPARE(resized->geometry(), client);
    QCOMPARE(TZoom::of(resized)->factor(), factor);
    QVERIFY(!ResizedByUser(other));
}

void TestPlacement::openingNeverEnlargesTheCircuit_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("moved");

    for (const auto& [screen, name] : classroomScreens(true)) {
        QTest::addRow("%s, exercises moved", name.data()) << screen << true;
        QTest::addRow("%s, exercises resized", name.data()) << screen << false;
    }
}

void TestPlacement::openingNeverEnlargesTheCircuit()
{
    QFETCH(int, screen);
    QFETCH(bool, moved);

    SimulateFrameMargins(kOpenbox);
    std::unique_ptr<TCircuitWindow> opened = openOn(oracle::Circuit::Subtractor4, screen);
    TCircuitWindow* window = opened.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->showExercises();
    TExercisesWindow* exercises = window->exercises();
    QVERIFY(QTest::qWaitForWindowExposed(exercises));
    QCoreApplication::processEvents();
    const qreal beside = TZoom::of(window)->factor();

    // Put aside by the student, the exercises are no longer the rule's to
    // place, but the circuit still shares the screen with them.
    const QRect available = window->screen()->availableGeometry();
    QRect client = exercises->geometry();
    if (moved)
        client.moveBottomLeft(available.bottomLeft() - QPoint(-kOpenbox.left(), kOpenbox.bottom()));
    else
        client.setSize(client.size() - QSize(40, 60));
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        exercises->windowHandle(), QHighDpi::toNativePixels(client, exercises->windowHandle()));
    QVERIFY(MovedByUser(exercises) || ResizedByUser(exercises));

    window->stepMode()->setOn(true);
    QVERIFY(QTest::qWaitForWindowExposed(window->stepMode()->timingWindow()));
    QVERIFY2(
        TZoom::of(window)->factor() <= beside + 1e-9,
        qPrintable(
            QStringLiteral("zoomed from %1 to %2").arg(beside).arg(TZoom::of(window)->factor())));
    QVERIFY(available.contains(FrameRect(window)));
    QVERIFY(available.contains(FrameRect(window->stepMode()->timingWindow())));
}

void TestPlacement::lateReportsOfOwnMoves_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<oracle::Circuit>("circuit");

    for (const auto& [screen, name] : classroomScreens(true)) {
        for (oracle::Circuit circuit : {oracle::Circuit::Subtractor4, oracle::Circuit::AddSub4})
            QTest::addRow("%s, %s", name.data(), oracle::CircuitName(circuit)) << screen << circuit;
    }
}

void TestPlacement::lateReportsOfOwnMoves()
{
    QFETCH(int, screen);
    QFETCH(oracle::Circuit, circuit);

    // Before a window manager frames any window of ours, frames are taken to
    // be large.
    SimulateFrameMargins(kLargeFrame);
    std::unique_ptr<TCircuitWindow> opened = openOn(circuit, screen);
    TCircuitWindow* window = opened.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect alone = window->geometry();
    window->showExercises();
    TExercisesWindow* exercises = window->exercises();
    QVERIFY(QTest::qWaitForWindowExposed(exercises));
    QCoreApplication::processEvents();
    const qreal beside = TZoom::of(window)->factor();
    QVERIFY(window->geometry() != alone);

    // Openbox then frames them smaller than expected, and reports the
    // program's moves late: first where the circuit stood alone, then where
    // each window stands now.
    SimulateFrameMargins(kOpenbox);
    const auto report = [](QWidget* shown, const QRect& client) {
        QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
            shown->windowHandle(), QHighDpi::toNativePixels(client, shown->windowHandle()));
    };
    report(window, alone);
    report(window, window->geometry());
    // And, moving a framed window, for a moment with its client area where
    // its frame was asked for.
    const QRect exercisesAt = exercises->geometry();
    report(exercises, QRect(FrameRect(exercises).topLeft(), exercises->size()));
    report(exercises, exercisesAt);
    QVERIFY(!MovedByUser(window));
    QVERIFY(!ResizedByUser(window));
    QVERIFY(!MovedByUser(exercises));

    // So step mode finds them still the rule's to place: the circuit grows
    // no larger for a second companion.
    window->stepMode()->setOn(true);
    QVERIFY(QTest::qWaitForWindowExposed(window->stepMode()->timingWindow()));
    QVERIFY2(
        TZoom::of(window)->factor() <= beside + 1e-9,
        qPrintable(
            QStringLiteral("zoomed from %1 to %2").arg(beside).arg(TZoom::of(window)->factor())));
    QVERIFY(window->screen()->availableGeometry().contains(FrameRect(window)));
}

void TestPlacement::closingGivesBackTheZoom()
{
    SimulateFrameMargins(kOpenbox);
    OpenedCircuit opened(oracle::Circuit::AddSub4, 0);
    QVERIFY(opened.isOpen());
    TCircuitWindow* window = opened.window.get();
    const qreal alone = TZoom::of(window)->factor();
    window->showExercises();
    window->stepMode()->setOn(true);
    QVERIFY(QTest::qWaitForWindowExposed(window->stepMode()->timingWindow()));
    window->stepMode()->setOn(false);
    window->exercises()->close();
    QCOMPARE(TZoom::of(window)->factor(), alone);
}

namespace {

// The width of a check box's tick box as drawn: the dark pixels of its frame
// left of its text.
int tickBoxWidth(QCheckBox* box)
{
    const QImage image = box->grab().toImage();
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.height() * 3 / 2 && x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return right - left + 1;
}

} // namespace

void TestPlacement::companionsZoomTheirControls()
{
    // Zoomed to 200 % by the student, the companions' tick boxes, slider and
    // scroll bars grow with their texts; the exercises window, taller than
    // the screen, scrolls down only: the bar takes no room from its width.
    OpenedCircuit opened(oracle::Circuit::Subtractor4, 0);
    QVERIFY(opened.isOpen());
    TCircuitWindow* window = opened.window.get();
    window->showExercises();
    window->stepMode()->setOn(true);
    TTimingWindow* timing = window->stepMode()->timingWindow();
    TExercisesWindow* exercises = window->exercises();
    QVERIFY(QTest::qWaitForWindowExposed(timing));
    auto* check = timing->findChild<QCheckBox*>(QStringLiteral("cbEarlier"));
    auto* slider = timing->findChild<QSlider*>();
    QVERIFY(check && slider);
    TZoom::of(timing)->reset();
    const int tick = tickBoxWidth(check);
    const int groove = slider->style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, slider);
    const int bar = timing->diagram()->verticalScrollBar()->sizeHint().width();
    for (QWidget* companion : {static_cast<QWidget*>(timing), static_cast<QWidget*>(exercises)}) {
        while (TZoom::of(companion)->factor() < 2.0)
            TZoom::of(companion)->zoomIn();
    }
    QCOMPARE(TZoom::of(timing)->factor(), 2.0);
    QVERIFY2(std::abs(tickBoxWidth(check) - 2 * tick) <= 2,
             qPrintable(QStringLiteral("tick box %1 px at 100 %, %2 px at 200 %")
                            .arg(tick)
                            .arg(tickBoxWidth(check))));
    QCOMPARE(slider->style()->pixelMetric(QStyle::PM_SliderThickness, nullptr, slider), 2 * groove);
    QCOMPARE(timing->diagram()->verticalScrollBar()->sizeHint().width(), 2 * bar);

    const auto* down = exercises->findChild<QScrollBar*>(QStringLiteral("zoomScrollV"));
    const auto* across = exercises->findChild<QScrollBar*>(QStringLiteral("zoomScrollH"));
    QVERIFY(down && down->isVisible());
    QVERIFY(!across || !across->isVisible());
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
