// SPDX-License-Identifier: MIT
// Exercise sets read from files: a teacher's file chosen by name, and each
// circuit's built-in set, shipped in the program's resources in the same
// format.
#pragma once

#include "logic/exercisefile.h"

#include <QByteArray>
#include <QString>

#include <chrono>

#include <variant>

// How long a file may take to be read: a set is a few kilobytes, and a
// file that takes longer is on a share or device that does not answer.
inline constexpr std::chrono::milliseconds kMostReadingTime{5000};

// Reads an exercise set from a file: the set, or what is wrong with it in
// one message that names the file and the line. Only a plain file is read,
// and never for longer than kMostReadingTime.
std::variant<logic::ExerciseSet, QString> LoadExerciseSet(const QString& path);
// The same from a file's bytes, read elsewhere (the browser hands over the
// bytes, never a path); `path` names the file in the message.
std::variant<logic::ExerciseSet, QString> ExerciseSetFromBytes(const QByteArray& bytes,
                                                               const QString& path);
// At most `mostBytes` of the file at `path`, read on a thread of its own
// while the windows go on answering; or why not: the system's reason, or
// that it did not answer within `wait` (its thread is then left to finish
// when it can).
std::variant<QByteArray, QString> ReadFileWithin(const QString& path, qint64 mostBytes,
                                                 std::chrono::milliseconds wait);

// The built-in set of `circuit`, or what is wrong with it in one message.
// The built-in sets pass the same checks as a teacher's file, and a set
// that does not (a slip in a set or in the circuit logic) must not take the
// program down with it.
std::variant<logic::ExerciseSet, QString> BuiltInExerciseSet(const logic::Netlist& circuit);
// The folder the built-in sets are read from, the program's resources
// unless a test reads a faulty set the way the built-in ones are read.
void SetBuiltInExercisesFolder(const QString& folder);
