// SPDX-License-Identifier: MIT
// Checking a student's answers and clicks against an exercise.
#include "logic/exerciserun.h"

#include "logic/bits.h"
#include "logic/text.h"

#include <algorithm>
#include <optional>

namespace logic {

namespace {

using text::isSpace;
using text::trimmed;

// A number as a student types it: digits after an optional sign, which may
// be the minus sign U+2212 that the program itself shows.
std::optional<std::int64_t> readNumber(std::string_view text, AnswerFault* fault)
{
    // Empty is decided here, before a sign is taken off, so blanks alone are Empty while a lone
    // "-" is NotANumber.
    text = trimmed(text);
    *fault = text.empty() ? AnswerFault::Empty : AnswerFault::NotANumber;
    bool negative = false;
    // U+2212 is three bytes in UTF-8, so three are compared and three removed. On a shorter text
    // substr gives what there is and the test fails.
    if (text.substr(0, 3) == "\xE2\x88\x92") {
        negative = true;
        text.remove_prefix(3);
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // This second trim lets "- 5" read as -5. Only one sign is taken, so "--5" fails the digit
    // test below.
    text = trimmed(text);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Nine digits at most, leading zeros included, so the sum below cannot overflow. "0000000007"
    // has ten and is TooLong, although its value is small.
    if (text.size() > 9) {
        *fault = AnswerFault::TooLong;
        return std::nullopt;
    }
    *fault = AnswerFault::None;
    std::int64_t value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return negative ? -value : value;
}

// A bit pattern as a student types it, blanks allowed between the bits.
std::optional<std::int64_t> readBits(std::string_view text, int width, AnswerFault* fault)
{
    std::int64_t value = 0;
    int bits = 0;
    for (char c : text) {
        if (isSpace(c))
            continue;
        // A wrong character ends the reading at once, so it is reported ahead of a wrong number of
        // bits.
        if (c != '0' && c != '1') {
            *fault = AnswerFault::NotBits;
            return std::nullopt;
        }
        // Past the width the value no longer matters; the count still does.
        if (++bits <= width)
            value = value * 2 + (c - '0');
    }
    // The count has to match exactly: for a width of 4, "101" is a BitCount fault, not 0101. The
    // first bit typed is the highest: "1 01" at width 3 goes 1, 2, 5.
    if (bits != width) {
        *fault = bits == 0 ? AnswerFault::Empty : AnswerFault::BitCount;
        return std::nullopt;
    }
    *fault = AnswerFault::None;
    return value;
}

// A predict answer as the value it gives, to compare with what the circuit
// shows; none if it does not read, with `fault` saying why.
std::optional<std::int64_t> givenValue(const Netlist& circuit, const Exercise& exercise,
                                       std::string_view text, std::uint32_t ticked,
                                       AnswerFault* fault)
{
    *fault = AnswerFault::None;
    switch (exercise.Answer) {
    case AnswerKind::Number:
    case AnswerKind::Delays:
    case AnswerKind::Changes:
        return readNumber(text, fault);
    case AnswerKind::Bits:
        return readBits(text, circuit.Buses[std::size_t(exercise.Bus)].Width, fault);
    case AnswerKind::Lights:
    case AnswerKind::Last:
        break;
    }
    // For Lights and Last the text is ignored and the ticks are the value, bit k for entry k of
    // exercise.Lights. They always read; no tick at all is the answer 0.
    return ticked;
}

} // namespace

// Bit k stands for the place in Lights, not for the net's index: with Lights {7, 3} and only net 3
// high, the result is 2. The ticks must use the same order, because CheckAnswer compares the two
// as plain numbers.
std::uint32_t LitLights(const Exercise& exercise, const Levels& levels)
{
    std::uint32_t lit = 0;
    for (std::size_t k = 0; k < exercise.Lights.size(); ++k)
        if (levels[std::size_t(exercise.Lights[k])])
            lit |= std::uint32_t(1) << k;
    return lit;
}

// Settles the circuit at Setting, then lets the flip of one switch run through it. The exclusive
// or flips either way: Setting 5 with Change 1 goes to 7, with Change 2 to 1. Without a switch to
// flip there are no moments.
std::vector<Levels> Timeline(const Netlist& circuit, const Exercise& exercise)
{
    if (exercise.Change < 0)
        return {};
    return Propagate(circuit, Settle(circuit, exercise.Setting),
                     exercise.Setting ^ (Inputs(1) << exercise.Change));
}

// Compares each moment with the one before it, and the first with `before`. A net at 0 that then
// shows 1, 0, 1 gives 3, though it ends only one step from where it began.
int ChangesOf(const Levels& before, const std::vector<Levels>& moments, int net)
{
    int changes = 0;
    const Levels* last = &before;
    for (const Levels& now : moments) {
        changes += now[std::size_t(net)] != (*last)[std::size_t(net)];
        last = &now;
    }
    return changes;
}

// Finds each light's latest change by going back from the end, and keeps the lights that share the
// latest of all. With last changes at moments 2, 4 and 4, `last` goes 1, 2, 6. A light that never
// changes gets no bit.
std::uint32_t LastToChange(const Exercise& exercise, const Levels& before,
                           const std::vector<Levels>& moments)
{
    std::uint32_t last = 0;
    int latest = -1;
    for (std::size_t k = 0; k < exercise.Lights.size(); ++k) {
        const auto net = std::size_t(exercise.Lights[k]);
        for (int t = int(moments.size()) - 1; t >= 0; --t) {
            const Levels& earlier = t > 0 ? moments[std::size_t(t) - 1] : before;
            if (moments[std::size_t(t)][net] == earlier[net])
                continue;
            // A later change drops the lights gathered so far; an equal one falls through and
            // joins them. This test has to come before `latest` is updated.
            if (t > latest)
                last = 0;
            if (t >= latest) {
                latest = t;
                last |= std::uint32_t(1) << k;
            }
            break;
        }
    }
    return last;
}

namespace {

// What the circuit gives for an answer, as a number to compare.
std::int64_t shownValue(const Netlist& circuit, const Exercise& exercise, const Levels& levels)
{
    // The first three kinds read `levels`, so the caller must pass those of the setting asked
    // about. The three about time ignore it and work everything out again from exercise.Setting.
    switch (exercise.Answer) {
    case AnswerKind::Number:
        return exercise.Number.value(levels);
    case AnswerKind::Bits:
        return circuit.value(circuit.Buses[std::size_t(exercise.Bus)], levels);
    case AnswerKind::Lights:
        return LitLights(exercise, levels);
    case AnswerKind::Delays:
        // The first moment counts as delay zero, so four moments are 3 delays. The size is made
        // signed before the subtraction, which would otherwise wrap on an empty timeline.
        return std::int64_t(Timeline(circuit, exercise).size()) - 1;
    case AnswerKind::Changes:
        return ChangesOf(Settle(circuit, exercise.Setting), Timeline(circuit, exercise),
                         exercise.Signal);
    case AnswerKind::Last:
        return LastToChange(exercise, Settle(circuit, exercise.Setting),
                            Timeline(circuit, exercise));
    }
    return 0;
}

} // namespace

std::string ExpectedAnswer(const Netlist& circuit, const Exercise& exercise, const Levels& levels)
{
    switch (exercise.Answer) {
    case AnswerKind::Bits: {
        const Bus& bus = circuit.Buses[std::size_t(exercise.Bus)];
        return BitPattern(circuit.value(bus, levels), bus.Width);
    }
    case AnswerKind::Lights:
    case AnswerKind::Last:
        // These answers are a set of lights, not a text; LitLights and LastToChange give them as
        // bits.
        return {};
    default:
        return std::to_string(shownValue(circuit, exercise, levels));
    }
}

// Both sides are compared as numbers, so "007" and "+7" are right where 7 is shown.
AnswerCheck CheckAnswer(const Netlist& circuit, const Exercise& exercise, std::string_view text,
                        std::uint32_t ticked, const Levels& levels)
{
    AnswerFault fault;
    const std::optional<std::int64_t> given = givenValue(circuit, exercise, text, ticked, &fault);
    if (!given)
        return AnswerCheck::Unreadable;
    const std::int64_t shown = shownValue(circuit, exercise, levels);
    return *given == shown ? AnswerCheck::Right : AnswerCheck::Wrong;
}

// The size is taken from m_set because `set` has been moved from by then. Members are initialised
// in the order of their declaration, so m_set has to be declared before m_progress.
ExerciseRun::ExerciseRun(ExerciseSet set)
    : m_set(std::move(set)), m_progress(m_set.Exercises.size())
{
}

int ExerciseRun::solvedCount() const
{
    return int(std::count_if(m_progress.begin(), m_progress.end(),
                             [](const Progress& p) { return p.Solved; }));
}

// Only click and answer raise Tries. A setting that go enters as found at the start, or an answer
// that does not read, does not count as starting.
bool ExerciseRun::started() const
{
    return std::any_of(m_progress.begin(), m_progress.end(),
                       [](const Progress& p) { return p.Tries > 0; });
}

int ExerciseRun::clicksBeforeHint() const
{
    return exercise().Fewest + kClicksBeyondFewest;
}

// Make counts every click, find only the settings found again, so misses there bring no hint.
// Predict never gets one.
bool ExerciseRun::hintDue() const
{
    const Progress& p = progress();
    if (p.Solved)
        return false;
    switch (exercise().Kind) {
    case ExerciseKind::Make:
        return p.Tries >= clicksBeforeHint();
    case ExerciseKind::Find:
        return p.FoundAgain >= kFoundAgainBeforeHint;
    case ExerciseKind::Predict:
        break;
    }
    return false;
}

bool ExerciseRun::waitsForAnswer() const
{
    return exercise().Kind == ExerciseKind::Predict && !progress().Answered;
}

ExerciseRun::Feedback ExerciseRun::go(int index)
{
    m_current = std::clamp(index, 0, count() - 1);
    const Exercise& e = exercise();
    Progress& p = m_progress[std::size_t(m_current)];
    // The test on Found keeps the start setting from being entered and announced again when the
    // student comes back to the exercise.
    if (e.Kind != ExerciseKind::Find || !e.HoldsAtStart || !p.Found.empty())
        return {};
    p.Found.push_back(0);
    return {Verdict::FoundAtStart, {}, false};
}

void ExerciseRun::restart()
{
    m_progress.assign(m_set.Exercises.size(), Progress{});
    // Unlike go, this does not enter the start setting of a find exercise as found.
    m_current = 0;
}

ExerciseRun::Feedback ExerciseRun::click(Inputs inputs, const Levels& levels)
{
    const Exercise& e = exercise();
    Progress& p = m_progress[std::size_t(m_current)];
    // Once solved, further clicks change nothing, so Tries stays at the number it took.
    if (e.Kind == ExerciseKind::Predict || p.Solved)
        return {};
    ++p.Tries;
    Feedback feedback;
    if (!e.Goal.holds(levels)) {
        feedback.What = e.Kind == ExerciseKind::Make ? Verdict::NotYet : Verdict::NotThisOne;
        feedback.Differs = e.Goal.failing(levels);
    } else if (e.Kind == ExerciseKind::Make) {
        feedback.What = Verdict::Solved;
    } else if (std::find(p.Found.begin(), p.Found.end(), inputs) != p.Found.end()) {
        feedback.What = Verdict::FoundAgain;
        ++p.FoundAgain;
    } else {
        p.Found.push_back(inputs);
        // The start setting counts too: with Count 2 and Found {0}, a click to setting 5 makes two
        // and solves it.
        feedback.What = int(p.Found.size()) >= e.Count ? Verdict::Solved : Verdict::Found;
    }
    // Has to come before hintDue, which reads Solved and gives no hint for the click that solves.
    p.Solved = feedback.What == Verdict::Solved;
    feedback.Hint = hintDue();
    return feedback;
}

AnswerFault FaultInAnswer(const Netlist& circuit, const Exercise& exercise, std::string_view text)
{
    AnswerFault fault;
    // Only the fault is wanted, so the value is dropped and 0 ticks will do. givenValue sets the
    // fault on every path.
    givenValue(circuit, exercise, text, 0, &fault);
    return fault;
}

AnswerFault ExerciseRun::answerFault(std::string_view text) const
{
    return FaultInAnswer(*m_set.Circuit, exercise(), text);
}

ExerciseRun::Feedback ExerciseRun::answer(std::string_view text, std::uint32_t ticked,
                                          const Levels& levels)
{
    const Exercise& e = exercise();
    Progress& p = m_progress[std::size_t(m_current)];
    if (e.Kind != ExerciseKind::Predict || p.Answered)
        return {};
    const AnswerCheck check = CheckAnswer(*m_set.Circuit, e, text, ticked, levels);
    // Returns before any progress is written, so the student can correct the text and answer
    // again. A readable answer, right or wrong, is final until restart.
    if (check == AnswerCheck::Unreadable)
        return {Verdict::Unreadable, {}, false};
    p.Answered = true;
    p.Tries = 1;
    p.Given = text;
    p.Ticked = ticked;
    p.Solved = check == AnswerCheck::Right;
    return {p.Solved ? Verdict::Right : Verdict::Wrong, {}, false};
}

} // namespace logic
