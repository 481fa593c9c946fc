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
std::optional<std::int64_t> readNumber(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (text.substr(0, 3) == "\xE2\x88\x92") {
        negative = true;
        text.remove_prefix(3);
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    text = trimmed(text);
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return negative ? -value : value;
}

// A bit pattern as a student types it, blanks allowed between the bits.
std::optional<std::int64_t> readBits(std::string_view text, int width)
{
    std::int64_t value = 0;
    int bits = 0;
    for (char c : text) {
        if (isSpace(c))
            continue;
        if (c != '0' && c != '1')
            return std::nullopt;
        value = value * 2 + (c - '0');
        if (++bits > width)
            return std::nullopt;
    }
    if (bits != width)
        return std::nullopt;
    return value;
}

// A predict answer as the value it gives, to compare with what the circuit
// shows; none if it does not read.
std::optional<std::int64_t> givenValue(const Netlist& circuit, const Exercise& exercise,
                                       std::string_view text, std::uint32_t ticked)
{
    switch (exercise.Answer) {
    case AnswerKind::Number:
        return readNumber(text);
    case AnswerKind::Bits:
        return readBits(text, circuit.Buses[std::size_t(exercise.Bus)].Width);
    case AnswerKind::Lights:
        break;
    }
    return ticked;
}

} // namespace

std::uint32_t LitLights(const Exercise& exercise, const Levels& levels)
{
    std::uint32_t lit = 0;
    for (std::size_t k = 0; k < exercise.Lights.size(); ++k)
        if (levels[std::size_t(exercise.Lights[k])])
            lit |= std::uint32_t(1) << k;
    return lit;
}

std::string ExpectedAnswer(const Netlist& circuit, const Exercise& exercise, const Levels& levels)
{
    switch (exercise.Answer) {
    case AnswerKind::Number:
        return std::to_string(exercise.Number.value(levels));
    case AnswerKind::Bits: {
        const Bus& bus = circuit.Buses[std::size_t(exercise.Bus)];
        return BitPattern(circuit.value(bus, levels), bus.Width);
    }
    case AnswerKind::Lights:
        break;
    }
    return {};
}

AnswerCheck CheckAnswer(const Netlist& circuit, const Exercise& exercise, std::string_view text,
                        std::uint32_t ticked, const Levels& levels)
{
    const std::optional<std::int64_t> given = givenValue(circuit, exercise, text, ticked);
    if (!given)
        return AnswerCheck::Unreadable;
    std::int64_t shown = 0;
    switch (exercise.Answer) {
    case AnswerKind::Number:
        shown = exercise.Number.value(levels);
        break;
    case AnswerKind::Bits:
        shown = circuit.value(circuit.Buses[std::size_t(exercise.Bus)], levels);
        break;
    case AnswerKind::Lights:
        shown = LitLights(exercise, levels);
        break;
    }
    return *given == shown ? AnswerCheck::Right : AnswerCheck::Wrong;
}

ExerciseRun::ExerciseRun(ExerciseSet set)
    : m_set(std::move(set)), m_progress(m_set.Exercises.size())
{
}

int ExerciseRun::solvedCount() const
{
    return int(std::count_if(m_progress.begin(), m_progress.end(),
                             [](const Progress& p) { return p.Solved; }));
}

bool ExerciseRun::started() const
{
    return std::any_of(m_progress.begin(), m_progress.end(),
                       [](const Progress& p) { return p.Tries > 0; });
}

void ExerciseRun::go(int index)
{
    m_current = std::clamp(index, 0, count() - 1);
}

void ExerciseRun::restart()
{
    m_progress.assign(m_set.Exercises.size(), Progress{});
    m_current = 0;
}

ExerciseRun::Feedback ExerciseRun::click(Inputs inputs, const Levels& levels)
{
    const Exercise& e = exercise();
    Progress& p = m_progress[std::size_t(m_current)];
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
    } else {
        p.Found.push_back(inputs);
        feedback.What = int(p.Found.size()) >= e.Count ? Verdict::Solved : Verdict::Found;
    }
    p.Solved = feedback.What == Verdict::Solved;
    feedback.Hint = !p.Solved && p.Tries >= kTriesBeforeHint;
    return feedback;
}

bool ExerciseRun::readable(std::string_view text) const
{
    return givenValue(*m_set.Circuit, exercise(), text, 0).has_value();
}

ExerciseRun::Feedback ExerciseRun::answer(std::string_view text, std::uint32_t ticked,
                                          const Levels& levels)
{
    const Exercise& e = exercise();
    Progress& p = m_progress[std::size_t(m_current)];
    if (e.Kind != ExerciseKind::Predict || p.Answered)
        return {};
    const AnswerCheck check = CheckAnswer(*m_set.Circuit, e, text, ticked, levels);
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
