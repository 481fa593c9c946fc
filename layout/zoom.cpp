// SPDX-License-Identifier: MIT
// The zoom of one window: recording its layout, applying a factor, the keys, wheel and pinch.
#include "layout/zoom.h"

#include "layout/labelfit.h"
#include "layout/zoomable.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QNativeGestureEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMinFactor = kZoomSteps.front();
constexpr qreal kMaxFactor = kZoomSteps.back();
// One notch of an ordinary mouse wheel.
constexpr int kWheelNotch = 120;
// Before a window manager has framed any of our windows, a frame is taken to
// be as large as common desktops draw it, so that a fitted window never ends
// up under a panel.
constexpr QMargins kLikelyFrame(8, 38, 8, 8);

bool same(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-9;
}

QMargins simulatedFrame;

// Whether a window manager has framed `handle`. While it frames a window,
// X11 may show the frame it is setting up, 1 x 1 pixels: margins that do not
// surround the window.
bool framed(const QWindow* handle)
{
    const QMargins m = handle->frameMargins();
    return !m.isNull() && m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0;
}

} // namespace

// Frames are known once a window manager has framed a window of ours.
QMargins FrameMargins(const QWidget* window)
{
    if (!simulatedFrame.isNull())
        return simulatedFrame;
    if (const QWindow* handle = window->windowHandle(); handle && framed(handle))
        return handle->frameMargins();
    const auto windows = QGuiApplication::topLevelWindows();
    for (const QWindow* other : windows) {
        if (other->isVisible() && framed(other))
            return other->frameMargins();
    }
    // Platforms that draw windows themselves have no window manager and no
    // frames; but in the browser the page gives every window a title bar.
    static const QStringList framed = {QStringLiteral("xcb"), QStringLiteral("wayland"),
                                       QStringLiteral("windows"), QStringLiteral("cocoa"),
                                       QStringLiteral("wasm")};
    const QString platform = QGuiApplication::platformName();
    const bool hasFrames = std::any_of(framed.cbegin(), framed.cend(), [&](const QString& name) {
        return platform.startsWith(name);
    });
    return hasFrames ? kLikelyFrame : QMargins();
}

void SimulateFrameMargins(QMargins frame)
{
    simulatedFrame = frame;
}

namespace {

// The frame of a shown window, from the window manager rather than from
// QWidget, whose copy is refreshed only when the window moves or resizes: a
// window moved before openbox framed it keeps its client area where it is,
// and QWidget then takes it to have no frame. Not framed yet: the frame it
// will likely get, else a second move to the same place would shift it by
// its frame (on X11 its title bar off the top of the screen).
QMargins shownFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return framed(handle) ? handle->frameMargins() : FrameMargins(window);
}

} // namespace

QRect FrameRect(const QWidget* window)
{
    if (!simulatedFrame.isNull())
        return window->geometry().marginsAdded(simulatedFrame);
    if (window->isVisible() && window->windowHandle())
        return window->geometry().marginsAdded(shownFrame(window));
    return window->frameGeometry();
}

void MoveFrameTo(QWidget* window, QPoint topLeft)
{
    // The client area stands inside the frame that would be drawn there.
    if (!simulatedFrame.isNull()) {
        window->setGeometry(
            QRect(topLeft + QPoint(simulatedFrame.left(), simulatedFrame.top()), window->size()));
        return;
    }
    // A shown window is moved by its client area, inside the frame it has or
    // will have; one not shown yet is framed where it is placed.
    if (window->isVisible() && window->windowHandle()) {
        const QMargins frame = shownFrame(window);
        window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
        return;
    }
    window->move(topLeft);
}

TZoom::TZoom(QWidget* window)
    : QObject(window), m_window(window),
      m_scrollBars(this, [this](const QPoint& position) { scrollTo(position); })
{
    const QVariant client = window->property("clientSize");
    m_layoutSize = client.isValid() ? client.toSize() : window->size();
    m_windowFontPixels = window->font().pixelSize();

    const auto shortcut = [this, window](const QKeySequence& keys, void (TZoom::*action)()) {
        auto* s = new QShortcut(keys, window);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::ZoomIn, &TZoom::zoomIn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &TZoom::zoomIn);
    shortcut(QKeySequence::ZoomOut, &TZoom::zoomOut);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &TZoom::reset);

    window->installEventFilter(this);
    if (surface() != window)
        surface()->installEventFilter(this);
    // Text boxes and tables take wheel events themselves (a text box would zoom
    // only its own text), so the zoom sees them first.
    const auto areas = surface()->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly);
    for (QAbstractScrollArea* area : areas)
        area->viewport()->installEventFilter(this);
}

TZoom::~TZoom() = default;

TZoom* TZoom::of(const QWidget* widget)
{
    return widget->window()->findChild<TZoom*>(QString(), Qt::FindDirectChildrenOnly);
}

qreal TZoom::factorOf(const QWidget* widget)
{
    const TZoom* zoom = of(widget);
    return zoom ? zoom->factor() : 1.0;
}

void TZoom::setFactor(qreal factor)
{
    factor = std::clamp(factor, kMinFactor, kMaxFactor);
    if (same(factor, m_factor))
        return;
    if (!m_recorded)
        recordLayout();
    m_factor = factor;
    apply();
    Q_EMIT factorChanged(m_factor);
}

void TZoom::userZoom(qreal factor)
{
    m_userChose = true;
    setFactor(factor);
}

void TZoom::zoomIn()
{
    const auto next = std::find_if(kSteps.cbegin(), kSteps.cend(),
                                   [this](qreal step) { return step > m_factor + 1e-9; });
    userZoom(next == kSteps.cend() ? kMaxFactor : *next);
}

void TZoom::zoomOut()
{
    const auto previous = std::find_if(kSteps.crbegin(), kSteps.crend(),
                                       [this](qreal step) { return step < m_factor - 1e-9; });
    userZoom(previous == kSteps.crend() ? kMinFactor : *previous);
}

void TZoom::reset()
{
    userZoom(1.0);
}

void TZoom::fitToScreen()
{
    if (!m_labelsFitted) {
        // Measured when first shown rather than when made: most windows of a
        // run are never opened.
        const auto labels = surface()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        for (QLabel* label : labels)
            FitLabelToText(label);
        m_labelsFitted = true;
    }
    const QPoint position = FrameRect(m_window).topLeft();
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = m_window->screen();
    if (!screen)
        return;
    const TWindowFit fit =
        FitWindow(m_layoutSize, menuHeight(), FrameMargins(m_window), screen->availableGeometry(),
                  position, m_userChose ? std::optional<qreal>(m_factor) : std::nullopt);
    // Recorded on the first opening in any case: the board stands on the
    // screen's pixel grid at 100 % too.
    const bool first = !m_recorded;
    if (first)
        recordLayout();
    const bool changed = !same(fit.factor, m_factor);
    if (changed || first || !same(m_grid.density(), density())) {
        m_factor = fit.factor;
        apply();
    } else {
        fitWindow();
    }
    if (changed)
        Q_EMIT factorChanged(m_factor);
}

void TZoom::setLayoutSize(QSize size)
{
    Q_ASSERT(!m_recorded);
    m_layoutSize = size;
    m_window->resize(size);
}

void TZoom::relayout(QSize size, const QList<std::pair<QWidget*, QRect>>& moved)
{
    if (!m_recorded) {
        for (const auto& [control, rect] : moved)
            control->setGeometry(rect);
        setLayoutSize(size);
        return;
    }
    if (size == m_layoutSize && std::all_of(moved.cbegin(), moved.cend(), [this](const auto& each) {
            return layoutGeometry(each.first) == each.second;
        }))
        return;
    m_layoutSize = size;
    for (const auto& [control, rect] : moved) {
        const auto it = m_designed.find(control);
        Q_ASSERT(it != m_designed.end());
        if (it != m_designed.end())
            it->geometry = rect;
    }
    apply();
}

QRect TZoom::layoutGeometry(const QWidget* widget) const
{
    if (!widget)
        return {};
    if (const auto* part = dynamic_cast<const TZoomable*>(widget))
        return part->layoutGeometry();
    const auto it = m_designed.constFind(const_cast<QWidget*>(widget));
    return it != m_designed.cend() ? it->geometry : widget->geometry();
}

void TZoom::setLayoutGeometry(QWidget* control, const QRect& geometry)
{
    const auto it = m_designed.find(control);
    if (it == m_designed.end()) {
        // Not recorded yet: until then the layout is what the controls show.
        control->setGeometry(geometry);
        return;
    }
    it->geometry = geometry;
    place(control, *it);
}

bool TZoom::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Opening shows the window from the program; a spontaneous show is
        // the desktop restoring it.
        if (watched == m_window && !event->spontaneous()) {
            // Placed before it was ever shown, a window is framed where its
            // client area was asked for: the window manager reports it there.
            rememberPlaced(m_window->frameGeometry().topLeft());
            fitToScreen();
        }
        break;
    case QEvent::Resize:
        if (watched == surface() && m_recorded)
            updateScrollBars();
        break;
    case QEvent::ScreenChangeInternal:
        // Another screen may have another density, and another size.
        if (watched == m_window && m_recorded)
            apply();
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier)) {
            // Over the board (not a text box or table of its own), the
            // wheel scrolls a window cut to the screen.
            if ((watched == m_window || watched == surface()) && m_scrollBars.scroll(wheel))
                return true;
            break;
        }
        m_wheelAngle += wheel->angleDelta().y();
        for (; m_wheelAngle >= kWheelNotch; m_wheelAngle -= kWheelNotch)
            zoomIn();
        for (; m_wheelAngle <= -kWheelNotch; m_wheelAngle += kWheelNotch)
            zoomOut();
        return true;
    }
    case QEvent::NativeGesture: {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture)
            break;
        userZoom(m_factor * (1 + gesture->value()));
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QWidget* TZoom::surface() const
{
    if (auto* main = qobject_cast<QMainWindow*>(m_window); main && main->centralWidget())
        return main->centralWidget();
    return m_window;
}

void TZoom::recordLayout()
{
    // Taken at 100 %, before the first change: then what the controls show is
    // the layout itself.
    const auto controls = surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    m_designed.reserve(controls.size());
    QList<QRect> wires;
    for (QWidget* control : controls) {
        // A tooltip or menu open at that moment is a child window of its own,
        // not a control of the layout, and is gone again soon.
        if (control->isWindow())
            continue;
        Designed designed;
        designed.geometry = control->geometry();
        if (control->testAttribute(Qt::WA_SetFont))
            designed.fontPixels = control->font().pixelSize();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            designed.documentMargin = memo->document()->documentMargin();
        designed.zoomable = dynamic_cast<TZoomable*>(control);
        if (designed.zoomable)
            wires << designed.zoomable->wiresInLayout();
        m_designed.insert(control, designed);
    }
    m_grid.setWires(wires);
    m_recorded = true;
}

int TZoom::menuHeight() const
{
    // The menu bar sizes itself from its zoomed font and padding
    // (zoompadding.h); the client area below it is what the layout places.
    // The main window's layout asks the bar's height for its width, which
    // counts the pixel Windows' style leaves below it; the size hint does not.
    if (const auto* main = qobject_cast<const QMainWindow*>(m_window); main && main->menuWidget()) {
        const QWidget* bar = main->menuWidget();
        const int height = bar->heightForWidth(m_window->width());
        return height >= 0 ? height : bar->sizeHint().height();
    }
    return 0;
}

QSize TZoom::contentSize() const
{
    return QSize(qRound(m_layoutSize.width() * m_factor), qRound(m_layoutSize.height() * m_factor));
}

qreal TZoom::density() const
{
    return m_window->devicePixelRatioF();
}

void TZoom::apply()
{
    const qreal f = m_factor;
    // One repaint for the whole change, not one per control.
    m_window->setUpdatesEnabled(false);
    m_grid.setScale(f, density());
    QFont windowFont = m_window->font();
    windowFont.setPixelSize(ScaledPixelSize(m_windowFontPixels, f));
    if (windowFont != m_window->font())
        m_window->setFont(windowFont);
    for (auto it = m_designed.cbegin(); it != m_designed.cend(); ++it) {
        QWidget* control = it.key();
        const Designed& designed = it.value();
        if (designed.fontPixels > 0) {
            QFont font = control->font();
            font.setPixelSize(ScaledPixelSize(designed.fontPixels, f));
            if (font != control->font())
                control->setFont(font);
        }
        place(control, designed);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            memo->document()->setDocumentMargin(designed.documentMargin * f);
        // A label that takes the size of its changing text keeps doing so;
        // any other keeps its box unless a font that steps in whole pixels
        // needs a pixel more.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->property("sizedToText").toBool())
                label->adjustSize();
            FitLabelToText(label);
        }
    }
    fitWindow();
    m_window->setUpdatesEnabled(true);
}

void TZoom::place(QWidget* control, const Designed& designed)
{
    if (designed.zoomable)
        designed.zoomable->place(designed.zoomable->layoutGeometry(), m_factor, &m_grid, -m_scroll);
    else
        control->setGeometry(ScaledRect(designed.geometry, m_factor).translated(-m_scroll));
}

void TZoom::placeAt(QPoint topLeft)
{
    MoveFrameTo(m_window, topLeft);
    rememberPlaced(topLeft);
}

void TZoom::rememberPlaced(QPoint frame)
{
    // A few are enough: the window system reports in order, soon.
    constexpr qsizetype kRemembered = 12;
    m_placed.append({frame, m_window->geometry().topLeft(), m_window->size()});
    if (m_placed.size() > kRemembered)
        m_placed.removeFirst();
}

bool TZoom::placedHere() const
{
    // Reported while the window manager frames the window, its place is
    // that of its client area within the frame being made, not the user's.
    if (const QWindow* handle = m_window->windowHandle();
        simulatedFrame.isNull() && m_window->isVisible() && handle && !framed(handle) &&
        !FrameMargins(m_window).isNull())
        return true;
    // The frame where it was asked for (a window placed before it was ever
    // shown is framed there), or the client area where the move put it (a
    // window moved before the window manager framed it keeps its client
    // area there, whatever frame it then gets).
    const QPoint frame = FrameRect(m_window).topLeft();
    const QPoint client = m_window->geometry().topLeft();
    return std::any_of(m_placed.cbegin(), m_placed.cend(), [&](const Placed& placed) {
        return placed.frame == frame || placed.client == client;
    });
}

bool TZoom::sizedHere() const
{
    return std::any_of(m_placed.cbegin(), m_placed.cend(),
                       [this](const Placed& placed) { return placed.size == m_window->size(); });
}

void TZoom::fitWindow()
{
    const QPoint position = FrameRect(m_window).topLeft();
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = m_window->screen();
    if (!screen) {
        m_window->resize(contentSize() + QSize(0, menuHeight()));
        return;
    }
    const QMargins frame = FrameMargins(m_window);
    const QRect available = screen->availableGeometry();
    const TWindowFit fit =
        FitWindow(m_layoutSize, menuHeight(), frame, available, position, m_factor);
    // Cut to the screen in one direction, the window shows a scroll bar that
    // takes room from the other: where the screen has that room, the window
    // grows by the bar rather than show a second bar for a few pixels.
    QSize size = fit.size;
    const QSize content = contentSize() + QSize(0, menuHeight());
    const QSize room = available.size().shrunkBy(frame);
    const int bar = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (content.height() > size.height() && content.width() <= size.width() &&
        content.width() + bar > size.width() && content.width() + bar <= room.width())
        size.setWidth(content.width() + bar);
    else if (content.width() > size.width() && content.height() <= size.height() &&
             content.height() + bar > size.height() && content.height() + bar <= room.height())
        size.setHeight(content.height() + bar);
    m_window->resize(size);
    const QRect frameRect = QRect(fit.position, size.grownBy(frame));
    const QPoint at =
        size == fit.size
            ? fit.position
            : QPoint(std::min(frameRect.left(), available.right() + 1 - frameRect.width()),
                     std::min(frameRect.top(), available.bottom() + 1 - frameRect.height()));
    if (at != position)
        MoveFrameTo(m_window, at);
    rememberPlaced(at);
    updateScrollBars();
}

void TZoom::updateScrollBars()
{
    const int thickness = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    scrollTo(m_scrollBars.update(surface(), contentSize(), thickness, m_factor));
}

void TZoom::scrollTo(const QPoint& position)
{
    if (position == m_scroll)
        return;
    const QPoint by = m_scroll - position;
    m_scroll = position;
    for (auto it = m_designed.cbegin(); it != m_designed.cend(); ++it) {
        if (it->zoomable)
            it->zoomable->setOrigin(-m_scroll);
        else
            it.key()->move(it.key()->pos() + by);
    }
}
