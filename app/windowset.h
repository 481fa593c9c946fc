// SPDX-License-Identifier: MIT
// The program's six windows, created once in a fixed order (the main window
// first) and freed together when the program ends. No window is created or
// destroyed in between; code reaches them through their global instances.
#pragma once

#include <memory>

class QIcon;

class TfSubtractors;
class TfSubtractor1h;
class TfSubtractor1f;
class TfSubtractor4f;
class TfAddSub4f;
class TfHelp;

class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    TfSubtractors* mainWindow() const { return m_subtractors.get(); }

private:
    // Destroyed in reverse order of declaration: the main window last.
    std::unique_ptr<TfSubtractors> m_subtractors;
    std::unique_ptr<TfSubtractor1h> m_subtractor1h;
    std::unique_ptr<TfSubtractor1f> m_subtractor1f;
    std::unique_ptr<TfSubtractor4f> m_subtractor4f;
    std::unique_ptr<TfAddSub4f> m_addSub4f;
    std::unique_ptr<TfHelp> m_help;
};

// The application icon in all its sizes; every window shows it.
QIcon ApplicationIcon();
