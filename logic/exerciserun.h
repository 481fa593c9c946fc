// SPDX-License-Identifier: MIT
// A student's way through an exercise set: which exercise is shown, the
// tries, finds and answers so far, and the verdict on each click and answer,
// checked on the circuit's settled levels. The built-in sets and teachers'
// files are checked by this same code.
#pragma once

#include "logic/exercisefile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace logic {

// What a student's predict answer says, checked against the levels the
// circuit settles at for the exercise's setting.
enum class AnswerCheck : std::uint8_t { Right, Wrong, Unreadable };
// Why an answer does not read, so that the student can mend it: nothing
// written, not a number in digits, more digits than any answer has, a
// character other than 0 and 1 in a bit pattern, or the wrong number of bits.
enum class AnswerFault : std::uint8_t { None, Empty, NotANumber, TooLong, NotBits, BitCount };
AnswerFault FaultInAnswer(const Netlist& circuit, const Exercise& exercise, std::string_view text);
// `text` for a number or a bit pattern; `ticked` for lights (bit k: the
// exercise's light k).
AnswerCheck CheckAnswer(const Netlist& circuit, const Exercise& exercise, std::string_view text,
                        std::uint32_t ticked, const Levels& levels);
// The answer as the circuit gives it: "-7" or "0010"; empty for lights,
// whose right ticks LitLights gives (bit k: light k is lit).
std::string ExpectedAnswer(const Netlist& circuit, const Exercise& exercise, const Levels& levels);
std::uint32_t LitLights(const Exercise& exercise, const Levels& levels);

// An answer about time: the moments the circuit passes through, one gate
// delay apart, when the exercise's switch flips from its setting. They come
// from the propagation that step mode shows, so the answer is what the
// student then watches.
std::vector<Levels> Timeline(const Netlist& circuit, const Exercise& exercise);
// How often `net` changes over `moments`, from the settled levels `before`
// (a switch changes at moment 0).
int ChangesOf(const Levels& before, const std::vector<Levels>& moments, int net);
// Of the exercise's signals (bit k: signal k), those whose last change comes
// latest; none if none changes.
std::uint32_t LastToChange(const Exercise& exercise, const Levels& before,
                           const std::vector<Levels>& moments);

// A student's way through one set: which exercise is shown, and for each
// one whether it is solved, how many tries it took, and for find which
// settings were found. The window shows it; every click and answer goes
// through here, so that the built-in sets and teachers' files are checked by
// the same code.
class ExerciseRun
{
public:
    enum class Verdict : std::uint8_t {
        None,         // nothing to say: a click after the exercise was done
        NotYet,       // make: the goal does not hold; Differs says why
        Solved,       // make or find: done with this click
        Found,        // find: a new setting with the property
        FoundAgain,   // find: one found before
        NotThisOne,   // find: a setting without the property
        FoundAtStart, // find: every switch open, where it starts, is one
        Right,        // predict
        Wrong,        // predict
        Unreadable,   // predict: the answer is not a number or pattern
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
        int FoundAgain = 0;        // find: clicks back to a setting found before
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
    // Whether the student looks off track on the exercise shown, so that its
    // hint shows by itself: for make, two clicks more than the fewest that
    // reach the goal; for find, a second click back to a setting found
    // before. A prediction takes one answer: its hint is only asked for.
    bool hintDue() const;
    // How many clicks that do not solve a make exercise bring its hint.
    int clicksBeforeHint() const;

    // A predict exercise shown and not yet answered: the switches must not
    // move, or the circuit would give the answer away.
    bool waitsForAnswer() const;

    // Shows exercise `index`; a find exercise whose start has the property
    // counts it there, the first time, and says so.
    Feedback go(int index);
    void restart();

    // The student changed the switches; `levels` are what they settle at.
    Feedback click(Inputs inputs, const Levels& levels);
    // Whether `text` reads as an answer to the exercise shown: a number or
    // a bit pattern of the bus's width, as it asks (ticks always read).
    bool readable(std::string_view text) const { return answerFault(text) == AnswerFault::None; }
    AnswerFault answerFault(std::string_view text) const;
    // A predict answer; `levels` are the circuit settled at the exercise's setting.
    Feedback answer(std::string_view text, std::uint32_t ticked, const Levels& levels);

private:
    ExerciseSet m_set;
    std::vector<Progress> m_progress;
    int m_current = 0;
};

// A make exercise's hint shows after this many clicks more than it needs.
inline constexpr int kClicksBeyondFewest = 2;
// A find exercise's hint shows when the student comes back this often to
// settings found before.
inline constexpr int kFoundAgainBeforeHint = 2;

} // namespace logic
