#include "index/SortKeys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/FrenchDate.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "store/FieldDef.h"

namespace zemal {

namespace {

// The accent table in Windows-1252, and what each of its characters folds to.
constexpr std::string_view kAccents =
    "\xE5\xE1`\xE0\xE2\xE4\xE3\xE6\xE7\xE9\xE8\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF3\xF2\xF4\xF6\xF5"
    "\xF8\x9C\xFA\xF9\xFB\xFC\xFD";
// kFolded[i] is the replacement for the byte kAccents[i], so kAccents must not be longer than this
// array.
constexpr std::array<std::string_view, 30> kFolded = {
    "a", "a", "a", "a", "a", "a", "a", "ae", "c", "e",  "e", "e", "e", "i", "i",
    "i", "i", "n", "o", "o", "o", "o", "o",  "o", "oe", "u", "u", "u", "u", "y"};

// One byte's replacement: at most two bytes.
struct Replacement {
    // Only the first `size` bytes count; the other one is written but later overwritten or
    // trimmed.
    char bytes[2];
    unsigned char size;
};
using ReplacementTable = std::array<Replacement, 256>;

// Every byte first maps to itself, or to upperChar of itself when `capitals` is set. The accent
// entries come second so they override these, and both the small and the upperChar form of each
// accented byte get the same replacement.
ReplacementTable makeTable(bool capitals) {
    ReplacementTable t{};
    for (int b = 0; b < 256; ++b) {
        char c = static_cast<char>(b);
        t[b] = {{capitals ? upperChar(c) : c, 0}, 1};
    }
    for (std::size_t i = 0; i < kAccents.size(); ++i) {
        Replacement r{{0, 0}, static_cast<unsigned char>(kFolded[i].size())};
        for (std::size_t k = 0; k < kFolded[i].size(); ++k)
            r.bytes[k] = capitals ? upperChar(kFolded[i][k]) : kFolded[i][k];
        t[static_cast<unsigned char>(kAccents[i])] = r;
        t[static_cast<unsigned char>(upperChar(kAccents[i]))] = r;
    }
    return t;
}

const ReplacementTable& foldTable() {
    static const ReplacementTable table = makeTable(false);
    return table;
}

const ReplacementTable& alphaKeyTable() {
    static const ReplacementTable table = makeTable(true);
    return table;
}

void appendReplaced(std::string& out, std::string_view text, const ReplacementTable& table) {
    std::size_t from = out.size();
    // Two bytes of room per input byte lets both bytes of a replacement be written without checks.
    // For example, three bytes with one two-byte fold take six bytes of room, p advances 1+2+1,
    // and the string is cut back to 4.
    out.resize(from + 2 * text.size());
    char* p = out.data() + from;
    for (char c : text) {
        const Replacement& r = table[static_cast<unsigned char>(c)];
        p[0] = r.bytes[0];
        p[1] = r.bytes[1];
        p += r.size;
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
}

// Big-endian bytes of a double whose unsigned order is the numeric order.
void appendNumber(std::string& out, double value) {
    // -0 and NaN both become +0, so they share one key.
    if (value == 0 || std::isnan(value)) value = 0;  // -0 and +0 compare equal
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    // Negative values have every bit inverted, so a more negative value gives smaller bytes.
    // Positive values get the sign bit set, which places them above all negatives. For example,
    // 1.0 (0x3FF0…) gives 0xBFF0…, and -1.0 gives 0x400F….
    bits = (bits & 0x8000000000000000ull) ? ~bits : bits | 0x8000000000000000ull;
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>(bits >> shift));
}

// Whole numbers take 4 bytes, so that a key's first 8 bytes hold more than the number.
void appendWhole(std::string& out, std::int32_t value) {
    // Flipping the sign bit maps INT32_MIN to 0, -1 to 0x7FFFFFFF and 0 to 0x80000000, so unsigned
    // big-endian bytes keep numeric order.
    auto bits = static_cast<std::uint32_t>(value) ^ 0x80000000u;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(bits >> shift));
}

// A terminated text: byte 0 is written 0 1 and the end 0 0, so that a prefix sorts first.
void appendTerminated(std::string& out, std::size_t from) {
    // Each 0 byte of the text is followed by an inserted 1. The `++i` moves the loop past that 1,
    // so it is not escaped again.
    if (out.find('\0', from) != std::string::npos) {
        for (std::size_t i = from; i < out.size(); ++i)
            if (out[i] == 0) out.insert(++i, 1, '\x01');
    }
    // The end marker 0 0 is lower than 0 1 and lower than any other byte. So "ab" ends with 0 0
    // where "abc" still has 'c', and the shorter text sorts first.
    out.append(2, '\0');
}

}  // namespace

std::string AccentFold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendReplaced(out, text, foldTable());
    return out;
}

std::string alphaKey(std::string_view part) {
    std::string out;
    out.reserve(part.size());
    appendReplaced(out, part, alphaKeyTable());
    return out;
}

std::string LogicalKey(std::string_view text) {
    // An empty first index value stands in the index text as a single space.
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return "O";
    char c = upperChar(text[first]);
    if (c == 'V' || c == 'T') return "O";
    if (c == 'F') return "N";
    return std::string(1, c);
}

double DurationKey([[maybe_unused]] int type, std::string_view text) {
    std::size_t colon = text.find(':');
    // With no colon the number counts as minutes: "90" gives 5400. "1:30" also gives 5400, and
    // "1:30:15" gives 5415.
    if (colon == std::string_view::npos) return leadingNumber(text) * 60;
    double hours = leadingNumber(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    std::size_t second = rest.find(':');
    double total = hours * 3600 + leadingNumber(rest.substr(0, second)) * 60;
    if (second != std::string_view::npos) total += leadingNumber(rest.substr(second + 1));
    return total;
}

std::int32_t entierKey(std::string_view part) {
    // A text that is not a whole number and a real 0 give the same key.
    return toInt32(part).value_or(0);
}

double flottantKey(std::string_view part) {
    return leadingNumber(part);
}

std::int32_t dateKey(std::string_view part, int currentYear) {
    std::optional<Date> d = parseDate(part, currentYear);
    if (!d) return 0;
    // The day number is clamped into the 32-bit range before the cast, so an out-of-range date
    // cannot wrap around.
    return static_cast<std::int32_t>(std::clamp<long>(dayNumber(*d),
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

void appendSortKey(std::string& out, int type, std::string_view part, int currentYear,
                   bool terminated) {
    std::size_t from = out.size();
    // Only the text types break out to the terminator; fixed-width numbers return early because
    // their length already bounds them. An unknown type appends nothing.
    switch (type) {
        case kAlphanumerique:
            appendReplaced(out, part, alphaKeyTable());
            break;
        case kLogique:
            out += LogicalKey(part);
            break;
        case kEntier:
            appendWhole(out, entierKey(part));
            return;
        case kFlottant:
            appendNumber(out, flottantKey(part));
            return;
        case kDate:
            appendWhole(out, dateKey(part, currentYear));
            return;
        case kHeure:
        case kTemps:
            appendNumber(out, DurationKey(type, part));
            return;
        default:
            return;
    }
    if (terminated) appendTerminated(out, from);
}

}  // namespace zemal
