// SPDX-License-Identifier: MIT
#include "windowset.h"

#include "addsub4f.h"
#include "help.h"
#include "subtractor1f.h"
#include "subtractor1h.h"
#include "subtractor4f.h"
#include "subtractors.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>

WindowSet* WindowSet::s_current = nullptr;

namespace {

template <class Window> Window* builtOnFirstUse(std::unique_ptr<Window>& window)
{
    if (!window)
        window = std::make_unique<Window>();
    return window.get();
}

template <class Window> Window* ofCurrentSet(Window* (WindowSet::*window)())
{
    WindowSet* const set = WindowSet::current();
    return set ? (set->*window)() : nullptr;
}

} // namespace

WindowSet::WindowSet() : m_subtractors(std::make_unique<TfSubtractors>())
{
    s_current = this;
}

WindowSet::~WindowSet()
{
    // A test may build the next set before it drops this one.
    if (s_current == this)
        s_current = nullptr;
}

TfSubtractor1h* WindowSet::subtractor1h()
{
    return builtOnFirstUse(m_subtractor1h);
}

TfSubtractor1f* WindowSet::subtractor1f()
{
    return builtOnFirstUse(m_subtractor1f);
}

TfSubtractor4f* WindowSet::subtractor4f()
{
    return builtOnFirstUse(m_subtractor4f);
}

TfAddSub4f* WindowSet::addSub4f()
{
    return builtOnFirstUse(m_addSub4f);
}

TfHelp* WindowSet::help()
{
    return builtOnFirstUse(m_help);
}

TfSubtractors* MainWindow()
{
    WindowSet* const set = WindowSet::current();
    return set ? set->mainWindow() : nullptr;
}

TfSubtractor1h* Subtractor1hWindow()
{
    return ofCurrentSet(&WindowSet::subtractor1h);
}

TfSubtractor1f* Subtractor1fWindow()
{
    return ofCurrentSet(&WindowSet::subtractor1f);
}

TfSubtractor4f* Subtractor4fWindow()
{
    return ofCurrentSet(&WindowSet::subtractor4f);
}

TfAddSub4f* AddSub4fWindow()
{
    return ofCurrentSet(&WindowSet::addSub4f);
}

TfHelp* HelpWindow()
{
    return ofCurrentSet(&WindowSet::help);
}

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
