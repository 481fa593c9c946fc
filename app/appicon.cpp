// SPDX-License-Identifier: MIT
// The application icon, its images decoded one size at a time.
#include "app/appicon.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>

namespace {

// The icon's images, each decoded only when the platform first asks for its
// size: most platforms want one or two of them, and none before the first
// window is shown.
class IconImages : public QIconEngine
{
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        // The smallest image at least as large as asked for, else the largest.
        int chosen = kSizes.back();
        for (int side : kSizes) {
            if (side >= qMax(size.width(), size.height())) {
                chosen = side;
                break;
            }
        }
        QPixmap& image = m_images[chosen];
        if (image.isNull())
            image.load(QStringLiteral(":/icon/voltaro4-%1.png").arg(chosen));
        return image.size() == size
                   ? image
                   : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kSizes)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new IconImages(*this); }

private:
    static constexpr std::array kSizes = {16, 32, 48, 64, 128, 256};
    std::map<int, QPixmap> m_images;
};

} // namespace

QIcon ApplicationIcon()
{
    return QIcon(new IconImages);
}
