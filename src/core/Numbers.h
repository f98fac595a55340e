// The number readings of the program: the leading-number reader (decimal point '.', stops at any
// other character) and the whole-number conversion of entier values.
#pragma once

#include <optional>
#include <string_view>

namespace zemal {

// Reads the number at the start of the text: leading spaces skipped, an optional sign, digits,
// an optional '.' and digits, an optional exponent (E or e, sign, digits). Reading stops at any
// other character, a comma included. No number gives 0.
double leadingNumber(std::string_view text);

// Converts an entier value to a 32-bit integer as the platform's locale-aware conversion does:
// spaces around it allowed, optional sign, digits, an optional decimal part after ',' or '.'
// rounded half to even. Returns nothing when the text is not such a number or is out of range.
std::optional<int> toInt32(std::string_view text);

// Reads a non-negative decimal integer made of the leading digits ("12;x" -> 12); nothing when
// there is no digit. Used for counts and card numbers read from files and options.
std::optional<long long> leadingDigits(std::string_view text);

}  // namespace zemal
