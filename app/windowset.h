// SPDX-License-Identifier: MIT
// The program's six windows, freed together when the program ends. The main
// window is built with the set, each other window the first time it is asked
// for: a start then costs only what its first frame shows, and a window no one
// opens costs nothing. No window is destroyed before the set. The main window
// asks the set for the windows it opens (windowprovider.h); tools and tests
// reach the windows of the set that lives through the accessors below.
#pragma once

#include "app/windowprovider.h"

#include <memory>

class TfSubtractors;
class TfSubtractor1h;
class TfSubtractor1f;
class TfSubtractor4f;
class TfAddSub4f;
class TfHelp;

class WindowSet : public TWindowProvider
{
public:
    WindowSet();
    ~WindowSet() override;
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    TfSubtractors* mainWindow() const { return m_subtractors.get(); }
    TfSubtractor1h* subtractor1h();
    TfSubtractor1f* subtractor1f();
    TfSubtractor4f* subtractor4f();
    TfAddSub4f* addSub4f();
    TfHelp* help();

    TCircuitWindow* circuitWindow(const logic::Netlist& circuit) override;
    TfHelp* helpWindow() override;

    // The set built last that still lives, or null.
    static WindowSet* current() { return s_current; }

private:
    static WindowSet* s_current;

    // Destroyed in reverse order of declaration: the main window last.
    std::unique_ptr<TfSubtractors> m_subtractors;
    std::unique_ptr<TfSubtractor1h> m_subtractor1h;
    std::unique_ptr<TfSubtractor1f> m_subtractor1f;
    std::unique_ptr<TfSubtractor4f> m_subtractor4f;
    std::unique_ptr<TfAddSub4f> m_addSub4f;
    std::unique_ptr<TfHelp> m_help;
};

// The windows of the current set, each built on first use; null while no set
// lives.
TfSubtractors* MainWindow();
TfSubtractor1h* Subtractor1hWindow();
TfSubtractor1f* Subtractor1fWindow();
TfSubtractor4f* Subtractor4fWindow();
TfAddSub4f* AddSub4fWindow();
TfHelp* HelpWindow();
