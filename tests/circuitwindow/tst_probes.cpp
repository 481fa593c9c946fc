// SPDX-License-Identifier: MIT
// Probes and Ctrl+C in the four circuit windows, as a user meets them. Every
// wire and dot belongs to exactly one net; the mouse resting on a wire shows
// its signal's name and level, checked against plain arithmetic and the
// circuits' Boolean formulas, and following a switch while it shows. Ctrl+C
// puts a PNG (equal to what a screen of twice the density shows) and an SVG
// (whose LEDs show their state) on the clipboard.
//
// Runs on two offscreen screens (tests/screens/wall-beside-200.json): the
// windows open on the standard one; the dense one gives the grab a copy is
// compared with.
#include "app/languages.h"
#include "board/clickarea.h"
#include "board/picture.h"
#include "board/shape.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "circuitwindow/copypicture.h"
#include "circuitwindow/probes.h"
#include "layout/fonts.h"
#include "layout/zoom.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace {

// ---- The four windows --------------------------------------------------------

std::unique_ptr<QWidget> makeWindow(const QString& kind)
{
    if (kind == QLatin1String("half"))
        return std::make_unique<TfSubtractor1h>();
    if (kind == QLatin1String("full"))
        return std::make_unique<TfSubtractor1f>();
    if (kind == QLatin1String("sub4"))
        return std::make_unique<TfSubtractor4f>();
    return std::make_unique<TfAddSub4f>();
}

const TNetTable& netTable(const QString& kind)
{
    if (kind == QLatin1String("half"))
        return subtractor1h::NetTable;
    if (kind == QLatin1String("full"))
        return subtractor1f::NetTable;
    if (kind == QLatin1String("sub4"))
        return subtractor4f::NetTable;
    return addsub4f::NetTable;
}

const QStringList kKinds = {"half", "full", "sub4", "addsub4"};

// A window opened as the main window opens it, with the named switches closed
// by clicks on their click areas.
struct Opened {
    std::unique_ptr<QWidget> window;

    Opened(const QString& kind, const QStringList& closed) : window(makeWindow(kind))
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
        for (const QString& name : closed)
            QTest::mouseClick(area(name), Qt::LeftButton);
    }

    TClickArea* area(const QString& name) const
    {
        auto* area = window->findChild<TClickArea*>(name);
        Q_ASSERT_X(area, qPrintable(name), "no such switch");
        return area;
    }

    // Rests the mouse at a point of the client area, as Qt asks for a tooltip:
    // the request goes to the widget under the mouse and up to the window.
    void hover(QPoint point) const
    {
        QWidget* target = window->childAt(point);
        if (!target)
            target = window.get();
        const QPoint global = window->mapToGlobal(point);
        QHelpEvent event(QEvent::ToolTip, target->mapFromGlobal(global), global);
        QApplication::sendEvent(target, &event);
    }
};

// The visible tooltip's text; empty when none shows.
QString tooltip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Starts from no tooltip, as after switching to another window and back
// (QToolTip::hideText() would let the tip fade for a while).
bool noTooltip()
{
    QObject anywhere;
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&anywhere, &deactivate);
    return QTest::qWaitFor([] { return !QToolTip::isVisible(); });
}

// ---- The oracles: levels from arithmetic and the circuits' formulas ----------

QString sub(int digit)
{
    return QString(QChar(0x2080 + digit));
}

int bit(int value, int k)
{
    return (value >> k) & 1;
}

// The value of the 4-bit input whose switches are named prefix + weight.
int value4(const QStringList& closed, const QString& prefix)
{
    int value = 0;
    for (int weight : {1, 2, 4, 8})
        value += closed.contains(prefix + QString::number(weight)) ? weight : 0;
    return value;
}

// Each net's level by the name a probe shows, for the closed switches.
std::map<QString, int> oracle(const QString& kind, const QStringList& closed)
{
    std::map<QString, int> level;
    level["+Vs"] = 1;
    if (kind == QLatin1String("half") || kind == QLatin1String("full")) {
        const int a = closed.contains("imSwitchA");
        const int b = closed.contains("imSwitchB");
        const int c = closed.contains("imSwitchC"); // the borrow in; 0 in the half-subtractor
        const int difference = a - b - c;           // -2 .. 1
        level["A"] = a;
        level["B"] = b;
        level["Ā"] = 1 - a;
        if (kind == QLatin1String("half")) {
            level["D"] = difference & 1;
            level["C"] = difference < 0;
        } else {
            level["C"] = c;
            level["C₁"] = !a && b;
            level["C₂"] = !a && c;
            level["C₃"] = b && c;
            level["Dout"] = difference & 1;
            level["Cout"] = difference < 0;
        }
        return level;
    }

    // A + (B xor M) + M, with M = 1 in the subtractor: A + not B + 1 = A - B.
    const int a = value4(closed, "imSwitchA");
    const int b = value4(closed, "imSwitchB");
    const int m = kind == QLatin1String("sub4") || closed.contains("imSwitchM");
    const int x = m ? 15 - b : b;
    const int sum = a + x + m;
    if (kind == QLatin1String("addsub4"))
        level["M"] = m;
    for (int k = 0; k < 4; ++k) {
        level["A" + sub(k)] = bit(a, k);
        level["B" + sub(k)] = bit(b, k);
        level["S" + sub(k)] = bit(sum, k);
        if (kind == QLatin1String("sub4"))
            level["B" + sub(k) + " inverted"] = bit(x, k);
        else
            level["B" + sub(k) + " XOR M"] = bit(x, k);
    }
    for (int k = 1; k < 4; ++k) {
        const int low = (1 << k) - 1;
        level[QStringLiteral("Carry into bit %1").arg(k)] = bit((a & low) + (x & low) + m, k);
    }
    level["Cout"] = bit(sum, 4);
    return level;
}

// ---- Geometry of the drawing --------------------------------------------------

// Every wire and dot the window draws: its black shapes, without the switch
// levers and handles, which belong to no net.
QList<TShape*> drawnWires(const QWidget* window)
{
    QList<TShape*> wires;
    const auto shapes = window->findChildren<TShape*>();
    for (TShape* shape : shapes) {
        if (shape->brushColor() == QColor(Qt::black) &&
            !shape->objectName().startsWith(QLatin1String("shSwitch")))
            wires << shape;
    }
    return wires;
}

QWidget* control(const QWidget* window, std::string_view name)
{
    return window->findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

// Where each wire of the table lies now, and its net.
QList<std::pair<QRect, int>> wireGeometry(const QWidget* window, const TNetTable& table)
{
    QList<std::pair<QRect, int>> wires;
    for (const TNetWire& wire : table.Wires)
        wires.append({control(window, wire.Control)->geometry(), wire.Net});
    return wires;
}

// A point of a net's wires, in window coordinates, that no wire of another net
// comes within a probe's reach of.
std::optional<QPoint> clearPoint(const QList<std::pair<QRect, int>>& wires, int net)
{
    const int margin = TProbes::kReach + 2;
    for (const auto& [rect, wireNet] : wires) {
        if (wireNet != net)
            continue;
        const bool horizontal = rect.width() >= rect.height();
        for (int i = 1; i < 8; ++i) {
            const QPoint point =
                horizontal ? QPoint(rect.left() + rect.width() * i / 8, rect.center().y())
                           : QPoint(rect.center().x(), rect.top() + rect.height() * i / 8);
            const bool clear = std::none_of(wires.begin(), wires.end(), [&](const auto& other) {
                return other.second != net &&
                       other.first.adjusted(-margin, -margin, margin, margin).contains(point);
            });
            if (clear)
                return point;
        }
    }
    return std::nullopt;
}

// Whether two wires only cross: one horizontal, one vertical, each running on
// past the other on both sides (a junction would end one on the other).
bool crossing(const QRect& a, const QRect& b)
{
    const bool aHorizontal = a.width() > a.height();
    if (aHorizontal == (b.width() > b.height()))
        return false;
    const QRect& h = aHorizontal ? a : b;
    const QRect& v = aHorizontal ? b : a;
    return h.left() < v.left() - 1 && h.right() > v.right() + 1 && v.top() < h.top() - 1 &&
           v.bottom() > h.bottom() + 1;
}

// ---- The pictures --------------------------------------------------------------

// The tooltip showing now.
QWidget* visibleTip()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* top : windows) {
        if (top->isVisible() && top->inherits("QTipLabel"))
            return top;
    }
    return nullptr;
}

// Where a tooltip's text stands in it, rendered at a density: the room left,
// above, right of and below the text's ink, in the picture's pixels.
QMargins textRoom(QWidget* tip, qreal density)
{
    QImage image(tip->size() * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    tip->render(&image);
    // Inside the tip's frame of one pixel (at the density: several); the ink is
    // whatever stands out from the tip's ground.
    const int frame = int(std::ceil(density));
    const QRgb ground = tip->palette().color(QPalette::ToolTipBase).rgb();
    QRect ink;
    for (int y = frame; y < image.height() - frame; ++y)
        for (int x = frame; x < image.width() - frame; ++x)
            if (qGray(image.pixel(x, y)) < qGray(ground) - 96)
                ink |= QRect(x, y, 1, 1);
    return QMargins(ink.left(), ink.top(), image.width() - 1 - ink.right(),
                    image.height() - 1 - ink.bottom());
}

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

class TestProbes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyWireInExactlyOneNet_data();
    void everyWireInExactlyOneNet();
    void netsMeetOnlyWhereWiresCross_data();
    void netsMeetOnlyWhereWiresCross();
    void probeTellsLevel_data();
    void probeTellsLevel();
    void everyWireProbesItsNet_data();
    void everyWireProbesItsNet();
    void probeReach_data();
    void probeReach();
    void probeFollowsControlsWhereverTheyAre();
    void probeReadsAtTheWindowsZoom_data();
    void probeReadsAtTheWindowsZoom();
    void zoomWhileProbeShows();
    void probePaddingGrowsWithZoom_data();
    void probePaddingGrowsWithZoom();
    void probeFollowsSwitch_data();
    void probeFollowsSwitch();
    void probeNeverTakesClick();
    void probeSpeaksTheProgramsLanguage_data();
    void probeSpeaksTheProgramsLanguage();
    void copyPutsPictureOnClipboard_data();
    void copyPutsPictureOnClipboard();
    void svgDrawsGatePicturesAsDrawings();
    void copyOfLargeWindowStaysWithinBounds_data();
    void copyOfLargeWindowStaysWithinBounds();
    void pressesDuringCopyAddNothing();
};

void TestProbes::initTestCase()
{
    QVERIFY2(screenOfDensity(1) && screenOfDensity(2),
             "needs a standard and a dense screen (tests/screens/wall-beside-200.json)");
}

void TestProbes::everyWireInExactlyOneNet_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString& kind : kKinds)
        QTest::newRow(qPrintable(kind)) << kind;
}

void TestProbes::everyWireInExactlyOneNet()
{
    QFETCH(QString, kind);
    const std::unique_ptr<QWidget> window = makeWindow(kind);
    const TNetTable& table = netTable(kind);

    QStringList drawn;
    for (const TShape* wire : drawnWires(window.get()))
        drawn << wire->objectName();
    QStringList named;
    QList<int> controlsPerNet(qsizetype(table.Nets.size()), 0);
    for (const TNetWire& wire : table.Wires) {
        named << QString::fromUtf8(wire.Control.data(), qsizetype(wire.Control.size()));
        QVERIFY2(wire.Net >= 0 && wire.Net < qsizetype(table.Nets.size()), wire.Control.data());
        ++controlsPerNet[wire.Net];
    }

    QStringList twice, notDrawn, unnamed;
    for (const QString& name : named) {
        if (named.count(name) > 1 && !twice.contains(name))
            twice << name;
        if (!drawn.contains(name))
            notDrawn << name; // a lever, an LED or a control that does not exist
    }
    for (const QString& name : drawn) {
        if (!named.contains(name))
            unnamed << name;
    }
    QCOMPARE(twice, QStringList());
    QCOMPARE(notDrawn, QStringList());
    QCOMPARE(unnamed, QStringList());

    QStringList names;
    for (std::size_t net = 0; net < table.Nets.size(); ++net) {
        const QString name = NetName(table.Nets[net]);
        // A net inside a full adder's box has no wire of its own.
        QVERIFY2((controlsPerNet[qsizetype(net)] > 0) != table.Nets[net].Inside,
                 qPrintable(name + (table.Nets[net].Inside ? " is inside, yet has a wire"
                                                           : " has no wire")));
        QVERIFY2(!names.contains(name), qPrintable(name + " names two nets"));
        names << name;
    }
}

void TestProbes::netsMeetOnlyWhereWiresCross_data()
{
    everyWireInExactlyOneNet_data();
}

void TestProbes::netsMeetOnlyWhereWiresCross()
{
    // A wire put into the wrong net touches a wire of the net it really
    // belongs to without crossing it.
    QFETCH(QString, kind);
    const std::unique_ptr<QWidget> window = makeWindow(kind);
    const TNetTable& table = netTable(kind);
    QStringList touching;
    for (const TNetWire& a : table.Wires) {
        for (const TNetWire& b : table.Wires) {
            if (a.Net >= b.Net)
                continue;
            const QRect ra = control(window.get(), a.Control)->geometry();
            const QRect rb = control(window.get(), b.Control)->geometry();
            if (ra.adjusted(-1, -1, 1, 1).intersects(rb) && !crossing(ra, rb))
                touching << QStringLiteral("%1 (%2) and %3 (%4)")
                                .arg(a.Control.data(), NetName(table.Nets[a.Net]), b.Control.data(),
                                     NetName(table.Nets[b.Net]));
        }
    }
    QCOMPARE(touching, QStringList());
}

void TestProbes::probeTellsLevel_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("closed");

    QTest::newRow("half: A=0 B=0") << "half" << QStringList{};
    QTest::newRow("half: A=0 B=1 (borrow)") << "half" << QStringList{"imSwitchB"};
    QTest::newRow("half: A=1 B=0") << "half" << QStringList{"imSwitchA"};
    QTest::newRow("half: A=1 B=1") << "half" << QStringList{"imSwitchA", "imSwitchB"};

    for (int abc = 0; abc < 8; ++abc) {
        QStringList closed;
        if (abc & 4)
            closed << "imSwitchA";
        if (abc & 2)
            closed << "imSwitchB";
        if (abc & 1)
            closed << "imSwitchC";
        QTest::addRow("full: A=%d B=%d C=%d", abc >> 2, (abc >> 1) & 1, abc & 1)
            << "full" << closed;
    }

    // The ripple of the borrow through all four adders, none of it, and the
    // cases the README and the help text show.
    QTest::newRow("sub4: 0 - 0 (as opened: every carry 1)") << "sub4" << QStringList{};
    QTest::newRow("sub4: 0 - 1 (no carry anywhere)") << "sub4" << QStringList{"imSwitchB1"};
    QTest::newRow("sub4: 7 - 5") << "sub4"
                                 << QStringList{"imSwitchA1", "imSwitchA2", "imSwitchA4",
                                                "imSwitchB1", "imSwitchB4"};
    QTest::newRow("sub4: 4 - 14") << "sub4"
                                  << QStringList{"imSwitchA4", "imSwitchB2", "imSwitchB4",
                                                 "imSwitchB8"};
    QTest::newRow("sub4: 9 - 3") << "sub4"
                                 << QStringList{"imSwitchA1", "imSwitchA8", "imSwitchB1",
                                                "imSwitchB2"};
    QTest::newRow("sub4: 15 - 0") << "sub4"
                                  << QStringList{"imSwitchA1", "imSwitchA2", "imSwitchA4",
                                                 "imSwitchA8"};
    QTest::newRow("sub4: 8 - 8") << "sub4" << QStringList{"imSwitchA8", "imSwitchB8"};

    QTest::newRow("addsub4: 0 + 0") << "addsub4" << QStringList{};
    QTest::newRow("addsub4: 7 + 9")
        << "addsub4"
        << QStringList{"imSwitchA1", "imSwitchA2", "imSwitchA4", "imSwitchB1", "imSwitchB8"};
    QTest::newRow("addsub4: 15 + 15")
        << "addsub4" << QStringList{"imSwitchA1", "imSwitchA2", "imSwitchA4", "imSwitchA8",
                                    "imSwitchB1", "imSwitchB2", "imSwitchB4", "imSwitchB8"};
    QTest::newRow("addsub4: 5 + 3")
        << "addsub4" << QStringList{"imSwitchA1", "imSwitchA4", "imSwitchB1", "imSwitchB2"};
    QTest::newRow("addsub4: 0 - 0") << "addsub4" << QStringList{"imSwitchM"};
    QTest::newRow("addsub4: 4 - 8")
        << "addsub4" << QStringList{"imSwitchA4", "imSwitchB8", "imSwitchM"};
    QTest::newRow("addsub4: 9 - 3")
        << "addsub4"
        << QStringList{"imSwitchA1", "imSwitchA8", "imSwitchB1", "imSwitchB2", "imSwitchM"};
    QTest::newRow("addsub4: 0 - 15")
        << "addsub4"
        << QStringList{"imSwitchB1", "imSwitchB2", "imSwitchB4", "imSwitchB8", "imSwitchM"};
}

void TestProbes::probeTellsLevel()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, closed);
    const Opened opened(kind, closed);
    const TNetTable& table = netTable(kind);
    const std::map<QString, int> expected = oracle(kind, closed);

    QStringList netNames;
    for (const TNet& net : table.Nets) {
        if (!net.Inside)
            netNames << NetName(net);
    }
    QStringList oracleNames;
    for (const auto& [name, level] : expected)
        oracleNames << name;
    netNames.sort();
    QCOMPARE(netNames, oracleNames);

    // Each probe replaces the last one's text at once.
    const auto wires = wireGeometry(opened.window.get(), table);
    for (std::size_t net = 0; net < table.Nets.size(); ++net) {
        if (table.Nets[net].Inside)
            continue;
        const QString name = NetName(table.Nets[net]);
        const std::optional<QPoint> point = clearPoint(wires, int(net));
        QVERIFY2(point, qPrintable(name + ": every wire lies close to another net's"));
        opened.hover(*point);
        QCOMPARE(tooltip(), QStringLiteral("%1 = %2").arg(name).arg(expected.at(name)));
    }
}

void TestProbes::everyWireProbesItsNet_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("closed");
    QTest::newRow("half: 1 - 0") << "half" << QStringList{"imSwitchA"};
    QTest::newRow("full: 0 - 1 - 1") << "full" << QStringList{"imSwitchB", "imSwitchC"};
    QTest::newRow("sub4: 7 - 5") << "sub4"
                                 << QStringList{"imSwitchA1", "imSwitchA2", "imSwitchA4",
                                                "imSwitchB1", "imSwitchB4"};
    QTest::newRow("addsub4: 5 - 3")
        << "addsub4"
        << QStringList{"imSwitchA1", "imSwitchA4", "imSwitchB1", "imSwitchB2", "imSwitchM"};
}

void TestProbes::everyWireProbesItsNet()
{
    // Each wire and dot of the net table, not one per net, shows its net
    // where it alone is under the mouse. A wire that touches an LED carries
    // the signal the LED is named after for a screen reader ("LED S₁"), so a
    // wire put in the wrong net shows itself there, even one that touches
    // only an LED and a gate's lead.
    QFETCH(QString, kind);
    QFETCH(QStringList, closed);
    const Opened opened(kind, closed);
    const TNetTable& table = netTable(kind);
    const std::map<QString, int> expected = oracle(kind, closed);
    const auto wires = wireGeometry(opened.window.get(), table);
    QList<std::pair<QRect, QString>> leds;
    for (const TShape* shape : opened.window->findChildren<TShape*>()) {
        const QString name = shape->accessibleName();
        if (name.startsWith(QLatin1String("LED ")))
            leds.append({shape->geometry(), name.mid(4).section(QLatin1Char(' '), 0, 0)});
    }
    QVERIFY(!leds.isEmpty());

    QSet<QString> touched;
    for (const TNetWire& wire : table.Wires) {
        const QWidget* drawn = control(opened.window.get(), wire.Control);
        const QRect rect = drawn->geometry();
        QString name = NetName(table.Nets[std::size_t(wire.Net)]);
        for (const auto& [ledRect, signal] : leds) {
            if (ledRect.intersects(rect.adjusted(-1, -1, 1, 1))) {
                name = signal;
                touched << signal;
            }
        }
        // A point of this wire that no wire of another net covers.
        std::optional<QPoint> point;
        const bool horizontal = rect.width() >= rect.height();
        for (int i = 4; i > 0 && !point; --i) {
            for (const int j : {i, 8 - i}) {
                const QPoint candidate =
                    horizontal ? QPoint(rect.left() + rect.width() * j / 8, rect.center().y())
                               : QPoint(rect.center().x(), rect.top() + rect.height() * j / 8);
                const bool alone = std::none_of(wires.begin(), wires.end(), [&](const auto& other) {
                    return other.second != wire.Net && other.first.contains(candidate);
                });
                if (alone) {
                    point = candidate;
                    break;
                }
            }
        }
        QVERIFY2(point, wire.Control.data());
        QVERIFY(noTooltip());
        opened.hover(*point);
        QVERIFY2(tooltip() == QStringLiteral("%1 = %2").arg(name).arg(expected.at(name)),
                 qPrintable(QStringLiteral("%1 shows '%2'").arg(wire.Control.data(), tooltip())));
    }
    QCOMPARE(touched.size(), leds.size()); // every LED has its wire
}

void TestProbes::probeReach_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("probe");
    // The wire from the XOR to LED D: (432, 139), 76 x 3; LED D at (508, 115).
    QTest::newRow("on the wire") << QPoint(470, 140) << "D = 1";
    QTest::newRow("on its top row") << QPoint(470, 139) << "D = 1";
    QTest::newRow("1 px above") << QPoint(470, 138) << "D = 1";
    QTest::newRow("2 px below") << QPoint(470, 143) << "D = 1";
    QTest::newRow("3 px above") << QPoint(470, 136) << "";
    QTest::newRow("3 px below") << QPoint(470, 144) << "";
    QTest::newRow("on the LED") << QPoint(533, 140) << "";
    // A junction dot (216, 91), 12 x 12, over the crossing of two wires of its net.
    QTest::newRow("on a dot") << QPoint(222, 97) << "A = 0";
    // Where the branch of A crosses the line of B, the wire on top: B's.
    QTest::newRow("on a crossing") << QPoint(222, 177) << "B = 1";
}

void TestProbes::probeReach()
{
    QFETCH(QPoint, point);
    QFETCH(QString, probe);
    const Opened opened("half", {"imSwitchB"});
    QVERIFY(noTooltip());
    opened.hover(point);
    QCOMPARE(tooltip(), probe);
}

void TestProbes::probeFollowsControlsWhereverTheyAre()
{
    // Zoom moves and resizes every control; the probe finds wires where they
    // are drawn now, not where the window description put them.
    const Opened opened("sub4", {"imSwitchA1"});
    QWidget* window = opened.window.get();
    QWidget* carry = window->findChild<QWidget*>("shC1Across");
    const QPoint designed = carry->geometry().center();
    TZoom::of(window)->setFactor(1.5);
    // 218 px wide, 327 at 150 %: give or take the pixel where its ends
    // meet crossing wires on the board's pixel grid, and the pixel on either
    // side that the grid keeps free for a copy's.
    QVERIFY(std::abs(carry->width() - 327) <= 3);

    QVERIFY(noTooltip());
    opened.hover(carry->geometry().center());
    QCOMPARE(tooltip(), QStringLiteral("Carry into bit 1 = 1"));
    QVERIFY(noTooltip());
    opened.hover(designed);
    QCOMPARE(tooltip(), QString());
}

void TestProbes::probeReadsAtTheWindowsZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("pixels");
    QTest::newRow("67 %") << 0.67 << 11;
    QTest::newRow("100 %") << 1.0 << 17;
    QTest::newRow("200 %") << 2.0 << 34;
    QTest::newRow("back to 100 %") << 1.0 << 17;
}

void TestProbes::probeReadsAtTheWindowsZoom()
{
    QFETCH(qreal, zoom);
    QFETCH(int, pixels);
    const Opened opened("sub4", {});
    QWidget* window = opened.window.get();
    TZoom::of(window)->setFactor(zoom);
    QWidget* carry = window->findChild<QWidget*>("shC1Across");

    QVERIFY(noTooltip());
    opened.hover(carry->geometry().center());
    // 0 - 0: 0 + 1 + the carry in 1 carries into bit 1.
    QCOMPARE(tooltip(), QStringLiteral("Carry into bit 1 = 1"));
    const QWidget* tip = nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("QTipLabel"))
            tip = top;
    }
    QVERIFY(tip);
    QCOMPARE(QFontInfo(tip->font()).family(), QLatin1String(kProgramFace));
    QCOMPARE(tip->font().pixelSize(), pixels);
}

void TestProbes::probePaddingGrowsWithZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    for (qreal zoom : {1.25, 1.5, 2.0, 3.0})
        QTest::addRow("%g", zoom) << zoom;
}

void TestProbes::probePaddingGrowsWithZoom()
{
    // The probe's text is set in the window's zoomed face, and the room
    // around it grows with it, as it does on a screen of that much more
    // density. The German carry, Übertrag, has a diaeresis on a capital.
    QFETCH(qreal, zoom);
    QVERIFY(SetLanguage(QStringLiteral("de")));
    const auto english = qScopeGuard([] { SetLanguage(QString()); });
    const Opened opened("sub4", {});
    QWidget* window = opened.window.get();
    QWidget* carry = window->findChild<QWidget*>("shC1Across");
    const auto probe = [&] {
        if (!noTooltip())
            return static_cast<QWidget*>(nullptr);
        opened.hover(carry->geometry().center());
        return visibleTip();
    };
    QWidget* tip = probe();
    QVERIFY(tip);
    QVERIFY2(static_cast<QLabel*>(tip)->text().startsWith(QString::fromUtf8("Übertrag")),
             qPrintable(static_cast<QLabel*>(tip)->text()));
    const qreal screen = window->devicePixelRatio();
    const QMargins dense = textRoom(tip, zoom * screen);

    TZoom::of(window)->setFactor(zoom);
    tip = probe();
    QVERIFY(tip);
    const QMargins zoomed = textRoom(tip, screen);
    const auto check = [](const char* side, int shown, int expected) {
        QVERIFY2(std::abs(shown - expected) <= 2,
                 qPrintable(QStringLiteral("room %1 the text: %2 px, on a dense screen %3 px")
                                .arg(QLatin1String(side))
                                .arg(shown)
                                .arg(expected)));
    };
    check("left of", zoomed.left(), dense.left());
    check("above", zoomed.top(), dense.top());
    check("right of", zoomed.right(), dense.right());
    check("below", zoomed.bottom(), dense.bottom());
}

void TestProbes::zoomWhileProbeShows()
{
    // Rest on a wire until the probe shows, zoom, leave the wire, zoom again:
    // the tip must not become part of the window's layout.
    const Opened opened("sub4", {});
    QWidget* window = opened.window.get();
    QWidget* carry = window->findChild<QWidget*>("shC1Across");
    QVERIFY(noTooltip());
    opened.hover(carry->geometry().center());
    QCOMPARE(tooltip(), QStringLiteral("Carry into bit 1 = 1"));
    QPointer<QWidget> tip;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("QTipLabel"))
            tip = top;
    }
    QVERIFY(tip);
    const QPoint tipAt = tip->pos();

    TZoom::of(window)->zoomIn();
    QVERIFY(!tip || tip->pos() == tipAt);
    QToolTip::hideText();
    QTRY_VERIFY(!tip); // the tip is deleted once hidden
    TZoom::of(window)->zoomIn();
    QCOMPARE(TZoom::of(window)->factor(), 1.25);
}

void TestProbes::probeFollowsSwitch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("closed");
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("operated");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("mouse click on the other switch") << "half" << QStringList{} << "shWireD1"
                                                     << "imSwitchB"
                                                     << "mouse"
                                                     << "D = 0"
                                                     << "D = 1";
    QTest::newRow("Space on the focused switch") << "half" << QStringList{} << "shWireD1"
                                                 << "imSwitchB"
                                                 << "Space"
                                                 << "D = 0"
                                                 << "D = 1";
    QTest::newRow("Enter on the focused switch")
        << "half" << QStringList{"imSwitchA"} << "shWireNotA2"
        << "imSwitchA"
        << "Enter"
        << "Ā = 0"
        << "Ā = 1";
    // M turns the addition 1 + 0 into 1 - 0: B₀ XOR M and then the carry rise.
    QTest::newRow("M makes the carry into bit 1")
        << "addsub4" << QStringList{"imSwitchA1"} << "shWire76"
        << "imSwitchM"
        << "mouse"
        << "Carry into bit 1 = 0"
        << "Carry into bit 1 = 1";
    QTest::newRow("a probe gone stays gone") << "half" << QStringList{} << "shWireD1"
                                             << "imSwitchB"
                                             << "hidden, then mouse"
                                             << "D = 0"
                                             << "";
}

void TestProbes::probeFollowsSwitch()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, closed);
    QFETCH(QString, wire);
    QFETCH(QString, operated);
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const Opened opened(kind, closed);
    TClickArea* area = opened.area(operated);
    // Tabbing to the switch comes first: a change of focus hides any tooltip.
    if (how != QLatin1String("mouse")) {
        area->setFocus(Qt::TabFocusReason);
        QVERIFY(area->hasFocus());
    }

    QVERIFY(noTooltip());
    opened.hover(opened.window->findChild<QWidget*>(wire)->geometry().center());
    QCOMPARE(tooltip(), before);

    if (how == QLatin1String("Space"))
        QTest::keyClick(area, Qt::Key_Space);
    else if (how == QLatin1String("Enter"))
        QTest::keyClick(area, Qt::Key_Return);
    else if (how == QLatin1String("mouse"))
        QTest::mouseClick(area, Qt::LeftButton);
    else {
        QVERIFY(noTooltip());
        QTest::mouseClick(area, Qt::LeftButton);
    }
    QVERIFY(area->isChecked() != closed.contains(operated));
    QTRY_COMPARE(tooltip(), after);
    // Stays so: no second refresh brings back an earlier text.
    QCoreApplication::processEvents();
    QCOMPARE(tooltip(), after);
}

void TestProbes::probeNeverTakesClick()
{
    // Closed, switch A's click area lies over the left part of its upper
    // contact dot (48, 264), 12 x 12, which carries input A.
    const Opened opened("half", {"imSwitchA"});
    TClickArea* area = opened.area("imSwitchA");
    const QPoint onBoth(50, 270);
    QCOMPARE(opened.window->childAt(onBoth), area);

    QVERIFY(noTooltip());
    opened.hover(onBoth);
    QCOMPARE(tooltip(), QStringLiteral("A = 1"));
    QTest::mouseClick(area, Qt::LeftButton, {}, area->mapFrom(opened.window.get(), onBoth));
    QVERIFY(!area->isChecked());
    QCOMPARE(area->x(), 13); // open again
    QTRY_COMPARE(tooltip(), QStringLiteral("A = 0"));
}

void TestProbes::probeSpeaksTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("carry");
    QTest::addColumn<QString>("inverted");
    QTest::newRow("English") << ""
                             << "Carry into bit 2 = 1"
                             << "B₀ inverted = 0";
    QTest::newRow("German") << "de"
                            << "Übertrag in Bit 2 = 1"
                            << "B₀ invertiert = 0";
    QTest::newRow("French") << "fr"
                            << "Retenue vers le bit 2 = 1"
                            << "B₀ inversé = 0";
}

void TestProbes::probeSpeaksTheProgramsLanguage()
{
    // The phrases are translated; the signal names in them stay as drawn.
    QFETCH(QString, language);
    QFETCH(QString, carry);
    QFETCH(QString, inverted);
    QVERIFY(SetLanguage(language));
    const Opened opened("sub4",
                        {"imSwitchA1", "imSwitchA2", "imSwitchA4", "imSwitchB1", "imSwitchB4"});
    opened.hover(opened.window->findChild<QWidget*>("shC2Climb")->geometry().center());
    QCOMPARE(tooltip(), carry);
    opened.hover(opened.window->findChild<QWidget*>("shB1ToFA")->geometry().center());
    QCOMPARE(tooltip(), inverted);
    QVERIFY(SetLanguage(QString()));
}

void TestProbes::copyPutsPictureOnClipboard_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("closed");
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("half, B") << "half" << QStringList{"imSwitchB"} << 1.0;
    QTest::newRow("full, A and C") << "full" << QStringList{"imSwitchA", "imSwitchC"} << 1.0;
    QTest::newRow("full, A and C, at 125 %")
        << "full" << QStringList{"imSwitchA", "imSwitchC"} << 1.25;
    QTest::newRow("sub4, 4 - 14") << "sub4"
                                  << QStringList{"imSwitchA4", "imSwitchB2", "imSwitchB4",
                                                 "imSwitchB8"}
                                  << 1.0;
    QTest::newRow("addsub4, 9 - 3")
        << "addsub4"
        << QStringList{"imSwitchA1", "imSwitchA8", "imSwitchB1", "imSwitchB2", "imSwitchM"} << 1.0;
}

void TestProbes::copyPutsPictureOnClipboard()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, closed);
    QFETCH(qreal, zoom);
    const Opened opened(kind, closed);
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

void TestProbes::svgDrawsGatePicturesAsDrawings()
{
    // A bitmap of the gate would blur on a slide; the drawing stays sharp.
    TPicture gate;
    gate.setSource(":/pictures/and.svg");
    gate.resize(120, 70);
    const QByteArray svg = WindowSvg(&gate);
    QVERIFY(!svg.contains("<image"));
    QVERIFY(svg.contains("<path") || svg.contains("<polyline"));
}

void TestProbes::copyOfLargeWindowStaysWithinBounds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("screenDensity");
    QTest::addColumn<QString>("closed");
    // Twice the screen's density would make each of these longer than 4096 px.
    QTest::newRow("addsub4 at 300 %") << "addsub4" << 3.0 << 1.0 << "imSwitchB1";
    QTest::newRow("addsub4 at 150 %") << "addsub4" << 1.5 << 1.0 << "imSwitchA2";
    QTest::newRow("addsub4 at 100 %, dense screen") << "addsub4" << 1.0 << 2.0 << "imSwitchM";
}

void TestProbes::copyOfLargeWindowStaysWithinBounds()
{
    // A window zoomed far in is copied at a density that keeps the PNG's long
    // side at 4096 px: a 4K slide's width, quick to make, small to hold. The
    // clipboard holds the PNG and the SVG; the platform's own bitmap, for
    // programs that paste nothing else, is the PNG's picture.
    QFETCH(QString, kind);
    QFETCH(qreal, zoom);
    QFETCH(qreal, screenDensity);
    QFETCH(QString, closed);
    const Opened opened(kind, {closed});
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

void TestProbes::pressesDuringCopyAddNothing()
{
    // Ctrl+C pressed ten times while a copy is being made (here: the moment it
    // reaches the clipboard) waits in the event queue. It must not make ten
    // more copies of the same picture, one after the other with the window
    // frozen meanwhile; a press once the copy is done copies again.
    const Opened opened("addsub4", {"imSwitchA1"});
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

QTEST_MAIN(TestProbes)
#include "tst_probes.moc"
