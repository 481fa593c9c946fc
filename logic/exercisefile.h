// SPDX-License-Identifier: MIT
// Exercise sets: what a student is asked to do on a circuit, read from the
// plain-text format that teachers write by hand and that the built-in sets
// are written in too (the README describes it). A set belongs to one
// circuit and holds its exercises, each of one of three kinds:
//
// - make: set the switches so that a condition holds ("Cout = 1");
// - predict: the exercise names the switches, the student says beforehand
//   what the circuit will show (a number, a bit pattern, which LEDs light);
// - find: every switch setting with a property, or a number of them.
//
// Reading checks the whole file before anything is used: a file with a
// fault gives only the fault, with its line, never half a set. Every
// condition is also tried on every switch setting of its circuit, so that an
// exercise that nobody can solve never reaches a student.
#pragma once

#include "logic/formula.h"
#include "logic/netlist.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace logic {

// The circuits an exercise file can name, by their netlists' ids.
std::span<const Netlist* const> ExerciseCircuits();

// A text in its plain form, for every language without one of its own, and
// in the languages a file gives it in ("task.de: ...").
struct LocalText {
    std::string Plain;
    std::vector<std::pair<std::string, std::string>> Translations; // tag, text

    // The text in `language` ("de", "pt_BR"): its own, one in another
    // variant of the language, or the plain one.
    const std::string& in(std::string_view language) const;
};

enum class ExerciseKind : std::uint8_t { Make, Predict, Find };
// Number, Bits and Lights are about where the circuit settles; Delays,
// Changes and Last about the way there, after one switch flips: how many
// gate delays it takes, how often a signal changes on the way, and which
// signals change last.
enum class AnswerKind : std::uint8_t { Number, Bits, Lights, Delays, Changes, Last };

struct Exercise {
    ExerciseKind Kind = ExerciseKind::Make;
    int Line = 0; // where the file starts it
    LocalText Task;
    LocalText Hint;    // may be empty
    LocalText Explain; // may be empty

    // Make and find: the condition the circuit has to show.
    Formula Goal;
    // Find: how many settings to find, and how many there are.
    int Count = 0;
    int Settings = 0;
    // Make: the fewest clicks that reach the goal from every switch open,
    // where the exercise starts.
    int Fewest = 0;
    // Find: the setting it starts from, every switch open, has the property
    // (and counts as found from the start).
    bool HoldsAtStart = false;

    // Predict: the switch setting, and what the student answers.
    Inputs Setting = 0;
    AnswerKind Answer = AnswerKind::Number;
    Formula Number;          // AnswerKind::Number
    int Bus = -1;            // AnswerKind::Bits: the bus, by index
    std::vector<int> Lights; // AnswerKind::Lights and Last: the nets, in the file's order
    int Signal = -1;         // AnswerKind::Changes: the net
    // An answer about time: the switch (by its index among the circuit's
    // inputs) that flips from Setting.
    int Change = -1;

    bool aboutTime() const
    {
        return Answer == AnswerKind::Delays || Answer == AnswerKind::Changes ||
               Answer == AnswerKind::Last;
    }
};

struct ExerciseSet {
    const Netlist* Circuit = nullptr;
    LocalText Title;
    std::vector<Exercise> Exercises;
};

// A file's fault: where, and what (see Fault for what Detail and Other hold).
struct ReadFault {
    int Line; // 0: the file as a whole
    FormulaFault What;
};

// The limits a file must keep; a set is a few kilobytes.
inline constexpr std::size_t kMostFileBytes = 1024 * 1024;
inline constexpr std::size_t kMostLineBytes = 4000;
inline constexpr int kMostExercises = 100;
inline constexpr int kMostLights = 6;

std::variant<ExerciseSet, ReadFault> ReadExerciseSet(std::string_view text);

} // namespace logic
