// SPDX-License-Identifier: MIT
// A circuit window's wiring: every wire and dot of its drawing with the net it
// carries. The window's net table (model/netnames.h) names them; they are
// found in the window once, the first time the probes or step mode ask, and
// both read them from here.
#pragma once

#include "model/netnames.h"

#include <QPointer>

#include <span>
#include <vector>

class QWidget;
class TShape;

class TWiring
{
public:
    struct Wire {
        QPointer<TShape> shape;
        int net;
    };

    // The wiring of `window`, whose wires and dots `table` names. Nothing is
    // looked for until first asked: a window no one probes costs nothing.
    TWiring(QWidget* window, std::span<const TNetWire> table);

    const std::vector<Wire>& wires() const;

private:
    QWidget* m_window;
    std::span<const TNetWire> m_table;
    mutable std::vector<Wire> m_wires;
    mutable bool m_found = false;
};
