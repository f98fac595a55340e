/*
 * Searches a line in capitals the Horspool way: a byte-to-capital table built once for all
 * needles, a skip table built per needle, and find, which compares a whole position only when the
 * byte under the needle's last place, put in capitals, matches that last byte.
 */
#include "search/StringSearchNeedle.h"

#include "core/Text.h"

namespace zemal {

namespace {

struct UpperTable {
    std::array<unsigned char, 256> upper{};
    UpperTable() {
        for (int b = 0; b < 256; ++b)
            upper[size_t(b)] = static_cast<unsigned char>(upperChar(static_cast<char>(b)));
    }
};

const std::array<unsigned char, 256>& upperTable() {
    static const UpperTable table;
    return table.upper;
}

// Reads a char as unsigned so that bytes from 128 up index the 256-entry tables instead of going
// negative.
unsigned char byteAt(const char* p) {
    return static_cast<unsigned char>(*p);
}

}  // namespace

StringSearchNeedle::StringSearchNeedle(std::string upperNeedle) : needle_(std::move(upperNeedle)) {
    const size_t n = needle_.size();
    skip_.fill(n == 0 ? 1 : n);
    // Only bytes before the last get their distance to the end, so no skip is 0: for "ABA", 'A'
    // gets 2, 'B' 1, every other byte 3.
    for (size_t j = 0; j + 1 < n; ++j) skip_[byteAt(&needle_[j])] = n - 1 - j;
}

bool StringSearchNeedle::matchesAt(const char* at) const {
    const auto& upper = upperTable();
    for (size_t i = 0; i < needle_.size(); ++i)
        if (upper[byteAt(at + i)] != byteAt(&needle_[i])) return false;
    return true;
}

bool StringSearchNeedle::equals(std::string_view text) const {
    return text.size() == needle_.size() && matchesAt(text.data());
}

size_t StringSearchNeedle::find(std::string_view text, size_t from) const {
    const size_t n = needle_.size();
    if (from > text.size() || text.size() - from < n) return std::string_view::npos;
    if (n == 0) return from;
    const auto& upper = upperTable();
    const unsigned char last = byteAt(&needle_[n - 1]);
    const char* const begin = text.data();
    for (size_t at = from; at + n <= text.size();) {
        const unsigned char c = upper[byteAt(begin + at + n - 1)];
        if (c == last && matchesAt(begin + at)) return at;
        at += skip_[c];
    }
    return std::string_view::npos;
}

}  // namespace zemal
