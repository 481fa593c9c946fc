// SPDX-License-Identifier: MIT
// A circuit window's wiring: every wire and dot of its drawing with the net it
// carries, and every gate's lead with the net of the wire it continues. The
// window's net table (model/netnames.h) names the wires and dots; they are
// found in the window once, the first time the probes or step mode ask, and
// both read them from here.
#pragma once

#include "model/netnames.h"

#include <QList>
#include <QPointer>
#include <QRect>

#include <span>
#include <vector>

class QWidget;
class TPicture;
class TShape;

class TWiring
{
public:
    struct Wire {
        QPointer<TShape> shape;
        int net;
        // Where the wire's ends lie on other wires of its net (at a corner,
        // a jog or a joint), those wires in the layout.
        QList<QRect> endsOn;
    };
    struct Lead {
        QPointer<TPicture> picture;
        int lead; // which of the picture's leads
        int net;
    };

    // The wiring of `window`, whose wires and dots `table` names. Nothing is
    // looked for until first asked: a window no one probes costs nothing.
    TWiring(QWidget* window, std::span<const TNetWire> table);

    const std::vector<Wire>& wires() const;
    // The leads that continue a wire; a lead that touches none is left out.
    const std::vector<Lead>& leads() const;

private:
    QWidget* m_window;
    std::span<const TNetWire> m_table;
    mutable std::vector<Wire> m_wires;
    mutable bool m_found = false;
    mutable std::vector<Lead> m_leads;
    mutable bool m_leadsFound = false;
};
