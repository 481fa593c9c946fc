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

#include "formula.h"
#include "netlist.h"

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
enum class AnswerKind : std::uint8_t { Number, Bits, Lights };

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

    // Predict: the switch setting, and what the student answers.
    Inputs Setting = 0;
    AnswerKind Answer = AnswerKind::Number;
    Formula Number;          // AnswerKind::Number
    int Bus = -1;            // AnswerKind::Bits: the bus, by index
    std::vector<int> Lights; // AnswerKind::Lights: the nets, in the file's order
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

// What a student's predict answer says, checked against the levels the
// circuit settles at for the exercise's setting.
enum class AnswerCheck : std::uint8_t { Right, Wrong, Unreadable };
// `text` for a number or a bit pattern; `ticked` for lights (bit k: the
// exercise's light k).
AnswerCheck CheckAnswer(const Netlist& circuit, const Exercise& exercise, std::string_view text,
                        std::uint32_t ticked, const Levels& levels);
// The answer as the circuit gives it: "-7" or "0010"; empty for lights,
// whose right ticks LitLights gives (bit k: light k is lit).
std::string ExpectedAnswer(const Netlist& circuit, const Exercise& exercise, const Levels& levels);
std::uint32_t LitLights(const Exercise& exercise, const Levels& levels);

// A student's way through one set: which exercise is shown, and for each
// one whether it is solved, how many tries it took, and for find which
// settings were found. The window shows it; every click and answer goes
// through here, so that the built-in sets and teachers' files are checked by
// the same code.
class ExerciseRun
{
public:
    enum class Verdict : std::uint8_t {
        None,       // nothing to say: a click after the exercise was done
        NotYet,     // make: the goal does not hold; Differs says why
        Solved,     // make or find: done with this click
        Found,      // find: a new setting with the property
        FoundAgain, // find: one found before
        NotThisOne, // find: a setting without the property
        Right,      // predict
        Wrong,      // predict
        Unreadable, // predict: the answer is not a number or pattern
    };
    struct Feedback {
        Verdict What = Verdict::None;
        std::vector<Reading> Differs;
        bool Hint = false; // show the exercise's hint now
    };
    struct Progress {
        bool Solved = false;
        bool Answered = false; // predict
        int Tries = 0;
        std::vector<Inputs> Found; // find, in the order found
        std::string Given;         // predict: the answer, as given
        std::uint32_t Ticked = 0;  // predict lights: the ticks given
    };

    explicit ExerciseRun(ExerciseSet set);

    const ExerciseSet& set() const { return m_set; }
    int count() const { return int(m_set.Exercises.size()); }
    int current() const { return m_current; }
    const Exercise& exercise() const { return m_set.Exercises[std::size_t(m_current)]; }
    const Progress& progress(int index) const { return m_progress[std::size_t(index)]; }
    const Progress& progress() const { return progress(m_current); }
    int solvedCount() const;
    // Whether the student has done anything yet.
    bool started() const;

    void go(int index);
    void restart();

    // The student changed the switches; `levels` are what they settle at.
    Feedback click(Inputs inputs, const Levels& levels);
    // A predict answer; `levels` are the circuit settled at the exercise's setting.
    Feedback answer(std::string_view text, std::uint32_t ticked, const Levels& levels);

private:
    ExerciseSet m_set;
    std::vector<Progress> m_progress;
    int m_current = 0;
};

// The hint shows after this many tries that did not solve an exercise.
inline constexpr int kTriesBeforeHint = 2;

} // namespace logic
