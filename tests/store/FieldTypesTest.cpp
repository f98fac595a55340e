/*
 * Checks the per-type rules for field values. These cover validation with exact error messages,
 * defaults on creation, toggling a logical value, whitespace cleanup of dialog text, mapping
 * search positions to field numbers, and type names. The fixture fixes the clock, so the date and
 * time defaults are predictable.
 */
#include "store/FieldTypes.h"

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/Text.h"

namespace zemal {
namespace {

// The name is arbitrary, and only the type matters to the functions under test.
FieldDef fieldOfType(int type) {
    FieldDef field;
    field.name = "champ";
    field.type = static_cast<std::int16_t>(type);
    return field;
}

class FieldTypesTest : public ::testing::Test {
  protected:
    // The expected defaults "05 décembre 2026" and "09:07" depend on this fixed instant. Releasing
    // it in TearDown gives later tests the real clock again.
    void SetUp() override { Clock::fix(DateTime{{2026, 12, 5}, {9, 7, 0}}); }
    void TearDown() override { Clock::release(); }
};

TEST_F(FieldTypesTest, TestChampAcceptsAndRejectsWithTheExactMessages) {
    struct Case {
        int type;
        const char* value;
        bool criteria;
        bool valid;
        const char* message;  // UTF-8
    };
    // The criteria flag allows a leading '<' or '>', but only in column 1. Without that flag it is
    // an invalid character. Messages must match exactly, including their missing spaces such as
    // "caractère -invalide".
    const Case cases[] = {
        {kLogique, "o", false, true, ""},
        {kLogique, "N", false, true, ""},
        {kLogique, "oui", false, true, ""},
        {kLogique, "Vrai", false, true, ""},
        {kLogique, "", false, true, ""},
        {kLogique, "x", false, false, "seulement O, N, F, T, V autorisé"},
        {kLogique, "si", false, false, "seul oui, non, Vrai ,Faux autorisé"},
        {kLogique, "vraie", false, false, "seul oui, non, Vrai ,Faux autorisé"},
        {kEntier, "42", false, true, ""},
        {kEntier, "-5", false, false, "caractère -invalide"},
        {kEntier, "12a", false, false, "caractère ainvalide"},
        {kEntier, "3.5", false, false, "caractère .invalide"},
        {kEntier, "", false, false, "erreur champ  vide sur numérique"},
        {kEntier, "<10", true, true, ""},
        {kEntier, "<10", false, false, "caractère <invalide"},
        {kEntier, "1<0", true, false, "le < ou > doit être en colonne 1"},
        {kFlottant, "-3,5", false, true, ""},
        {kFlottant, "3.5", false, true, ""},
        {kFlottant, "1,2,3", false, true, ""},
        {kFlottant, "3-5", false, false, "le moins n'est pas au début du chiffre"},
        {kFlottant, "", false, false, "erreur champ  vide sur numérique"},
        {kFlottant, ">2.5", true, true, ""},
        {kFlottant, "1>0", true, false, "le < ou > doit être en colonne 1"},
        {kFlottant, "é", false, false, "caractère éinvalide"},
        {kDate, "", false, true, ""},
        {kDate, "05 décembre 2026", false, true, ""},
        {kDate, "5/12/2026", false, true, ""},
        {kDate, "<01/02/2008", true, true, ""},
        {kDate, "<01/02/2008", false, false, "date invalide"},
        {kDate, "31/02/2026", false, false, "date invalide"},
        {kDate, "bonjour", false, false, "date invalide"},
        {kHeure, "9:05", false, true, ""},
        {kHeure, "23:59:59", false, true, ""},
        {kHeure, "", false, false, "heure vide"},
        {kHeure, "25:00", false, false, "heure invalide"},
        {kTemps, "125:30", false, true, ""},
        {kTemps, "130", false, false, "Temps invalide"},
        {kTemps, ":30", false, false, "Temps invalide"},
        {kTemps, "2:75", false, false, "Temps invalide"},
        {kTemps, "", false, false, ""},
        {kAlphanumerique, "n'importe quoi", false, true, ""},
        {9, "x", false, true, ""},
    };
    for (const Case& c : cases) {
        // Values go through fromUtf8 because some cases hold accented characters.
        const FieldCheck check = TestChamp(fieldOfType(c.type), fromUtf8(c.value), c.criteria);
        EXPECT_EQ(check.valid, c.valid) << c.type << " " << c.value;
        EXPECT_EQ(check.message, fromUtf8(c.message)) << c.type << " " << c.value;
    }
}

TEST_F(FieldTypesTest, SecondaryFieldAcceptsAnyText) {
    FieldDef field = fieldOfType(kEntier);
    // A linked base makes the field secondary. Its value is then not checked against the integer
    // type, and even empty text passes.
    field.linkedBase = "C:\\BASES\\VILLES.ZEM";
    EXPECT_TRUE(TestChamp(field, "abc", false).valid);
    EXPECT_TRUE(TestChamp(field, "", false).valid);
}

TEST_F(FieldTypesTest, InitChampGivesTheDefaultOfEachType) {
    struct Case {
        int type;
        bool initOnCreate;
        const char* expected;  // UTF-8
    };
    // Fields that are not initialised on creation give an empty date and "0:0" for a time of day.
    // Type 0 gives empty text.
    const Case cases[] = {
        {kAlphanumerique, true, ""},
        {kLogique, true, "non"},
        {kEntier, true, "0"},
        {kFlottant, true, "0"},
        {kDate, true, "05 décembre 2026"},
        {kDate, false, ""},
        {kHeure, true, "09:07"},
        {kHeure, false, "0:0"},
        {kTemps, true, "0:0"},
        {0, true, ""},
    };
    for (const Case& c : cases) {
        FieldDef field = fieldOfType(c.type);
        field.initOnCreate = c.initOnCreate;
        EXPECT_EQ(InitChamp(field, Clock::now()), fromUtf8(c.expected)) << c.type;
    }
}

TEST(FieldTypes, ToggleLogicalValue) {
    // Each word becomes its opposite in upper case, and letters t and f swap. "vrai" gives "NON"
    // while "Faux" gives "VRAI". Anything else, including "o" and empty text, gives empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"oui", "NON"}, {"NON", "OUI"}, {"vrai", "NON"}, {"Faux", "VRAI"}, {"t", "F"},
        {"F", "T"},     {"o", ""},      {"x", ""},       {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ToggleLogicalValue(text), expected) << text;
    // The second toggle gives upper-case "OUI", not the original lower-case "oui".
    EXPECT_EQ(ToggleLogicalValue(ToggleLogicalValue("oui")), "OUI");
}

TEST(FieldTypes, CleanupKeepsSpacesOnlyInAlphanumeriqueAndDate) {
    struct Case {
        int type;
        const char* text;
        const char* expected;
    };
    // Other types lose surrounding spaces and a trailing CRLF, but text that is only "\r\n" comes
    // back unchanged. Alphanumérique and date text is returned as is.
    const Case cases[] = {
        {kEntier, "  12  ", "12"},
        {kEntier, "12\r\n", "12"},
        {kEntier, "1\r\n", "1"},
        {kEntier, "\r\n", "\r\n"},
        {kLogique, "NON ", "NON"},
        {kTemps, " 1:30\r\n", "1:30"},
        {kAlphanumerique, "  a  \r\n", "  a  \r\n"},
        {kDate, " 5 mars 2008 ", " 5 mars 2008 "},
    };
    for (const Case& c : cases) EXPECT_EQ(cleanupDialText(c.type, c.text), c.expected) << c.text;
}

TEST(FieldTypes, NumeroChampRechercheMapsPositionsOnlyWhileCriteriaAreActive) {
    // Positions are 1-based into the map. Position 0, or one past the end, gives 0 while criteria
    // are active.
    const std::vector<std::int16_t> map = {4, 2};
    // With criteria inactive, the position is returned unchanged.
    EXPECT_EQ(NumeroChampRecherche(false, map, 1), 1);
    EXPECT_EQ(NumeroChampRecherche(true, map, 1), 4);
    EXPECT_EQ(NumeroChampRecherche(true, map, 2), 2);
    EXPECT_EQ(NumeroChampRecherche(true, map, 3), 0);
    EXPECT_EQ(NumeroChampRecherche(true, map, 0), 0);
}

TEST(FieldTypes, FieldTypeNames) {
    // Names exist for types 1 to 7, and types outside that range give empty text.
    EXPECT_EQ(FieldTypeName(1), fromUtf8("alphanumérique"));
    EXPECT_EQ(FieldTypeName(7), "temps");
    EXPECT_EQ(FieldTypeName(0), "");
    EXPECT_EQ(FieldTypeName(8), "");
}

}  // namespace
}  // namespace zemal
