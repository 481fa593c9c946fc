// SPDX-License-Identifier: MIT
// Probes in the four circuit windows, as a user meets them. Every wire and dot
// belongs to exactly one net; the mouse resting on a wire shows its signal's
// name and level, checked against plain arithmetic and the circuits' Boolean
// formulas, and following a switch while it shows. Ctrl+C is
// tst_copypicture's.
//
// Runs on a screen that holds the largest window at 300 %
// (tests/screens/wall-beside-200.json, whose first screen the windows open on).
#include "app/languages.h"
#include "board/shape.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "circuitwindow/probes.h"
#include "layout/fonts.h"
#include "layout/zoom.h"
#include "tests/fixtures.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace {

using oracle::Circuit;
using oracle::FourBitSetting;
using oracle::OneBitSetting;

const TNetTable& netTable(Circuit circuit)
{
    switch (circuit) {
    case Circuit::HalfSubtractor:
        return subtractor1h::NetTable;
    case Circuit::FullSubtractor:
        return subtractor1f::NetTable;
    case Circuit::Subtractor4:
        return subtractor4f::NetTable;
    case Circuit::AddSub4:
        break;
    }
    return addsub4f::NetTable;
}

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

// Each net's level by the name a probe shows, at a setting.
std::map<QString, int> expectedProbes(Circuit circuit, logic::Inputs setting)
{
    std::map<QString, int> level;
    level["+Vs"] = 1;
    if (!oracle::IsFourBit(circuit)) {
        const oracle::OneBit one = oracle::OneBit::of(setting);
        level["A"] = one.a;
        level["B"] = one.b;
        level["Ā"] = 1 - one.a;
        if (circuit == Circuit::HalfSubtractor) {
            level["D"] = one.d();
            level["C"] = one.borrow();
        } else {
            level["C"] = one.c;
            level["C₁"] = one.c1();
            level["C₂"] = one.c2();
            level["C₃"] = one.c3();
            level["Dout"] = one.d();
            level["Cout"] = one.borrow();
        }
        return level;
    }

    // A + (B xor M) + M, with M = 1 in the subtractor: A + not B + 1 = A - B.
    const oracle::FourBit four = oracle::FourBit::of(circuit, setting);
    if (circuit == Circuit::AddSub4)
        level["M"] = four.subtract;
    for (int k = 0; k < 4; ++k) {
        level["A" + sub(k)] = oracle::Bit(four.a, k);
        level["B" + sub(k)] = oracle::Bit(four.b, k);
        level["S" + sub(k)] = oracle::Bit(four.sum(), k);
        if (circuit == Circuit::Subtractor4)
            level["B" + sub(k) + " inverted"] = oracle::Bit(four.operand(), k);
        else
            level["B" + sub(k) + " XOR M"] = oracle::Bit(four.operand(), k);
    }
    for (int k = 1; k < 4; ++k)
        level[QStringLiteral("Carry into bit %1").arg(k)] = four.carryInto(k);
    level["Cout"] = four.carryOut();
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

} // namespace

class TestProbes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
};

void TestProbes::everyWireInExactlyOneNet_data()
{
    oracle::AddCircuitRows();
}

void TestProbes::everyWireInExactlyOneNet()
{
    QFETCH(Circuit, circuit);
    const std::unique_ptr<QWidget> window = MakeCircuitWindow(circuit);
    const TNetTable& table = netTable(circuit);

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
    QFETCH(Circuit, circuit);
    const std::unique_ptr<QWidget> window = MakeCircuitWindow(circuit);
    const TNetTable& table = netTable(circuit);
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
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<logic::Inputs>("closed");
    const auto row = [](Circuit circuit, logic::Inputs closed, const char* why = nullptr) {
        const QString name = QStringLiteral("%1: %2").arg(
            QLatin1String(oracle::CircuitName(circuit)), oracle::CaseName(circuit, closed));
        QTest::newRow(
            qPrintable(why ? name + QStringLiteral(" (%1)").arg(QLatin1String(why)) : name))
            << circuit << closed;
    };
    for (logic::Inputs closed = 0; closed < 4; ++closed)
        row(Circuit::HalfSubtractor, closed, closed == OneBitSetting(0, 1) ? "borrow" : nullptr);
    for (logic::Inputs closed = 0; closed < 8; ++closed)
        row(Circuit::FullSubtractor, closed);

    // The ripple of the borrow through all four adders, none of it, and the
    // cases the README and the help text show.
    row(Circuit::Subtractor4, FourBitSetting(0, 0), "as opened: every carry 1");
    row(Circuit::Subtractor4, FourBitSetting(0, 1), "no carry anywhere");
    row(Circuit::Subtractor4, FourBitSetting(7, 5));
    row(Circuit::Subtractor4, FourBitSetting(4, 14));
    row(Circuit::Subtractor4, FourBitSetting(9, 3));
    row(Circuit::Subtractor4, FourBitSetting(15, 0));
    row(Circuit::Subtractor4, FourBitSetting(8, 8));

    row(Circuit::AddSub4, FourBitSetting(0, 0, false));
    row(Circuit::AddSub4, FourBitSetting(7, 9, false));
    row(Circuit::AddSub4, FourBitSetting(15, 15, false));
    row(Circuit::AddSub4, FourBitSetting(5, 3, false));
    row(Circuit::AddSub4, FourBitSetting(0, 0, true));
    row(Circuit::AddSub4, FourBitSetting(4, 8, true));
    row(Circuit::AddSub4, FourBitSetting(9, 3, true));
    row(Circuit::AddSub4, FourBitSetting(0, 15, true));
}

void TestProbes::probeTellsLevel()
{
    QFETCH(Circuit, circuit);
    QFETCH(logic::Inputs, closed);
    const OpenedCircuit opened(circuit, closed);
    QVERIFY(opened.isOpen());
    const TNetTable& table = netTable(circuit);
    const std::map<QString, int> expected = expectedProbes(circuit, closed);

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
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<logic::Inputs>("closed");
    QTest::newRow("half-subtractor: 1 - 0") << Circuit::HalfSubtractor << OneBitSetting(1, 0);
    QTest::newRow("full-subtractor: 0 - 1 - 1")
        << Circuit::FullSubtractor << OneBitSetting(0, 1, 1);
    QTest::newRow("4-bit subtractor: 7 - 5") << Circuit::Subtractor4 << FourBitSetting(7, 5);
    QTest::newRow("adder-subtractor: 5 - 3") << Circuit::AddSub4 << FourBitSetting(5, 3, true);
}

void TestProbes::everyWireProbesItsNet()
{
    // Each wire and dot of the net table, not one per net, shows its net
    // where it alone is under the mouse. A wire that touches an LED carries
    // the signal the LED is named after for a screen reader ("LED S₁"), so a
    // wire put in the wrong net shows itself there, even one that touches
    // only an LED and a gate's lead.
    QFETCH(Circuit, circuit);
    QFETCH(logic::Inputs, closed);
    const OpenedCircuit opened(circuit, closed);
    QVERIFY(opened.isOpen());
    const TNetTable& table = netTable(circuit);
    const std::map<QString, int> expected = expectedProbes(circuit, closed);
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
    const OpenedCircuit opened(Circuit::HalfSubtractor, OneBitSetting(0, 1));
    QVERIFY(opened.isOpen());
    QVERIFY(noTooltip());
    opened.hover(point);
    QCOMPARE(tooltip(), probe);
}

void TestProbes::probeFollowsControlsWhereverTheyAre()
{
    // Zoom moves and resizes every control; the probe finds wires where they
    // are drawn now, not where the window description put them.
    const OpenedCircuit opened(Circuit::Subtractor4, FourBitSetting(1, 0));
    QVERIFY(opened.isOpen());
    QWidget* window = opened.window.get();
    QWidget* carry = window->findChild<QWidget*>("shC1Across");
    QVERIFY(carry);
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
    const OpenedCircuit opened(Circuit::Subtractor4, 0);
    QVERIFY(opened.isOpen());
    QWidget* window = opened.window.get();
    TZoom::of(window)->setFactor(zoom);
    QWidget* carry = window->findChild<QWidget*>("shC1Across");
    QVERIFY(carry);

    QVERIFY(noTooltip());
    opened.hover(carry->geometry().center());
    // 0 - 0: 0 + 1 + the carry in 1 carries into bit 1.
    QCOMPARE(tooltip(), QStringLiteral("Carry into bit 1 = 1"));
    const QWidget* tip = nullptr;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("QTipLabel"))
            tip = top;
    }
    if (!tip)
        QFAIL("no tooltip shows");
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
    const OpenedCircuit opened(Circuit::Subtractor4, 0);
    QVERIFY(opened.isOpen());
    QWidget* window = opened.window.get();
    QWidget* carry = window->findChild<QWidget*>("shC1Across");
    QVERIFY(carry);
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
    const OpenedCircuit opened(Circuit::Subtractor4, 0);
    QVERIFY(opened.isOpen());
    QWidget* window = opened.window.get();
    QWidget* carry = window->findChild<QWidget*>("shC1Across");
    QVERIFY(carry);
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
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<logic::Inputs>("closed");
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("operated");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("mouse click on the other switch")
        << Circuit::HalfSubtractor << OneBitSetting(0, 0) << "shWireD1"
        << "imSwitchB"
        << "mouse"
        << "D = 0"
        << "D = 1";
    QTest::newRow("Space on the focused switch")
        << Circuit::HalfSubtractor << OneBitSetting(0, 0) << "shWireD1"
        << "imSwitchB"
        << "Space"
        << "D = 0"
        << "D = 1";
    QTest::newRow("Enter on the focused switch")
        << Circuit::HalfSubtractor << OneBitSetting(1, 0) << "shWireNotA2"
        << "imSwitchA"
        << "Enter"
        << "Ā = 0"
        << "Ā = 1";
    // M turns the addition 1 + 0 into 1 - 0: B₀ XOR M and then the carry rise.
    QTest::newRow("M makes the carry into bit 1")
        << Circuit::AddSub4 << FourBitSetting(1, 0, false) << "shWire76"
        << "imSwitchM"
        << "mouse"
        << "Carry into bit 1 = 0"
        << "Carry into bit 1 = 1";
    QTest::newRow("a probe gone stays gone")
        << Circuit::HalfSubtractor << OneBitSetting(0, 0) << "shWireD1"
        << "imSwitchB"
        << "hidden, then mouse"
        << "D = 0"
        << "";
}

void TestProbes::probeFollowsSwitch()
{
    QFETCH(Circuit, circuit);
    QFETCH(logic::Inputs, closed);
    QFETCH(QString, wire);
    QFETCH(QString, operated);
    QFETCH(QString, how);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const OpenedCircuit opened(circuit, closed);
    QVERIFY(opened.isOpen());
    QAbstractButton* area = opened.area(operated);
    QVERIFY(area);
    const int index = int(SwitchAreaNames(circuit).indexOf(operated));
    const bool wasClosed = (closed >> index) & 1U;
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
    QVERIFY(area->isChecked() != wasClosed);
    QTRY_COMPARE(tooltip(), after);
    // Stays so: no second refresh brings back an earlier text.
    QCoreApplication::processEvents();
    QCOMPARE(tooltip(), after);
}

void TestProbes::probeNeverTakesClick()
{
    // Closed, switch A's click area lies over the left part of its upper
    // contact dot (48, 264), 12 x 12, which carries input A.
    const OpenedCircuit opened(Circuit::HalfSubtractor, OneBitSetting(1, 0));
    QVERIFY(opened.isOpen());
    QAbstractButton* area = opened.area("imSwitchA");
    QVERIFY(area);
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
    const OpenedCircuit opened(Circuit::Subtractor4, FourBitSetting(7, 5));
    QVERIFY(opened.isOpen());
    opened.hover(opened.window->findChild<QWidget*>("shC2Climb")->geometry().center());
    QCOMPARE(tooltip(), carry);
    opened.hover(opened.window->findChild<QWidget*>("shB1ToFA")->geometry().center());
    QCOMPARE(tooltip(), inverted);
    QVERIFY(SetLanguage(QString()));
}

QTEST_MAIN(TestProbes)
#include "tst_probes.moc"
