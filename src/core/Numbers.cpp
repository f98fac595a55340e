/*
 * Number reading in which hand-written scanners find where a number's text ends and
 * std::from_chars converts only that span. leadingNumber consumes spaces and sign itself, measures
 * the rest with numberLength, and maps out-of-range results to zero or infinity. toInt32 checks
 * the whole trimmed text, adds up the integer part itself and rounds the decimal part half to
 * even. leadingDigits converts the digit prefix.
 */
#include "core/Numbers.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace zemal {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && isDigit(s[i])) ++i;
    return i;
}

// Length of the number text at the start of s (no sign): digits, '.', digits, exponent.
std::size_t numberLength(std::string_view s, bool& negativeExponent) {
    std::size_t i = skipDigits(s, 0);
    // A number needs digits before or after the point, so ".5" and "5." count, while a lone "."
    // gives length 0 and the value 0.
    bool digits = i > 0;
    if (i < s.size() && s[i] == '.') {
        std::size_t after = skipDigits(s, i + 1);
        digits = digits || after > i + 1;
        i = after;
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        bool minus = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t end = skipDigits(s, j);
        // The exponent is taken only when digits follow it: "2e+x" stops before the e and reads as
        // 2, and negativeExponent stays false.
        if (end > j) {
            negativeExponent = minus;
            i = end;
        }
    }
    return i;
}

}  // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string_view s = text.substr(i);
    bool negativeExponent = false;
    std::size_t length = numberLength(s, negativeExponent);
    if (length == 0) return 0.0;
    double value = 0.0;
    // The sign was already consumed, so from_chars sees only unsigned text it accepts.
    auto [end, ec] = std::from_chars(s.data(), s.data() + length, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large gives infinity; too small (only reachable through tiny fractions or a
        // negative exponent) gives zero.
        bool tiny = negativeExponent || s[0] == '0' || s[0] == '.';
        // "1e400" gives infinity and "1e-400" gives 0.
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

std::optional<int> toInt32(std::string_view text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return std::nullopt;
    // Trailing spaces are trimmed too; s is never empty here, so reading s[0] is in range.
    std::string_view s = text.substr(b, text.find_last_not_of(' ') - b + 1);
    std::size_t i = 0;
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') negative = s[i++] == '-';
    std::size_t intEnd = skipDigits(s, i);
    std::size_t fracStart = intEnd;
    std::size_t fracEnd = intEnd;
    if (intEnd < s.size() && (s[intEnd] == ',' || s[intEnd] == '.')) {
        fracStart = intEnd + 1;
        fracEnd = skipDigits(s, fracStart);
    }
    // Any character left after the digits fails, as does text with no digits at all: "+", "." and
    // "1 2" give nothing, while "5." and ".5" pass.
    if (fracEnd != s.size() || (intEnd == i && fracEnd == fracStart)) return std::nullopt;

    // Stopping past 2^32 keeps the 64-bit sum from overflowing; the exact int range is checked
    // after sign and rounding, so "-2147483648" still gives the smallest int.
    constexpr std::int64_t kLimit = std::int64_t{1} << 32;
    std::int64_t value = 0;
    for (std::size_t k = i; k < intEnd; ++k) {
        value = value * 10 + (s[k] - '0');
        if (value > kLimit) return std::nullopt;
    }
    // Half to even: .5 exactly goes to the even neighbour, anything above .5 goes up.
    if (fracEnd > fracStart) {
        char first = s[fracStart];
        bool moreThanHalf = first > '5';
        for (std::size_t k = fracStart + 1; first == '5' && k < fracEnd; ++k)
            if (s[k] != '0') moreThanHalf = true;
        // "2.5" gives 2, "3.5" gives 4, "2.51" gives 3 and "2.4999" gives 2; rounding happens
        // before the sign, so "-3.5" gives -4.
        if (moreThanHalf || (first == '5' && value % 2 == 1)) ++value;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<long long> leadingDigits(std::string_view text) {
    std::size_t end = skipDigits(text, 0);
    if (end == 0) return std::nullopt;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + end, value);
    // A digit run too long for long long fails here and gives nothing.
    if (ec != std::errc()) return std::nullopt;
    return value;
}

}  // namespace zemal
