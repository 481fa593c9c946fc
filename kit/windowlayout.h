// SPDX-License-Identifier: MIT
// What a window description says that Qt Designer cannot store on its own:
// font heights in pixels (dynamic property "fontPixelSize" on any widget,
// the window included) and the window's first screen position (dynamic
// property "firstPosition" on the window). Every window calls this right after
// setupUi, so the description stays the single place where layout lives.
#pragma once

class QWidget;

void ApplyStoredLayout(QWidget* window);

// Window flags: the title bar shows the system menu and close box, plus the
// minimise button where asked. Every window keeps a resizable frame.
void SetTitleBarButtons(QWidget* window, bool minimise);
