// SPDX-License-Identifier: MIT
// Labels whose text needs more room than their box was given: laid out at
// their text's size in another face, they are fitted to the face the program
// shows them in, at every zoom and in every language.
#pragma once

class QLabel;

// Widens or heightens a label whose text needs more than its box, about the
// point its alignment keeps fixed (a left-aligned label grows to the right, a
// centred one on both sides). Labels were laid out at their text's size in
// another face; this keeps every text whole in ours, at every zoom.
void FitLabelToText(QLabel* label);
