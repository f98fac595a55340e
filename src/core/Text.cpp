/*
 * Converts and compares Windows-1252 text byte by byte, using two case tables built as constants
 * and a conversion to and from UTF-8. upperChar and lowerChar each index a 256-entry table; upper,
 * lower and equalsNoCase apply them to every byte. toUtf8 turns each byte into a code point with
 * codePointOf and encodes it with appendUtf8. fromUtf8 decodes with decodeUtf8 and maps back with
 * byteOf, writing '?' for an invalid byte or a character with no byte. Nothing is shared between
 * calls but the constant tables.
 */
#include "core/Text.h"

#include <array>
#include <cstdint>

namespace zemal {

namespace {

using CaseTable = std::array<unsigned char, 256>;

// Windows-1252 letters: A-Z, Š Œ Ž Ÿ and the Latin-1 block 0xC0-0xDE (minus the sign ×),
// whose small forms sit 0x20 higher; ß has no capital form here and stays.
constexpr CaseTable makeUpperTable() {
    CaseTable t{};
    // Every byte starts as itself, so digits, signs and ß pass through unchanged.
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 0x20);
    // The byte 0x20 above the excluded sign is skipped as well, so the two tables undo each other
    // on every letter they change.
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) t[c] = static_cast<unsigned char>(c - 0x20);
    t[0x9A] = 0x8A;
    t[0x9C] = 0x8C;
    t[0x9E] = 0x8E;
    t[0xFF] = 0x9F;
    return t;
}

constexpr CaseTable makeLowerTable() {
    CaseTable t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7) t[c] = static_cast<unsigned char>(c + 0x20);
    t[0x8A] = 0x9A;
    t[0x8C] = 0x9C;
    t[0x8E] = 0x9E;
    t[0x9F] = 0xFF;
    return t;
}

// Both tables are computed at compile time, so no run-time initialisation order matters.
constexpr CaseTable kUpper = makeUpperTable();
constexpr CaseTable kLower = makeLowerTable();

// Unicode code points of the bytes 0x80-0x9F. The five bytes Windows-1252 leaves undefined
// keep the C1 control of the same number, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char b) {
    // Only 0x80-0x9F differ from Latin-1; any other byte is its own code point, for example 0xE9
    // gives U+00E9.
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return b;
}

char byteOf(char32_t cp) {
    // A linear search over the 32 entries brings back the bytes 0x80-0x9F. A code point in
    // 0x80-0x9F that is not listed in kHigh gives '?', like any code point beyond the table.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

void appendUtf8(std::string& out, char32_t cp) {
    // At most three bytes are written because every kHigh entry fits in a char16_t. For example,
    // U+00E9 gives 0xC3 (0xC0 | 3) then 0xA9 (0x80 | 0x29).
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when the bytes there are not
// valid UTF-8 (stray continuation, cut sequence, overlong form, surrogate, beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t len;
    char32_t minimum;
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        len = 2, cp = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, cp = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, cp = b & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is rejected before any continuation byte is
    // read.
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum rejects overlong forms. For example, E0 80 80 decodes to 0, which is below
    // 0x800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

char upperChar(char c) {
    return static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

char lowerChar(char c) {
    return static_cast<char>(kLower[static_cast<unsigned char>(c)]);
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upperChar(c);
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lowerChar(c);
    return out;
}

std::string trimLeft(std::string_view s) {
    // Only the space character counts here, so tabs stay in the text.
    std::size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string trimRight(std::string_view s) {
    std::size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != kCR && c != kLF) {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        ++i;
        // CR LF counts as one line end. For example, "a\r\n\r\nb" gives "a", "" and "b".
        if (c == kCR && i < text.size() && text[i] == kLF) ++i;
        start = i;
    }
    // A last line with no line end is still kept, but "a\n" gives only "a".
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Joining ["a", ""] gives "a\r\n", which splitLines reads back as the single line "a".
        if (i > 0) out += kCRLF;
        out += lines[i];
    }
    return out;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
    // Without this check, an empty pattern would match at the same place forever.
    if (from.empty()) return std::string(s);
    std::string out;
    std::size_t pos = 0;
    for (std::size_t hit; (hit = s.find(from, pos)) != std::string_view::npos;
         pos = hit + from.size()) {
        out.append(s.substr(pos, hit - pos));
        out.append(to);
    }
    out.append(s.substr(pos));
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr stops at the end, so a prefix longer than s compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i])) return false;
    return true;
}

std::string toUtf8(std::string_view cp1252) {
    std::string out;
    // An ASCII byte takes one UTF-8 byte and any other byte takes two or three, so this reserve is
    // only a guess.
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char c : cp1252) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        std::size_t len = decodeUtf8(utf8, i, cp);
        if (len == 0) {
            out += '?';
            ++i;
        } else {
            out += byteOf(cp);
            i += len;
        }
    }
    return out;
}

}  // namespace zemal
