// SPDX-License-Identifier: MIT
// The window set: each window built on first use, the application icon.
#include "app/windowset.h"

#include "app/help.h"
#include "app/subtractors.h"
#include "circuits/addsub4f.h"
#include "circuits/subtractor1f.h"
#include "circuits/subtractor1h.h"
#include "circuits/subtractor4f.h"
#include "logic/circuits.h"

// Requests reach the set's windows by two routes: the main window calls circuitWindow() or
// helpWindow() on the set it was given, and the free functions go through s_current. Both end in
// the same accessors, so either route gets the same window, built by whichever asks first. The set
// keeps ownership; callers only borrow the pointer.
WindowSet* WindowSet::s_current = nullptr;

namespace {

template <class Window> Window* builtOnFirstUse(std::unique_ptr<Window>& window)
{
    if (!window)
        window = std::make_unique<Window>();
    return window.get();
}

// ofCurrentSet(&WindowSet::help) calls help() on the current set, which may build the window; with
// no set it builds nothing.
template <class Window> Window* ofCurrentSet(Window* (WindowSet::*window)())
{
    WindowSet* const set = WindowSet::current();
    return set ? (set->*window)() : nullptr;
}

} // namespace

// The main window gets `this` before the other window pointers are constructed, so its constructor
// may keep the pointer but must not request a window through it.
WindowSet::WindowSet() : m_subtractors(std::make_unique<TfSubtractors>(this))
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

// Circuits are matched by address, not content: a copy of HalfSubtractorCircuit gives null.
TCircuitWindow* WindowSet::circuitWindow(const logic::Netlist& circuit)
{
    if (&circuit == &logic::HalfSubtractorCircuit)
        return subtractor1h();
    if (&circuit == &logic::FullSubtractorCircuit)
        return subtractor1f();
    if (&circuit == &logic::Subtractor4Circuit)
        return subtractor4f();
    if (&circuit == &logic::AddSub4Circuit)
        return addSub4f();
    return nullptr;
}

TfHelp* WindowSet::helpWindow()
{
    return help();
}

TfSubtractors* MainWindow()
{
    WindowSet* const set = WindowSet::current();
    // mainWindow() is const, so its member pointer would not fit ofCurrentSet.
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
