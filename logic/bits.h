// SPDX-License-Identifier: MIT
// The gate networks of the circuit windows as pure Boolean functions, and the
// constant tables used to show values. Each function is one concrete network
// of gates, so it returns the network's intermediate signals as well as its
// outputs. Inputs by value, outputs by reference in the order of the drawn
// network.
#pragma once

#include <array>
#include <span>

// An XOR gate and an AND gate on the same two inputs.
void HalfAdder(bool A, bool B, bool& S, bool& C);
// Two half adders and an OR gate; the intermediate signals are returned too.
void FullAdder(bool A, bool B, bool Cin, bool& S1, bool& C1, bool& S2, bool& C2, bool& S,
               bool& Cout);
// D = A xor B; C, the borrow, = (not A) and B.
void HalfSubtractor(bool A, bool B, bool& D, bool& C);
// C is the borrow coming in; Cout the borrow going out.
void FullSubtractor(bool A, bool B, bool C, bool& C1, bool& C2, bool& C3, bool& D, bool& Cout);

// Four bits, most significant first (index 0 is bit 3).
using TBits4 = std::array<bool, 4>;
// One's complement plus binary 1, rippled bit by bit; the final carry is dropped.
TBits4 TwosComplement(const TBits4& Bits);

inline constexpr std::array<int, 2> BoolToInt = {0, 1};
// The subscript digits U+2080..U+2089, UTF-8 encoded, for captions such as S₃.
inline constexpr std::array<const char*, 10> Subscripts = {"\u2080", "\u2081", "\u2082", "\u2083",
                                                           "\u2084", "\u2085", "\u2086", "\u2087",
                                                           "\u2088", "\u2089"};

// The value of bits held least significant first (bit k weighs 2^k).
int BitsValue(std::span<const bool> Bits);
