// SPDX-License-Identifier: MIT
// Two's complement and the value of bits, done bit by bit as the help teaches them.
#include "logic/bits.h"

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
