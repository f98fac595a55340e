/*
 * Checks renderCardLines, which turns a card's text and its base definition into several outputs:
 * the shown lines, the field each line belongs to, the trimmed raw lines, the values of each
 * field, the keys of linked fields and the line the caret starts on. In the texts used, a line
 * holding the byte 0x19 ends one field's value, and a value may span several lines. The helpers
 * build definitions that set the first entry of indexFields. They always render at the fixed
 * moment kNow, so the expected date defaults and day names are the same on every run.
 */
#include <gtest/gtest.h>

#include "app/CardLines.h"

namespace zemal {
namespace {

// Fixed moment passed to every render; a date field missing from the card shows this day, as the
// defaults test expects.
const DateTime kNow{{2026, 12, 5}, {9, 7, 0}};

FieldDef field(const std::string& name, int type = kAlphanumerique,
               const std::string& linked = "") {
    FieldDef f;
    f.name = name;
    f.type = static_cast<std::int16_t>(type);
    f.linkedBase = linked;
    return f;
}

BaseDefinition definition(std::vector<FieldDef> fields) {
    BaseDefinition def;
    def.fields = std::move(fields);
    def.indexFields[0] = true;
    return def;
}

CardLines render(std::string_view text, const BaseDefinition& def, bool withNames,
                 int currentField = 1, bool dayNames = false) {
    return renderCardLines(text, def, {withNames, dayNames, currentField, kNow});
}

// Drops lines[0], which lineField maps to field 0 ahead of the first field, so the result starts
// at the first field's line.
std::vector<std::string> shown(const CardLines& card) {
    return {card.lines.begin() + 1, card.lines.end()};
}

const BaseDefinition kPeople = definition({field("nom"), field("notes"), field("age", kEntier)});
// Three fields split by the 0x19 lines; the notes value spans two lines and has surrounding
// spaces, which the rendered lines and rawLines lose.
const std::string kDupont = "Dupont\r\n\x19\r\n  ligne 1 \r\nligne 2\r\n\x19\r\n42";

TEST(CardLinesTest, AMultiLineValueCarriesItsLabelOnItsFirstLineOnly) {
    CardLines card = render(kDupont, kPeople, true);
    EXPECT_EQ(shown(card),
              (std::vector<std::string>{"nom: Dupont", "notes: ligne 1", "ligne 2", "age: 42"}));
    // lineField has one entry per entry of lines, and both notes lines map to field 2; values is
    // indexed from 0, so values[1] is notes.
    EXPECT_EQ(card.lineField, (std::vector<int>{0, 1, 2, 2, 3}));
    EXPECT_EQ(card.rawLines[2], "ligne 1");
    EXPECT_EQ(card.values[1], "ligne 1\r\nligne 2");
    EXPECT_EQ(card.values[2], "42");
    EXPECT_EQ(shown(render(kDupont, kPeople, false)),
              (std::vector<std::string>{"Dupont", "ligne 1", "ligne 2", "42"}));
}

TEST(CardLinesTest, CaretGoesToTheFirstLineOfTheCurrentFieldAndToLineTwoOnFieldOne) {
    struct Case {
        std::string text;
        int currentField;
        int caretLine;
    } cases[] = {
        {kDupont, 1, 2},
        {kDupont, 2, 2},
        {kDupont, 3, 4},
        {"Dupont", 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render(c.text, kPeople, true, c.currentField).caretLine, c.caretLine)
            << c.currentField;
    BaseDefinition oneField = definition({field("nom")});
    EXPECT_EQ(render("Dupont\r\n\x19", oneField, true).caretLine, 1);
}

TEST(CardLinesTest, AFieldNamedWithASpaceShowsItsValueAlone) {
    BaseDefinition def = definition({field("nom"), field(" ", kEntier)});
    EXPECT_EQ(shown(render("Dupont\r\n\x19\r\n42", def, true)),
              (std::vector<std::string>{"nom: Dupont", "42"}));
}

TEST(CardLinesTest, DatesTakeTheirDayNameOnlyWithNamesAndTheOption) {
    BaseDefinition def = definition({field("nom"), field("ne", kDate)});
    const std::string text = "Dupont\r\n\x19\r\n05/12/2026";
    CardLines named = render(text, def, true, 1, true);
    EXPECT_EQ(named.lines[2],
              "ne: samedi 05 d\xE9"
              "cembre 2026");
    EXPECT_EQ(named.values[1],
              "samedi 05 d\xE9"
              "cembre 2026");
    EXPECT_EQ(render(text, def, false, 1, true).lines[2], "05/12/2026");
    EXPECT_EQ(render(text, def, true, 1, false).lines[2], "ne: 05/12/2026");
}

TEST(CardLinesTest, FieldsTheCardLacksShowTheirDefaults) {
    BaseDefinition def =
        definition({field("nom"), field("age", kEntier), field("ne", kDate), field("vu", kLogique),
                    field("ville", kAlphanumerique, "C:\\B\\VILLES.ZEM")});
    // Only the first field is in the text. Integers default to 0, dates to the day of kNow and
    // logical fields to non, and a linked field shows an empty value while its key is 0.
    CardLines named = render("Dupont\r\n\x19", def, true, 3);
    EXPECT_EQ(shown(named), (std::vector<std::string>{"nom: Dupont", "age: 0",
                                                      "ne: 05 d\xE9"
                                                      "cembre 2026",
                                                      "vu: non", "ville sur VILLES: "}));
    EXPECT_EQ(named.lineField, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(named.caretLine, 3);
    EXPECT_EQ(named.values[1], "0");
    EXPECT_EQ(named.linkedKeys[4], "0");
    EXPECT_EQ(shown(render("Dupont\r\n\x19", def, false)), (std::vector<std::string>{"Dupont", "0",
                                                                                     "05 d\xE9"
                                                                                     "cembre 2026",
                                                                                     "non", ""}));
}

TEST(CardLinesTest, AnEmptyTextIsACardOfDefaults) {
    CardLines card = render("", kPeople, true);
    EXPECT_EQ(shown(card), (std::vector<std::string>{"nom: ", "notes: ", "age: 0"}));
    EXPECT_EQ(card.caretLine, 2);
}

TEST(CardLinesTest, SecondaryFieldsAreLabelledWithTheirBaseAndKeepTheirKey) {
    BaseDefinition def = definition({field("nom"), field("ville", kEntier, "/b/VILLES.ZEM"),
                                     field("pays", kAlphanumerique, "PAYS.ZEM")});
    // The key " 12 " is trimmed to 12. The label takes the base name from the path without its
    // directory or extension, with either kind of slash. The empty pays key falls back to 0.
    CardLines card = render("Dupont\r\n\x19\r\n 12 \r\n", def, true);
    EXPECT_EQ(shown(card),
              (std::vector<std::string>{"nom: Dupont", "ville sur VILLES: 12", "pays sur PAYS: "}));
    EXPECT_EQ(card.linkedKeys[1], "12");
    EXPECT_EQ(card.linkedKeys[2], "0");
}

TEST(CardLinesTest, TheProtectionLineAndLinesBeyondTheLastFieldAreNoCardLines) {
    BaseDefinition def = definition({field("nom"), field("age", kEntier)});
    // The first line, which starts with 0x1C, yields no card line, and neither do the values 7 and
    // 8 past the last field.
    CardLines card = render("\x1Csecret\r\nDupont\r\n\x19\r\n42\r\n7\r\n8", def, true);
    EXPECT_EQ(shown(card), (std::vector<std::string>{"nom: Dupont", "age: 42"}));
}

}  // namespace
}  // namespace zemal
