/*
 * Tests how a card's values become the lines of the record file. cardFieldLines joins all fields
 * of a definition into one block of lines, and storedValue turns one typed value into its stored
 * form. fieldOf builds a bare FieldDef with a name, a type and an optional linked base.
 */
#include <gtest/gtest.h>

#include "store/CardFieldLines.h"

namespace zemal::test {
namespace {

FieldDef fieldOf(const std::string& name, int type, const std::string& linked = "") {
    FieldDef f;
    f.name = name;
    f.type = static_cast<std::int16_t>(type);
    f.linkedBase = linked;
    return f;
}

TEST(CardFieldLinesTest, EachKindOfFieldTakesItsLines) {
    BaseDefinition def;
    def.fields = {fieldOf("notes", kAlphanumerique), fieldOf("age", kEntier),
                  fieldOf("ville", kEntier, "VILLES.ZEM"), fieldOf("vide", kAlphanumerique)};
    FieldValues values;
    values[0] = "un\r\ndeux\r\ntrois";
    values[1] = "42";
    values[2] = "Paris";  // shown text of the linked card; its key is stored
    FieldValues keys;
    keys[2] = "17";
    // Alphanumerique fields may span lines, so each is closed by a line holding character 25;
    // integer fields take one line. The linked ville stores its key 17, not "Paris", and the empty
    // vide still gets an empty line and its closing line.
    EXPECT_EQ(cardFieldLines(values, keys, def),
              "un\r\ndeux\r\ntrois\r\n\x19\r\n42\r\n17\r\n\r\n\x19\r\n");
}

TEST(CardFieldLinesTest, ValuesCannotBreakTheLayoutOfTheFile) {
    struct Case {
        int type;
        const char* typed;
        const char* stored;
    };
    // Characters 30, 25 and 28 become spaces, so a value cannot fake an end line. In
    // alphanumerique, a lone CR or LF and "\r\r\n" each become one CRLF. In an integer, each of CR
    // and LF becomes a space ("1\r\n2" gives "1  2").
    const Case cases[] = {
        {kAlphanumerique,
         "a\x1E"
         "b\x19"
         "c\x1C",
         "a b c "},
        {kAlphanumerique, "un\r\r\ndeux", "un\r\ndeux"},
        {kAlphanumerique, "un\rdeux\ntrois", "un\r\ndeux\r\ntrois"},
        {kEntier, "1\r\n2", "1  2"},
        {kDate, "05/12/2026\x1E", "05/12/2026 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storedValue(fieldOf("f", c.type), c.typed), c.stored) << c.typed;
}

TEST(CardFieldLinesTest, StoredFormReplacesTheEnteredValue) {
    BaseDefinition def;
    def.fields = {fieldOf("notes", kAlphanumerique)};
    FieldValues values;
    values[0] = "a\r\r\nb";
    // The values are passed by reference and get their stored forms written back, so the caller
    // sees "a\r\nb".
    cardFieldLines(values, FieldValues{}, def);
    EXPECT_EQ(values[0], "a\r\nb");
}

}  // namespace
}  // namespace zemal::test
