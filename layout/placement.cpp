// SPDX-License-Identifier: MIT
// The rule that places a circuit window and its companions, and the windows' side of it.
#include "layout/placement.h"

#include "layout/zoom.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// A companion laid over the circuit window is tried at every so many pixels.
constexpr int kOverlayGrid = 8;
const char* const kCompanionProperty = "voltaro4Companion";
const char* const kArrangerName = "voltaro4CompanionArranger";

bool same(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-9;
}

// `from`, then the hundredths below it down to `to`: the opening fit's grain.
std::vector<qreal> factorsDown(qreal from, qreal to)
{
    std::vector<qreal> factors{from};
    for (int hundredths = int(std::ceil(from * 100 - 1e-6)) - 1; hundredths >= qRound(to * 100);
         --hundredths) {
        factors.push_back(hundredths / 100.0);
    }
    return factors;
}

// Moved only as far as needed to lie inside `room`.
QRect movedInto(QRect rect, const QRect& room)
{
    rect.moveLeft(std::clamp(rect.left(), room.left(),
                             std::max(room.left(), room.right() + 1 - rect.width())));
    rect.moveTop(std::clamp(rect.top(), room.top(),
                            std::max(room.top(), room.bottom() + 1 - rect.height())));
    return rect;
}

// A companion gives up what it can spare of its height, or width, in so many steps.
constexpr int kHeightSteps = 16;
constexpr int kWidthSteps = 4;

// The companions' layouts with `heights` and `widths` of those steps given up.
std::vector<QSize> shortened(const TArrangementInput& input, int heights, int widths)
{
    std::vector<QSize> layouts;
    for (const TPlacedWindow& companion : input.companions) {
        if (companion.shortest.isEmpty() || companion.userFrame) {
            layouts.push_back(companion.layout);
            continue;
        }
        const QSize spare = companion.layout - companion.shortest;
        layouts.emplace_back(companion.layout.width() - spare.width() * widths / kWidthSteps,
                             companion.layout.height() - spare.height() * heights / kHeightSteps);
    }
    return layouts;
}

class Arithmetic
{
public:
    explicit Arithmetic(const TArrangementInput& input)
        : in(input), landscape(input.available.width() >= input.available.height())
    {
    }

    std::optional<TArrangement> beside(qreal circuitFactor, const std::vector<qreal>& factors,
                                       const std::vector<QSize>& layouts) const
    {
        for (const QRect& circuit : circuitFrames(circuitFactor)) {
            std::vector<QRect> taken = userFrames();
            TArrangement result = start(circuitFactor, circuit, factors, layouts);
            bool all = true;
            for (std::size_t i = 0; i < in.companions.size() && all; ++i) {
                if (in.companions[i].userFrame)
                    continue;
                const std::optional<QRect> frame =
                    besideOne(companionSize(layouts[i], factors[i]), circuit, taken);
                if (frame) {
                    result.positions[i] = frame->topLeft();
                    taken.push_back(*frame);
                }
                all = frame.has_value();
            }
            if (all)
                return result;
        }
        return std::nullopt;
    }

    // Over the circuit window where it must: covering none of what is to stay
    // in view, or, with `anyway`, as little of it as it can.
    std::optional<TArrangement> over(qreal circuitFactor, const std::vector<qreal>& factors,
                                     const std::vector<QSize>& layouts, bool anyway) const
    {
        std::optional<TArrangement> best;
        std::pair<int, qint64> bestCost;
        for (const QRect& circuit : circuitFrames(circuitFactor)) {
            std::pair<int, qint64> cost;
            std::optional<TArrangement> found =
                overFrom(circuit, circuitFactor, factors, layouts, anyway, cost);
            if (found && (!best || cost < bestCost)) {
                best = found;
                bestCost = cost;
            }
        }
        return best;
    }

    const TArrangementInput& in;
    const bool landscape;

private:
    // Over the circuit window standing at `circuit`; `cost` is what the
    // companions cover: things to keep in view, then pixels of the window.
    std::optional<TArrangement> overFrom(const QRect& circuit, qreal circuitFactor,
                                         const std::vector<qreal>& factors,
                                         const std::vector<QSize>& layouts, bool anyway,
                                         std::pair<int, qint64>& cost) const
    {
        const QList<QRect> keep = keepOnScreen(circuit, circuitFactor);
        std::vector<QRect> taken = userFrames();
        TArrangement result = start(circuitFactor, circuit, factors, layouts);
        for (std::size_t i = 0; i < in.companions.size(); ++i) {
            if (in.companions[i].userFrame)
                continue;
            const QSize size = companionSize(layouts[i], factors[i]);
            std::optional<std::tuple<int, qint64, int, int, int>> best;
            QRect bestFrame;
            const auto consider = [&](QPoint at) {
                const QRect frame(at, size);
                if (!in.available.contains(frame))
                    return;
                for (const QRect& other : taken) {
                    if (frame.intersects(other))
                        return;
                }
                const int covered =
                    int(std::count_if(keep.cbegin(), keep.cend(),
                                      [&](const QRect& k) { return frame.intersects(k); }));
                if (covered > 0 && !anyway)
                    return;
                const QRect overlap = frame.intersected(circuit);
                const auto score = std::tuple_cat(
                    std::make_tuple(covered, qint64(overlap.width()) * overlap.height()),
                    preference(frame, circuit));
                if (!best || score < *best) {
                    best = score;
                    bestFrame = frame;
                }
            };
            const QRect corners(in.available.topLeft(), in.available.size() - size + QSize(1, 1));
            for (int y = corners.top(); y <= corners.bottom(); y += kOverlayGrid) {
                for (int x = corners.left(); x <= corners.right(); x += kOverlayGrid)
                    consider(QPoint(x, y));
                consider(QPoint(corners.right(), y));
            }
            for (int x = corners.left(); x <= corners.right(); x += kOverlayGrid)
                consider(QPoint(x, corners.bottom()));
            consider(corners.bottomRight());
            if (!best)
                return std::nullopt;
            result.positions[i] = bestFrame.topLeft();
            taken.push_back(bestFrame);
            cost.first += std::get<0>(*best);
            cost.second += std::get<1>(*best);
        }
        return result;
    }

    TArrangement start(qreal circuitFactor, const QRect& circuit, const std::vector<qreal>& factors,
                       const std::vector<QSize>& layouts) const
    {
        TArrangement result;
        result.circuitFactor = circuitFactor;
        result.circuitAt = circuit.topLeft();
        result.factors = factors;
        result.layouts = layouts;
        result.positions.resize(in.companions.size());
        for (std::size_t i = 0; i < in.companions.size(); ++i) {
            if (in.companions[i].userFrame)
                result.positions[i] = in.companions[i].userFrame->topLeft();
        }
        return result;
    }

    QSize companionSize(QSize layout, qreal factor) const
    {
        return FrameAt(layout, factor, in.frame, {}).size().boundedTo(in.available.size());
    }

    // Where the circuit window may stand: where it is (moved onto the screen),
    // else against the screen's left or top edge, making room beside it.
    QList<QRect> circuitFrames(qreal factor) const
    {
        QRect here = FrameAt(in.circuit.layout, factor, in.frame, in.circuitAt);
        here.setSize(here.size().boundedTo(in.available.size()));
        if (in.circuit.userFrame)
            return {here};
        here = movedInto(here, in.available);
        QList<QRect> frames{here};
        const auto add = [&](QPoint at) {
            const QRect moved = movedInto(QRect(at, here.size()), in.available);
            if (!frames.contains(moved))
                frames << moved;
        };
        add(QPoint(in.available.left(), here.top()));
        add(QPoint(here.left(), in.available.top()));
        add(in.available.topLeft());
        return frames;
    }

    std::vector<QRect> userFrames() const
    {
        std::vector<QRect> frames;
        for (const TPlacedWindow& companion : in.companions) {
            if (companion.userFrame)
                frames.push_back(*companion.userFrame);
        }
        return frames;
    }

    // What must stay in view on screen: the circuit's switches, LEDs, labels
    // and tables, and its title bar, by which the student moves it.
    QList<QRect> keepOnScreen(const QRect& circuit, qreal factor) const
    {
        const QPoint client = circuit.topLeft() + QPoint(in.frame.left(), in.frame.top());
        QList<QRect> keep;
        for (const QRect& rect : in.keepInView)
            keep << ScaledRect(rect, factor).translated(client);
        if (in.frame.top() > 0)
            keep << QRect(circuit.left(), circuit.top(), circuit.width(), in.frame.top());
        return keep;
    }

    // Right of the circuit on a wide screen, below it on a tall one; in one
    // column (or row) as near to the circuit as room allows.
    std::tuple<int, int, int> preference(const QRect& frame, const QRect& circuit) const
    {
        // Not on the preferred side, as near to the circuit's own edge as it can.
        if (landscape) {
            const bool right = frame.left() > circuit.right();
            return {right ? 0 : 1, right ? frame.left() : std::abs(frame.left() - circuit.left()),
                    std::abs(frame.top() - circuit.top())};
        }
        const bool below = frame.top() > circuit.bottom();
        return {below ? 0 : 1, below ? frame.top() : std::abs(frame.top() - circuit.top()),
                std::abs(frame.left() - circuit.left())};
    }

    std::optional<QRect> besideOne(QSize size, const QRect& circuit,
                                   const std::vector<QRect>& taken) const
    {
        const QRect& room = in.available;
        QList<int> xs{circuit.right() + 1, circuit.left(), room.left(),
                      room.right() + 1 - size.width()};
        QList<int> ys{circuit.top(), circuit.bottom() + 1, room.top(),
                      room.bottom() + 1 - size.height()};
        for (const QRect& other : taken) {
            xs << other.right() + 1 << other.left();
            ys << other.bottom() + 1 << other.top();
        }
        std::optional<QRect> best;
        for (int x : xs) {
            for (int y : ys) {
                const QRect frame(QPoint(x, y), size);
                if (!room.contains(frame) || frame.intersects(circuit))
                    continue;
                if (std::any_of(taken.cbegin(), taken.cend(),
                                [&](const QRect& other) { return frame.intersects(other); }))
                    continue;
                if (!best || preference(frame, circuit) < preference(*best, circuit))
                    best = frame;
            }
        }
        return best;
    }
};

} // namespace

QRect FrameAt(QSize layout, qreal factor, QMargins frame, QPoint topLeft)
{
    const QSize client(qRound(layout.width() * factor), qRound(layout.height() * factor));
    return QRect(topLeft, client.grownBy(frame));
}

TArrangement ArrangeCompanions(const TArrangementInput& input)
{
    const Arithmetic rule(input);
    const qreal own = input.circuit.factor;
    const qreal smallest = input.circuit.zoomChosen ? own : std::min(own, kSmallestSharedZoom);
    std::vector<qreal> factors;
    std::vector<qreal> smallestFactors;
    std::vector<QSize> whole;
    for (const TPlacedWindow& companion : input.companions) {
        factors.push_back(companion.factor);
        smallestFactors.push_back(companion.zoomChosen
                                      ? companion.factor
                                      : std::min(companion.factor, kSmallestSharedZoom));
        whole.push_back(companion.layout);
    }
    const std::vector<QSize> shortest = shortened(input, kHeightSteps, kWidthSteps);
    const auto done = [&](std::optional<TArrangement> found, int step) {
        if (!found) {
            // Larger than the screen itself: each at the top-left corner.
            found = TArrangement{
                0,
                smallest,
                input.available.topLeft(),
                smallestFactors,
                shortest,
                std::vector<QPoint>(input.companions.size(), input.available.topLeft())};
        }
        found->step = step;
        return *found;
    };
    // The circuit and the companions at `shared` or their own zoom if smaller.
    const auto together = [&](qreal shared) {
        std::vector<qreal> smaller = factors;
        for (std::size_t i = 0; i < smaller.size(); ++i) {
            if (!input.companions[i].zoomChosen)
                smaller[i] = std::min(smaller[i], shared);
        }
        return std::pair(input.circuit.zoomChosen ? own : std::min(own, shared), smaller);
    };
    // 1 and 2: the circuit as large as it may be, the companions as they are.
    for (qreal factor : factorsDown(own, smallest)) {
        if (auto found = rule.beside(factor, factors, whole))
            return done(found, same(factor, own) ? 1 : 2);
    }
    // 3: all of them smaller together.
    for (qreal shared : factorsDown(1.0, kSmallestSharedZoom)) {
        const auto [circuit, companions] = together(shared);
        if (auto found = rule.beside(circuit, companions, whole))
            return done(found, 3);
    }
    // 4: the companions shortened as well: first in height, then also in
    // width, each no further than needed at the largest zoom that fits.
    for (qreal shared : factorsDown(1.0, kSmallestSharedZoom)) {
        const auto [circuit, companions] = together(shared);
        for (int widths = 0; widths <= kWidthSteps; ++widths) {
            for (int heights = widths == 0 ? 1 : 0; heights <= kHeightSteps; ++heights) {
                if (auto found =
                        rule.beside(circuit, companions, shortened(input, heights, widths)))
                    return done(found, 4);
            }
        }
    }
    // 5: over what the circuit window can spare.
    for (const auto& [circuit, companions, layouts] :
         {std::tuple(own, factors, whole), std::tuple(smallest, factors, whole),
          std::tuple(own, smallestFactors, whole), std::tuple(smallest, smallestFactors, whole),
          std::tuple(smallest, smallestFactors, shortest)}) {
        if (auto found = rule.over(circuit, companions, layouts, false))
            return done(found, 5);
    }
    return done(rule.over(smallest, smallestFactors, shortest, true), 6);
}

namespace {

// The windows' side of the rule for one circuit window: it watches the
// circuit window and its companions for moves by the user, closings and
// zooms, and applies the rule.
class Arranger : public QObject
{
public:
    Arranger(QWidget* circuit, const QList<QRect>& keepInView)
        : QObject(circuit), m_circuit(circuit), m_keep(keepInView)
    {
        setObjectName(QLatin1String(kArrangerName));
        watch(circuit);
    }

    static Arranger* of(QWidget* circuit)
    {
        if (auto* found = circuit->findChild<QObject*>(QLatin1String(kArrangerName),
                                                       Qt::FindDirectChildrenOnly))
            return static_cast<Arranger*>(found);
        return new Arranger(circuit, {});
    }

    void watch(QWidget* window)
    {
        if (m_watched.contains(window))
            return;
        m_watched.insert(window);
        window->installEventFilter(this);
        if (TZoom* zoom = TZoom::of(window)) {
            connect(zoom, &TZoom::factorChanged, this, [this, window] {
                if (m_arranging)
                    return;
                // Zoomed by the user, or fitted anew as it opens: its own zoom now.
                m_ownFactor.remove(window);
                arrange(nullptr);
            });
        }
    }

    // While a companion opens, the circuit may only give up zoom.
    void setOpening(bool opening) { m_opening = opening; }

    // A window manager reports a move of the program's in steps (openbox,
    // framing a window, first where it began): where the window then stands
    // decides, once the rule asks.
    void settleMoves() const
    {
        for (const QPointer<QWidget>& window : std::as_const(m_maybeMoved)) {
            if (const TZoom* zoom = window ? TZoom::of(window) : nullptr;
                zoom && !zoom->placedHere())
                m_moved.insert(window);
        }
        m_maybeMoved.clear();
    }

    bool moved(const QWidget* window) const
    {
        settleMoves();
        return m_moved.contains(window);
    }
    bool resized(const QWidget* window) const { return m_resized.contains(window); }
    // Moved or resized by the user: then the rule leaves it where and as it is.
    bool placedByUser(const QWidget* window) const { return moved(window) || resized(window); }

    // The rule for the companions that show, and `showing` about to.
    void arrange(QWidget* showing)
    {
        if (!m_circuit->isVisible() || !m_circuit->screen())
            return;
        // Before the rule moves any window itself.
        settleMoves();
        TZoom* circuitZoom = TZoom::of(m_circuit);
        if (!circuitZoom)
            return;
        QList<QWidget*> companions;
        const auto children = m_circuit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->isWindow() && child->property(kCompanionProperty).toBool() &&
                (child->isVisible() || child == showing) && TZoom::of(child))
                companions << child;
        }
        TArrangementInput input;
        input.available = m_circuit->screen()->availableGeometry();
        input.frame = FrameMargins(m_circuit);
        input.circuit = placed(m_circuit);
        const qreal circuitOwn = input.circuit.factor;
        // A companion opening takes room from the circuit and never gives it
        // any: the circuit grows back only as companions close or shrink.
        if (m_opening)
            input.circuit.factor = std::min(circuitOwn, circuitZoom->factor());
        input.circuitAt = FrameRect(m_circuit).topLeft();
        input.keepInView = m_keep;
        for (QWidget* companion : companions)
            input.companions.push_back(placed(companion));

        m_arranging = true;
        if (companions.isEmpty()) {
            // Alone again, the circuit takes back the zoom it gave up.
            zoomTo(m_circuit, circuitOwn, circuitOwn);
            m_arranging = false;
            return;
        }
        const TArrangement result = ArrangeCompanions(input);
        zoomTo(m_circuit, result.circuitFactor, circuitOwn);
        if (!placedByUser(m_circuit) && FrameRect(m_circuit).topLeft() != result.circuitAt)
            circuitZoom->placeAt(result.circuitAt);
        for (qsizetype i = 0; i < companions.size(); ++i) {
            if (placedByUser(companions[i]))
                continue;
            const std::size_t k = std::size_t(i);
            if (auto* shortenable = dynamic_cast<TShortenable*>(companions[i]))
                shortenable->layOutIn(result.layouts[k]);
            zoomTo(companions[i], result.factors[k], input.companions[k].factor);
            if (FrameRect(companions[i]).topLeft() != result.positions[k])
                TZoom::of(companions[i])->placeAt(result.positions[k]);
        }
        m_arranging = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Move:
            // The window system reports the program's moves too, later.
            if (event->spontaneous() && window->isVisible() && !m_arranging) {
                const TZoom* zoom = TZoom::of(window);
                if (zoom && !zoom->placedHere())
                    m_maybeMoved.append(window);
            }
            break;
        case QEvent::Resize:
            // Likewise its resizes: one the program did not make is the
            // user's, who dragged the frame.
            if (event->spontaneous() && window->isVisible() && !m_arranging) {
                const TZoom* zoom = TZoom::of(window);
                if (zoom && !zoom->sizedHere())
                    m_resized.insert(window);
            }
            break;
        case QEvent::Hide:
            if (window != m_circuit && !event->spontaneous() && !m_arranging)
                arrange(nullptr);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Shows `window` at `factor`, remembering its own zoom while the rule
    // keeps it smaller.
    void zoomTo(QWidget* window, qreal factor, qreal own)
    {
        if (same(factor, own))
            m_ownFactor.remove(window);
        else
            m_ownFactor.insert(window, own);
        TZoom::of(window)->setFactor(factor);
    }

    // A window as the rule sees it: its own zoom is the one it has, or had
    // before the rule made it smaller; about to open, the one it opens at.
    TPlacedWindow placed(QWidget* window) const
    {
        const TZoom* zoom = TZoom::of(window);
        TPlacedWindow result;
        // A window the user moved keeps the layout it shows; another is
        // weighed whole, and shortened by the rule where it must.
        result.layout = zoom->layoutSize();
        const auto* shortenable = dynamic_cast<const TShortenable*>(window);
        if (placedByUser(window)) {
            result.userFrame = FrameRect(window);
        } else if (shortenable) {
            result.layout = shortenable->wholeLayout();
            result.shortest = shortenable->shortestLayout();
        }
        // Zooming a window resizes it: one the user resized keeps its zoom.
        result.zoomChosen = zoom->userChose() || resized(window);
        if (resized(window))
            result.factor = zoom->factor();
        else if (!window->isVisible() && !result.zoomChosen)
            result.factor = FitWindow(result.layout, 0, FrameMargins(window),
                                      m_circuit->screen()->availableGeometry(), {})
                                .factor;
        else
            result.factor = m_ownFactor.value(window, zoom->factor());
        return result;
    }

    QWidget* m_circuit;
    QList<QRect> m_keep;
    QSet<QWidget*> m_watched;
    // Windows the user moved, and windows last reported where the program
    // did not put them.
    mutable QSet<const QWidget*> m_moved;
    mutable QList<QPointer<QWidget>> m_maybeMoved;
    QSet<const QWidget*> m_resized;
    // The zoom a window had before the rule made it smaller.
    QHash<const QWidget*, qreal> m_ownFactor;
    bool m_arranging = false;
    bool m_opening = false;
};

} // namespace

void KeepCompanionsBeside(QWidget* circuitWindow, const QList<QRect>& keepInView)
{
    new Arranger(circuitWindow, keepInView);
}

void ShowCompanion(QWidget* companion)
{
    QWidget* circuit = companion->parentWidget();
    Arranger* arranger = Arranger::of(circuit);
    companion->setProperty(kCompanionProperty, true);
    arranger->watch(companion);
    arranger->setOpening(true);
    arranger->arrange(companion);
    // Above its circuit window and raised with it: the window manager keeps
    // a dialog above the window it is transient for.
    companion->winId();
    if (QWindow* handle = companion->windowHandle(); handle && circuit->windowHandle())
        handle->setTransientParent(circuit->windowHandle());
    companion->show();
    // Showing fits the window to the screen by itself; the rule has the last word.
    arranger->arrange(nullptr);
    arranger->setOpening(false);
    companion->raise();
}

namespace {

const Arranger* arrangerOf(const QWidget* window)
{
    const QWidget* circuit =
        window->property(kCompanionProperty).toBool() ? window->parentWidget() : window;
    return static_cast<const Arranger*>(
        circuit->findChild<QObject*>(QLatin1String(kArrangerName), Qt::FindDirectChildrenOnly));
}

} // namespace

bool MovedByUser(const QWidget* window)
{
    const Arranger* arranger = arrangerOf(window);
    return arranger && arranger->moved(window);
}

bool ResizedByUser(const QWidget* window)
{
    const Arranger* arranger = arrangerOf(window);
    return arranger && arranger->resized(window);
}
