// SPDX-License-Identifier: MIT
// Reading a formula into a tree of nodes and evaluating it on a circuit's levels.
#include "logic/formula.h"

#include "logic/text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace logic {

namespace {

using text::lower;
using text::trimmed;

// Far below what 64 bits hold, and far above any sensible formula: every
// value a formula can take is checked against it once, when it is read.
constexpr double kLargestValue = 1e15;
// Guards the reader's recursion and a file's patience.
constexpr int kMostTokens = 256;
// Parentheses, "not" and minus signs share this one count while they are open: 64 nested levels
// pass and the 65th ends the reading as TooComplex.
constexpr int kDeepest = 64;

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The dot keeps "FA1.S1" in one piece. Digits may follow but not lead, so "16Cout" splits into the
// number 16 and the name Cout.
bool isNamePart(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.';
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes must be compared first, because std::equal reads as many characters from b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

// How many letters to add, drop, change or swap side by side to turn one
// name into the other, case aside: "Cot" and "Cuot" are one from "Cout".
int editDistance(std::string_view a, std::string_view b)
{
    // Three rows of the distance table are enough: the row being filled, the one above it, and the
    // one above that, which a swap of two letters reaches back to.
    std::vector<int> twoBack(b.size() + 1);
    std::vector<int> back(b.size() + 1);
    std::vector<int> row(b.size() + 1);
    // Row zero: making the first j letters of b out of nothing takes j additions.
    for (std::size_t j = 0; j <= b.size(); ++j)
        back[j] = int(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int change = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
            // The cheapest of dropping a letter of a, adding a letter of b, or changing one into
            // the other, which costs 0 if they already match.
            row[j] = std::min({back[j] + 1, row[j - 1] + 1, back[j - 1] + change});
            // The last two letters stand crossed, so both are settled for one step. For "Cuot"
            // against "Cout" at i = j = 3, the pairs "uo" and "ou" cross, and twoBack[1] + 1 = 0 +
            // 1 gives 1 where two changes would give 2.
            if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) &&
                lower(a[i - 2]) == lower(b[j - 1]))
                row[j] = std::min(row[j], twoBack[j - 2] + 1);
        }
        // The order of the swaps matters: after both, back holds the row just filled, twoBack the
        // one before it, and row the oldest, free to be overwritten.
        std::swap(twoBack, back);
        std::swap(back, row);
    }
    // The last filled row has already been moved to back. With an empty a the loop never ran, and
    // this is row zero's b.size().
    return back[b.size()];
}

// The circuit's name that `text` is a slip for: the same but for case in a
// name of one or two letters (any letter is one from "A"), one letter off up
// to five letters, two in a longer name.
std::string nearestName(const Netlist& circuit, std::string_view text)
{
    // The length of what was typed decides, not that of the circuit's name: "Cot" has three
    // letters, so one slip is allowed and "Cout" is found.
    const int allowed = text.size() <= 2 ? 0 : text.size() <= 5 ? 1 : 2;
    // Starting one above the limit lets the strict comparison below accept distances up to the
    // limit. On a tie the name considered first stays, so buses win over nets.
    int best = allowed + 1;
    std::string nearest;
    const auto consider = [&](std::string_view id) {
        const int distance = editDistance(id, text);
        if (distance < best) {
            best = distance;
            nearest = id;
        }
    };
    for (const Bus& bus : circuit.Buses)
        consider(bus.Id);
    for (const Net& net : circuit.Nets)
        consider(net.Id);
    if (circuit.CarryIn >= 0)
        consider(kCarryIn);
    // Empty if no name is near enough; value() then reports NoSuchSignal with the full list of
    // names instead of a suggestion.
    return nearest;
}

// Every name a formula over `circuit` may use: the switches, the buses, the
// rest, as a teacher meets them on the drawing.
std::string signalNames(const Netlist& circuit)
{
    std::string names;
    const auto add = [&](std::string_view id) {
        if (!names.empty())
            names += ", ";
        names += id;
    };
    for (int net : circuit.Inputs)
        add(circuit.Nets[std::size_t(net)].Id);
    for (const Bus& bus : circuit.Buses)
        add(bus.Id);
    // The switches were listed first, so they are left out here and do not appear twice.
    for (std::size_t net = 0; net < circuit.Nets.size(); ++net)
        if (std::find(circuit.Inputs.begin(), circuit.Inputs.end(), int(net)) ==
            circuit.Inputs.end())
            add(circuit.Nets[net].Id);
    if (circuit.CarryIn >= 0)
        add(kCarryIn);
    return names;
}

} // namespace

// The signs that a teacher may paste from a text (−, ≠, ≤, ≥, ·, ×) count
// as their ASCII forms.
std::vector<Token> Tokenize(std::string_view text)
{
    struct Sign {
        std::string_view Text;
        TokenKind Kind;
    };
    // The first match wins, so a longer sign must stand before the shorter one it begins with:
    // with "<" ahead of "<=", the text "<=" would become Less and Equal.
    static constexpr Sign kSigns[] = {
        {"\xE2\x88\x92", TokenKind::Minus},
        {"\xE2\x89\xA0", TokenKind::NotEqual},
        {"\xE2\x89\xA4", TokenKind::LessEqual},
        {"\xE2\x89\xA5", TokenKind::GreaterEqual},
        {"\xC2\xB7", TokenKind::Times},
        {"\xC3\x97", TokenKind::Times},
        {"!=", TokenKind::NotEqual},
        {"<>", TokenKind::NotEqual},
        {"<=", TokenKind::LessEqual},
        {">=", TokenKind::GreaterEqual},
        {"==", TokenKind::Equal},
        {"+", TokenKind::Plus},
        {"-", TokenKind::Minus},
        {"*", TokenKind::Times},
        {"=", TokenKind::Equal},
        {"<", TokenKind::Less},
        {">", TokenKind::Greater},
        {",", TokenKind::Comma},
        {"(", TokenKind::Open},
        {")", TokenKind::Close},
    };
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        if (c >= '0' && c <= '9') {
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                ++i;
            // A piece carries positions, not a value: how large a number may be is checked in
            // value(), and whether it is a bit pattern in readPattern().
            tokens.push_back({TokenKind::Number, begin, i});
            continue;
        }
        if (isNameStart(c)) {
            while (i < text.size() && isNamePart(text[i]))
                ++i;
            const std::string_view word = text.substr(begin, i - begin);
            TokenKind kind = TokenKind::Name;
            // The whole word is compared, after it has been read to its end, so a name that merely
            // begins with "or" or "not" stays a name.
            if (sameIgnoringCase(word, "and"))
                kind = TokenKind::And;
            else if (sameIgnoringCase(word, "or"))
                kind = TokenKind::Or;
            else if (sameIgnoringCase(word, "not"))
                kind = TokenKind::Not;
            tokens.push_back({kind, begin, i});
            continue;
        }
        const auto sign = std::find_if(std::begin(kSigns), std::end(kSigns), [&](const Sign& s) {
            // Near the end of the text substr returns fewer characters, so a two-character sign
            // simply does not match there.
            return text.substr(i, s.Text.size()) == s.Text;
        });
        if (sign == std::end(kSigns)) {
            // Reading stops at a character that fits nowhere, and the rest of the text becomes one
            // piece. End still follows it.
            tokens.push_back({TokenKind::Unknown, begin, text.size()});
            break;
        }
        i += sign->Text.size();
        tokens.push_back({sign->Kind, begin, i});
    }
    // The reader relies on this closing piece: it looks at the current piece without checking
    // whether there is one, even for an empty text.
    tokens.push_back({TokenKind::End, text.size(), text.size()});
    return tokens;
}

// Recursive descent over the tokens, lowest precedence first: or, and (also
// written ","), not, a comparison, a sum, a product, a sign, a value.
class FormulaReader
{
public:
    // The text has to last for the reading alone, since the formula keeps its own strings. The
    // circuit has to outlive the formula, which keeps a pointer to it.
    FormulaReader(std::string_view text, const Netlist& circuit)
        : m_text(text), m_circuit(circuit), m_tokens(Tokenize(text))
    {
    }

    std::variant<Formula, FormulaFault> read(Formula::Type type)
    {
        // The closing End piece counts too, so a formula may have 255 pieces of its own.
        if (m_tokens.size() > std::size_t(kMostTokens))
            return FormulaFault{Fault::TooComplex, {}, {}};
        const std::optional<Part> whole = disjunction();
        if (!whole)
            return m_fault.value_or(FormulaFault{Fault::Syntax, {}, {}});
        // A complete formula may be followed by leftovers: in "A = 1 = 1" comparison() takes one
        // sign, and the second "=" is still here.
        if (peek().Kind != TokenKind::End)
            return syntax(peek());
        if (type == Formula::Type::Condition && !whole->Condition)
            return FormulaFault{Fault::ExpectedCondition, {}, {}};
        if (type == Formula::Type::Number && whole->Condition)
            return FormulaFault{Fault::ExpectedNumber, {}, {}};
        // Buses are evaluated through this pointer, so the circuit must stay at the same address
        // for as long as the formula is used.
        m_formula.m_circuit = &m_circuit;
        m_formula.m_root = whole->Node;
        m_formula.m_text = std::string(trimmed(m_text));
        // A member is not moved by itself on return; without std::move the nodes would be copied.
        // It leaves the reader spent, good for one read.
        return std::move(m_formula);
    }

private:
    // A part read so far: its node, whether it is a condition, the range
    // of values it can take and where it stands in the text.
    struct Part {
        // An index into the formula's nodes rather than a pointer, because adding nodes can move
        // them in memory.
        int Node;
        bool Condition;
        // The range is kept in double so that working out a bound cannot overflow before
        // arithmetic() has compared it with kLargestValue.
        double Low;
        double High;
        std::size_t Begin;
        std::size_t End;
    };
    using Op = Formula::Op;

    const Token& peek() const { return m_tokens[m_at]; }
    // Moves on without a bounds check. Just value() can take the End piece, and it then fails; its
    // callers test the part they got before they peek again.
    const Token& take() { return m_tokens[m_at++]; }

    FormulaFault syntax(const Token& at)
    {
        FormulaFault fault{Fault::Syntax, std::string(trimmed(m_text.substr(at.Begin))), {}};
        // Two values side by side ("16 Cout") are meant as a product.
        const auto index = std::size_t(&at - m_tokens.data());
        const auto isValue = [](TokenKind kind) {
            return kind == TokenKind::Number || kind == TokenKind::Name;
        };
        if (index > 0 && isValue(at.Kind) && isValue(m_tokens[index - 1].Kind)) {
            const Token& before = m_tokens[index - 1];
            fault.Other = std::string(m_text.substr(before.Begin, before.End - before.Begin)) +
                          "*" + std::string(m_text.substr(at.Begin, at.End - at.Begin));
        }
        return fault;
    }

    std::optional<Part> fail(FormulaFault fault)
    {
        // The first fault is the one nearest the cause, so later ones do not replace it. The empty
        // result travels up through the callers and ends the reading.
        if (!m_fault)
            m_fault = std::move(fault);
        return std::nullopt;
    }

    static Formula::Node makeNode(Op kind, int left = -1, int right = -1)
    {
        Formula::Node n;
        n.Kind = kind;
        n.Left = left;
        n.Right = right;
        return n;
    }

    // Adding may move the nodes, so a reference from node() must not be used after this call; the
    // returned index stays good.
    int add(Formula::Node node)
    {
        m_formula.m_nodes.push_back(std::move(node));
        return int(m_formula.m_nodes.size()) - 1;
    }

    // A condition where one is needed, a number where one is needed.
    bool expect(const Part& part, bool condition)
    {
        if (part.Condition == condition)
            return true;
        fail({condition ? Fault::ExpectedCondition : Fault::ExpectedNumber, {}, {}});
        return false;
    }

    // Groups from the left: "x or y or z" becomes (x or y) or z. The sides are checked to be
    // conditions once an operator has been seen; a lone number passes through unchanged, which is
    // how "S + 16*Cout" gets through the logical levels.
    std::optional<Part> logical(TokenKind tok, Op op, std::optional<Part> (FormulaReader::*next)(),
                                TokenKind alias = TokenKind::End)
    {
        std::optional<Part> left = (this->*next)();
        // End as alias means that there is none. Without that test the end of the text would count
        // as an operator for "or" and be taken.
        while (left && (peek().Kind == tok || (alias != TokenKind::End && peek().Kind == alias))) {
            take();
            std::optional<Part> right = (this->*next)();
            if (!right || !expect(*left, true) || !expect(*right, true))
                return std::nullopt;
            left = Part{
                add(makeNode(op, left->Node, right->Node)), true, 0, 1, left->Begin, right->End};
        }
        return left;
    }

    std::optional<Part> disjunction()
    {
        return logical(TokenKind::Or, Op::Or, &FormulaReader::conjunction);
    }

    std::optional<Part> conjunction()
    {
        // The comma binds exactly as "and" does, tighter than "or": "x or y, z" is x or (y and z).
        return logical(TokenKind::And, Op::And, &FormulaReader::negation, TokenKind::Comma);
    }

    // Sits above comparison(), so "not A = 1" negates the whole comparison and not A. It calls
    // itself to allow "not not".
    std::optional<Part> negation()
    {
        if (peek().Kind != TokenKind::Not)
            return comparison();
        const std::size_t begin = take().Begin;
        if (!deeper())
            return std::nullopt;
        std::optional<Part> inner = negation();
        --m_depth;
        if (!inner || !expect(*inner, true))
            return std::nullopt;
        return Part{add(makeNode(Op::Not, inner->Node)), true, 0, 1, begin, inner->End};
    }

    // Takes at most one comparison sign. Without one, the part is passed on as it is: a number, or
    // a condition that stood in parentheses.
    std::optional<Part> comparison()
    {
        std::optional<Part> left = sum();
        if (!left)
            return std::nullopt;
        Op op;
        switch (peek().Kind) {
        case TokenKind::Equal:
            op = Op::Equal;
            break;
        case TokenKind::NotEqual:
            op = Op::NotEqual;
            break;
        case TokenKind::Less:
            op = Op::Less;
            break;
        case TokenKind::LessEqual:
            op = Op::LessEqual;
            break;
        case TokenKind::Greater:
            op = Op::Greater;
            break;
        case TokenKind::GreaterEqual:
            op = Op::GreaterEqual;
            break;
        default:
            return left;
        }
        take();
        std::optional<Part> right = sum();
        if (!right || !expect(*left, false) || !expect(*right, false))
            return std::nullopt;

        // The side a student is told about: the signal, not the number it
        // should have.
        Part* signal = &*left;
        Part* number = &*right;
        // For "5 = A" the two pointers change places, so that A is the side named and checked.
        // With two plain numbers the left one keeps the signal's role.
        if (node(left->Node).Kind == Op::Number && node(right->Node).Kind != Op::Number)
            std::swap(signal, number);
        int width = 0;
        // The pattern must be read before the range is checked: for a four-bit S, "S = 0110" would
        // otherwise be refused as 110, beyond 15, instead of being read as 6.
        if (node(number->Node).Kind == Op::Number && !readPattern(*signal, *number, width))
            return std::nullopt;
        // Equality alone is refused for an unreachable value; "S < 16" is accepted for a four-bit
        // S although it holds at every setting.
        if (op == Op::Equal && node(number->Node).Kind == Op::Number && !possible(*signal, *number))
            return std::nullopt;

        // The children keep the written order even if signal and number were exchanged, so "5 < A"
        // still compares 5 with A. The exchange affects the text and the checks.
        Formula::Node compare = makeNode(op, left->Node, right->Node);
        compare.Text =
            std::string(trimmed(m_text.substr(signal->Begin, signal->End - signal->Begin)));
        compare.Width = width;
        return Part{add(std::move(compare)), true, 0, 1, left->Begin, right->End};
    }

    // A bus compared with as many 0s and 1s as it is wide: a bit pattern.
    bool readPattern(const Part& signal, Part& number, int& width)
    {
        const Formula::Node& s = node(signal.Node);
        // The side must be the bus itself: in "A + B = 0110" the number stays decimal 110.
        if (s.Kind != Op::Bus)
            return true;
        const std::string_view text = node(number.Node).Text;
        const int busWidth = m_circuit.Buses[std::size_t(s.Index)].Width;
        // Both the length and the digits must fit. For a four-bit bus "0110" is a pattern, but
        // "110" is decimal, and so is "-0110", whose text sign() has cleared.
        if (int(text.size()) != busWidth || text.find_first_not_of("01") != std::string_view::npos)
            return true;
        std::int64_t value = 0;
        for (char c : text)
            value = value * 2 + (c - '0');
        // The node and the part are both corrected, since evaluation reads the node's number while
        // the part carries the range. "0110" runs through 0, 1, 3 to 6.
        Formula::Node& n = m_formula.m_nodes[std::size_t(number.Node)];
        n.Number = value;
        number.Low = number.High = double(value);
        width = busWidth;
        return true;
    }

    // "Cout = 2" and "S = 16" can never hold: said at once, with the signal.
    bool possible(const Part& signal, const Part& number)
    {
        const Formula::Node& s = node(signal.Node);
        // Sums and other composed sides are not checked against their range, so "A + B = 100" is
        // read even if the buses cannot reach it.
        if (s.Kind != Op::Net && s.Kind != Op::Bus)
            return true;
        const double value = double(node(number.Node).Number);
        if (value >= signal.Low && value <= signal.High)
            return true;
        fail({Fault::ImpossibleValue,
              std::string(trimmed(m_text.substr(signal.Begin, signal.End - signal.Begin))),
              std::string(trimmed(m_text.substr(number.Begin, number.End - number.Begin)))});
        return false;
    }

    std::optional<Part> arithmetic(Op op, const Part& left, const Part& right)
    {
        double low, high;
        switch (op) {
        case Op::Add:
            low = left.Low + right.Low;
            high = left.High + right.High;
            break;
        case Op::Subtract:
            // The smallest difference takes the right side's largest value: two four-bit buses
            // give 0 - 15 = -15 up to 15 - 0 = 15.
            low = left.Low - right.High;
            high = left.High - right.Low;
            break;
        default: {
            // With negative bounds the extremes can lie at any pair of ends: -15 to 15 times 0 to
            // 15 runs from -225 to 225, and the low end comes from -15 * 15.
            const double products[] = {left.Low * right.Low, left.Low * right.High,
                                       left.High * right.Low, left.High * right.High};
            low = *std::min_element(std::begin(products), std::end(products));
            high = *std::max_element(std::begin(products), std::end(products));
        }
        }
        // Checked at each operation, so that intermediate results fit 64 bits too. 1000000*1000000
        // passes at 1e12; a third such factor makes 1e18 and is refused.
        if (std::abs(low) > kLargestValue || std::abs(high) > kLargestValue)
            return fail({Fault::TooComplex, {}, {}});
        return Part{
            add(makeNode(op, left.Node, right.Node)), false, low, high, left.Begin, right.End};
    }

    std::optional<Part> sum()
    {
        std::optional<Part> left = product();
        while (left && (peek().Kind == TokenKind::Plus || peek().Kind == TokenKind::Minus)) {
            const Op op = take().Kind == TokenKind::Plus ? Op::Add : Op::Subtract;
            std::optional<Part> right = product();
            if (!right || !expect(*left, false) || !expect(*right, false))
                return std::nullopt;
            // Building on the left part makes "A - B - 1" mean (A - B) - 1. If the range grows too
            // large, left becomes empty and the loop ends.
            left = arithmetic(op, *left, *right);
        }
        return left;
    }

    std::optional<Part> product()
    {
        std::optional<Part> left = sign();
        while (left && peek().Kind == TokenKind::Times) {
            take();
            std::optional<Part> right = sign();
            if (!right || !expect(*left, false) || !expect(*right, false))
                return std::nullopt;
            left = arithmetic(Op::Multiply, *left, *right);
        }
        return left;
    }

    // A sign binds tighter than a product, so "-A*B" is (-A)*B.
    std::optional<Part> sign()
    {
        if (peek().Kind != TokenKind::Minus)
            return value();
        const std::size_t begin = take().Begin;
        if (!deeper())
            return std::nullopt;
        std::optional<Part> inner = sign();
        --m_depth;
        if (!inner || !expect(*inner, false))
            return std::nullopt;
        // A negative number stays a number, so that "A - B = -5" compares
        // with one.
        if (node(inner->Node).Kind == Op::Number) {
            // The number's node is changed in place and no Negate node is added, so comparison()
            // still recognises a plain number.
            Formula::Node& n = m_formula.m_nodes[std::size_t(inner->Node)];
            n.Number = -n.Number;
            // A minus sign before a run of 0s and 1s makes it decimal.
            n.Text.clear();
            // Negating exchanges the bounds: the old high end becomes the new low end.
            return Part{inner->Node, false, -inner->High, -inner->Low, begin, inner->End};
        }
        return Part{add(makeNode(Op::Negate, inner->Node)),
                    false,
                    -inner->High,
                    -inner->Low,
                    begin,
                    inner->End};
    }

    std::optional<Part> value()
    {
        const Token token = take();
        const std::string_view text = m_text.substr(token.Begin, token.End - token.Begin);
        switch (token.Kind) {
        case TokenKind::Number: {
            std::int64_t number = 0;
            for (char c : text) {
                number = number * 10 + (c - '0');
                // Checked after each digit, so number stays below about ten million and cannot
                // overflow, however long the run of digits is.
                if (number > Formula::kLargestNumber)
                    return fail({Fault::NumberTooLarge, std::string(text), {}});
            }
            Formula::Node n = makeNode(Op::Number);
            n.Number = number;
            // The digits are kept because the value loses leading zeros, and readPattern() needs
            // them to count the bits.
            n.Text = std::string(text);
            return Part{add(std::move(n)), false,       double(number),
                        double(number),    token.Begin, token.End};
        }
        case TokenKind::Name: {
            // Buses are looked up before nets, so an id that both had would read as the bus.
            if (const int bus = m_circuit.bus(text); bus >= 0) {
                Formula::Node n = makeNode(Op::Bus);
                n.Index = bus;
                // The largest unsigned value of the bus: a width of 4 gives 16 - 1 = 15.
                const double high = double((1 << m_circuit.Buses[std::size_t(bus)].Width) - 1);
                return Part{add(std::move(n)), false, 0, high, token.Begin, token.End};
            }
            if (const int net = m_circuit.net(text); net >= 0) {
                Formula::Node n = makeNode(Op::Net);
                n.Index = net;
                return Part{add(std::move(n)), false, 0, 1, token.Begin, token.End};
            }
            std::string nearest = nearestName(m_circuit, text);
            if (nearest.empty())
                return fail({Fault::NoSuchSignal, std::string(text), signalNames(m_circuit)});
            return fail({Fault::UnknownSignal, std::string(text), std::move(nearest)});
        }
        case TokenKind::Open: {
            if (!deeper())
                return std::nullopt;
            // Starts again at the lowest precedence, so parentheses may hold a condition or a
            // number; the operator around them checks which one it needs.
            std::optional<Part> inner = disjunction();
            --m_depth;
            if (!inner)
                return std::nullopt;
            if (peek().Kind != TokenKind::Close)
                return fail(syntax(peek()));
            // Parentheses add no node, but the part grows to include them, so that the text shown
            // for "(A + B) = 3" is "(A + B)".
            inner->Begin = token.Begin;
            inner->End = take().End;
            return inner;
        }
        default:
            return fail(syntax(token));
        }
    }

    bool deeper()
    {
        // The count goes up even when this fails. Callers lower it after a success alone, which is
        // enough because a failure ends the reading.
        if (++m_depth <= kDeepest)
            return true;
        fail({Fault::TooComplex, {}, {}});
        return false;
    }

    const Formula::Node& node(int index) const { return m_formula.m_nodes[std::size_t(index)]; }

    std::string_view m_text;
    const Netlist& m_circuit;
    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    int m_depth = 0;
    Formula m_formula;
    std::optional<FormulaFault> m_fault;
};

std::variant<Formula, FormulaFault> Formula::read(std::string_view text, const Netlist& circuit,
                                                  Type type)
{
    return FormulaReader(text, circuit).read(type);
}

bool Formula::holds(const Levels& levels) const
{
    // A formula that was never read has no root: it does not hold, and its value is 0.
    return m_root >= 0 && test(m_root, levels);
}

std::int64_t Formula::value(const Levels& levels) const
{
    return m_root >= 0 ? evaluate(m_root, levels) : 0;
}

// Meant for a condition that fails at `levels`. If an "or" holds through one side, the failing
// comparisons of the other side would still be listed.
std::vector<Reading> Formula::failing(const Levels& levels) const
{
    std::vector<Reading> readings;
    if (m_root >= 0)
        collectFailing(m_root, levels, readings);
    return readings;
}

std::int64_t Formula::evaluate(int index, const Levels& levels) const
{
    const Node& n = m_nodes[std::size_t(index)];
    switch (n.Kind) {
    case Op::Number:
        return n.Number;
    case Op::Net:
        return levels[std::size_t(n.Index)];
    case Op::Bus:
        return m_circuit->value(m_circuit->Buses[std::size_t(n.Index)], levels);
    case Op::Negate:
        return -evaluate(n.Left, levels);
    case Op::Add:
        return evaluate(n.Left, levels) + evaluate(n.Right, levels);
    case Op::Subtract:
        return evaluate(n.Left, levels) - evaluate(n.Right, levels);
    case Op::Multiply:
        return evaluate(n.Left, levels) * evaluate(n.Right, levels);
    default:
        // A condition asked for its value gives 1 or 0.
        return test(index, levels);
    }
}

// The index must be that of a condition: whatever is not "and", "or" or "not" is taken for a
// comparison, and both its children are evaluated.
bool Formula::test(int index, const Levels& levels) const
{
    const Node& n = m_nodes[std::size_t(index)];
    switch (n.Kind) {
    case Op::And:
        return test(n.Left, levels) && test(n.Right, levels);
    case Op::Or:
        return test(n.Left, levels) || test(n.Right, levels);
    case Op::Not:
        return !test(n.Left, levels);
    default:
        break;
    }
    const std::int64_t left = evaluate(n.Left, levels);
    const std::int64_t right = evaluate(n.Right, levels);
    switch (n.Kind) {
    case Op::Equal:
        return left == right;
    case Op::NotEqual:
        return left != right;
    case Op::Less:
        return left < right;
    case Op::LessEqual:
        return left <= right;
    case Op::Greater:
        return left > right;
    case Op::GreaterEqual:
        return left >= right;
    default:
        return false;
    }
}

void Formula::collectFailing(int index, const Levels& levels, std::vector<Reading>& out) const
{
    const Node& n = m_nodes[std::size_t(index)];
    switch (n.Kind) {
    case Op::And:
    case Op::Or:
        // A side that holds is skipped, so a failing "and" reports just what is still wrong. A
        // failing "or" has two failing sides and reports both, as either would do.
        if (!test(n.Left, levels))
            collectFailing(n.Left, levels, out);
        if (!test(n.Right, levels))
            collectFailing(n.Right, levels, out);
        return;
    case Op::Not:
        // What a negation wants is not a value to name.
        return;
    default:
        break;
    }
    // Needed for a formula that is a single comparison, which failing() passes in untested.
    if (test(index, levels))
        return;
    // The signal side is the left one unless the number was written first.
    const bool numberFirst = m_nodes[std::size_t(n.Left)].Kind == Op::Number &&
                             m_nodes[std::size_t(n.Right)].Kind != Op::Number;
    // Takes the value of the same side that comparison() stored as text, so the name and its
    // reading belong together.
    const Reading reading{n.Text, evaluate(numberFirst ? n.Right : n.Left, levels), n.Width};
    // One line per signal, however often the condition names it.
    const bool known = std::any_of(out.begin(), out.end(),
                                   [&](const Reading& r) { return r.Text == reading.Text; });
    // The first reading of a signal stays, with its width: for a failing "S = 0110 or S = 3", S is
    // shown once, as a bit pattern.
    if (!known)
        out.push_back(reading);
}

} // namespace logic
