/*
 * Unit checks of the string needle and of replacement in one line and in one card.
 * StringSearchNeedle holds the sought string in capitals and matches text of any case.
 * replaceInLine uses a needle to rewrite one line, and RemplacerDansFiche applies that to the
 * lines of one chosen field in a card text.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "search/ReplaceInCard.h"
#include "search/StringSearchNeedle.h"
#include "store/FieldDef.h"

namespace zemal {
namespace {

struct MatchCase {
    const char* needle;  // in capitals
    const char* text;
    bool found;
};

// A text matches where its capital form holds the needle, and accented letters stay distinct from
// plain ones. An empty needle is found even in an empty text.
TEST(StringSearchNeedle, FindsInCapitalsOnly) {
    const MatchCase cases[] = {
        {"DUPONT", "DUPONT", true},
        {"DUPONT", "Dupont Jean", true},
        {"DUPONT", "les dupontel", true},
        {"DUPONT", "dupon", false},
        {"ELEVE", "\xE9l\xE8ve", false},          // eleve does not find élève
        {"\xC9L\xC8VE", "un \xE9l\xE8ve", true},  // ÉLÈVE finds élève
        {"12", "rue 312 bis", true},              // a first byte with one form
        {"1", "", false},
        {"", "", true},
        {"", "anything", true},
        {"\x9F", "\xFF", true},  // Ÿ and ÿ
        {"AB", "aaab", true},
        {"ABC", "ab", false},
    };
    for (const MatchCase& c : cases) {
        const StringSearchNeedle needle(c.needle);
        EXPECT_EQ(needle.foundIn(c.text), c.found) << c.needle << " in " << c.text;
    }
}

// equals needs the whole text to match, length included; only case is ignored.
TEST(StringSearchNeedle, EqualityIgnoresCaseOnly) {
    const StringSearchNeedle needle("DUPONT");
    EXPECT_TRUE(needle.equals("dupont"));
    EXPECT_TRUE(needle.equals("DuPoNt"));
    EXPECT_FALSE(needle.equals("dupontel"));
    EXPECT_FALSE(needle.equals("dupon"));
}

// After each replacement the search resumes past the inserted text. In "BANANA", replacing "AN" by
// "an" hits at 1 and 3, giving "B"+"an"+"an"+"A", that is "BananA". Replacing "A" by "aa" in
// "banana" does not loop on its own output.
TEST(ReplaceInLine, GoesOnAfterTheInsertedText) {
    struct Case {
        const char* needle;
        const char* line;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"A", "banana", "aa", "baanaanaa"},
        {"AN", "BANANA", "an", "BananA"},
        {"NA", "banana", "", "ba"},
        {"X", "banana", "y", "banana"},
        {"\xC9T\xC9", "l'\xE9t\xE9", "hiver", "l'hiver"},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        const bool changed = replaceInLine(line, StringSearchNeedle(c.needle), c.replacement);
        EXPECT_EQ(line, c.expected);
        // The returned flag is true exactly when the line differs from the input.
        EXPECT_EQ(changed, line != c.line);
    }
}

// Fields are numbered from 1 in RemplacerDansFiche: 1 is nom, 2 is code (entier) and 3 is note.
BaseDefinition threeFields() {
    BaseDefinition def;
    for (auto [name, type] : {std::pair{"nom", kAlphanumerique}, std::pair{"code", kEntier},
                              std::pair{"note", kAlphanumerique}}) {
        FieldDef& field = def.fields.emplace_back();
        field.name = name;
        field.type = type;
    }
    return def;
}

TEST(RemplacerDansFiche, ChangesOnlyTheLinesOfTheChosenField) {
    const std::string card =
        "banana\r\nbanana bis\r\n\x19\r\n"  // nom, two lines
        "10\r\n"                            // code
        "banana\r\n\x19\r\n";               // note
    std::string out;
    ASSERT_TRUE(RemplacerDansFiche(card, threeFields(), 1, StringSearchNeedle("A"), "aa", out));
    EXPECT_EQ(out, "baanaanaa\r\nbaanaanaa bis\r\n\x19\r\n10\r\nbanana\r\n\x19\r\n");

    out.clear();
    ASSERT_TRUE(RemplacerDansFiche(card, threeFields(), 3, StringSearchNeedle("NA"), "", out));
    EXPECT_EQ(out, "banana\r\nbanana bis\r\n\x19\r\n10\r\nba\r\n\x19\r\n");

    out.clear();
    // The code line "10" holds no A, so the call returns false and out equals the unchanged card.
    EXPECT_FALSE(RemplacerDansFiche(card, threeFields(), 2, StringSearchNeedle("A"), "b", out));
    EXPECT_EQ(out, card);
}

TEST(RemplacerDansFiche, LeavesTheProtectionLineOutAndKeepsLineBreaks) {
    const std::string card = "\x1C secret\r\nbanana\n\x19\rabc\r\n";
    std::string out;
    // The line opening with the protection mark is not copied to out, and the mixed LF, CR and CR
    // LF breaks come through as they were.
    EXPECT_TRUE(RemplacerDansFiche(card, threeFields(), 1, StringSearchNeedle("B"), "c", out));
    EXPECT_EQ(out, "canana\n\x19\rabc\r\n");
}

}  // namespace
}  // namespace zemal
