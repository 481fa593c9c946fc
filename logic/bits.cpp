// SPDX-License-Identifier: MIT
// Two's complement, the value of bits and bit patterns, done bit by bit as the help teaches them.
#include "logic/bits.h"

#include <algorithm>
#include <cstddef>

TBits4 TwosComplement(const TBits4& Bits)
{
    TBits4 inverted;
    for (std::size_t i = 0; i < Bits.size(); ++i)
        inverted[i] = !Bits[i];

    TBits4 result{};
    int carry = 1;
    for (std::size_t i = Bits.size(); i-- > 0;) {
        int sum = BoolToInt[inverted[i]] + carry;
        if (sum > 1)
            sum = 0;
        else
            carry = 0;
        result[i] = sum == 1;
    }
    return result; // the carry out of the top bit is dropped
}

int BitsValue(std::span<const bool> Bits)
{
    int value = 0;
    for (std::size_t k = 0; k < Bits.size(); ++k)
        value += BoolToInt[Bits[k]] << k;
    return value;
}

std::string BitPattern(std::int64_t value, int width)
{
    std::string bits;
    for (int k = width - 1; k >= 0; --k)
        bits += ((value >> std::min(k, 63)) & 1) ? '1' : '0'; // past bit 63, the sign
    return bits;
}
