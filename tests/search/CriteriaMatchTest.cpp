// The test of one value against a criterion, the alternatives of several passes, and a card
// against all its criteria.
#include <gtest/gtest.h>

#include "search/CriteriaMatch.h"

namespace zemal {
namespace {

struct Case {
    int type;
    const char* value;
    const char* criterion;
    bool holds;
};

constexpr int kYear = 2026;

TEST(TestRechercheChampTest, ComparesByTheFieldType) {
    const Case cases[] = {
        {kAlphanumerique, "Dupont", "DUP", true},
        {kAlphanumerique, "LEDUPUIS", "DUP", true},
        {kAlphanumerique, "Durand", "DUP", false},
        {kAlphanumerique, "\xE9l\xE8ve", "\xC9L\xC8VE", true},
        {kAlphanumerique, "eleve", "\xC9L\xC8VE", false},
        // A sign is plain text outside numbers and dates.
        {kAlphanumerique, "11", ">10", false},
        {kAlphanumerique, "x>10y", ">10", true},
        // An empty criterion finds the empty values only.
        {kAlphanumerique, "", "", true},
        {kAlphanumerique, "a", "", false},
        {kAlphanumerique, "", "A", false},
        {kEntier, "11", ">10", true},
        {kEntier, "10", ">10", false},
        {kEntier, "9", "<10", true},
        {kEntier, "10", "<10", false},
        {kEntier, "110", "10", true},  // no sign: the text is looked for
        {kFlottant, "9.5", "<10", true},
        {kFlottant, "10.5", ">10.2", true},
        {kFlottant, "", ">-1", true},  // no number reads as 0
        {kLogique, "oui", "OUI", true},
        {kDate, "05/12/2026",
         "05 D\xC9"
         "CEMBRE 2026",
         true},
        {kDate, "04/12/2026", "<05/12/2026", true},
        {kDate, "05/12/2026", "<05/12/2026", false},
        {kDate, "06/12/2026", ">05/12/2026", true},
        {kDate, "04/12/2026", ">05/12/2026", false},
        {kDate, "", "<05/12/2026", false},
        {kDate, "", ">05/12/2026", false},
        {kDate, "pas une date", "05/12/2026", false},
        {kDate, "", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestRechercheChamp(c.type, c.value, c.criterion, kYear), c.holds)
            << c.type << " [" << c.value << "] [" << c.criterion << "]";
}

TEST(TestNombreTableCritereTest, CountsEmptyAlternatives) {
    const auto parts = TestNombreTableCritere(
        "A\x1E\x1E"
        "B\x1E");
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], "A");
    EXPECT_EQ(parts[1], "");
    EXPECT_EQ(parts[2], "B");
    EXPECT_EQ(parts[3], "");
    EXPECT_EQ(TestNombreTableCritere("").size(), 1u);
}

TEST(FieldMeetsTest, AnyAlternativeHolds) {
    const Case cases[] = {
        {kAlphanumerique, "Dupont",
         "DUP\x1E"
         "MAR",
         true},
        {kAlphanumerique, "Martin",
         "DUP\x1E"
         "MAR",
         true},
        {kAlphanumerique, "Durand",
         "DUP\x1E"
         "MAR",
         false},
        // A later pass left empty adds nothing: not even the empty values.
        {kAlphanumerique, "", "DUP\x1E", false},
        {kAlphanumerique, "Dupont", "DUP\x1E", true},
        // A first alternative left empty still finds them.
        {kAlphanumerique, "",
         "\x1E"
         "DUP",
         true},
        {kEntier, "5", ">10\x1E<3", false},
        {kEntier, "2", ">10\x1E<3", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldMeets(c.type, c.value, c.criterion, kYear), c.holds)
            << "[" << c.value << "] [" << c.criterion << "]";
}

TEST(CardMeetsTest, EveryChosenFieldMustHold) {
    CriteriaSet set;
    set.fields = {1, 3};
    set.types = {kAlphanumerique, kEntier};
    set.texts = {
        "DUP\x1E"
        "MAR",
        ">10"};
    EXPECT_TRUE(cardMeets({"Dupont", "x", "11"}, set, kYear));
    EXPECT_TRUE(cardMeets({"Martin", "x", "12"}, set, kYear));
    // The first field holds through an alternative, the second fails: the card is not found,
    // so that "hors" finds it.
    EXPECT_FALSE(cardMeets({"Martin", "x", "3"}, set, kYear));
    EXPECT_FALSE(cardMeets({"Durand", "x", "12"}, set, kYear));
    // A card short of fields reads them as empty.
    EXPECT_FALSE(cardMeets({"Dupont"}, set, kYear));
}

}  // namespace
}  // namespace zemal
