// SPDX-License-Identifier: MIT
#include "windowlayout.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPoint>
#include <QVariant>
#include <QWidget>
#include <QtMath>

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
        // The tables' columns are as wide as Consolas' texts (0.55 em per
        // character); the usual fallbacks are wider and are narrowed to fit.
        if (QFontInfo(font).family() != QLatin1String("Consolas")) {
            const qreal consolasAdvance = 0.55 * font.pixelSize();
            const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
            if (advance > consolasAdvance)
                font.setStretch(qFloor(100 * consolasAdvance / advance));
        }
    }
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
