// SPDX-License-Identifier: MIT
#include "windowlayout.h"

#include <QFont>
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
    if (font.family() == QLatin1String("Consolas"))
        font.setStyleHint(QFont::TypeWriter);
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
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
}
