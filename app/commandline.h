// SPDX-License-Identifier: MIT
// The program's command line: a file of exercises, named after
// --exercises or on its own, opens the circuit the set is for, with the set
// beside it; --help and --version answer and end the program, and a command
// line it cannot follow ends it with one line that says why.
#pragma once

#include <QString>

class QCoreApplication;

// Whether the command line asks for the help or the version, which the
// program answers before it looks for a display.
bool AsksHelpOrVersion(int argc, char* argv[]);
// The file of exercises the command line names, or nothing. Call it once
// the program's language is set, so that --help speaks it.
QString ReadCommandLine(const QCoreApplication& app);
