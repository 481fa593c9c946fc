// SPDX-License-Identifier: MIT
// What the schematic tells assistive technology. An LED (a shape with an
// accessible name) is an indicator reading "lit" or "dark"; wires, dots,
// bars, boards and gate pictures are drawing only and are kept out of a
// screen reader's way, so that a walk through a window meets its switches,
// LEDs, tables and texts and not a hundred nameless rectangles.
#pragma once

// Registers the interfaces with Qt; safe to call any number of times.
void InstallBoardAccessibility();
