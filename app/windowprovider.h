// SPDX-License-Identifier: MIT
// Where the main window finds the windows it opens: the window set
// (windowset.h), which builds each the first time it is asked for. The main
// window knows only this, so that the set can build it.
#pragma once

class TCircuitWindow;
class TfHelp;

namespace logic {
struct Netlist;
}

class TWindowProvider
{
public:
    virtual ~TWindowProvider() = default;

    // The window that shows `circuit`; null for a netlist no window shows.
    virtual TCircuitWindow* circuitWindow(const logic::Netlist& circuit) = 0;
    virtual TfHelp* helpWindow() = 0;
};
