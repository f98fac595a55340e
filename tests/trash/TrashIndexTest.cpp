/*
 * Checks the index lines built for the trash straight from a record file's layout. Their keys must
 * equal those the index builder writes for the same cards in use, and only cards in the trash are
 * listed, either sorted or in storage order. Each key case writes a record file, builds the real
 * index from it, then rebuilds every key from the card's text with IndexOrder and compares.
 */
#include "trash/TrashIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Files.h"
#include "core/TempFolder.h"
#include "index/IndexBuilder.h"
#include "index/IndexOrder.h"
#include "store/BaseNames.h"

namespace zemal::test {
namespace {

// Builds a definition whose fields are named champ1, champ2 and so on, with the given types;
// indexFields counts from 1 and is turned into the zero-based flags.
BaseDefinition definition(std::vector<int> types, std::vector<int> indexFields,
                          int secondaryField = 0) {
    BaseDefinition def;
    for (size_t i = 0; i < types.size(); ++i) {
        FieldDef f;
        f.name = "champ" + std::to_string(i + 1);
        f.type = static_cast<std::int16_t>(types[i]);
        // Only the field numbered secondaryField, counting from 1, gets a link to another base;
        // the default 0 links none.
        if (int(i + 1) == secondaryField) {
            f.linkedBase = "C:\\VILLES.ZEM";
            f.linkedField = "NOM";
        }
        def.fields.push_back(f);
    }
    for (int n : indexFields) def.indexFields[size_t(n - 1)] = true;
    return def;
}

struct KeyCase {
    const char* what;
    BaseDefinition def;
    std::string records;
};

// The trash has no index of its own on disk: its keys must be those the index builder gives the
// same cards when they are in use.
TEST(TrashIndexTest, KeysAreThoseOfTheIndexOfCardsInUse) {
    const KeyCase cases[] = {
        {"one alphanumérique field", definition({1}, {1}),
         "Martin\r\n\x19\r\n\x1E 1\r\n\r\n\x19\r\n\x1E 2\r\n"},
        {"two alphanumérique fields, a bar in a value", definition({1, 1}, {1, 2}),
         "Martin\r\nLuc\r\n\x19\r\nA|B\r\n\x19\r\n\x1E 1\r\n"},
        {"entier then alphanumérique, field 2 skipped", definition({3, 1, 1}, {1, 3}),
         "12\r\nrue\r\n\x19\r\nParis\r\n\x19\r\n\x1E 1\r\n"},
        {"only the first line of a multi-line value", definition({1, 5}, {1, 2}),
         "ligne 1\r\nligne 2\r\n\x19\r\n05/12/2026\r\n\x1E 1\r\n"},
        {"a secondary field takes one line", definition({1, 1}, {1, 2}, 1),
         "7\r\nDurand\r\n\x19\r\n\x1E 1\r\n"},
        {"the protection line of the first card", definition({1}, {1}),
         "\x1Cmotdepasse\r\nMartin\r\n\x19\r\n\x1E 1\r\n"},
        {"a card shorter than the definition", definition({1, 3}, {2}),
         "Martin\r\n\x19\r\n\x1E 1\r\n"},
    };
    TempFolder folder;
    const std::string record = folder.path("BASE.ZEM");
    // Every case rewrites the same file, and SCOPED_TRACE names the case in any failure.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileAtomic(record, c.records);
        // The same false flag is passed to IndexOrder below, so both sides build their keys under
        // one setting.
        const BaseIndex index = InitIndex(
            {record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")}, c.def, false);
        const RecordLayout layout = readRecordLayout(record);
        // There is exactly one index line for each card block of the layout.
        ASSERT_EQ(index.lines.size(), layout.blocks.size());
        for (const IndexLine& line : index.lines)
            EXPECT_EQ(IndexOrder(c.def, false).entryText(cardText(layout, line.positionInFile)),
                      line.text);
    }
}

TEST(TrashIndexTest, ListsTheCardsInTheTrashOnlySortedAsTheIndex) {
    TempFolder folder;
    const std::string record = folder.path("BASE.ZEM");
    // Cards numbered 1, 5 and 4 carry 0x1D in their status and Durand, numbered 2, carries a
    // blank, so three cards are in the trash. The literal is split so a hex escape cannot swallow
    // the digit after it.
    writeFileAtomic(record,
                    "Martin\r\n\x19\r\n\x1E\x1D"
                    "1\r\nDurand\r\n\x19\r\n\x1E 2\r\n\xC9ric\r\n\x19\r\n\x1E\x1D"
                    "5\r\nDupont\r\n\x19\r\n\x1E\x1D"
                    "4\r\n");
    const BaseDefinition def = definition({1}, {1});
    InitIndex({record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")}, def, true);
    const RecordLayout layout = readRecordLayout(record);

    const std::vector<IndexLine> sorted = trashIndexLines(layout, def, true);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0].text, "Dupont");
    EXPECT_EQ(sorted[1].text, "\xC9ric");
    EXPECT_EQ(sorted[2].text, "Martin");
    // The card numbered 5 is third in the file, so positionInFile is 3 and its start is that of
    // blocks[2]; lines start unselected.
    EXPECT_EQ(sorted[1].positionInFile, 3);
    EXPECT_EQ(sorted[1].cardNumber, 5);
    EXPECT_EQ(sorted[1].start, layout.blocks[2].start);
    EXPECT_FALSE(sorted[1].selected);

    // With false, the lines keep storage order, so Martin comes first and Dupont last.
    const std::vector<IndexLine> stored = trashIndexLines(layout, def, false);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].text, "Martin");
    EXPECT_EQ(stored[2].text, "Dupont");
}

}  // namespace
}  // namespace zemal::test
