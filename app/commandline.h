// SPDX-License-Identifier: MIT
// The program's command line: --exercises FILE opens the circuit that a
// teacher's set of exercises is for, with the set beside it; --help and
// --version answer and end the program, as does an option it does not know.
#pragma once

#include <QString>

class QCoreApplication;

// The file --exercises names, or nothing. Call it once the program's
// language is set, so that --help speaks it.
QString ReadCommandLine(const QCoreApplication& app);
