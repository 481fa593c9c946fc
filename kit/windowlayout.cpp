// SPDX-License-Identifier: MIT
#include "windowlayout.h"

#include "fonts.h"
#include "zoom.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QVariant>
#include <QWidget>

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

// A translated caption is often longer than the English one its label was
// drawn around. Such a label grows to its text, from the edge or centre that
// its alignment holds still, so the text stays where the layout anchors it.
// Labels whose text fits keep their box: English never changes here.
void growLabelToText(QLabel* label)
{
    if (label->text().isEmpty() || label->wordWrap())
        return;
    const QRect box = label->contentsRect();
    const QFontMetricsF metrics(label->font());
    const QRectF needed = metrics.boundingRect(QRectF(box), int(label->alignment()), label->text());
    // Half a pixel of slack for fractional advances, as a label's fit is judged.
    const bool wider = needed.width() > box.width() + 0.5;
    const bool taller = needed.height() > box.height() + 0.5;
    if (!wider && !taller)
        return;
    // A grown box keeps a little room, as the designed ones do: zoomed, font
    // heights and edges are rounded, and a text may come out a pixel or two
    // wider than the box scaled with it.
    const auto withRoom = [](qreal length) { return int(std::ceil(length * 1.01)) + 1; };
    const int extraWidth = wider ? withRoom(needed.width()) - box.width() : 0;
    const int extraHeight = taller ? withRoom(needed.height()) - box.height() : 0;

    QRect geometry = label->geometry();
    const Qt::Alignment align = label->alignment();
    if (extraWidth > 0) {
        if (align & Qt::AlignHCenter)
            geometry.adjust(-extraWidth / 2, 0, extraWidth - extraWidth / 2, 0);
        else if (align & Qt::AlignRight)
            geometry.adjust(-extraWidth, 0, 0, 0);
        else
            geometry.adjust(0, 0, extraWidth, 0);
    }
    if (extraHeight > 0) {
        if (align & Qt::AlignBottom)
            geometry.adjust(0, -extraHeight, 0, 0);
        else if (align & Qt::AlignTop)
            geometry.adjust(0, 0, 0, extraHeight);
        else
            geometry.adjust(0, -extraHeight / 2, 0, extraHeight - extraHeight / 2);
    }
    label->setGeometry(geometry);
}

} // namespace

void ApplyStoredLayout(QWidget* window)
{
    // The window first, so that children without a size of their own inherit it.
    applyPixelFont(window);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* child : children)
        applyPixelFont(child);

    // With their final fonts, before the zoom takes the layout as it stands.
    const auto labels = window->findChildren<QLabel*>();
    for (QLabel* label : labels)
        growLabelToText(label);

    const QVariant position = window->property("firstPosition");
    if (position.isValid())
        window->move(position.toPoint());

    // Owned by the window; it zooms it from the layout just applied.
    new TZoom(window);
}

void SetDesignedPalette(QWidget* window)
{
    // The light palette of Qt's Fusion look, built here because the style's
    // own "standard" palette follows the desktop theme. Every role is set, so
    // none of them follows a theme change either.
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
    window->setPalette(designed);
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
