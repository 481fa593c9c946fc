// SPDX-License-Identifier: MIT
// Reading an exercise file line by line into a set, every condition tried on every setting.
#include "logic/exercisefile.h"

#include "logic/circuits.h"
#include "logic/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace logic {

namespace {

using text::isLetter;
using text::isSpace;
using text::lowered;
using text::trimmed;

// Turns the text of an exercise file into an ExerciseSet or the first ReadFault. SetReader checks
// the text as a whole, then sends its lines through readLine() and readKey(): texts are stored at
// once, formulas and numbers kept as written until their exercise is complete. finishExercise(),
// run at the next exercise key and after the last line, reads those values and tries them on every
// switch setting. The circuit must be named before the first exercise, because signal names are
// looked up in it. LocalText::in() picks the text to show for a language.
constexpr std::array<const Netlist*, 4> kCircuits = {&HalfSubtractorCircuit, &FullSubtractorCircuit,
                                                     &Subtractor4Circuit, &AddSub4Circuit};

// A language tag as the program's catalogues name languages: "de", "pt_BR",
// also written "pt-BR".
bool isLanguageTag(std::string_view tag)
{
    // Only the first separator splits: "pt_BR" gives "pt" and "BR", while "sr_Latn_RS" leaves the
    // region "Latn_RS", which is too long and refused. So is the empty region of "de_".
    const std::size_t split = tag.find_first_of("_-");
    const std::string_view language = tag.substr(0, split);
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), isLetter))
        return false;
    if (split == std::string_view::npos)
        return true;
    const std::string_view region = tag.substr(split + 1);
    return region.size() >= 2 && region.size() <= 4 &&
           std::all_of(region.begin(), region.end(),
                       [](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

// The tag in one spelling: lower-case language, "_", region as written.
std::string normalTag(std::string_view tag)
{
    // The whole tag is lowered, so "pt-BR" and "pt_br" both become "pt_br". readText() stores tags
    // in this form and LocalText::in() asks in it, so plain equality finds them.
    std::string out = lowered(tag);
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

// The line (from 1) of the first byte that is not UTF-8 text, or 0. Control
// characters other than tab and line ends are not text either.
int firstLineNotText(std::string_view text)
{
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\n')
                ++line;
            else if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7F)
                return line;
            ++i;
            continue;
        }
        int more;
        std::uint32_t code;
        // The lead byte tells how many bytes follow and holds the top bits of the code point. 0xC0
        // and 0xC1 could only begin overlong forms, and bytes above 0xF4 only code points past
        // Unicode's end.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return line;
        }
        // The index i + more is that of the sequence's last byte; a sequence cut off by the end of
        // the text stops here, before the loop below could read past it.
        if (i + std::size_t(more) >= text.size())
            return line;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return line;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode's end.
        const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        // The table is indexed by the number of following bytes. E0 80 AF decodes to 0x2F, below
        // the 0x800 that a three-byte form must reach, so it is refused.
        if (code < least[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return line;
        i += std::size_t(more) + 1;
    }
    return 0;
}

// The levels of every switch setting of a circuit, by setting.
std::vector<Levels> everySetting(const Netlist& circuit)
{
    // Two switches give 4 settings, the nine of the adder-subtractor 512. An index into the result
    // is the setting itself, which finishExercise() relies on when it turns an index back into
    // Inputs.
    const Inputs settings = Inputs(1) << circuit.Inputs.size();
    std::vector<Levels> levels;
    levels.reserve(settings);
    for (Inputs inputs = 0; inputs < settings; ++inputs)
        levels.push_back(Settle(circuit, inputs));
    return levels;
}

// Ties a key to the member it fills, so that readKey() treats these texts alike. A further text
// key needs a row in kExerciseTexts and an entry in the list finishExercise() gives to
// checkPlainTexts().
struct TextKey {
    std::string_view Name;
    LocalText Exercise::*Field;
};
constexpr TextKey kExerciseTexts[] = {
    {"task", &Exercise::Task}, {"hint", &Exercise::Hint}, {"explain", &Exercise::Explain}};

// Reads a file line by line into a set, stopping at the first fault.
class SetReader
{
public:
    std::variant<ExerciseSet, ReadFault> read(std::string_view text)
    {
        if (text.size() > kMostFileBytes)
            return ReadFault{0, {Fault::TooLarge, {}, {}}};
        // A byte order mark is valid UTF-8, so the check below would let it through and it would
        // become part of the first key.
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        if (const int line = firstLineNotText(text))
            return ReadFault{line, {Fault::NotText, {}, {}}};
        if (trimmed(text).find_first_not_of("\r\n\t ") == std::string_view::npos)
            return ReadFault{0, {Fault::Empty, {}, {}}};

        std::size_t start = 0;
        int line = 0;
        // After a final '\n' one more, empty line is read, which only closes m_open. Without one,
        // end is text.size() and start then lands one past it, which ends the loop.
        while (start <= text.size() && !m_fault) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            ++line;
            std::string_view content = text.substr(start, end - start);
            if (!content.empty() && content.back() == '\r')
                content.remove_suffix(1);
            readLine(line, content);
            start = end + 1;
        }
        // No further exercise key closes the last exercise, so it is finished here, before
        // finishSet() looks whether the set has any.
        if (!m_fault)
            finishExercise();
        if (!m_fault)
            finishSet();
        if (m_fault)
            return *m_fault;
        return std::move(m_set);
    }

private:
    void fault(int line, Fault kind, std::string detail = {}, std::string other = {})
    {
        // The first fault stays. readKey() goes on to startExercise() even when finishExercise()
        // has just failed, and a second fault must not replace the one that came first.
        if (!m_fault)
            m_fault = ReadFault{line, {kind, std::move(detail), std::move(other)}};
    }

    void readLine(int line, std::string_view content)
    {
        if (content.size() > kMostLineBytes)
            return fault(line, Fault::LineTooLong);
        const std::string_view text = trimmed(content);
        if (text.empty()) {
            // A blank line ends a value, so an indented line after it is a fault. A line starting
            // with '#' leaves m_open alone and may stand between the lines of one value.
            m_open = nullptr;
            return;
        }
        if (text.front() == '#')
            return;
        // An indented line goes on with the text of the line above.
        if (isSpace(content.front())) {
            if (!m_open)
                return fault(line, Fault::ExpectedKey, std::string(text));
            // One space joins the parts, however deep the indent: "Set M" followed by "    to 1"
            // becomes "Set M to 1".
            m_open->append(" ").append(text);
            return;
        }
        // Cleared before the key is handled, because handling it can invalidate the pointer:
        // another translation may reallocate its vector, and a new exercise replaces m_exercise.
        m_open = nullptr;
        // The first colon splits, so a value may contain more of them. "Hint.pt-BR: Look" gives
        // the name "hint", the tag "pt_br" and the value "Look".
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos)
            return fault(line, Fault::ExpectedKey, std::string(text));
        const std::string_view key = trimmed(text.substr(0, colon));
        const std::string_view value = trimmed(text.substr(colon + 1));
        const std::size_t dot = key.find('.');
        const std::string_view name = key.substr(0, dot);
        if (name.empty() || !std::all_of(name.begin(), name.end(), isLetter))
            return fault(line, Fault::ExpectedKey, std::string(text));
        const std::string lowerName = lowered(name);
        std::string tag;
        // A dot with nothing after it fails isLanguageTag(), so from here on an empty tag means
        // that none was written.
        if (dot != std::string_view::npos) {
            const std::string_view written = key.substr(dot + 1);
            if (!isLanguageTag(written))
                return fault(line, Fault::BadLanguageTag, std::string(written));
            tag = normalTag(written);
        }
        readKey(line, lowerName, tag, value);
    }

    // Reports a repeated key and returns true, else records it. startExercise() empties the list,
    // so that each exercise can give the same keys again.
    bool seen(int line, const std::string& key)
    {
        if (std::find(m_seen.begin(), m_seen.end(), key) != m_seen.end()) {
            fault(line, Fault::KeyTwice, key);
            return true;
        }
        m_seen.push_back(key);
        return false;
    }

    // A text in one language; the line is kept so that the value can go on
    // over the lines that follow.
    void readText(int line, const std::string& name, const std::string& tag, std::string_view value,
                  LocalText& text, std::vector<std::pair<std::string, int>>& tagged)
    {
        // "hint" and "hint.de" are different keys, but "hint.pt-BR" and "hint.pt_br" arrive here
        // with the same tag, and the second is refused.
        const std::string key = tag.empty() ? name : name + "." + tag;
        if (seen(line, key))
            return;
        // A text has to begin on the line of its key; the lines that follow can only extend it.
        if (value.empty())
            return fault(line, Fault::MissingKey, key);
        std::string* stored;
        if (tag.empty()) {
            text.Plain = value;
            stored = &text.Plain;
        } else {
            text.Translations.emplace_back(tag, value);
            stored = &text.Translations.back().second;
            tagged.emplace_back(name, line);
        }
        m_open = stored;
    }

    void readKey(int line, const std::string& name, const std::string& tag, std::string_view value)
    {
        if (name == "exercise") {
            if (!tag.empty())
                return fault(line, Fault::BadLanguageTag, tag);
            // Finishing comes first: startExercise() overwrites the exercise and clears the values
            // that finishExercise() has still to read.
            finishExercise();
            return startExercise(line, value);
        }
        if (name == "circuit" || name == "title") {
            // From the first exercise on m_exercise is set, so the circuit cannot change under
            // exercises already checked against it.
            if (m_exercise)
                return fault(line, Fault::SetKeyLate, name);
            if (name == "title")
                return readText(line, name, tag, value, m_set.Title, m_setTagged);
            if (!tag.empty())
                return fault(line, Fault::BadLanguageTag, tag);
            if (seen(line, name))
                return;
            // Both sides are lowered, so "AddSub4" finds "addsub4".
            for (const Netlist* circuit : kCircuits)
                if (lowered(circuit->Id) == lowered(value))
                    m_set.Circuit = circuit;
            if (!m_set.Circuit)
                fault(line, Fault::UnknownCircuit, std::string(value));
            return;
        }
        for (const TextKey& text : kExerciseTexts) {
            if (name != text.Name)
                continue;
            if (!m_exercise)
                return fault(line, Fault::BeforeExercise, name);
            return readText(line, name, tag, value, (*m_exercise).*(text.Field), m_tagged);
        }
        // Unknown names are sorted out before the test for an open exercise, so a misspelt key is
        // reported as unknown even in the head of the file.
        if (name != "goal" && name != "count" && name != "inputs" && name != "answer" &&
            name != "change")
            return fault(line, Fault::UnknownKey, name);
        if (!m_exercise)
            return fault(line, Fault::BeforeExercise, name);
        if (!tag.empty())
            return fault(line, Fault::BadLanguageTag, tag);
        if (seen(line, name))
            return;
        const ExerciseKind kind = m_exercise->Kind;
        // A goal belongs to make and find, a count to find alone, and the other three keys to
        // predict.
        const bool fits = name == "goal" ? kind != ExerciseKind::Predict
                          : name == "count"
                              ? kind == ExerciseKind::Find
                              : kind == ExerciseKind::Predict; // inputs, answer, change
        if (!fits)
            return fault(line, Fault::KeyNotForKind, name, kindName(kind));
        // Read once the value is whole: it may go on over the next lines.
        Value& kept = name == "goal"     ? m_goal
                      : name == "inputs" ? m_inputsValue
                      : name == "count"  ? m_count
                      : name == "change" ? m_change
                                         : m_answer;
        kept = {line, std::string(value)};
        m_open = &kept.Text;
    }

    // The exercise's formulas and numbers, in the order the file gives them.
    void readValues()
    {
        std::array<Value*, 5> values = {&m_goal, &m_inputsValue, &m_count, &m_answer, &m_change};
        std::sort(values.begin(), values.end(),
                  [](const Value* a, const Value* b) { return a->Line < b->Line; });
        for (const Value* v : values) {
            if (!v->Line || m_fault)
                continue;
            if (v == &m_goal)
                m_exercise->Goal = formula(v->Line, v->Text, Formula::Type::Condition);
            else if (v == &m_inputsValue)
                m_inputs = formula(v->Line, v->Text, Formula::Type::Condition);
            else if (v == &m_count)
                readCount(v->Line, v->Text);
            else if (v == &m_change)
                readChange(v->Line, v->Text);
            else
                readAnswer(v->Line, v->Text);
        }
    }

    static std::string kindName(ExerciseKind kind)
    {
        return kind == ExerciseKind::Make   ? "make"
               : kind == ExerciseKind::Find ? "find"
                                            : "predict";
    }

    // On a fault the result is an empty formula and m_fault is set; finishExercise() checks
    // m_fault after readValues(), before it uses any formula. The circuit can be dereferenced
    // because startExercise() opens no exercise without one.
    Formula formula(int line, std::string_view text, Formula::Type type)
    {
        auto read = Formula::read(text, *m_set.Circuit, type);
        if (auto* bad = std::get_if<FormulaFault>(&read)) {
            if (!m_fault)
                m_fault = ReadFault{line, std::move(*bad)};
            return {};
        }
        return std::move(std::get<Formula>(read));
    }

    void readCount(int line, std::string_view value)
    {
        // "all" leaves Count as it is, and finishExercise() replaces a Count of 0 by the number of
        // settings at which the goal holds. That is why a written 0 is refused below.
        if (lowered(value) == "all")
            return;
        // At most six digits keep the sum at 999999 or less, so it cannot overflow an int.
        if (value.empty() || value.size() > 6 ||
            value.find_first_not_of("0123456789") != std::string_view::npos)
            return fault(line, Fault::BadCount, std::string(value));
        int count = 0;
        for (char c : value)
            count = count * 10 + (c - '0');
        if (count == 0)
            return fault(line, Fault::BadCount, std::string(value));
        m_exercise->Count = count;
    }

    // The switch that flips in an answer about time: one of the inputs.
    void readChange(int line, std::string_view name)
    {
        const Netlist& circuit = *m_set.Circuit;
        // Change gets the switch's place in circuit.Inputs, not its net number: the
        // full-subtractor's C is net 0 but its third input, so Change becomes 2.
        const int net = circuit.net(name);
        for (std::size_t k = 0; k < circuit.Inputs.size(); ++k)
            if (net >= 0 && circuit.Inputs[k] == net)
                m_exercise->Change = int(k);
        if (m_exercise->Change >= 0)
            return;
        if (net >= 0 || circuit.bus(name) >= 0 || name.empty())
            return fault(line, Fault::NotASwitch, std::string(name));
        signalFault(line, name, Fault::NotASwitch);
    }

    // Splits "bits S" into its kind and what follows.
    void readAnswer(int line, std::string_view value)
    {
        const std::size_t space = value.find_first_of(" \t");
        // Case does not matter in the kind, and the rest is passed on as written. "delays" takes
        // nothing after it; with more text it matches no branch and ends as UnknownAnswer.
        const std::string kind = lowered(value.substr(0, space));
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view() : trimmed(value.substr(space));
        const Netlist& circuit = *m_set.Circuit;
        if (kind == "number") {
            m_exercise->Answer = AnswerKind::Number;
            m_exercise->Number = formula(line, rest, Formula::Type::Number);
        } else if (kind == "bits") {
            m_exercise->Answer = AnswerKind::Bits;
            m_exercise->Bus = circuit.bus(rest);
            if (m_exercise->Bus < 0)
                signalFault(line, rest, Fault::NotABus);
        } else if (kind == "lights") {
            m_exercise->Answer = AnswerKind::Lights;
            readLights(line, rest);
        } else if (kind == "delays" && rest.empty()) {
            m_exercise->Answer = AnswerKind::Delays;
        } else if (kind == "changes") {
            m_exercise->Answer = AnswerKind::Changes;
            m_exercise->Signal = circuit.net(rest);
            if (m_exercise->Signal < 0)
                signalFault(line, rest, Fault::NotANet);
        } else if (kind == "last") {
            m_exercise->Answer = AnswerKind::Last;
            readLights(line, rest);
        } else {
            fault(line, Fault::UnknownAnswer, std::string(value));
        }
    }

    // A name that is not what is wanted: of another sort, or no signal at all.
    void signalFault(int line, std::string_view name, Fault wrongSort)
    {
        const Netlist& circuit = *m_set.Circuit;
        if (name.empty() || circuit.bus(name) >= 0 || circuit.net(name) >= 0)
            return fault(line, wrongSort, std::string(name));
        // The formula reader words an unknown name, with its near miss.
        formula(line, name, Formula::Type::Number);
    }

    void readLights(int line, std::string_view names)
    {
        // Commas and blanks both separate, so "S3, S2" splits into "S3", an empty piece that is
        // skipped, and "S2". Lights keeps the order written.
        std::size_t start = 0;
        while (start <= names.size()) {
            std::size_t end = names.find_first_of(", \t", start);
            if (end == std::string_view::npos)
                end = names.size();
            const std::string_view name = names.substr(start, end - start);
            start = end + 1;
            if (name.empty())
                continue;
            const int net = m_set.Circuit->net(name);
            if (net < 0)
                return signalFault(line, name, Fault::NotANet);
            std::vector<int>& lights = m_exercise->Lights;
            // Compared by net number, so a light is known again by the net it stands for, not by
            // its spelling.
            if (std::find(lights.begin(), lights.end(), net) != lights.end())
                return fault(line, Fault::LightTwice, std::string(name));
            // Tested before the light is added, so a list of exactly kMostLights passes and the
            // next light is the fault.
            if (int(lights.size()) == kMostLights)
                return fault(line, Fault::TooManyLights, std::to_string(kMostLights));
            lights.push_back(net);
        }
        if (m_exercise->Lights.empty())
            signalFault(line, {}, Fault::NotANet);
    }

    void startExercise(int line, std::string_view kind)
    {
        if (!m_set.Circuit)
            return fault(line, Fault::MissingKey, "circuit");
        // finishExercise() has already stored the exercise before this one, so the size counts all
        // earlier ones.
        if (int(m_set.Exercises.size()) == kMostExercises)
            return fault(line, Fault::TooManyExercises, std::to_string(kMostExercises));
        const std::string name = lowered(kind);
        ExerciseKind k;
        if (name == "make")
            k = ExerciseKind::Make;
        else if (name == "predict")
            k = ExerciseKind::Predict;
        else if (name == "find")
            k = ExerciseKind::Find;
        else
            return fault(line, Fault::UnknownKind, std::string(kind));
        m_exercise = Exercise{};
        m_exercise->Kind = k;
        m_exercise->Line = line;
        // What the last exercise gathered must go, or its keys would count as given twice here and
        // its values would be read again.
        m_seen.clear();
        m_tagged.clear();
        m_inputs = {};
        m_goal = m_inputsValue = m_count = m_answer = m_change = {};
    }

    // A text given only in other languages has nothing to show in the rest.
    void checkPlainTexts(const std::vector<std::pair<LocalText*, std::string>>& texts)
    {
        // The entries stand in file order, so the first tagged text that lacks a plain one is
        // reported: "hint.de" without "hint" is a fault at the line of "hint.de".
        for (const auto& [name, line] : m_tagged) {
            for (const auto& [text, key] : texts)
                if (key == name && text->Plain.empty())
                    return fault(line, Fault::NoPlainText, name);
        }
    }

    void finishExercise()
    {
        // At the first exercise key there is nothing to finish yet.
        if (!m_exercise || m_fault)
            return;
        Exercise& e = *m_exercise;
        const int line = e.Line;
        checkPlainTexts({{&e.Task, "task"}, {&e.Hint, "hint"}, {&e.Explain, "explain"}});
        // Must run before the checks below: it fills the goal, count, answer and change in e, and
        // m_inputs.
        readValues();
        if (m_fault)
            return;
        if (e.Task.Plain.empty())
            return fault(line, Fault::MissingKey, "task");
        const std::vector<Levels>& levels = settings();
        if (e.Kind == ExerciseKind::Predict) {
            if (m_inputs.empty())
                return fault(line, Fault::MissingKey, "inputs");
            if (!m_answer.Line)
                return fault(line, Fault::MissingKey, "answer");
            // Each match overwrites Setting, so it counts only when there is exactly one. On the
            // half-subtractor a condition that fixes A alone holds at two of the four settings,
            // and the fault carries "2".
            int matches = 0;
            for (std::size_t s = 0; s < levels.size(); ++s) {
                if (m_inputs.holds(levels[s])) {
                    ++matches;
                    e.Setting = Inputs(s);
                }
            }
            if (matches != 1)
                return fault(m_inputsValue.Line, Fault::InputsNotOne, std::to_string(matches));
            // An answer about time needs a switch that flips, and any other answer must not name
            // one; each fault points at the line that calls for the change.
            if (e.aboutTime() && e.Change < 0)
                return fault(m_answer.Line, Fault::TimeNeedsChange);
            if (!e.aboutTime() && e.Change >= 0)
                return fault(m_change.Line, Fault::ChangeNeedsTime, m_answer.Text);
        } else {
            if (e.Goal.empty())
                return fault(line, Fault::MissingKey, "goal");
            // On the half-subtractor, a goal of D at 1 holds where just one of A and B is closed:
            // Settings becomes 2 and Fewest, below, 1.
            e.Settings = int(std::count_if(levels.begin(), levels.end(),
                                           [&](const Levels& l) { return e.Goal.holds(l); }));
            if (e.Settings == 0)
                return fault(m_goal.Line, Fault::NeverHolds);
            // The switches are all open when an exercise starts: a goal that
            // holds then would be solved by the first click that undoes it.
            if (e.Kind == ExerciseKind::Make && e.Goal.holds(levels[0]))
                return fault(m_goal.Line, Fault::HoldsAtStart);
            // A click moves one switch: the fewest clicks to a setting are
            // the switches it closes.
            e.Fewest = int(m_set.Circuit->Inputs.size());
            // The search starts from all switches closed, the most a setting can need. Setting 6,
            // binary 110, closes two switches and so takes two clicks. At least one setting
            // matches, since Settings is not 0 here.
            for (std::size_t s = 0; s < levels.size(); ++s)
                if (e.Goal.holds(levels[s]))
                    e.Fewest = std::min(e.Fewest, std::popcount(Inputs(s)));
            if (e.Kind == ExerciseKind::Find) {
                if (e.Count == 0)
                    e.Count = e.Settings;
                // Only a written count can fail here, as "all" or no count has just become
                // Settings itself.
                if (e.Count > e.Settings)
                    return fault(m_count.Line, Fault::CountTooLarge, std::to_string(e.Count),
                                 std::to_string(e.Settings));
                // Where it starts counts as found: the circuit shows it.
                // A count that this alone meets leaves nothing to find.
                e.HoldsAtStart = e.Goal.holds(levels[0]);
                // This also catches a count left at "all" when the goal holds with every switch
                // open and nowhere else, because Count has then become 1.
                if (e.HoldsAtStart && e.Count == 1)
                    return fault(m_goal.Line, Fault::HoldsAtStart);
            }
        }
        // e refers to the exercise inside m_exercise, so the reset has to follow the move.
        m_set.Exercises.push_back(std::move(e));
        m_exercise.reset();
    }

    void finishSet()
    {
        if (!m_set.Circuit)
            return fault(0, Fault::MissingKey, "circuit");
        m_exercise.reset();
        if (m_set.Title.Plain.empty()) {
            // Returns on its first pass: a title given only with a tag is reported at its line,
            // and no title at all falls through to the fault below.
            for (const auto& [name, line] : m_setTagged)
                return fault(line, Fault::NoPlainText, name);
            return fault(0, Fault::MissingKey, "title");
        }
        if (m_set.Exercises.empty())
            fault(0, Fault::NoExercise);
    }

    const std::vector<Levels>& settings()
    {
        // Worked out once and shared by the set's exercises, whose circuit can no longer change. A
        // circuit has at least one setting, so an empty vector means not yet worked out.
        if (m_settings.empty())
            m_settings = everySetting(*m_set.Circuit);
        return m_settings;
    }

    ExerciseSet m_set;
    std::optional<Exercise> m_exercise;
    std::optional<ReadFault> m_fault;
    // Where the value of the line above goes when the next line continues it.
    std::string* m_open = nullptr;
    // The keys given in the set's head or in the exercise being read.
    std::vector<std::string> m_seen;
    // Texts given with a language tag, and the line of the first.
    std::vector<std::pair<std::string, int>> m_tagged;
    // Kept apart from m_tagged, which each new exercise clears, because the title is checked only
    // in finishSet().
    std::vector<std::pair<std::string, int>> m_setTagged;
    // The exercise's values as written, and where (0: not given).
    struct Value {
        int Line = 0;
        std::string Text;
    };
    Value m_goal;
    Value m_inputsValue;
    Value m_count;
    Value m_answer;
    Value m_change;
    // The condition read from m_inputsValue. It serves only to find the one setting, which the
    // exercise stores in its place.
    Formula m_inputs;
    std::vector<Levels> m_settings;
};

} // namespace

std::span<const Netlist* const> ExerciseCircuits()
{
    return kCircuits;
}

const std::string& LocalText::in(std::string_view language) const
{
    const std::string wanted = normalTag(language);
    for (const auto& [tag, text] : Translations)
        if (tag == wanted)
            return text;
    // With no exact match, the first translation in the same language serves, whatever its region:
    // "de_AT" finds "de", and "pt_BR" finds "pt_PT". If there is none, the plain text is returned.
    const std::string primary = wanted.substr(0, wanted.find('_'));
    for (const auto& [tag, text] : Translations)
        if (tag.substr(0, tag.find('_')) == primary)
            return text;
    return Plain;
}

std::variant<ExerciseSet, ReadFault> ReadExerciseSet(std::string_view text)
{
    // Each call takes a new reader, because read() gathers the set and the fault in members that
    // it does not reset.
    return SetReader().read(text);
}

} // namespace logic
