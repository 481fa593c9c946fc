// SPDX-License-Identifier: MIT
// The plain ASCII text handling that the exercise file and formula readers
// share: their keys, names and blanks are ASCII, whatever language the texts
// around them are in.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace logic::text {

inline char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// A blank within a line: a space or a tab.
inline bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

inline bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The text without the blanks at either end.
inline std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace logic::text
