// SPDX-License-Identifier: MIT
// A window as its description lays it out: the layout stored in it, the
// colours it was laid out in, and its title bar.
#pragma once

// The windows fit their labels as they set their texts.
#include "layout/labelfit.h"

class QString;
class QWidget;

// Applies what a window description says that Qt Designer cannot store on its
// own: font heights in pixels (dynamic property "fontPixelSize" on any
// widget, the window included) and the window's first screen position
// (dynamic property "firstPosition" on the window). Every window calls this
// right after setupUi, so the description stays the single place where
// layout lives; it also gives the window its zoom (see zoom.h), which scales
// that layout.
void ApplyStoredLayout(QWidget* window);

// Gives a window the light colours it was laid out in, whatever the desktop's
// theme, now and after the desktop changes its theme: its white boards, cream
// text boxes and coloured labels were chosen against them, so a dark theme's
// light text would vanish on them. Call it before the window's controls
// exist.
void SetDesignedPalette(QWidget* window);

// Window flags: the title bar shows the system menu and close box, plus the
// minimise button where asked. Every window keeps a resizable frame.
void SetTitleBarButtons(QWidget* window, bool minimise);
