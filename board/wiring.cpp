// SPDX-License-Identifier: MIT
// Finding a window's wires and dots by the names its net table gives them.
#include "board/wiring.h"

#include "board/shape.h"

#include <QHash>
#include <QWidget>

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
            m_wires.push_back({shape, row.Net});
    }
    return m_wires;
}
