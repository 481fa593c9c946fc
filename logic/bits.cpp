// SPDX-License-Identifier: MIT
#include "gates.h"

#include <cstddef>

void HalfAdder(bool A, bool B, bool& S, bool& C)
{
    S = A != B;
    C = A && B;
}

void FullAdder(bool A, bool B, bool Cin, bool& S1, bool& C1, bool& S2, bool& C2, bool& S,
               bool& Cout)
{
    HalfAdder(A, B, S1, C1);
    HalfAdder(Cin, S1, S2, C2);
    S = S2;
    Cout = C1 || C2;
}

void HalfSubtractor(bool A, bool B, bool& D, bool& C)
{
    D = A != B;
    C = !A && B;
}

void FullSubtractor(bool A, bool B, bool C, bool& C1, bool& C2, bool& C3, bool& D, bool& Cout)
{
    C1 = !A && B;
    C2 = !A && C;
    C3 = B && C;
    D = (A != B) != C;
    Cout = C1 || C2 || C3;
}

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
