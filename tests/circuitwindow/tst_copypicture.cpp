// SPDX-License-Identifier: MIT
// Ctrl+C in the four circuit windows: it puts a PNG (equal to what a screen
// of twice the density shows, and no larger than a 4K slide) and an SVG
// (whose LEDs show their state, and whose gates are drawings) on the
// clipboard, once per press however fast the presses come.
//
// Runs on two offscreen screens (tests/screens/wall-beside-200.json): the
// windows open on the standard one; the dense one gives the grab a copy is
// compared with.
#include "board/picture.h"
#include "board/shape.h"
#include "circuitwindow/copypicture.h"
#include "layout/zoom.h"
#include "stepping/stepmode.h"
#include "tests/fixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using oracle::Circuit;
using oracle::FourBitSetting;
using oracle::OneBitSetting;

enum class Look { Lit, Dark, Other };

// A lit LED is its colour throughout; a dark one its colour hatched over the
// board's white. Judged on a square of the picture around the LED's centre,
// in the picture's pixels (scale per window pixel).
Look ledLook(const QImage& image, const TShape* led, int scale)
{
    const QRgb colour = led->brushColor().rgb();
    const QPoint centre = led->geometry().center() * scale;
    const int half = 3 * scale;
    int inColour = 0, white = 0, total = 0;
    for (int y = centre.y() - half; y <= centre.y() + half; ++y) {
        for (int x = centre.x() - half; x <= centre.x() + half; ++x) {
            const QRgb p = image.pixel(x, y) | 0xff000000;
            inColour += p == colour;
            white += p == qRgb(255, 255, 255);
            ++total;
        }
    }
    if (inColour == total)
        return Look::Lit;
    if (inColour > total / 20 && white > total / 4)
        return Look::Dark;
    return Look::Other;
}

// Two renderings of the same small SVG texts (the labels inside the full
// adders and the block diagram) may differ by a few grey levels in their
// antialiasing, depending on what the glyph caches already hold. Anything
// drawn at the wrong density differs by far more along every edge.
constexpr int kGlyphNoise = 8;

// The largest difference of any colour channel of any pixel of two pictures
// of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage one = a.convertToFormat(QImage::Format_RGB32);
    const QImage two = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(two.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(p[x]) - qRed(q[x])),
                                std::abs(qGreen(p[x]) - qGreen(q[x])),
                                std::abs(qBlue(p[x]) - qBlue(q[x]))});
        }
    }
    return largest;
}

QScreen* screenOfDensity(qreal density)
{
    const auto screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (qFuzzyCompare(screen->devicePixelRatio(), density))
            return screen;
    }
    return nullptr;
}

} // namespace

class TestCopyPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void copyPutsPictureOnClipboard_data();
    void copyPutsPictureOnClipboard();
    void svgDrawsGatePicturesAsDrawings();
    void svgLeadsShowTheirLevelInStepMode_data();
    void svgLeadsShowTheirLevelInStepMode();
    void copyOfLargeWindowStaysWithinBounds_data();
    void copyOfLargeWindowStaysWithinBounds();
    void pressesDuringCopyAddNothing();
};

void TestCopyPicture::initTestCase()
{
    QVERIFY2(screenOfDensity(1) && screenOfDensity(2),
             "needs a standard and a dense screen (tests/screens/wall-beside-200.json)");
}

void TestCopyPicture::copyPutsPictureOnClipboard_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<logic::Inputs>("closed");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("half-subtractor, B") << Circuit::HalfSubtractor << OneBitSetting(0, 1) << 1.0;
    QTest::newRow("full-subtractor, A and C")
        << Circuit::FullSubtractor << OneBitSetting(1, 0, 1) << 1.0;
    QTest::newRow("full-subtractor, A and C, at 125 %")
        << Circuit::FullSubtractor << OneBitSetting(1, 0, 1) << 1.25;
    QTest::newRow("4-bit subtractor, 4 - 14")
        << Circuit::Subtractor4 << FourBitSetting(4, 14) << 1.0;
    QTest::newRow("adder-subtractor, 9 - 3")
        << Circuit::AddSub4 << FourBitSetting(9, 3, true) << 1.0;
}

void TestCopyPicture::copyPutsPictureOnClipboard()
{
    QFETCH(Circuit, circuit);
    QFETCH(logic::Inputs, closed);
    QFETCH(qreal, zoom);
    const OpenedCircuit opened(circuit, closed);
    QVERIFY(opened.isOpen());
    QWidget* window = opened.window.get();
    TZoom::of(window)->setFactor(zoom);
    QCOMPARE(window->devicePixelRatio(), 1.0);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QGuiApplication::clipboard()->clear();

    QTest::keySequence(window, QKeySequence::Copy);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasFormat("image/png"));
    QVERIFY(data->hasFormat("image/svg+xml"));

    // The PNG, copied on a standard screen, is what a screen of twice its
    // density shows: gate pictures and texts drawn at that density.
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    QCOMPARE(png.size(), window->size() * 2);
    window->windowHandle()->setScreen(screenOfDensity(2));
    QTRY_COMPARE(window->devicePixelRatio(), 2.0);
    const QImage grab = window->grab().toImage();
    QCOMPARE(png.size(), grab.size());
    const int difference = largestDifference(png, grab);
    QVERIFY2(difference <= kGlyphNoise, qPrintable(QString::number(difference)));

    // The SVG is the window in its own pixels, and every LED in it is lit or
    // hatched as on the screen.
    QSvgRenderer svg(data->data("image/svg+xml"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize(), window->size());
    constexpr int scale = 4;
    QImage drawn(window->size() * scale, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const auto leds = window->findChildren<TShape*>(QRegularExpression("^shLed"));
    QVERIFY(!leds.isEmpty());
    for (const TShape* led : leds) {
        const Look expected = led->brushStyle() == Qt::SolidPattern ? Look::Lit : Look::Dark;
        QVERIFY2(ledLook(drawn, led, scale) == expected, qPrintable(led->objectName()));
    }
}

void TestCopyPicture::svgDrawsGatePicturesAsDrawings()
{
    // A bitmap of the gate would blur on a slide; the drawing stays sharp.
    TPicture gate;
    gate.setSource(":/pictures/and.svg");
    gate.resize(120, 70);
    const QByteArray svg = WindowSvg(&gate);
    QVERIFY(!svg.contains("<image"));
    QVERIFY(svg.contains("<path") || svg.contains("<polyline"));
}

void TestCopyPicture::svgLeadsShowTheirLevelInStepMode_data()
{
    oracle::AddCircuitRows();
}

void TestCopyPicture::svgLeadsShowTheirLevelInStepMode()
{
    // In step mode a gate's leads show their nets' levels in the vector
    // copy too, not the black of the gate's own drawing.
    QFETCH(Circuit, circuit);
    const OpenedCircuit opened(circuit, 1);
    QVERIFY(opened.isOpen());
    TCircuitWindow* window = opened.window.get();
    window->stepMode()->setOn(true);
    QCOMPARE(TZoom::of(window)->factor(), 1.0);
    QSvgRenderer svg(WindowSvg(window));
    QVERIFY(svg.isValid());
    constexpr int scale = 4;
    QImage drawn(window->size() * scale, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QList<QColor> levels{QColor(213, 94, 0), QColor(0, 114, 178)};
    int leads = 0;
    const auto pictures = window->findChildren<TPicture*>();
    for (const TPicture* picture : pictures) {
        const QPoint corner = picture->mapTo(window, QPoint(0, 0));
        for (const QRect& lead : picture->leadsInLayout()) {
            // The middle of the lead, where a low level's thin line runs too.
            const QPointF middle =
                (QPointF(corner) + QRectF(lead).center() - picture->layoutGeometry().topLeft()) *
                scale;
            const QColor shown = drawn.pixelColor(middle.toPoint());
            QVERIFY2(levels.contains(shown), qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                                            .arg(picture->objectName())
                                                            .arg(lead.x())
                                                            .arg(lead.y())
                                                            .arg(shown.name())));
            ++leads;
        }
    }
    QVERIFY(leads > 0);
}

void TestCopyPicture::copyOfLargeWindowStaysWithinBounds_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("screenDensity");
    QTest::addColumn<logic::Inputs>("closed");
    // Twice the screen's density would make each of these longer than 4096 px.
    QTest::newRow("adder-subtractor at 300 %")
        << Circuit::AddSub4 << 3.0 << 1.0 << FourBitSetting(0, 1, false);
    QTest::newRow("adder-subtractor at 150 %")
        << Circuit::AddSub4 << 1.5 << 1.0 << FourBitSetting(2, 0, false);
    QTest::newRow("adder-subtractor at 100 %, dense screen")
        << Circuit::AddSub4 << 1.0 << 2.0 << FourBitSetting(0, 0, true);
}

void TestCopyPicture::copyOfLargeWindowStaysWithinBounds()
{
    // A window zoomed far in is copied at a density that keeps the PNG's long
    // side at 4096 px: a 4K slide's width, quick to make, small to hold. The
    // clipboard holds the PNG and the SVG; the platform's own bitmap, for
    // programs that paste nothing else, is the PNG's picture.
    QFETCH(Circuit, circuit);
    QFETCH(qreal, zoom);
    QFETCH(qreal, screenDensity);
    QFETCH(logic::Inputs, closed);
    const OpenedCircuit opened(circuit, closed);
    QVERIFY(opened.isOpen());
    QWidget* window = opened.window.get();
    if (screenDensity != 1.0) {
        window->windowHandle()->setScreen(screenOfDensity(screenDensity));
        QTRY_COMPARE(window->devicePixelRatio(), screenDensity);
    }
    TZoom::of(window)->setFactor(zoom);
    const int longest = std::max(window->width(), window->height());
    QVERIFY2(longest * kCopyDensity * screenDensity > kCopyLongestSide,
             "the window no longer needs the bound at this zoom");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));

    QTest::keySequence(window, QKeySequence::Copy);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    QVERIFY(!png.isNull());
    QCOMPARE(std::max(png.width(), png.height()), kCopyLongestSide);
    const qreal density = CopyDensity(window);
    QVERIFY(std::abs(png.width() - window->width() * density) <= 1);
    QVERIFY(std::abs(png.height() - window->height() * density) <= 1);
    // It says so, so that it pastes at the window's size.
    QCOMPARE(png.dotsPerMeterX(), qRound(density * 96 / 0.0254));
    // Every LED shows its state in it. At these zooms the density is all but a
    // whole number, and the LEDs are large.
    const int scale = qRound(density);
    QVERIFY(std::abs(density - scale) < 0.01);
    const auto leds = window->findChildren<TShape*>(QRegularExpression("^shLed"));
    QVERIFY(!leds.isEmpty());
    for (const TShape* led : leds) {
        const Look expected = led->brushStyle() == Qt::SolidPattern ? Look::Lit : Look::Dark;
        QVERIFY2(ledLook(png, led, scale) == expected, qPrintable(led->objectName()));
    }

    const QStringList formats = data->formats();
    QVERIFY2(formats.contains("image/png") && formats.contains("image/svg+xml"),
             qPrintable(formats.join(' ')));
    QVERIFY(data->hasImage());
    const QImage bitmap = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(bitmap.convertToFormat(QImage::Format_RGB32),
             png.convertToFormat(QImage::Format_RGB32));
}

void TestCopyPicture::pressesDuringCopyAddNothing()
{
    // Ctrl+C pressed ten times while a copy is being made (here: the moment it
    // reaches the clipboard) waits in the event queue. It must not make ten
    // more copies of the same picture, one after the other with the window
    // frozen meanwhile; a press once the copy is done copies again.
    const OpenedCircuit opened(Circuit::AddSub4, FourBitSetting(1, 0, false));
    QVERIFY(opened.isOpen());
    QWidget* window = opened.window.get();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QGuiApplication::clipboard()->clear();
    QSignalSpy copies(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    bool pressed = false;
    const auto pressDuringCopy = [&] {
        if (std::exchange(pressed, true))
            return;
        for (int press = 0; press < 10; ++press) {
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(window,
                                            new QKeyEvent(type, Qt::Key_C, Qt::ControlModifier));
        }
    };
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, window, pressDuringCopy);

    QTest::keySequence(window, QKeySequence::Copy);
    QVERIFY(pressed);
    // Whatever was queued has been handled.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(copies.size(), 1);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat("image/png"));

    QTest::keySequence(window, QKeySequence::Copy);
    QCOMPARE(copies.size(), 2);
}

QTEST_MAIN(TestCopyPicture)
#include "tst_copypicture.moc"
