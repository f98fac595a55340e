/*
 * Checks how ShownIndexText builds the shown text of an index line and compares prefixes against
 * it. The second argument turns date texts into dated forms with the day name, and the third adds
 * the selection marker to selected lines. startsWithUpper compares a capitalised prefix with the
 * whole shown text, marker included.
 */
#include <gtest/gtest.h>

#include "app/ShownIndexText.h"
#include "core/FrenchDate.h"

namespace zemal {
namespace {

// Builds an index line with only its text and selection flag set.
IndexLine line(const std::string& text, bool selected = false) {
    IndexLine l;
    l.text = text;
    l.selected = selected;
    return l;
}

// Each date written by formatDate must come back as formatDateWithDay; "5/12/2026" shows the day
// is read first and one-digit parts are padded.
TEST(ShownIndexTextTest, DayNamesFollowTheDateLayoutOfTheProgram) {
    for (const Date& d : {Date{2026, 12, 5}, Date{1999, 1, 1}, Date{2008, 2, 29}}) {
        ShownIndexText shown(line(formatDate(d)), true, false, 2026);
        EXPECT_EQ(shown.str(), formatDateWithDay(d));
    }
    EXPECT_EQ(ShownIndexText(line("5/12/2026"), true, false, 2026).str(),
              "samedi 05 d\xE9"
              "cembre 2026");
}

// A text that is no date passes unchanged, and so does a date when the second argument is false.
TEST(ShownIndexTextTest, TextsThatAreNoDateOrWithoutTheOptionStayAsTheyAre) {
    EXPECT_EQ(ShownIndexText(line("Dupont"), true, false, 2026).str(), "Dupont");
    EXPECT_EQ(ShownIndexText(line("5/12/2026"), false, false, 2026).str(), "5/12/2026");
}

// The marker appears only when the line is selected and the third argument is true.
TEST(ShownIndexTextTest, SelectedEntriesAreMarkedOnlyWhereAsked) {
    EXPECT_EQ(ShownIndexText(line("Dupont", true), false, true, 2026).str(),
              "Dupont s\xE9lectionn\xE9");
    EXPECT_EQ(ShownIndexText(line("Dupont", true), false, false, 2026).str(), "Dupont");
    EXPECT_EQ(ShownIndexText(line("Dupont", false), false, true, 2026).str(), "Dupont");
}

// The empty prefix always matches; the accent must match in capitals, the prefix may run into the
// marker but not past the text, and a converted date starts with its day name, so "05" fails.
TEST(ShownIndexTextTest, PrefixComparesTheShownTextInCapitalsAcrossItsPieces) {
    ShownIndexText marked(line("\xE9mile", true), false, true, 2026);
    EXPECT_TRUE(marked.startsWithUpper(""));
    EXPECT_TRUE(marked.startsWithUpper("\xC9MI"));
    EXPECT_TRUE(marked.startsWithUpper("\xC9MILE S\xC9L"));
    EXPECT_FALSE(marked.startsWithUpper("EMI"));
    EXPECT_FALSE(marked.startsWithUpper("\xC9MILE S\xC9LECTIONN\xC9X"));
    ShownIndexText date(line("05/12/2026"), true, false, 2026);
    EXPECT_TRUE(date.startsWithUpper("SAMEDI 05 D"));
    EXPECT_FALSE(date.startsWithUpper("05"));
}

}  // namespace
}  // namespace zemal
