// SPDX-License-Identifier: MIT
#include "zoom.h"

#include "stringgrid.h"
#include "windowlayout.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QNativeGestureEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kMinFactor = TZoom::kSteps.front();
constexpr qreal kMaxFactor = TZoom::kSteps.back();
// One notch of an ordinary mouse wheel.
constexpr int kWheelNotch = 120;
// Before a window manager has framed any of our windows, a frame is taken to
// be as large as common desktops draw it, so that a fitted window never ends
// up under a panel.
constexpr QMargins kLikelyFrame(8, 38, 8, 8);

// Each window's zoom, found from any of its controls on every switch move
// and paint: a hash is far cheaper than a property lookup by name.
QHash<const QWidget*, TZoom*>& zoomOfWindow()
{
    static QHash<const QWidget*, TZoom*> zooms;
    return zooms;
}

bool same(qreal a, qreal b)
{
    return std::abs(a - b) < 1e-9;
}

// Lays a table's columns or rows out at `factor`, each boundary rounded on its
// own. The table's frame does not zoom, so the last section gives up what would
// otherwise run past the view.
void scaleSections(QHeaderView* header, const QList<int>& sizes, qreal factor, int room)
{
    int edge = 0;
    int sum = 0;
    for (int i = 0; i < sizes.size() && i < header->count(); ++i) {
        sum += sizes[i];
        const int next = qRound(sum * factor);
        header->resizeSection(i, next - edge);
        edge = next;
    }
    const int last = int(std::min<qsizetype>(sizes.size(), header->count())) - 1;
    const int excess = header->length() - room;
    if (last >= 0 && excess > 0)
        header->resizeSection(last, std::max(0, header->sectionSize(last) - excess));
}

QList<int> sectionSizes(const QHeaderView* header)
{
    QList<int> sizes;
    for (int i = 0; i < header->count(); ++i)
        sizes << header->sectionSize(i);
    return sizes;
}

// Frames are known once a window manager has framed a window of ours.
QMargins frameMarginsFor(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const auto windows = QGuiApplication::topLevelWindows();
    for (const QWindow* other : windows) {
        if (other->isVisible() && !other->frameMargins().isNull())
            return other->frameMargins();
    }
    // Platforms that draw windows themselves have no window manager and no frames.
    static const QStringList framed = {QStringLiteral("xcb"), QStringLiteral("wayland"),
                                       QStringLiteral("windows"), QStringLiteral("cocoa")};
    const QString platform = QGuiApplication::platformName();
    const bool hasFrames = std::any_of(framed.cbegin(), framed.cend(), [&](const QString& name) {
        return platform.startsWith(name);
    });
    return hasFrames ? kLikelyFrame : QMargins();
}

} // namespace

TWindowFit FitWindow(QSize layout, int fixedHeight, QMargins frame, QRect available,
                     QPoint position, std::optional<qreal> chosen)
{
    const auto frameSize = [&](qreal factor) {
        return QSize(qRound(layout.width() * factor) + frame.left() + frame.right(),
                     qRound(layout.height() * factor) + fixedHeight + frame.top() + frame.bottom());
    };
    qreal factor = 1.0;
    if (chosen) {
        factor = *chosen;
    } else {
        const QSize whole = frameSize(1.0);
        if (whole.width() > available.width() || whole.height() > available.height()) {
            const qreal across =
                qreal(available.width() - frame.left() - frame.right()) / layout.width();
            const qreal down =
                qreal(available.height() - fixedHeight - frame.top() - frame.bottom()) /
                layout.height();
            // Rounded down to a hundredth: a plain figure that still fits.
            factor = std::clamp(std::floor(std::min(across, down) * 100) / 100, kMinFactor, 1.0);
        }
    }
    const QSize size = frameSize(factor);
    QPoint topLeft = position;
    if (!available.contains(QRect(topLeft, size))) {
        topLeft.setX(std::max(available.left(),
                              std::min(topLeft.x(), available.right() + 1 - size.width())));
        topLeft.setY(std::max(available.top(),
                              std::min(topLeft.y(), available.bottom() + 1 - size.height())));
    }
    return {factor, topLeft};
}

QRect ScaledRect(const QRect& layout, qreal factor)
{
    const int left = qRound(layout.x() * factor);
    const int top = qRound(layout.y() * factor);
    const int right = qRound((layout.x() + layout.width()) * factor);
    const int bottom = qRound((layout.y() + layout.height()) * factor);
    // A control never vanishes, however thin it is drawn.
    return QRect(left, top, std::max(right - left, std::min(layout.width(), 1)),
                 std::max(bottom - top, std::min(layout.height(), 1)));
}

int ScaledPixelSize(int pixels, qreal factor)
{
    return std::max(1, int(std::floor(pixels * factor + 1e-6)));
}

TZoom::TZoom(QWidget* window) : QObject(window), m_window(window)
{
    zoomOfWindow().insert(window, this);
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
    // Text boxes and tables take wheel events themselves (a text box would zoom
    // only its own text), so the zoom sees them first.
    const auto areas = surface()->findChildren<QAbstractScrollArea*>(Qt::FindDirectChildrenOnly);
    for (QAbstractScrollArea* area : areas)
        area->viewport()->installEventFilter(this);
}

TZoom::~TZoom()
{
    zoomOfWindow().remove(m_window);
}

TZoom* TZoom::of(const QWidget* widget)
{
    const QWidget* window = widget->window();
    return zoomOfWindow().value(window);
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
    const QPoint position = m_window->pos();
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = m_window->screen();
    if (!screen)
        return;
    const TWindowFit fit = FitWindow(m_layoutSize, menuHeight(), frameMarginsFor(m_window),
                                     screen->availableGeometry(), position,
                                     m_userChose ? std::optional<qreal>(m_factor) : std::nullopt);
    setFactor(fit.factor);
    if (fit.position != position)
        m_window->move(fit.position);
}

QRect TZoom::layoutGeometry(const QWidget* widget) const
{
    const auto it = m_designed.constFind(const_cast<QWidget*>(widget));
    return it != m_designed.cend() ? it->geometry : widget->geometry();
}

bool TZoom::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Opening shows the window from the program; a spontaneous show is
        // the desktop restoring it.
        if (watched == m_window && !event->spontaneous())
            fitToScreen();
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            break;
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
    for (QWidget* control : controls) {
        // A tooltip or menu open at that moment is a child window of its own,
        // not a control of the layout, and is gone again soon.
        if (control->isWindow())
            continue;
        Designed designed;
        designed.geometry = control->geometry();
        if (control->testAttribute(Qt::WA_SetFont))
            designed.fontPixels = control->font().pixelSize();
        if (auto* grid = qobject_cast<TStringGrid*>(control)) {
            designed.columns = sectionSizes(grid->horizontalHeader());
            designed.rows = sectionSizes(grid->verticalHeader());
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            designed.documentMargin = memo->document()->documentMargin();
        m_designed.insert(control, designed);
    }
    m_recorded = true;
}

int TZoom::menuHeight() const
{
    // The menu bar keeps the desktop's size; only what is below it zooms.
    if (const auto* main = qobject_cast<const QMainWindow*>(m_window); main && main->menuWidget())
        return main->menuWidget()->sizeHint().height();
    return 0;
}

QSize TZoom::clientSize(qreal factor) const
{
    return QSize(qRound(m_layoutSize.width() * factor),
                 qRound(m_layoutSize.height() * factor) + menuHeight());
}

void TZoom::apply()
{
    const qreal f = m_factor;
    // One repaint for the whole change, not one per control.
    m_window->setUpdatesEnabled(false);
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
        control->setGeometry(ScaledRect(designed.geometry, f));
        if (auto* grid = qobject_cast<TStringGrid*>(control)) {
            const int frame = 2 * grid->frameWidth();
            scaleSections(grid->horizontalHeader(), designed.columns, f, grid->width() - frame);
            scaleSections(grid->verticalHeader(), designed.rows, f, grid->height() - frame);
        }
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
    m_window->resize(clientSize(f));
    m_window->setUpdatesEnabled(true);
}

void MoveInLayout(QWidget* widget, const QPoint& position)
{
    if (TZoom* zoom = TZoom::of(widget); zoom && zoom->m_recorded) {
        if (auto it = zoom->m_designed.find(widget); it != zoom->m_designed.end()) {
            it->geometry.moveTopLeft(position);
            widget->setGeometry(ScaledRect(it->geometry, zoom->m_factor));
            return;
        }
    }
    widget->move(position);
}

QPoint LayoutPosition(const QWidget* widget)
{
    if (const TZoom* zoom = TZoom::of(widget))
        return zoom->layoutGeometry(widget).topLeft();
    return widget->pos();
}
