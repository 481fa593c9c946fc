// SPDX-License-Identifier: MIT
// Finding a window's wires and dots by the names its net table gives them, and
// the leads and wires they meet by where they stand.
#include "board/wiring.h"

#include "board/picture.h"
#include "board/shape.h"

#include <QHash>
#include <QWidget>

#include <array>

namespace {

bool lying(const QRect& part)
{
    return part.width() >= part.height();
}

// The squares at the two ends of a wire, as wide as the wire.
std::array<QRect, 2> endsOf(const QRect& wire)
{
    if (lying(wire))
        return {QRect(wire.x(), wire.y(), wire.height(), wire.height()),
                QRect(wire.right() + 1 - wire.height(), wire.y(), wire.height(), wire.height())};
    return {QRect(wire.x(), wire.y(), wire.width(), wire.width()),
            QRect(wire.x(), wire.bottom() + 1 - wire.width(), wire.width(), wire.width())};
}

} // namespace

TWiring::TWiring(QWidget* window, std::span<const TNetWire> table)
    : m_window(window), m_table(table)
{
}

const std::vector<TWiring::Wire>& TWiring::wires() const
{
    if (m_found)
        return m_wires;
    m_found = true;
    QHash<QString, TShape*> shapes;
    const auto children = m_window->findChildren<TShape*>();
    for (TShape* child : children)
        shapes.insert(child->objectName(), child);
    m_wires.reserve(m_table.size());
    for (const TNetWire& row : m_table) {
        TShape* shape =
            shapes.value(QString::fromUtf8(row.Control.data(), qsizetype(row.Control.size())));
        Q_ASSERT_X(shape, "TWiring", "a net table names a shape the window does not have");
        if (shape)
            m_wires.push_back({shape, row.Net, {}});
    }
    // A wire's end on a wire across it, of its net: a corner, a jog or a joint.
    for (Wire& wire : m_wires) {
        if (!wire.shape || wire.shape->shape() != TShape::Rectangle)
            continue;
        const QRect box = wire.shape->layoutGeometry();
        for (const QRect& end : endsOf(box)) {
            for (const Wire& other : m_wires) {
                if (other.net != wire.net || !other.shape ||
                    other.shape->shape() != TShape::Rectangle)
                    continue;
                const QRect across = other.shape->layoutGeometry();
                if (lying(across) != lying(box) && across.intersects(end))
                    wire.endsOn << across;
            }
        }
    }
    return m_wires;
}

const std::vector<TWiring::Lead>& TWiring::leads() const
{
    if (m_leadsFound)
        return m_leads;
    m_leadsFound = true;
    const auto pictures = m_window->findChildren<TPicture*>();
    for (TPicture* picture : pictures) {
        const QList<QRect> leads = picture->leadsInLayout();
        for (qsizetype i = 0; i < leads.size(); ++i) {
            // The wire a lead continues touches its end, along the same line.
            const QRect lead = leads[i];
            const QRect touching = lead.adjusted(-1, -1, 1, 1);
            for (const Wire& wire : wires()) {
                if (!wire.shape || wire.shape->shape() != TShape::Rectangle)
                    continue;
                const QRect box = wire.shape->layoutGeometry();
                if (lying(box) == lying(lead) && box.intersects(touching)) {
                    m_leads.push_back({picture, int(i), wire.net});
                    break;
                }
            }
        }
    }
    return m_leads;
}
