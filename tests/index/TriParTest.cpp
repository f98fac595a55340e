/*
 * Checks TriPar, which reorders index lines by their '|'-separated parts according to the types of
 * the base's index fields, and sortPartTypes, which picks those types. sorted builds lines whose
 * card numbers are tied to their file positions, runs TriPar and checks that this pairing
 * survived; a sort that moved text without its card would fail. With sorting on, texts come back
 * with their bars turned into spaces. With sorting off, they keep their bars and their order.
 */
#include "index/TriPar.h"

#include <gtest/gtest.h>

#include "index/IndexFixture.h"

namespace zemal {
namespace {

using test::makeDefinition;

// Position is 1-based in list order and the card number is 100 plus the position, which lets
// sorted check that each line moved as a whole.
std::vector<IndexLine> linesOf(std::initializer_list<const char*> texts) {
    std::vector<IndexLine> lines;
    for (const char* t : texts) {
        IndexLine line;
        line.text = t;
        line.positionInFile = static_cast<std::int32_t>(lines.size()) + 1;
        line.cardNumber = 100 + line.positionInFile;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> sorted(const BaseDefinition& def, std::initializer_list<const char*> texts,
                                bool sorting = true) {
    std::vector<IndexLine> lines = linesOf(texts);
    TriPar(lines, def, sorting);
    std::vector<std::string> out;
    for (const IndexLine& l : lines) {
        EXPECT_EQ(l.cardNumber, 100 + l.positionInFile) << "a line lost its card";
        out.push_back(l.text);
    }
    return out;
}

using Texts = std::vector<std::string>;

// Both spellings fold to the same key, so they keep their input order; swapping them in the input
// swaps them in the output.
TEST(TriPar, AccentsAndCaseAreFoldedAndEqualKeysKeepFileOrder) {
    auto def = makeDefinition({{"nom", kAlphanumerique}}, {1});
    EXPECT_EQ(sorted(def, {"\xC9ric", "eric", "Emile"}), (Texts{"Emile", "\xC9ric", "eric"}));
    EXPECT_EQ(sorted(def, {"eric", "\xC9ric", "Emile"}), (Texts{"Emile", "eric", "\xC9ric"}));
}

TEST(TriPar, ManyEqualKeysKeepTheirRecordOrder) {
    // "b" and "B" have one key: each number's lines must stay in record order.
    auto def = makeDefinition({{"n", kEntier}, {"nom", 1}}, {1, 2});
    std::vector<IndexLine> lines;
    // 500 lines with numbers 0 to 2 and alternating case make many equal keys, which stresses that
    // equal keys keep their positionInFile order.
    for (int i = 1; i <= 500; ++i) {
        IndexLine line;
        line.text = std::to_string(i % 3) + (i % 2 ? "|b" : "|B");
        line.positionInFile = i;
        lines.push_back(line);
    }
    TriPar(lines, def, true);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const IndexLine& before = lines[i - 1];
        // The first character is the number, so groups must rise, and within a group the positions
        // must rise.
        ASSERT_LE(before.text[0], lines[i].text[0]);
        if (before.text[0] == lines[i].text[0]) {
            EXPECT_LT(before.positionInFile, lines[i].positionInFile) << i;
        }
    }
}

// The date sorts first, whether written with digits or a month name, and text that is not a date
// is day 0, so it comes first. The folded name decides within a day, so "albert" precedes
// "Bernard". The third field is not used, so "Bernard 9" keeps its place before "Bernard 3".
TEST(TriPar, SameDateOrderedByNameAndThirdFieldBreaksNoTie) {
    auto def =
        makeDefinition({{"date", kDate}, {"nom", kAlphanumerique}, {"code", kEntier}}, {1, 2, 3});
    EXPECT_EQ(
        sorted(def, {"05/01/2020|Martin|1", "03/01/2020|Durand|2", "05/01/2020|Bernard|9",
                     "05/01/2020|Bernard|3", "5 janvier 2020|albert|4", "pas une date|Zoe|5"}),
        (Texts{"pas une date Zoe 5", "03/01/2020 Durand 2", "5 janvier 2020 albert 4",
               "05/01/2020 Bernard 9", "05/01/2020 Bernard 3", "05/01/2020 Martin 1"}));
}

// "abc" is not a number and sorts as 0, so it comes first; among the 2s the folded names order as
// ERIC, ERNEST, MARTIN.
TEST(TriPar, EntierThenNameSortsByNumberThenFoldedName) {
    auto def = makeDefinition({{"n", kEntier}, {"nom", kAlphanumerique}}, {1, 2});
    EXPECT_EQ(sorted(def, {"12|Dupont", "2|Martin", "abc|Zoe", "2|\xC9ric", "2|ernest"}),
              (Texts{"abc Zoe", "2 \xC9ric", "2 ernest", "2 Martin", "12 Dupont"}));
}

TEST(TriPar, SortingOffKeepsFileOrderAndBars) {
    auto def = makeDefinition({{"n", kEntier}, {"nom", kAlphanumerique}}, {1, 2});
    EXPECT_EQ(sorted(def, {"12|Dupont", "2|Martin"}, false), (Texts{"12|Dupont", "2|Martin"}));
}

// "2,9" is keyed as 2, so it sorts below 2.5.
TEST(TriPar, FlottantWithCommaSortsByItsWholePart) {
    auto def = makeDefinition({{"prix", kFlottant}}, {1});
    EXPECT_EQ(sorted(def, {"10", "2.5", "2,9", "-1", "0"}), (Texts{"-1", "0", "2,9", "2.5", "10"}));
}

// Blank and true values all share the key "O", above the "N" of "non" and "Faux", and keep their
// input order among themselves.
TEST(TriPar, EmptyLogiqueSortsWithTrueValues) {
    auto def = makeDefinition({{"actif", kLogique}}, {1});
    EXPECT_EQ(sorted(def, {"oui", "non", " ", "Faux", "vrai"}),
              (Texts{"non", "Faux", "oui", " ", "vrai"}));
}

// Seconds: "0:30" is 1800, a lone "100" counts minutes and is 6000, "1:59:59" is 7199 and "2:00"
// is 7200.
TEST(TriPar, DurationsSortBySeconds) {
    auto def = makeDefinition({{"t", kTemps}}, {1});
    EXPECT_EQ(sorted(def, {"2:00", "1:59:59", "100", "0:30"}),
              (Texts{"0:30", "100", "1:59:59", "2:00"}));
}

TEST(TriPar, ALineWithoutSecondPartStillSortsByItsFirstPart) {
    // A card that lacks its later index fields must not change how the others sort.
    auto def = makeDefinition({{"date", kDate}, {"nom", kAlphanumerique}}, {1, 2});
    // A date with no name sorts before the same date with a name: "04/01/2020" comes before
    // "04/01/2020 A".
    EXPECT_EQ(sorted(def, {"05/01/2020", "03/01/2020|B", "04/01/2020|A", "04/01/2020"}),
              (Texts{"03/01/2020 B", "04/01/2020", "04/01/2020 A", "05/01/2020"}));
}

// Each case gives field types and the numbers of the index fields. The result holds the types of
// the first part and of the second part, with 0 for none. Unindexed fields are skipped. After a
// first part of type 1, a further type-1 field gives no second part, and a later field of another
// type is taken instead, as the first two cases show.
TEST(TriPar, PartTypesFollowTheIndexFields) {
    struct Case {
        BaseDefinition def;
        std::pair<int, int> types;
    } cases[] = {
        {makeDefinition({{"a", 1}, {"b", 1}, {"c", 5}}, {1, 2, 3}), {1, 5}},
        {makeDefinition({{"a", 1}, {"b", 1}}, {1, 2}), {1, 0}},
        {makeDefinition({{"a", 3}, {"b", 1}, {"c", 4}}, {1, 2, 3}), {3, 1}},
        {makeDefinition({{"a", 5}, {"b", 1}, {"c", 1}}, {1, 3}), {5, 1}},
        {makeDefinition({{"a", 4}, {"b", 1}, {"c", 2}}, {1, 3}), {4, 2}},
        {makeDefinition({{"a", 1}, {"b", 3}, {"c", 6}}, {3}), {6, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(sortPartTypes(c.def), c.types);
}

// Type 9 has no key, so TriPar leaves the lines in their order.
TEST(TriPar, FieldOfAnotherTypeDoesNotReorder) {
    auto def = makeDefinition({{"x", 9}}, {1});
    EXPECT_EQ(sorted(def, {"b", "a"}), (Texts{"b", "a"}));
}

}  // namespace
}  // namespace zemal
