// SPDX-License-Identifier: MIT
// The program's command line: a file of exercises, named after
// --exercises or on its own, opens the circuit the set is for, with the set
// beside it; --help and --version answer and end the program, and a command
// line it cannot follow is refused with one line that says why.
#pragma once

#include <QString>

class QCoreApplication;

// Whether the command line asks for the help or the version, which the
// program answers before it looks for a display.
bool AsksHelpOrVersion(int argc, char* argv[]);
// What the command line asks for: the file of exercises it names (or
// nothing), or, where it cannot be followed, why not.
struct TCommandLine {
    QString Exercises;
    QString Refusal;
};
// Call it once the program's language is set, so that --help speaks it.
TCommandLine ReadCommandLine(const QCoreApplication& app);
