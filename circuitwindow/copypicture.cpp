// SPDX-License-Identifier: MIT
// Rendering a window into a PNG and an SVG and putting both on the clipboard.
#include "circuitwindow/copypicture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Inches per metre, for the density a PNG records.
constexpr qreal kInchesPerMetre = 1 / 0.0254;
// What a standard screen shows per inch; SVG readers take a px as 1/96 inch.
constexpr int kStandardDpi = 96;

// As QWidget::grab() renders: background, children, no mask.
constexpr QWidget::RenderFlags kRenderFlags =
    QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask;

constexpr QLatin1String kPngMime("image/png");
constexpr QLatin1String kSvgMime("image/svg+xml");
// How QMimeData names a bitmap (QMimeData::imageData).
constexpr QLatin1String kImageMime("application/x-qt-image");

// What the clipboard holds: the PNG and the SVG, as bytes. A program that
// pastes only bitmaps of the platform's own kind gets one made from the PNG
// when it asks, so no raw bitmap, ten times the PNG's size, stays held beside
// them while the program owns the clipboard.
class PictureData : public QMimeData
{
public:
    PictureData(const QByteArray& png, const QByteArray& svg)
    {
        setData(kPngMime, png);
        setData(kSvgMime, svg);
    }

    bool hasFormat(const QString& mime) const override
    {
        return mime == kImageMime || QMimeData::hasFormat(mime);
    }

    QStringList formats() const override { return QMimeData::formats() << kImageMime; }

protected:
    QVariant retrieveData(const QString& mime, QMetaType type) const override
    {
        if (mime == kImageMime)
            return QImage::fromData(data(kPngMime), "PNG");
        return QMimeData::retrieveData(mime, type);
    }
};

// The CRC of a PNG chunk's type and data.
quint32 pngCrc(const char* bytes, qsizetype size, quint32 crc = 0)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(bytes[i])) & 0xff] ^ (crc >> 8);
    return ~crc;
}

void appendBigEndian(QByteArray& out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, const char* data, qsizetype size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    appendBigEndian(out, pngCrc(out.constData() + start, size + 4));
}

// An opaque image as an 8-bit RGB PNG that records its density. Qt's own
// writer tries five filters on every row and compresses hard, which for a
// window at a large zoom takes most of a second; every row here takes the
// filter "up", which turns the rows a drawing repeats into zeros, and the
// fastest compression: a little larger, several times quicker. (The
// browser's clipboard takes its PNG from Qt's writer instead.)
[[maybe_unused]] QByteArray encodePng(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const qsizetype rowBytes = 1 + 3 * qsizetype(width);
    QByteArray filtered(rowBytes * height, Qt::Uninitialized);
    std::vector<uchar> previous(3 * std::size_t(width), 0);
    std::vector<uchar> current(previous.size());
    auto* out = reinterpret_cast<uchar*>(filtered.data());
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            current[3 * x] = uchar(qRed(pixels[x]));
            current[3 * x + 1] = uchar(qGreen(pixels[x]));
            current[3 * x + 2] = uchar(qBlue(pixels[x]));
        }
        *out++ = 2; // filter "up": each byte less the one above it
        for (std::size_t i = 0; i < current.size(); ++i)
            *out++ = uchar(current[i] - previous[i]);
        current.swap(previous);
    }
    // qCompress puts the length before the zlib stream; PNG takes the stream alone.
    QByteArray compressed = qCompress(filtered, 1);
    filtered = QByteArray();

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no interlace
    appendChunk(png, "IHDR", header.constData(), header.size());
    QByteArray density;
    appendBigEndian(density, quint32(image.dotsPerMeterX()));
    appendBigEndian(density, quint32(image.dotsPerMeterY()));
    density.append('\x01'); // per metre
    appendChunk(png, "pHYs", density.constData(), density.size());
    appendChunk(png, "IDAT", compressed.constData() + 4, compressed.size() - 4);
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace

qreal CopyDensity(const QWidget* window)
{
    const int longest = std::max(window->width(), window->height());
    const qreal wanted = kCopyDensity * window->devicePixelRatioF();
    if (longest * wanted <= kCopyLongestSide)
        return wanted;
    // Rounded down a little, so that the rounded size is never longer.
    return (kCopyLongestSide - 0.25) / longest;
}

QImage WindowImage(QWidget* window, qreal density)
{
    // The window paints every pixel of its client area with opaque colours:
    // without an alpha channel the PNG is a quarter smaller and quicker made.
    QImage image(window->size() * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    // Programs that honour a picture's resolution paste it at the window's
    // size, the extra pixels making it sharper rather than larger.
    const int dotsPerMetre = qRound(density * kStandardDpi * kInchesPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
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
#ifdef Q_OS_WASM
    // A page may hand the browser one picture, and only as PNG, which Qt
    // makes from this bitmap; an SVG beside it would make the browser refuse both.
    auto* data = new QMimeData;
    data->setImageData(WindowImage(window, CopyDensity(window)));
    return data;
#else
    // The bitmap lives only while it is encoded.
    const QByteArray png = encodePng(WindowImage(window, CopyDensity(window)));
    return new PictureData(png, WindowSvg(window));
#endif
}

void CopyWindowPicture(QWidget* window)
{
    static bool copying = false;
    if (copying)
        return;
    copying = true;
    QGuiApplication::clipboard()->setMimeData(WindowPictureData(window));
    // Ctrl+C pressed again while this copy was made waits in the queue;
    // handled now, while the copy is still under way, it adds nothing,
    // rather than a copy of the same picture each after this one.
    QCoreApplication::processEvents();
    copying = false;
}
