// SPDX-License-Identifier: MIT
#include "windowlayout.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPoint>
#include <QVariant>
#include <QWidget>

namespace {

void applyPixelFont(QWidget* widget)
{
    const QVariant pixels = widget->property("fontPixelSize");
    if (!pixels.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(pixels.toInt());
    // Consolas is rarely installed outside Windows; fall back to another
    // fixed-pitch face so table columns and aligned texts still line up.
    if (font.family() == QLatin1String("Consolas")) {
        font.setStyleHint(QFont::TypeWriter);
        // The cells were sized for Consolas, whose characters advance 0.55 em;
        // a wider stand-in is narrowed to that advance so their texts fit.
        const qreal wanted = 0.55 * font.pixelSize();
        const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
        if (QFontInfo(font).family() != QLatin1String("Consolas") && advance > wanted)
            font.setStretch(int(100 * wanted / advance));
    }
    // Setting a font a widget already has would still ripple a change through
    // all its children.
    if (font != widget->font())
        widget->setFont(font);
}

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
