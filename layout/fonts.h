// SPDX-License-Identifier: MIT
// The faces every text of the program is laid out in. The windows were laid
// out for fixed text widths and line heights, so the program brings its own
// faces instead of taking whatever the system prefers: DejaVu Sans for the
// window texts and DejaVu Sans Mono, narrowed to Consolas' character width,
// wherever a window asks for "Consolas" (tables and aligned texts).
#pragma once

class QFont;

// The family names of the program's two faces.
inline constexpr const char* kProgramFace = "DejaVu Sans";
inline constexpr const char* kProgramMonoFace = "DejaVu Sans Mono";

// Registers the shipped faces with Qt; safe to call any number of times.
void LoadProgramFonts();

// The font a window description asks for, in the program's own faces: the
// family (any face but "Consolas" becomes the program face), pixel height,
// weight and underline of `designed`, hinted the same way on every desktop.
QFont ProgramFont(const QFont& designed, int pixelSize);

// Makes the program face at 17 px the application's font before any window
// exists, so that windows, menus and message boxes start out in it and no
// window re-fonts its hundreds of children.
void SetProgramFont();
