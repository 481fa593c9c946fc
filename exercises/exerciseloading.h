// SPDX-License-Identifier: MIT
// Exercise sets read from files: a teacher's file chosen by name, and each
// circuit's built-in set, shipped in the program's resources in the same
// format.
#pragma once

#include "logic/exercisefile.h"

#include <QString>

#include <variant>

// Reads an exercise set from a file: the set, or what is wrong with it in
// one message that names the file and the line.
std::variant<logic::ExerciseSet, QString> LoadExerciseSet(const QString& path);

// The built-in set of `circuit`, or what is wrong with it in one message.
// The built-in sets pass the same checks as a teacher's file, and a set
// that does not (a slip in a set or in the circuit logic) must not take the
// program down with it.
std::variant<logic::ExerciseSet, QString> BuiltInExerciseSet(const logic::Netlist& circuit);
// The folder the built-in sets are read from, the program's resources
// unless a test reads a faulty set the way the built-in ones are read.
void SetBuiltInExercisesFolder(const QString& folder);
