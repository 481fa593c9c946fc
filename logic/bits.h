// SPDX-License-Identifier: MIT
// Bits as the windows show them: four bits and their two's complement, a
// value read from bits, a value written as a bit pattern, and the digits of
// captions (subscripts such as S₃).
// The circuits themselves are netlists (netlist.h); this is arithmetic on
// what they show.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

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

// The low `width` bits of `value`, most significant first, as the LEDs stand
// ("0110"); empty for a width of 0 or less.
std::string BitPattern(std::int64_t value, int width);
