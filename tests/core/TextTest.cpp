/*
 * Tests the byte-level text helpers of core/Text.h with fixed inputs: case mapping and case-blind
 * comparison over Windows-1252 bytes, trimming of spaces, splitting and joining of lines,
 * replacement, and conversion between Windows-1252 bytes and UTF-8. Each test calls the free
 * functions directly, and no state is shared between tests.
 */
#include <gtest/gtest.h>

#include "core/Text.h"

namespace zemal {
namespace {

struct CasePair {
    const char* lowerForm;
    const char* upperForm;
};

TEST(Text, UpperAndLowerFollowWindows1252) {
    // Each pair is checked both ways: upper must turn the first form into the second, and lower
    // must turn the second back into the first. The last pair holds digits, a hyphen, a space and
    // a semicolon, which must pass through unchanged.
    const CasePair pairs[] = {
        {"abcxyz", "ABCXYZ"}, {"\xE9", "\xC9"}, {"\xE0\xE7\xEA", "\xC0\xC7\xCA"},
        {"\x9C", "\x8C"},     {"\xFF", "\x9F"}, {"\x9A", "\x8A"},
        {"\x9E", "\x8E"},     {"\xFE", "\xDE"}, {"1-2 ;", "1-2 ;"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(upper(p.lowerForm), p.upperForm) << p.lowerForm;
        EXPECT_EQ(lower(p.upperForm), p.lowerForm) << p.upperForm;
    }
}

TEST(Text, SignsAndSharpSHaveNoOtherCase) {
    // Each of these bytes must be left as it is by both upperChar and lowerChar.
    for (char c : std::string("\xD7\xF7\xDF\xB5\xAA\xBA")) {
        EXPECT_EQ(upperChar(c), c);
        EXPECT_EQ(lowerChar(c), c);
    }
}

TEST(Text, CaseMappingIsAPairingOfLetters) {
    // For all 256 byte values, a byte that upperChar moves must come back under lowerChar, and the
    // reverse. So no two bytes can share one case partner. The byte number is printed on failure.
    for (int b = 0; b < 256; ++b) {
        char c = static_cast<char>(b);
        char u = upperChar(c);
        if (u != c) {
            EXPECT_EQ(lowerChar(u), c) << b;
        }
        char l = lowerChar(c);
        if (l != c) {
            EXPECT_EQ(upperChar(l), c) << b;
        }
    }
}

TEST(Text, EqualsNoCaseUsesWindows1252Capitals) {
    EXPECT_TRUE(equalsNoCase("\xC9ric", "\xE9RIC"));
    EXPECT_TRUE(equalsNoCase("c\x9Cur", "C\x8CUR"));
    // Only case is folded, so a letter and an accented letter still differ. Strings of different
    // length never compare equal.
    EXPECT_FALSE(equalsNoCase("eric", "\xE9ric"));
    EXPECT_FALSE(equalsNoCase("abc", "abcd"));
}

TEST(Text, TrimRemovesSpacesOnly) {
    EXPECT_EQ(trim("  a b  "), "a b");
    // Only spaces are removed, so the tabs stay. An all-space string trims to empty.
    EXPECT_EQ(trim(" \ta\t "), "\ta\t");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trimLeft("  a "), "a ");
    EXPECT_EQ(trimRight("  a "), "  a");
}

TEST(Text, SplitLinesOnEveryLineEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // CR, LF and CRLF each end a line, and a final line end adds no empty line: "a\r\nb\r\n" gives
    // two lines. LF then CR is two ends, so "a\n\rb" has an empty middle line, and CR CR LF reads
    // as CR followed by CRLF.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(Text, JoinLinesPutsCrLfBetween) {
    EXPECT_EQ(joinLines({"a", "", "b"}), "a\r\n\r\nb");
    EXPECT_EQ(joinLines({}), "");
}

TEST(Text, ReplaceAllDoesNotRescanReplacedText) {
    EXPECT_EQ(replaceAll("a|b|c", "|", " "), "a b c");
    // Matches are taken left to right and the result is not scanned again. In "aaa", "aa" matches
    // the first two bytes, leaving "ba". The "bb" put in for "b" does not match again, and an
    // empty pattern changes nothing.
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("ab", "b", "bb"), "abb");
    EXPECT_EQ(replaceAll("ab", "", "x"), "ab");
}

TEST(Text, EveryByteSurvivesTheUtf8RoundTrip) {
    // Bytes with no Windows-1252 character survive as well, through the two-byte form tested below
    // for 0x81.
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(fromUtf8(toUtf8(one)), one) << b;
    }
}

TEST(Text, Utf8FormsOfTheHighBytes) {
    EXPECT_EQ(toUtf8("\x80"), "\u20AC");
    EXPECT_EQ(toUtf8("\x9C"), "\u0153");
    EXPECT_EQ(toUtf8("\x9F"), "\u0178");
    EXPECT_EQ(toUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(toUtf8("d\xE9"
                     "cembre"),
              "d\u00E9cembre");
    EXPECT_EQ(fromUtf8("\u2019\u2026"), "\x92\x85");
}

// Each character without a Windows-1252 form gives one '?': the four-byte emoji sequence gives a
// single '?'. A stray or truncated byte gives '?', and decoding resumes at the next byte. The
// overlong and surrogate forms give one '?' per byte.
TEST(Text, Utf8WithoutAWindows1252FormBecomesQuestionMarks) {
    EXPECT_EQ(fromUtf8("\u4E2D"), "?");
    EXPECT_EQ(fromUtf8("\U0001F600x"), "?x");
    EXPECT_EQ(fromUtf8("\xC2\x80"), "?");  // U+0080 is not a Windows-1252 character
    EXPECT_EQ(fromUtf8("\xFF"
                       "a"),
              "?a");
    EXPECT_EQ(fromUtf8("a\xC3"), "a?");
    EXPECT_EQ(fromUtf8("\xC0\xAF"), "??");       // overlong '/'
    EXPECT_EQ(fromUtf8("\xED\xA0\x80"), "???");  // surrogate
}

}  // namespace
}  // namespace zemal
