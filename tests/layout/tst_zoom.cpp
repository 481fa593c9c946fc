// SPDX-License-Identifier: MIT
// Zoom in every window as a user meets it: keys, the wheel and a pinch step
// through the zooms and clamp at both ends; at each zoom the picture is the
// 100 % picture scaled (every wire still meets its gate lead, wire or dot,
// LEDs and levers are where the scaled layout puts them), a click at the
// scaled centre of a switch toggles exactly that switch, and no text is cut
// off; Ctrl+0 gives back the 100 % picture exactly. On any screen and at any
// zoom, equal wires are equally wide and a gate's lead covers the pixels of
// its wire, a dark LED's hatch has the pitch and weight the zoom times the
// density gives it (the copy's too), and the result tables' rows are equal
// and fill their frames. CTest runs this file on large screens of 1, 1.25,
// 1.5 and 2 device pixels per pixel, where every window fits up to 200 %.
//
// Where a window opens, and where it goes when zoomed, is tested in tst_fit.
#include "app/help.h"
#include "app/subtractors.h"
#include "app/windowset.h"
#include "board/picture.h"
#include "board/shape.h"
#include "board/stringgrid.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "circuitwindow/copypicture.h"
#include "layout/zoom.h"
#include "layout/zoomgeometry.h"
#include "tests/fixtures.h"
#include "tests/textfit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

struct Circuit {
    const char* name;
    QWidget* (*window)();
    // Closed before the picture is compared, so that both lever positions,
    // lit and dark LEDs and filled table cells are in it.
    QStringList closed;
};

const QList<Circuit>& circuits()
{
    static const QList<Circuit> all = {
        {"half-subtractor",
         [] { return static_cast<QWidget*>(ProgramWindow<TfSubtractor1h>()); },
         {"imSwitchB"}},
        {"full-subtractor",
         [] { return static_cast<QWidget*>(ProgramWindow<TfSubtractor1f>()); },
         {"imSwitchB", "imSwitchC"}},
        {"4-bit subtractor",
         [] { return static_cast<QWidget*>(ProgramWindow<TfSubtractor4f>()); },
         {"imSwitchA4", "imSwitchB8", "imSwitchB2", "imSwitchB1"}},
        {"adder-subtractor",
         [] { return static_cast<QWidget*>(ProgramWindow<TfAddSub4f>()); },
         {"imSwitchA1", "imSwitchA8", "imSwitchB2", "imSwitchM"}},
    };
    return all;
}

// The controls a window is laid out with.
QWidget* surface(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return main->centralWidget();
    return window;
}

// The client area below any menu bar.
QSize clientArea(QWidget* window)
{
    return surface(window)->size();
}

QSize scaled(QSize layout, qreal factor)
{
    return QSize(qRound(layout.width() * factor), qRound(layout.height() * factor));
}

// The client area at a zoom: the scaled layout, as far as the screen holds it.
QSize shownArea(QWidget* window, QSize layout, qreal factor)
{
    const int menu = window->height() - clientArea(window).height();
    return scaled(layout, factor)
        .boundedTo(window->screen()->availableGeometry().size() - QSize(0, menu));
}

// Keys and the wheel reach the window as the keyboard and mouse send them.
void ctrlKey(QWidget* window, Qt::Key key)
{
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focus, key, Qt::ControlModifier);
}

void wheel(QWidget* target, int notches, Qt::KeyboardModifiers modifiers)
{
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

bool dark(QRgb rgb)
{
    return qGray(rgb) < 64;
}

bool white(QRgb rgb)
{
    return qGray(rgb) > 240;
}

// Pixels of `image` whose whole neighbourhood within `radius` is dark, or
// white: away from every edge by more than where an edge may land after
// rounding, so they keep their colour when scaled.
struct Sample {
    QPoint at;
    bool isDark;
};

QList<Sample> uniformPixels(const QImage& image, const QList<QRect>& areas, int darkRadius,
                            int whiteRadius)
{
    const int radius = std::max(darkRadius, whiteRadius);
    QList<Sample> samples;
    for (const QRect& area : areas) {
        for (int y = area.top() + radius; y <= area.bottom() - radius; ++y) {
            for (int x = area.left() + radius; x <= area.right() - radius; ++x) {
                const bool isDark = dark(image.pixel(x, y));
                const bool isWhite = white(image.pixel(x, y));
                if (!isDark && !isWhite)
                    continue;
                const int r = isDark ? darkRadius : whiteRadius;
                bool uniform = true;
                for (int dy = -r; dy <= r && uniform; ++dy)
                    for (int dx = -r; dx <= r && uniform; ++dx)
                        uniform = isDark ? dark(image.pixel(x + dx, y + dy))
                                         : white(image.pixel(x + dx, y + dy));
                if (uniform)
                    samples << Sample{QPoint(x, y), isDark};
            }
        }
    }
    return samples;
}

// The window rendered at 100 % on a plain 1:1 image: the reference the zoomed
// pictures are compared with.
QImage reference(QWidget* window)
{
    QImage image(window->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    image.fill(Qt::white);
    window->render(&image);
    return image;
}

// The box of every pixel of `area` that stands out from the ground, taken as
// the colour of the area's top left pixel.
QRect inkBox(const QImage& image, const QRect& area)
{
    const QRgb ground = image.pixel(area.topLeft());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(ground)) > 64)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// What a menu bar shows of its first two menus' titles, rendered at a
// density: the room between them, above the first and below it, and the
// bar's height, in the picture's pixels.
struct MenuBarLook {
    int between = 0;
    int above = 0;
    int below = 0;
    int height = 0;
};

MenuBarLook menuBarLook(QMenuBar* bar, qreal density)
{
    QImage image(bar->size() * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    bar->render(&image);
    const QList<QAction*> menus = bar->actions();
    const auto inPicture = [density](const QRect& r) {
        return QRect(r.topLeft() * density, r.size() * density);
    };
    const QRect first = inkBox(image, inPicture(bar->actionGeometry(menus[0])));
    const QRect second = inkBox(image, inPicture(bar->actionGeometry(menus[1])));
    return {second.left() - first.right() - 1, first.top(), image.height() - 1 - first.bottom(),
            image.height()};
}

// The same picture of `window`, but for a few pixels at the edge of a
// glyph in a label or a gate picture's words: on a dense screen Qt may set
// a text anew a fraction of a pixel apart.
bool sameBoard(QWidget* window, const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size())
        return false;
    const qreal density = shown.devicePixelRatio();
    int apart = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) == expected.pixel(x, y))
                continue;
            const QPoint at(int(x / density), int(y / density));
            QList<QWidget*> texts;
            for (QLabel* label : window->findChildren<QLabel*>())
                texts << label;
            for (TPicture* picture : window->findChildren<TPicture*>())
                texts << picture;
            const bool inText = std::any_of(texts.cbegin(), texts.cend(), [&](QWidget* text) {
                return text->geometry().contains(at);
            });
            if (!inText || ++apart > 8)
                return false;
        }
    return true;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void zoomedPicture_data();
    void zoomedPicture();
    void keysWheelAndPinch_data();
    void keysWheelAndPinch();
    void ctrl0GivesBackTheImage_data();
    void ctrl0GivesBackTheImage();
    void ctrl0AfterASwitchChanged_data();
    void ctrl0AfterASwitchChanged();
    void reopeningKeepsTheChosenZoom();
    void menuBarGrowsWithItsText_data();
    void menuBarGrowsWithItsText();
    void wiresOnWholePixels_data();
    void wiresOnWholePixels();
    void hatchAtEveryDensity_data();
    void hatchAtEveryDensity();
    void tablesFillTheirFrames_data();
    void tablesFillTheirFrames();
    void controlsThatMeetStillMeet_data();
    void controlsThatMeetStillMeet();

private:
    std::unique_ptr<WindowSet> m_windows;
};

void TestZoom::init()
{
    m_windows = std::make_unique<WindowSet>();
}

void TestZoom::cleanup()
{
    m_windows.reset();
}

void TestZoom::zoomedPicture_data()
{
    QTest::addColumn<int>("circuit");
    QTest::addColumn<qreal>("factor");
    for (int i = 0; i < circuits().size(); ++i)
        for (qreal factor : {0.67, 0.89, 1.0, 1.5, 2.0})
            QTest::addRow("%s at %g", circuits()[i].name, factor) << i << factor;
}

void TestZoom::zoomedPicture()
{
    QFETCH(int, circuit);
    QFETCH(qreal, factor);
    const Circuit& c = circuits()[circuit];
    QWidget* w = c.window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    TZoom* zoom = TZoom::of(w);
    QVERIFY(zoom);
    QCOMPARE(zoom->factor(), 1.0);

    // The layout and the picture at 100 %, with some switches closed.
    for (const QString& name : c.closed)
        QTest::mouseClick(w->findChild<QAbstractButton*>(name), Qt::LeftButton);
    const QSize layoutSize = clientArea(w);
    QHash<QString, QRect> layout;
    for (QWidget* control : surface(w)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        layout.insert(control->objectName(), control->geometry());
    QHash<QString, QString> texts;
    for (const QLabel* label : w->findChildren<QLabel*>())
        texts.insert(label->objectName(), label->text());
    auto* grid = w->findChild<TStringGrid*>();
    QStringList cells;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->columnCount(); ++col)
            cells << grid->cell(col, row);
    const QImage before = reference(w);

    zoom->setFactor(factor);
    QCOMPARE(zoom->factor(), factor);
    QCOMPARE(clientArea(w), scaled(layoutSize, factor));
    const QImage after = w->grab().toImage();
    const qreal scale = factor * after.devicePixelRatio();

    // Board, wires, dots, levers and gate pictures: where the 100 % picture is
    // solidly dark or white, the zoomed one is too at the scaled place. A gap
    // at a joint, a lever off its handle or a step in a wire shows as white
    // where dark belongs. Texts are left out: fonts step in whole pixels.
    QList<QRect> boards;
    for (const char* name : {"Shape1", "Shape2"})
        if (layout.contains(QLatin1String(name)))
            boards << layout.value(QLatin1String(name)).adjusted(1, 1, -1, -1);
    QVERIFY(!boards.isEmpty());
    // Left out too: LEDs, whose hatch is checked below.
    QList<QRect> textBoxes;
    for (const QLabel* label : w->findChildren<QLabel*>())
        textBoxes << layout.value(label->objectName()).adjusted(-2, -2, 2, 2);
    for (const TShape* led : w->findChildren<TShape*>())
        if (led->objectName().startsWith(QLatin1String("shLed")))
            textBoxes << layout.value(led->objectName()).adjusted(-1, -1, 1, 1);
    // An edge lands within half a pixel of its scaled place, and on a screen
    // of fractional density within another half device pixel: white is
    // sampled that far from any edge. Dark is sampled along the middle of
    // lines 3 px wide, the wires, which stay dark in the middle at any zoom
    // since their edges are drawn whole; a gap at a joint shows there.
    const qreal density = after.devicePixelRatio();
    const qreal slack = 0.5 * density + (std::abs(density - std::round(density)) > 0.01 ? 0.5 : 0);
    const int radius = int(slack / scale) + 1;
    // Gate pictures carry small texts of their own ("Cout", "FA"), set anew
    // at each size and density: a wider margin keeps their letters out.
    QList<QRect> pictures;
    for (const TPicture* picture : w->findChildren<TPicture*>())
        pictures << layout.value(picture->objectName());
    const auto inPicture = [&](const QPoint& at) {
        return std::any_of(pictures.cbegin(), pictures.cend(),
                           [&](const QRect& box) { return box.contains(at); });
    };
    const QList<Sample> wide = uniformPixels(before, boards, 1, radius + 2);
    const QSet<QPoint> widelyUniform = [&] {
        QSet<QPoint> points;
        for (const Sample& s : wide)
            points.insert(s.at);
        return points;
    }();
    // Dots and contacts are round, with antialiased edges: dark is sampled
    // as far from their edges as white is.
    QList<QRect> circles;
    for (const TShape* shape : w->findChildren<TShape*>())
        if (shape->shape() == TShape::Circle)
            circles << layout.value(shape->objectName());
    const auto inCircle = [&](const QPoint& at) {
        return std::any_of(circles.cbegin(), circles.cend(),
                           [&](const QRect& box) { return box.contains(at); });
    };
    const QList<Sample> round = uniformPixels(before, boards, radius, radius);
    const QSet<QPoint> roundlyUniform = [&] {
        QSet<QPoint> points;
        for (const Sample& s : round)
            points.insert(s.at);
        return points;
    }();
    int checked = 0;
    QStringList wrong;
    for (const Sample& s : uniformPixels(before, boards, 1, radius)) {
        if (s.isDark && inCircle(s.at) && !roundlyUniform.contains(s.at))
            continue;
        if (std::any_of(textBoxes.cbegin(), textBoxes.cend(),
                        [&](const QRect& box) { return box.contains(s.at); }))
            continue;
        if (inPicture(s.at) && !widelyUniform.contains(s.at))
            continue;
        const QPoint to(int(std::floor((s.at.x() + 0.5) * scale)),
                        int(std::floor((s.at.y() + 0.5) * scale)));
        const QRgb shown = after.pixel(to);
        const bool ok = s.isDark ? qGray(shown) < 128 : qGray(shown) > 160;
        ++checked;
        if (!ok && wrong.size() < 12)
            wrong << QStringLiteral("(%1, %2) %3 but shows %4")
                         .arg(s.at.x())
                         .arg(s.at.y())
                         .arg(s.isDark ? "dark" : "white")
                         .arg(QColor(shown).name());
    }
    QVERIFY(checked > 10000);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));

    // LEDs: a lit one shows its own colour at its scaled centre, a dark one
    // its hatch over the board.
    for (const TShape* led : w->findChildren<TShape*>()) {
        if (!led->objectName().startsWith(QLatin1String("shLed")))
            continue;
        const QPointF centre = QRectF(layout.value(led->objectName())).center() * scale;
        const QRgb colour = led->brushColor().rgb();
        if (led->brushStyle() == Qt::SolidPattern) {
            QCOMPARE(QColor(after.pixel(centre.toPoint())), QColor(colour));
        } else {
            int hatch = 0, ground = 0;
            const int r = int(4 * scale);
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const QRgb p = after.pixel(centre.toPoint() + QPoint(dx, dy));
                    hatch += QColor(p) == QColor(colour);
                    ground += white(p);
                }
            QVERIFY2(hatch > 0 && ground > 0, qPrintable(led->objectName()));
        }
    }

    // Texts are the same texts, and all of them fit.
    for (const QLabel* label : w->findChildren<QLabel*>())
        QCOMPARE(label->text(), texts.value(label->objectName()));
    QStringList zoomedCells;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int col = 0; col < grid->columnCount(); ++col)
            zoomedCells << grid->cell(col, row);
    QCOMPARE(zoomedCells, cells);
    const QStringList cut = textfit::CutOffTexts(w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // A click at the scaled centre of a switch's click area, through the
    // window, toggles that switch and no other.
    const auto areas = w->findChildren<QAbstractButton*>();
    for (QAbstractButton* area : areas) {
        if (!area->objectName().startsWith(QLatin1String("imSwitch")))
            continue;
        const QPoint point = (QRectF(layout.value(area->objectName())).center() * factor).toPoint();
        QWidget* target = w->childAt(point);
        QVERIFY2(target == area, qPrintable(area->objectName()));
        QList<bool> states;
        for (const QAbstractButton* other : areas)
            states << other->isChecked();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w, point));
        for (int i = 0; i < areas.size(); ++i)
            QCOMPARE(areas[i]->isChecked(), areas[i] == area ? !states[i] : states[i]);
        // Closed, the lever stands 10 layout pixels along its travel.
        const QRect home = layout.value(area->objectName());
        const QPoint moved = area->pos() - home.topLeft() * factor;
        QVERIFY2(std::abs(std::hypot(moved.x(), moved.y()) - 10 * factor) < 1.5 ||
                     std::hypot(moved.x(), moved.y()) < 1.5,
                 qPrintable(area->objectName()));
        // A screen reader finds the switch where it is drawn.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(area);
        QVERIFY(reader);
        QCOMPARE(reader->rect(), QRect(area->mapToGlobal(QPoint(0, 0)), area->size()));
    }

    // The keyboard works at every zoom: Tab from Close to the first switch,
    // Space toggles it.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->findChild<QAbstractButton*>(QStringLiteral("btClose"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* first = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    QVERIFY(first && first->objectName().startsWith(QLatin1String("imSwitch")));
    const bool was = first->isChecked();
    QTest::keyClick(first, Qt::Key_Space);
    QCOMPARE(first->isChecked(), !was);
}

void TestZoom::keysWheelAndPinch_data()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"main", "help", "half-subtractor", "full-subtractor",
                             "4-bit subtractor", "adder-subtractor"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestZoom::keysWheelAndPinch()
{
    QFETCH(QString, window);
    QWidget* w = WindowNamed(window);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    TZoom* zoom = TZoom::of(w);
    const QSize layout = clientArea(w);
    QVERIFY(!zoom->userChose());
    const int memoPixels =
        w->findChild<QPlainTextEdit*>() ? w->findChild<QPlainTextEdit*>()->font().pixelSize() : 0;

    const auto expectFactor = [&](qreal factor) {
        QCOMPARE(zoom->factor(), factor);
        QCOMPARE(clientArea(w), shownArea(w, layout, factor));
    };
    ctrlKey(w, Qt::Key_Plus);
    expectFactor(1.1);
    QVERIFY(zoom->userChose());
    ctrlKey(w, Qt::Key_Equal);
    expectFactor(1.25);
    ctrlKey(w, Qt::Key_Minus);
    expectFactor(1.1);
    ctrlKey(w, Qt::Key_0);
    expectFactor(1.0);

    // The wheel zooms with Ctrl held, over any part of the window, also over
    // a text box, which would otherwise zoom only its own text.
    QWidget* over = w;
    if (auto* memo = w->findChild<QPlainTextEdit*>())
        over = memo->viewport();
    else if (QWidget* child = w->childAt(w->rect().center()))
        over = child;
    wheel(over, 1, Qt::ControlModifier);
    expectFactor(1.1);
    wheel(over, -2, Qt::ControlModifier);
    expectFactor(0.9);
    wheel(over, 1, Qt::NoModifier);
    expectFactor(0.9);
    wheel(over, 1, Qt::ControlModifier);
    expectFactor(1.0);
    if (auto* memo = w->findChild<QPlainTextEdit*>())
        QCOMPARE(memo->font().pixelSize(), memoPixels);

    // A pinch scales by what it says, between the steps, and clamps at
    // both ends of their range.
    const auto pinch = [&](qreal by) {
        QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                  2, QPointF(10, 10), QPointF(10, 10),
                                  w->mapToGlobal(QPointF(10, 10)), by, QPointF(), 0);
        QApplication::sendEvent(w, &event);
    };
    pinch(0.5);
    expectFactor(1.5);
    pinch(4);
    expectFactor(3.0);
    pinch(-0.9);
    expectFactor(0.5);
    pinch(0.5);
    expectFactor(0.75);
    ctrlKey(w, Qt::Key_0);
    pinch(0.5);
    expectFactor(1.5);

    // Both ends clamp.
    for (int i = 0; i < 20; ++i)
        ctrlKey(w, Qt::Key_Plus);
    expectFactor(3.0);
    for (int i = 0; i < 20; ++i)
        ctrlKey(w, Qt::Key_Minus);
    expectFactor(0.5);
    ctrlKey(w, Qt::Key_0);
    expectFactor(1.0);
}

void TestZoom::ctrl0GivesBackTheImage_data()
{
    keysWheelAndPinch_data();
}

void TestZoom::ctrl0GivesBackTheImage()
{
    QFETCH(QString, window);
    QWidget* w = WindowNamed(window);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (auto* area = w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB")))
        QTest::mouseClick(area, Qt::LeftButton);
    const QImage before = w->grab().toImage();
    for (Qt::Key key :
         {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus})
        ctrlKey(w, key);
    QCOMPARE(TZoom::of(w)->factor(), 0.8);
    // A switch moved while zoomed lands on its place at 100 % too.
    if (auto* area = w->findChild<QAbstractButton*>(QStringLiteral("imSwitchB"))) {
        QTest::mouseClick(area, Qt::LeftButton);
        QTest::mouseClick(area, Qt::LeftButton);
    }
    ctrlKey(w, Qt::Key_0);
    const QImage after = w->grab().toImage();
    QCOMPARE(after.size(), before.size());
    QVERIFY(after == before);
}

void TestZoom::ctrl0AfterASwitchChanged_data()
{
    QTest::addColumn<int>("circuit");
    for (int i = 0; i < circuits().size(); ++i)
        QTest::newRow(circuits()[i].name) << i;
}

void TestZoom::ctrl0AfterASwitchChanged()
{
    // A switch closed while zoomed stands, back at 100 %, exactly where one
    // closed at 100 % does: its parts' layout positions moved with it.
    QFETCH(int, circuit);
    QWidget* w = circuits()[circuit].window();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QString name = circuits()[circuit].closed.first();
    auto* area = w->findChild<QAbstractButton*>(name);
    QTest::mouseClick(area, Qt::LeftButton);
    const QImage closed = w->grab().toImage();
    QTest::mouseClick(area, Qt::LeftButton);
    const QImage open = w->grab().toImage();
    QVERIFY(closed != open);

    for (Qt::Key key : {Qt::Key_Plus, Qt::Key_Plus, Qt::Key_Plus})
        ctrlKey(w, key);
    QCOMPARE(TZoom::of(w)->factor(), 1.5);
    QTest::mouseClick(area, Qt::LeftButton);
    ctrlKey(w, Qt::Key_0);
    QVERIFY2(sameBoard(w, w->grab().toImage(), closed), qPrintable(name));
    ctrlKey(w, Qt::Key_Minus);
    QTest::mouseClick(area, Qt::LeftButton);
    ctrlKey(w, Qt::Key_0);
    QVERIFY2(sameBoard(w, w->grab().toImage(), open), qPrintable(name));
}

void TestZoom::reopeningKeepsTheChosenZoom()
{
    QWidget* w = ProgramWindow<TfSubtractor1h>();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    ctrlKey(w, Qt::Key_Plus);
    ctrlKey(w, Qt::Key_Plus);
    QTest::mouseClick(w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA")), Qt::LeftButton);
    w->close();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(TZoom::of(w)->factor(), 1.25);
    QVERIFY(!w->findChild<QAbstractButton*>(QStringLiteral("imSwitchA"))->isChecked());
    QCOMPARE(w->findChild<TShape*>(QStringLiteral("shLedA"))->brushStyle(), Qt::DiagCrossPattern);
}

void TestZoom::menuBarGrowsWithItsText_data()
{
    QTest::addColumn<qreal>("factor");
    for (qreal factor : {1.25, 1.5, 2.0, 3.0})
        QTest::addRow("%g", factor) << factor;
}

void TestZoom::menuBarGrowsWithItsText()
{
    // The menu titles are set in the window's zoomed face; the room around
    // them grows with them, as it does on a screen of that much more density.
    QFETCH(qreal, factor);
    auto* main = static_cast<QMainWindow*>(WindowNamed(QStringLiteral("main")));
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QMenuBar* bar = main->menuBar();
    const qreal screen = main->devicePixelRatio();
    const MenuBarLook dense = menuBarLook(bar, factor * screen);
    QVERIFY(dense.between > 0);

    TZoom::of(main)->setFactor(factor);
    const MenuBarLook zoomed = menuBarLook(bar, screen);
    // Each within the rounding of the zoomed face (whole pixels, hinted) and
    // of the padding.
    const int tolerance = std::max(2, qRound(dense.height * 0.04));
    const auto check = [tolerance](const char* what, int shown, int expected) {
        QVERIFY2(std::abs(shown - expected) <= tolerance,
                 qPrintable(QStringLiteral("%1: %2 px, on a dense screen %3 px")
                                .arg(QLatin1String(what))
                                .arg(shown)
                                .arg(expected)));
    };
    check("between the titles", zoomed.between, dense.between);
    check("above them", zoomed.above, dense.above);
    check("below them", zoomed.below, dense.below);
    check("the bar's height", zoomed.height, dense.height);
    // The client area below the bar is still the zoomed layout.
    QCOMPARE(main->height(), bar->height() + main->centralWidget()->height());
}

void TestZoom::wiresOnWholePixels_data()
{
    QTest::addColumn<int>("circuit");
    QTest::addColumn<qreal>("factor");
    for (int i = 0; i < circuits().size(); ++i)
        for (qreal factor : {0.67, 0.89, 0.93, 0.95, 1.0, 1.5})
            QTest::addRow("%s at %g", circuits()[i].name, factor) << i << factor;
}

void TestZoom::wiresOnWholePixels()
{
    // Across every wire, wherever at 100 % only the wire is drawn (the gate
    // leads it runs over included), the zoomed grab shows one dark run as
    // wide as every other wire's, with light pixels on both sides: a wire a
    // pixel narrower or wider, or a lead a pixel beside its wire (a grey
    // stub along it), shows there.
    QFETCH(int, circuit);
    QFETCH(qreal, factor);
    const Circuit& c = circuits()[circuit];
    QWidget* w = c.window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (const QString& name : c.closed)
        QTest::mouseClick(w->findChild<QAbstractButton*>(name), Qt::LeftButton);
    const QImage before = reference(w);
    TZoom* zoom = TZoom::of(w);
    zoom->setFactor(factor);
    const QImage after = w->grab().toImage();
    const qreal scale = factor * after.devicePixelRatio();
    const int width = std::max(1, qRound(3 * scale));

    const auto gray = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height()
                   ? qGray(image.pixel(x, y))
                   : 255;
    };
    // At 100 %: the wire's three pixels dark, three on each side white, here
    // and two pixels either way along the wire.
    const auto clean = [&](const QRect& wire, bool across, int at) {
        for (int along = at - 2; along <= at + 2; ++along) {
            for (int k = -3; k < 6; ++k) {
                const int x = across ? along : wire.x() + k;
                const int y = across ? wire.y() + k : along;
                const bool wireHere = k >= 0 && k < 3;
                if (wireHere ? gray(before, x, y) >= 64 : gray(before, x, y) <= 240)
                    return false;
            }
        }
        return true;
    };
    int checked = 0;
    QStringList wrong;
    for (const TShape* shape : w->findChildren<TShape*>()) {
        const QRect wire = zoom->layoutGeometry(shape);
        if (shape->shape() != TShape::Rectangle || std::min(wire.width(), wire.height()) != 3 ||
            shape->objectName().startsWith(QLatin1String("shSwitch")))
            continue;
        // `across` true: a horizontal wire, measured down a column.
        const bool across = wire.width() > wire.height();
        const int from = across ? wire.left() : wire.top();
        const int to = across ? wire.right() : wire.bottom();
        for (int at = from + 2; at <= to - 2; ++at) {
            if (!clean(wire, across, at))
                continue;
            const int along = int(std::floor((at + 0.5) * scale));
            const int middle = int(std::floor(((across ? wire.y() : wire.x()) + 1.5) * scale));
            const auto pixel = [&](int k) {
                return across ? gray(after, along, k) : gray(after, k, along);
            };
            int first = middle, last = middle;
            while (pixel(first - 1) < 128)
                --first;
            while (pixel(last + 1) < 128)
                ++last;
            ++checked;
            const int run = last - first + 1;
            if ((run != width || pixel(first - 1) < 200 || pixel(last + 1) < 200) &&
                wrong.size() < 12)
                wrong << QStringLiteral("%1 at %2: %3 px (%4 | %5), not %6")
                             .arg(shape->objectName())
                             .arg(at)
                             .arg(run)
                             .arg(pixel(first - 1))
                             .arg(pixel(last + 1))
                             .arg(width);
        }
    }
    QVERIFY(checked > 500);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
}

void TestZoom::hatchAtEveryDensity_data()
{
    QTest::addColumn<int>("circuit");
    for (int i = 0; i < circuits().size(); ++i)
        QTest::newRow(circuits()[i].name) << i;
}

void TestZoom::hatchAtEveryDensity()
{
    // A dark LED on this screen at 100 %, and in its copy at twice the
    // screen's density, shows the hatch that a standard screen shows at the
    // zoom of the same scale: as many lines across, as much of its colour.
    QFETCH(int, circuit);
    QWidget* w = circuits()[circuit].window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    TZoom* zoom = TZoom::of(w);
    const qreal density = w->devicePixelRatioF();
    const QImage screen = w->grab().toImage();
    const QImage copy = WindowImage(w, kCopyDensity * density);

    struct Hatch {
        int lines = 0;
        int inColour = 0;
    };
    // Along the middle row and column of each dark LED: where the hatch
    // crosses, and how many of all its pixels are in the LED's colour.
    const auto hatch = [&](const QImage& image, qreal scale, const TShape* led) {
        const QRectF box = QRectF(zoom->layoutGeometry(led)).adjusted(4, 4, -4, -4);
        const QRect inside(QPoint(qCeil(box.left() * scale), qCeil(box.top() * scale)),
                           QPoint(int(box.right() * scale) - 1, int(box.bottom() * scale) - 1));
        const QColor colour = led->brushColor();
        const auto isHatch = [&](int x, int y) { return image.pixelColor(x, y) == colour; };
        Hatch h;
        for (int x = inside.left(), was = 0; x <= inside.right(); ++x) {
            const int is = isHatch(x, inside.center().y());
            h.lines += is && !was;
            was = is;
        }
        for (int y = inside.top(), was = 0; y <= inside.bottom(); ++y) {
            const int is = isHatch(inside.center().x(), y);
            h.lines += is && !was;
            was = is;
        }
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                h.inColour += isHatch(x, y);
        h.inColour = 100 * h.inColour / std::max(1, inside.width() * inside.height());
        return h;
    };
    QList<const TShape*> leds;
    for (const TShape* led : w->findChildren<TShape*>())
        if (led->objectName().startsWith(QLatin1String("shLed")) &&
            led->brushStyle() == Qt::DiagCrossPattern)
            leds << led;
    QVERIFY(!leds.isEmpty());

    for (const auto& [shown, scale] : {std::pair(screen, density), std::pair(copy, 2 * density)}) {
        if (scale > TZoom::kSteps.back())
            continue;
        zoom->setFactor(scale);
        const QImage standard = WindowImage(w, 1);
        zoom->setFactor(1.0);
        for (const TShape* led : leds) {
            const Hatch want = hatch(standard, scale, led);
            const Hatch got = hatch(shown, scale, led);
            // A line may break into two runs where its pixels step.
            QVERIFY2(std::abs(got.lines - want.lines) <= std::max(2, want.lines / 5) &&
                         std::abs(got.inColour - want.inColour) <= 4,
                     qPrintable(QStringLiteral("%1 at %2: %3 lines, %4 % in colour; "
                                               "at that zoom %5 lines, %6 %")
                                    .arg(led->objectName())
                                    .arg(scale)
                                    .arg(got.lines)
                                    .arg(got.inColour)
                                    .arg(want.lines)
                                    .arg(want.inColour)));
        }
    }
}

void TestZoom::tablesFillTheirFrames_data()
{
    QTest::addColumn<int>("circuit");
    for (int i = 0; i < circuits().size(); ++i)
        QTest::newRow(circuits()[i].name) << i;
}

void TestZoom::tablesFillTheirFrames()
{
    // At every step the table's columns fill its frame across, and its rows,
    // all designed alike, fill it down equally: no row shorter than the
    // others, no empty strip beside the last column or below the last row.
    QFETCH(int, circuit);
    QWidget* w = circuits()[circuit].window();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* grid = w->findChild<TStringGrid*>();
    QVERIFY(grid);
    for (qreal factor : TZoom::kSteps) {
        TZoom::of(w)->setFactor(factor);
        const QSize room = grid->viewport()->size();
        int across = 0;
        for (int col = 0; col < grid->columnCount(); ++col)
            across += grid->columnWidth(col);
        int down = 0, lowest = room.height(), highest = 0;
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            down += grid->rowHeight(row);
            lowest = std::min(lowest, grid->rowHeight(row));
            highest = std::max(highest, grid->rowHeight(row));
            rows << QString::number(grid->rowHeight(row));
        }
        const QString at = QStringLiteral("at %1: %2 x %3, columns %4 px, rows %5")
                               .arg(factor)
                               .arg(room.width())
                               .arg(room.height())
                               .arg(across)
                               .arg(rows.join(QLatin1Char(',')));
        QVERIFY2(across == room.width(), qPrintable(at));
        QVERIFY2(down == room.height(), qPrintable(at));
        QVERIFY2(highest - lowest <= 1, qPrintable(at));
    }
}

void TestZoom::controlsThatMeetStillMeet_data()
{
    QTest::addColumn<qreal>("factor");
    for (qreal factor : TZoom::kSteps)
        QTest::addRow("%g", factor) << factor;
}

void TestZoom::controlsThatMeetStillMeet()
{
    // Controls that are not drawn on the board's pixel grid (click areas,
    // labels, buttons, tables) and meet at 100 %, side by side or one above
    // the other, meet at every zoom: no pixel between them, none shared.
    // Sizes and places of every kind of rounding, as a description has them,
    // from 2 px: a control of 1 px keeps a pixel at 50 %, where it vanished
    // otherwise.
    QFETCH(qreal, factor);
    QStringList apart;
    int at = 3;
    for (int size = 2; size <= 40; ++size) {
        const QRect above(7, at, 50, size);
        const QRect below(7, at + size, 50, size + 1);
        const QRect left(at, 7, size, 20);
        const QRect right(at + size, 7, size + 1, 20);
        const QRect a = ScaledRect(above, factor), b = ScaledRect(below, factor);
        const QRect l = ScaledRect(left, factor), r = ScaledRect(right, factor);
        if (a.bottom() + 1 != b.top())
            apart << QStringLiteral("%1 px high at y %2: bottom %3, next top %4")
                         .arg(size)
                         .arg(at)
                         .arg(a.bottom())
                         .arg(b.top());
        if (l.right() + 1 != r.left())
            apart << QStringLiteral("%1 px wide at x %2: right %3, next left %4")
                         .arg(size)
                         .arg(at)
                         .arg(l.right())
                         .arg(r.left());
        at += size;
    }
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
