// SPDX-License-Identifier: MIT
// Finding the wire under the mouse and showing its net's name and level as a tooltip.
#include "circuitwindow/probes.h"

#include "board/shape.h"
#include "board/wiring.h"
#include "layout/zoom.h"
#include "layout/zoompadding.h"
#include "model/circuitmodel.h"
#include "model/netnames.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// How far a point (in the control's coordinates) lies from what the control
// draws: 0 on it, otherwise the distance in pixels to its edge.
qreal distanceTo(const TShape* control, const QPoint& local)
{
    const QPointF point = QPointF(local) + QPointF(0.5, 0.5); // the pixel's centre
    if (control->shape() == TShape::Circle) {
        const QPointF centre = QRectF(control->rect()).center();
        const qreal radius = std::min(control->width(), control->height()) / 2.0;
        return std::max(0.0, std::hypot(point.x() - centre.x(), point.y() - centre.y()) - radius);
    }
    const qreal dx = std::max({0.0, -point.x(), point.x() - control->width()});
    const qreal dy = std::max({0.0, -point.y(), point.y() - control->height()});
    return std::max(dx, dy);
}

// Whether a is painted above b: a widget above its ancestors, and of two
// siblings the later in their parent's list (the stacking order).
bool paintedAbove(const QObject* a, const QObject* b)
{
    QList<const QObject*> pathA, pathB;
    for (const QObject* o = a; o; o = o->parent())
        pathA.prepend(o);
    for (const QObject* o = b; o; o = o->parent())
        pathB.prepend(o);
    qsizetype i = 0;
    while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i])
        ++i;
    if (i == 0)
        return false; // different windows
    if (i == pathA.size() || i == pathB.size())
        return pathA.size() > pathB.size();
    const QObjectList& siblings = pathA[i - 1]->children();
    return siblings.indexOf(pathA[i]) > siblings.indexOf(pathB[i]);
}

} // namespace

// QToolTip hides its tip on any mouse press, from an application-wide event
// filter, before the press reaches the switch under the mouse. To know whether
// a probe was showing when the user operated a switch, this filter goes in
// front of QToolTip's (filters installed later run first) while a probe shows.
class TProbes::PressWatcher : public QObject
{
public:
    explicit PressWatcher(TProbes* probes) : QObject(probes), m_probes(probes) {}

    void watch()
    {
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }
    void stop() { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            // A press reaches this filter once for each object it passes;
            // the tip is hidden after the first.
            if (m_probes->probeVisible())
                m_probes->m_shownAtPress = true;
            else if (!m_probes->m_shownAtPress)
                stop();
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            // A switch that the press operates changes while its release is
            // handled; after that, the press no longer counts.
            if (m_probes->m_shownAtPress)
                m_probes->m_pressEnd.start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    TProbes* m_probes;
};

TProbes::TProbes(QWidget* window, const TWiring* wiring, const TCircuitModel* circuit)
    : QObject(window), m_window(window), m_wiring(wiring), m_circuit(circuit),
      m_pressWatcher(new PressWatcher(this))
{
    for (QTimer* timer : {&m_pressEnd, &m_refresh}) {
        timer->setSingleShot(true);
        timer->setInterval(0);
    }
    connect(&m_pressEnd, &QTimer::timeout, this, &TProbes::endPress);
    connect(&m_refresh, &QTimer::timeout, this, &TProbes::refresh);
    // Whatever changes the circuit (mouse, keyboard, opening) is announced here.
    connect(circuit, &TCircuitModel::changed, this, &TProbes::reshowLater);
    window->installEventFilter(this);
}

bool TProbes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::ToolTip)
            return showProbe(static_cast<QHelpEvent*>(event));
        if (event->type() == QEvent::Hide)
            forget();
    }
    return QObject::eventFilter(watched, event);
}

bool TProbes::showProbe(const QHelpEvent* help)
{
    int net = -1;
    const TShape* wire = wireAt(help->globalPos(), &net);
    if (!wire) {
        if (probeVisible())
            QToolTip::hideText();
        forget();
        return false;
    }
    // The tip goes when the mouse leaves the wire, as a tip over a widget goes
    // when the mouse leaves the widget.
    const QRect rect = QRect(wire->mapTo(m_window, QPoint(0, 0)), wire->size())
                           .adjusted(-kReach, -kReach, kReach, kReach);
    show(net, help->globalPos(), rect);
    return true;
}

void TProbes::show(int net, const QPoint& globalPos, const QRect& rect)
{
    const QString probe = text(net);
    // The tip is read with the drawing, so it takes the window's face and
    // zoom, not the desktop's tooltip font.
    if (QToolTip::font() != m_window->font())
        QToolTip::setFont(m_window->font());
    QToolTip::showText(globalPos, probe, m_window, rect);
    ZoomToolTipPadding(TZoom::factorOf(m_window));
    m_shown = {net, globalPos, rect, probe};
    m_pressWatcher->watch();
}

void TProbes::forget()
{
    m_shown = {};
    m_shownAtPress = false;
    m_pressWatcher->stop();
}

bool TProbes::probeVisible() const
{
    return m_shown.net >= 0 && QToolTip::isVisible() && QToolTip::text() == m_shown.text;
}

const TShape* TProbes::wireAt(const QPoint& globalPos, int* net) const
{
    // Of the wires within reach, the nearest; of those on the point, the one on top.
    const TShape* best = nullptr;
    qreal bestDistance = kReach;
    for (const TWiring::Wire& wire : m_wiring->wires()) {
        const TShape* shape = wire.shape;
        if (!shape || !shape->isVisible())
            continue;
        const qreal distance = distanceTo(shape, shape->mapFromGlobal(globalPos));
        if (distance > bestDistance)
            continue;
        if (!best || distance < bestDistance || paintedAbove(shape, best)) {
            best = shape;
            *net = wire.net;
            bestDistance = distance;
        }
    }
    return best;
}

QString TProbes::text(int net) const
{
    //: A wire's probe tooltip: %1 is the signal's name (such as A₀, C₁ or
    //: Carry into bit 2), %2 its level now, 0 or 1.
    return tr("%1 = %2").arg(NetName(m_circuit->netlist().Nets[std::size_t(net)]),
                             m_circuit->level(net) ? QStringLiteral("1") : QStringLiteral("0"));
}

void TProbes::reshowLater()
{
    // A click with no probe showing costs nothing more.
    if (m_shown.net < 0 || m_refresh.isActive())
        return;
    if (!probeVisible() && !m_shownAtPress) {
        forget(); // the probe is gone
        return;
    }
    m_shownAtPress = false;
    // Shown anew once the whole click has been handled: QToolTip hides its
    // tip on the press and may still be handling the release.
    m_refresh.start();
}

void TProbes::refresh()
{
    if (m_shown.net < 0 || !m_window->isVisible())
        return;
    show(m_shown.net, m_shown.globalPos, m_shown.rect);
}

void TProbes::endPress()
{
    m_shownAtPress = false;
}
