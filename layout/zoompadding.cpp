// SPDX-License-Identifier: MIT
// Menu bar and tooltip padding scaled by the window's zoom.
#include "layout/zoompadding.h"

#include "layout/zoom.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

// The application's style, with the room around menu bar items scaled by the
// zoom of the bar's window; the text's own size comes from the zoomed font.
class ZoomedMenuBarStyle : public QProxyStyle
{
public:
    explicit ZoomedMenuBarStyle(QMenuBar* bar) : QProxyStyle(QApplication::style()->name())
    {
        setParent(bar);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_MenuBarPanelWidth:
            return scaled(pixels, widget);
        default:
            return pixels;
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type != CT_MenuBarItem)
            return size;
        return contents + QSize(scaled(size.width() - contents.width(), widget),
                                scaled(size.height() - contents.height(), widget));
    }

private:
    static int scaled(int pixels, const QWidget* widget)
    {
        return widget ? int(std::lround(pixels * TZoom::factorOf(widget))) : pixels;
    }
};

// The application's style, with the parts of check boxes, sliders and
// scroll bars that Qt's style sizes in the desktop's pixels scaled by the
// zoom of their window.
class ZoomedControlsStyle : public QProxyStyle
{
public:
    explicit ZoomedControlsStyle(QWidget* window) : QProxyStyle(QApplication::style()->name())
    {
        setParent(window);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_SliderThickness:
        case PM_SliderLength:
        case PM_SliderControlThickness:
        case PM_SliderTickmarkOffset:
            return widget ? int(std::lround(pixels * TZoom::factorOf(widget))) : pixels;
        default:
            return pixels;
        }
    }
};

} // namespace

void ZoomControls(QWidget* window)
{
    auto* style = new ZoomedControlsStyle(window);
    window->setStyle(style);
    // A style set on a widget is not its children's.
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        if (qobject_cast<QCheckBox*>(control) || qobject_cast<QAbstractSlider*>(control) ||
            qobject_cast<QAbstractScrollArea*>(control))
            control->setStyle(style);
    }
}

void ZoomMenuBarPadding(QMenuBar* bar)
{
    bar->setStyle(new ZoomedMenuBarStyle(bar));
}

void ZoomToolTipPadding(double factor)
{
    const auto windows = QApplication::topLevelWidgets();
    const auto tip = std::find_if(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return window->inherits("QTipLabel") && window->isVisible();
    });
    if (tip == windows.cend())
        return;
    auto* label = static_cast<QLabel*>(*tip);
    // As QToolTip sets it when it makes the tip.
    const int designed =
        1 + label->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, label);
    const int margin = int(std::lround(designed * factor));
    if (label->margin() == margin)
        return;
    label->setMargin(margin);
    // QToolTip sizes its tip a pixel wider than the text needs.
    QRect geometry(label->pos(), label->sizeHint() + QSize(1, 0));
    if (const QScreen* screen = label->screen()) {
        const QRect available = screen->availableGeometry();
        geometry.moveRight(std::min(geometry.right(), available.right()));
        geometry.moveBottom(std::min(geometry.bottom(), available.bottom()));
    }
    label->setGeometry(geometry);
}
