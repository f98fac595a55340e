/*
 * Checks the sort-key helpers one key type at a time: accent folding, the capitalised text key,
 * and the logical, duration, integer, float and date keys. It then checks the byte form that
 * appendSortKey writes, whose plain byte comparison must give the same order as the values. keyOf
 * wraps appendSortKey with year 2026 so that byte keys can be compared directly with EXPECT_LT.
 */
#include "index/SortKeys.h"

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "store/FieldDef.h"

namespace zemal {
namespace {

// Each case pairs a run of bytes with its expected folded form; the last case checks that bytes
// outside the table and a plain capital pass through unchanged.
TEST(AccentFold, FoldsEveryCharacterOfTheAccentTableInBothCases) {
    struct Case {
        std::string text, folded;
    } cases[] = {
        {"\xE5\xE1`\xE0\xE2\xE4\xE3", "aaaaaaa"},
        {"\xC5\xC1\xC0\xC2\xC4\xC3", "aaaaaa"},
        {"\xE6\xC6", "aeae"},
        {"\xE7\xC7", "cc"},
        {"\xE9\xE8\xEA\xEB\xC9\xC8\xCA\xCB", "eeeeeeee"},
        {"\xEC\xED\xEE\xEF\xCC\xCD\xCE\xCF", "iiiiiiii"},
        {"\xF1\xD1", "nn"},
        {"\xF3\xF2\xF4\xF6\xF5\xF8\xD3\xD2\xD4\xD6\xD5\xD8", "oooooooooooo"},
        {"\x9C\x8C", "oeoe"},
        {"\xFA\xF9\xFB\xFC\xDA\xD9\xDB\xDC", "uuuuuuuu"},
        {"\xFD\xDD", "yy"},
        // Letters outside the table, and plain capitals, are kept.
        {"\xFF\xDF\xD0Zo\xE9", "\xFF\xDF\xD0Zoe"},
    };
    // Streaming c.text puts the failing input in the message.
    for (const Case& c : cases) EXPECT_EQ(AccentFold(c.text), c.folded) << c.text;
}

// The key is the folded text put in capitals, so spellings that differ only by accent or case
// share one key, as the first two expectations show.
TEST(SortKeys, AlphanumeriqueKeyIsFoldedThenInCapitals) {
    EXPECT_EQ(alphaKey("\xC9ric"), "ERIC");
    EXPECT_EQ(alphaKey("eric"), "ERIC");
    EXPECT_EQ(alphaKey("Emile"), "EMILE");
    EXPECT_EQ(alphaKey("c\x9Cur \xE0 l'\xE2me"), "COEUR A L'AME");
    EXPECT_EQ(alphaKey("\xFF"), "\x9F");  // ÿ is not folded, only put in capitals
}

// Empty and blank text gets the same key "O" as the true words, the false words get "N", and an
// unknown word such as "x" gets "X".
TEST(SortKeys, LogicalKeyMakesTrueValuesAndEmptyOneKey) {
    struct Case {
        const char* text;
        const char* key;
    } cases[] = {{"", "O"},  {" ", "O"},    {"oui", "O"}, {"Vrai", "O"}, {"t", "O"},
                 {"O", "O"}, {"faux", "N"}, {"non", "N"}, {"N", "N"},    {"x", "X"}};
    for (const Case& c : cases) EXPECT_EQ(LogicalKey(c.text), c.key) << c.text;
}

// Worked values: "1:30:15" is 3600 + 30*60 + 15 = 5415 s; two parts read as hours and minutes, so
// "2:05" is 7200 + 300 = 7500; a single "90" counts minutes, 5400, and "1.5" is 90; "12:x" keeps
// its 12 hours. Both kTemps and kHeure give the same seconds.
TEST(SortKeys, DurationKeyCountsSeconds) {
    struct Case {
        const char* text;
        double seconds;
    } cases[] = {{"1:30:15", 5415}, {"2:05", 7500},     {"125:30", 125 * 3600 + 1800},
                 {"90", 5400},      {"1.5", 90},        {"0:0", 0},
                 {"", 0},           {"12:x", 12 * 3600}};
    for (const Case& c : cases) {
        EXPECT_EQ(DurationKey(kTemps, c.text), c.seconds) << c.text;
        EXPECT_EQ(DurationKey(kHeure, c.text), c.seconds) << c.text;
    }
}

// Only text that is wholly an integer, apart from surrounding blanks, gives its value; a trailing
// letter, no digits, empty text and the eleven-digit value all give 0.
TEST(SortKeys, EntierThatIsNotANumberSortsAsZero) {
    EXPECT_EQ(entierKey("42"), 42);
    EXPECT_EQ(entierKey(" 7 "), 7);
    EXPECT_EQ(entierKey("12a"), 0);
    EXPECT_EQ(entierKey("abc"), 0);
    EXPECT_EQ(entierKey(""), 0);
    EXPECT_EQ(entierKey("99999999999"), 0);
}

// Only the leading number written with a point is read, so "2,9" stops at the comma and gives 2;
// text with no leading number gives 0.
TEST(SortKeys, FlottantReadsTheLeadingNumberWithAPoint) {
    EXPECT_EQ(flottantKey("2,9"), 2);
    EXPECT_EQ(flottantKey("2.5"), 2.5);
    EXPECT_EQ(flottantKey("-3.5"), -3.5);
    EXPECT_EQ(flottantKey("abc"), 0);
}

// 31/12/1899 is day 1, so 01/01/1900 is day 2. A written-out month equals the numeric date, and a
// date without a year takes the year passed as the second argument. Text that is no date gives 0.
TEST(SortKeys, DateKeyIsTheDayNumberOrZero) {
    EXPECT_EQ(dateKey("31/12/1899", 2026), 1);
    EXPECT_EQ(dateKey("01/01/1900", 2026), 2);
    EXPECT_EQ(dateKey("05 d\xE9"
                      "cembre 2026",
                      2026),
              dateKey("5/12/2026", 2026));
    EXPECT_EQ(dateKey("5/12", 2026), dateKey("5/12/2026", 2026));
    EXPECT_EQ(dateKey("5/12", 2025), dateKey("5/12/2025", 2026));
    EXPECT_EQ(dateKey("pas une date", 2026), 0);
    EXPECT_EQ(dateKey("", 2026), 0);
}

// The byte form must order as the values do, since the sort compares only bytes.
std::string keyOf(int type, std::string_view part, bool terminated = false) {
    std::string out;
    // The 2026 passed here is the year given to dates written without one.
    appendSortKey(out, type, part, 2026, terminated);
    return out;
}

// The array is in ascending order of value, so each neighbouring pair must compare the same way as
// bytes; "2,9" sits before "2.5" because it reads as 2.
TEST(SortKeys, ByteFormOfNumbersOrdersAsTheNumbers) {
    const char* ascending[] = {"-1e300", "-12.5", "-1",  "-0.001", "0",    "0.001",
                               "1",      "2,9",   "2.5", "10",     "1e300"};
    for (std::size_t i = 1; i < std::size(ascending); ++i)
        EXPECT_LT(keyOf(kFlottant, ascending[i - 1]), keyOf(kFlottant, ascending[i]))
            << ascending[i - 1] << " < " << ascending[i];
    // Negative zero and zero share one key, and "2,9" gets exactly the bytes of "2".
    EXPECT_EQ(keyOf(kFlottant, "-0"), keyOf(kFlottant, "0"));
    EXPECT_EQ(keyOf(kFlottant, "2,9"), keyOf(kFlottant, "2"));
}

TEST(SortKeys, TerminatedTextSortsBeforeItsLongerForms) {
    // A first part followed by a second key: "AB" then anything comes before "AB" + more.
    std::string ab = keyOf(kAlphanumerique, "ab", true) + keyOf(kEntier, "999");
    std::string abNul = keyOf(kAlphanumerique, std::string("ab\0", 3), true) + keyOf(kEntier, "1");
    std::string abc = keyOf(kAlphanumerique, "abc", true) + keyOf(kEntier, "1");
    EXPECT_LT(ab, abNul);
    EXPECT_LT(abNul, abc);
    // With equal terminated first parts, the second key decides: "ab" then 1 comes before "ab"
    // then 999.
    EXPECT_LT(keyOf(kAlphanumerique, "ab", true) + keyOf(kEntier, "1"), ab);
}

TEST(SortKeys, OtherTypesHaveNoKey) {
    // Type 9 is not one of the known types, so appendSortKey appends nothing for it.
    EXPECT_EQ(keyOf(9, "abc"), "");
}

}  // namespace
}  // namespace zemal
