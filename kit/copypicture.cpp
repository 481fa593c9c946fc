// SPDX-License-Identifier: MIT
#include "copypicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace {

// Inches per metre, for the density a PNG records.
constexpr qreal kInchesPerMetre = 1 / 0.0254;
// What a standard screen shows per inch; SVG readers take a px as 1/96 inch.
constexpr int kStandardDpi = 96;

// As QWidget::grab() renders: background, children, no mask.
constexpr QWidget::RenderFlags kRenderFlags =
    QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask;

} // namespace

QImage WindowImage(QWidget* window, qreal density)
{
    QImage image(window->size() * density, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    // Programs that honour a picture's resolution paste it at the window's
    // size, the extra pixels making it sharper rather than larger.
    const int dotsPerMetre = qRound(density * kStandardDpi * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::transparent);
    window->render(&image, QPoint(), QRegion(), kRenderFlags);
    return image;
}

QByteArray WindowSvg(QWidget* window)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(window->size());
    generator.setViewBox(window->rect());
    generator.setResolution(kStandardDpi);
    generator.setTitle(window->windowTitle());
    QPainter painter(&generator);
    window->render(&painter, QPoint(), QRegion(), kRenderFlags);
    painter.end();

    // The generator gives the size in millimetres, which readers turn back
    // into pixels at different densities (Qt at 90 per inch, browsers at 96);
    // in pixels every reader shows the window at its own size.
    const qsizetype width = svg.indexOf("<svg width=\"");
    const qsizetype height = svg.indexOf("height=\"", width);
    const qsizetype end = svg.indexOf('"', height + 8) + 1;
    if (width >= 0 && height >= 0 && end > 0)
        svg.replace(width, end - width,
                    QByteArray("<svg width=\"") + QByteArray::number(window->width()) +
                        "\" height=\"" + QByteArray::number(window->height()) + '"');
    return svg;
}

QMimeData* WindowPictureData(QWidget* window)
{
    const QImage image = WindowImage(window, kCopyDensity * window->devicePixelRatioF());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    data->setData(QStringLiteral("image/svg+xml"), WindowSvg(window));
    // The platforms derive their own bitmap formats from this; the PNG above
    // takes precedence wherever image/png is asked for.
    data->setImageData(image);
    return data;
}

void CopyWindowPicture(QWidget* window)
{
    QGuiApplication::clipboard()->setMimeData(WindowPictureData(window));
}
