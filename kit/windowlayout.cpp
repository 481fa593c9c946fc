// SPDX-License-Identifier: MIT
#include "windowlayout.h"

#include "fonts.h"
#include "zoom.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

void FitLabelToText(QLabel* label)
{
    if (label->wordWrap() || label->text().isEmpty())
        return;
    // Most labels have room to spare; measuring their glyphs' ink is not free.
    const QFontMetricsF metrics(label->font());
    const QRect room = label->contentsRect();
    if (metrics.horizontalAdvance(label->text()) + 2 <= room.width() &&
        metrics.height() <= room.height())
        return;
    // The text's advance, or its ink where a glyph reaches past it.
    const QRectF ink = metrics.tightBoundingRect(label->text());
    const QMargins margins = label->contentsMargins();
    const int inkWidth =
        int(std::ceil(ink.right())) + margins.left() + margins.right() + 2 * label->margin();
    const QSize needed(std::max(label->sizeHint().width(), inkWidth), label->sizeHint().height());
    QRect box = label->geometry();
    const int wider = needed.width() - box.width();
    if (wider > 0) {
        const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
        if (across & Qt::AlignHCenter)
            box.adjust(-wider / 2, 0, wider - wider / 2, 0);
        else if (across & Qt::AlignRight)
            box.adjust(-wider, 0, 0, 0);
        else
            box.adjust(0, 0, wider, 0);
    }
    const int taller = needed.height() - box.height();
    if (taller > 0) {
        const Qt::Alignment down = label->alignment() & Qt::AlignVertical_Mask;
        if (down & Qt::AlignTop)
            box.adjust(0, 0, 0, taller);
        else if (down & Qt::AlignBottom)
            box.adjust(0, -taller, 0, 0);
        else
            box.adjust(0, -taller / 2, 0, taller - taller / 2);
    }
    if (box != label->geometry())
        label->setGeometry(box);
}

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
    const Qt::WindowFlags type = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}
