// SPDX-License-Identifier: MIT
// Applying a window description's pixel fonts and first position, and the designed palette.
#include "layout/windowlayout.h"

#include "layout/fonts.h"
#include "layout/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QVariant>
#include <QWidget>

namespace {

void applyPixelFont(QWidget* widget)
{
    const QVariant pixels = widget->property("fontPixelSize");
    if (!pixels.isValid())
        return;
    const QFont font = ProgramFont(widget->font(), pixels.toInt());
    // Setting a font a widget already has would still ripple a change through
    // all its children.
    if (font != widget->font())
        widget->setFont(font);
}

// The light palette of Qt's Fusion look, built here because the style's own
// "standard" palette follows the desktop theme. Every role is set, so none of
// them follows a theme change either.
const QPalette& designedPalette()
{
    static const QPalette designed = [] {
        const QColor ground(239, 239, 239);
        const QColor dark = ground.darker(150);
        const QColor mid = ground.darker(130);
        const QColor shadow = dark.darker(135);
        QPalette p(Qt::black, ground, ground.lighter(150), dark, mid, Qt::black, Qt::white);
        p.setBrush(QPalette::Midlight, mid.lighter(110));
        p.setBrush(QPalette::Button, ground);
        p.setBrush(QPalette::Shadow, shadow);
        p.setBrush(QPalette::HighlightedText, Qt::white);
        const QColor disabledText(190, 190, 190);
        p.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
        p.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
        p.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
        p.setBrush(QPalette::Disabled, QPalette::Base, ground);
        p.setBrush(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
        p.setBrush(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
        p.setBrush(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
        p.setBrush(QPalette::Inactive, QPalette::Highlight, QColor(48, 140, 198));
        p.setBrush(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
        p.setBrush(QPalette::AlternateBase, QColor(247, 247, 247));
        p.setBrush(QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setBrush(QPalette::ToolTipText, Qt::black);
        p.setBrush(QPalette::Link, Qt::blue);
        p.setBrush(QPalette::LinkVisited, Qt::magenta);
        QColor placeholder(Qt::black);
        placeholder.setAlpha(128);
        p.setBrush(QPalette::PlaceholderText, placeholder);
        return p;
    }();
    return designed;
}

// Gives a window the designed palette where the desktop's differs; where it
// is the same, the window's hundreds of controls inherit it for free.
void keepDesignedPalette(QWidget* window)
{
    if (!window->testAttribute(Qt::WA_SetPalette) &&
        QApplication::palette(window) != designedPalette())
        window->setPalette(designedPalette());
}

// Follows the desktop when it changes its theme while the program runs.
class DesignedLook : public QObject
{
public:
    explicit DesignedLook(QWidget* window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::ApplicationPaletteChange)
            keepDesignedPalette(m_window);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_window;
};

} // namespace

void ApplyStoredLayout(QWidget* window)
{
    // The window first, so that children without a size of their own inherit it.
    applyPixelFont(window);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        applyPixelFont(child);

    const QVariant position = window->property("firstPosition");
    if (position.isValid())
        window->move(position.toPoint());

    // Owned by the window; it zooms it from the layout just applied.
    new TZoom(window);
}

void SetDesignedPalette(QWidget* window)
{
    keepDesignedPalette(window);
    new DesignedLook(window);
}

void SetTitleBarButtons(QWidget* window, bool minimise)
{
#ifdef Q_OS_WASM
    // The browser shows every window but a dialog over the whole page, the
    // designed layout in its corner; as dialogs they keep their own size and place.
    const Qt::WindowFlags type = Qt::Dialog;
#else
    const Qt::WindowFlags type = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
#endif
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}
