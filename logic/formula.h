// SPDX-License-Identifier: MIT
// A condition or a number written over a circuit's named signals, as an
// exercise file gives it: "Cout = 1", "S = 0000 and Cout = 1", "A - B = -5",
// "S + 16*Cout". It is read once, against one circuit, and then evaluated on
// the circuit's settled levels after every click, so reading does all the
// checking: every name is a signal of that circuit, the grammar holds, and no
// value can grow past what 64 bits hold.
//
// A name is a net ("A0", "Cout", "FA1.S1") or a bus ("A", "S", read as an
// unsigned number). A bus compared with a run of 0s and 1s exactly as long
// as the bus is wide reads the run as a bit pattern, most significant bit
// first as the LEDs stand: "S = 0110" is S = 6. Every other number is decimal.
#pragma once

#include "logic/netlist.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace logic {

// Why a formula or an exercise file cannot be read. The words are the
// window's, in the user's language; `Detail` and `Other` fill them in.
enum class Fault : std::uint8_t {
    // In a formula.
    Syntax,          // Detail: the text where reading stopped ("" at the end)
    UnknownSignal,   // Detail: the name; Other: the circuit's name it is a slip for ("Cout")
    NoSuchSignal,    // Detail: the name; Other: the circuit's signals, ", " between them
    NumberTooLarge,  // Detail: the number
    ImpossibleValue, // Detail: the signal; Other: the value
    ExpectedCondition,
    ExpectedNumber,
    TooComplex,
    // In an exercise file.
    Empty,
    TooLarge,
    NotText, // the line holds bytes that are not UTF-8 text
    LineTooLong,
    ExpectedKey,      // Detail: the line's text
    UnknownKey,       // Detail: the key
    KeyTwice,         // Detail: the key
    KeyNotForKind,    // Detail: the key; Other: the kind
    SetKeyLate,       // Detail: the key, which belongs before the first exercise
    BeforeExercise,   // Detail: the key, which belongs to an exercise
    MissingKey,       // Detail: the key
    BadLanguageTag,   // Detail: the tag
    NoPlainText,      // Detail: the key, given only with language tags
    UnknownCircuit,   // Detail: the name
    UnknownKind,      // Detail: the name
    TooManyExercises, // Detail: the limit
    NoExercise,
    NeverHolds,
    HoldsAtStart,
    InputsNotOne,    // Detail: how many switch settings match
    BadCount,        // Detail: the text
    CountTooLarge,   // Detail: the count; Other: how many settings there are
    UnknownAnswer,   // Detail: the text
    NotABus,         // Detail: the name; empty if there is none
    NotANet,         // Detail: the name; empty if there is none
    TooManyLights,   // Detail: the limit
    LightTwice,      // Detail: the name
    NotASwitch,      // Detail: the name given for the change
    TimeNeedsChange, // an answer about time without the change it is about
    ChangeNeedsTime, // Detail: the answer, which is not about time
};

// One piece of a formula's text as the reader reads it, Begin to End (the
// blanks between pieces are in none): a number, a name (a signal's; "and",
// "or" and "not" are words of their own), a sign, or, from a character no
// formula holds, the rest of the text. The last piece is End, empty.
enum class TokenKind : std::uint8_t {
    End,
    Number,
    Name,
    Plus,
    Minus,
    Times,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    And,
    Or,
    Not,
    Comma,
    Open,
    Close,
    Unknown
};
struct Token {
    TokenKind Kind;
    std::size_t Begin;
    std::size_t End;
};
// The pieces of `text`, for reading it and for showing it in print.
std::vector<Token> Tokenize(std::string_view text);

struct FormulaFault {
    Fault Kind;
    std::string Detail;
    std::string Other;
};

// What one side of a comparison reads now, for telling a student what
// differs from the goal: "S" reads 0011 (Width 4), "A - B" reads 3 (Width 0).
struct Reading {
    std::string Text;
    std::int64_t Value;
    int Width; // > 0: shown as a bit pattern of that many bits
};

class Formula
{
public:
    enum class Type : std::uint8_t { Number, Condition };

    // Reads `text` as a `type` over the signals of `circuit`.
    static std::variant<Formula, FormulaFault> read(std::string_view text, const Netlist& circuit,
                                                    Type type);

    Formula() = default;
    bool empty() const { return m_nodes.empty(); }
    const std::string& text() const { return m_text; }

    // A condition: whether it holds at `levels`.
    bool holds(const Levels& levels) const;
    // A number: its value at `levels`.
    std::int64_t value(const Levels& levels) const;
    // A condition that does not hold: the comparisons that make it fail, each
    // with what its left side reads at `levels`.
    std::vector<Reading> failing(const Levels& levels) const;

    // The largest number a formula may hold; sums and products of such
    // numbers stay far inside 64 bits.
    static constexpr std::int64_t kLargestNumber = 1'000'000;

private:
    enum class Op : std::uint8_t {
        Number,
        Net,
        Bus,
        Negate,
        Add,
        Subtract,
        Multiply,
        Equal,
        NotEqual,
        Less,
        LessEqual,
        Greater,
        GreaterEqual,
        And,
        Or,
        Not
    };
    struct Node {
        Op Kind = Op::Number;
        int Left = -1; // child nodes; a net's or bus's index in Index
        int Right = -1;
        int Index = -1;
        std::int64_t Number = 0;
        // A comparison: the side a student is told about, as written. A
        // number: its digits as written, empty after a minus sign.
        std::string Text;
        int Width = 0; // a comparison of a bus with a bit pattern: the bus's width
    };
    friend class FormulaReader;

    std::int64_t evaluate(int node, const Levels& levels) const;
    bool test(int node, const Levels& levels) const;
    void collectFailing(int node, const Levels& levels, std::vector<Reading>& out) const;

    const Netlist* m_circuit = nullptr;
    std::vector<Node> m_nodes;
    int m_root = -1;
    std::string m_text;
};

} // namespace logic
