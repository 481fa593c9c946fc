// SPDX-License-Identifier: MIT
// Exercise sets read from files: a teacher's file chosen by name, and each
// circuit's built-in set, shipped in the program's resources in the same
// format.
#pragma once

#include "logic/exercisefile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

// Reads an exercise set from a file: the set, or what is wrong with it in
// one message that names the file and the line.
std::variant<logic::ExerciseSet, QString> LoadExerciseSet(const QString& path);
// The same from a file's bytes, read elsewhere (the browser hands over the
// bytes, never a path); `path` names the file in the message.
std::variant<logic::ExerciseSet, QString> ExerciseSetFromBytes(const QByteArray& bytes,
                                                               const QString& path);

// The built-in set of `circuit`; none only if the program was built without
// it.
std::optional<logic::ExerciseSet> BuiltInExerciseSet(const logic::Netlist& circuit);
