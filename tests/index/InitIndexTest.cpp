/*
 * Checks InitIndex, which reads a base's record file, writes its index and order files and returns
 * the index lines of the cards in use. A key is built from the first line of each index field's
 * value. Fields are joined by a space, or by | in the unsorted indexes below that include an
 * entier or date field. Trash cards get index-file records but no lines.
 */
#include <gtest/gtest.h>

#include "core/Files.h"
#include "index/IndexBuilder.h"
#include "index/IndexFixture.h"

namespace zemal {
namespace {

using test::BaseFiles;
using test::bytesOf;
using test::CardLines;
using test::makeDefinition;
using test::recordText;
using test::textsOf;
using Texts = std::vector<std::string>;

// One alphanumérique field, used as the index.
const BaseDefinition kNom = makeDefinition({{"nom", kAlphanumerique}}, {1});

// Each card is its name line, the field end line and its end line. With CR LF, Cy and Al take
// 4+3+5 = 12 bytes and Bob 13, 37 in all, starting at 0, 12 and 24.
std::string threeCards(const char* lineEnd = "\r\n") {
    return recordText({CardLines().alpha("Cy").end(7), CardLines().alpha("Al").end(8, '\x1d'),
                       CardLines().alpha("Bob").end(9)},
                      lineEnd);
}

TEST(InitIndex, WritesTheIndexAndOrderFilesByteForByte) {
    BaseFiles base;
    base.writeRecords(threeCards());  // 37 bytes; the second card is in the trash
    BaseIndex index = InitIndex(base.files, kNom, true);

    // A 13-byte header, then one 13-byte record per card in file order, the trash card included.
    EXPECT_EQ(readFile(base.files.index),
              bytesOf({3,  0, 0, 0, 37, 0, 0, 0, 9, 0, 0, 0, '3',     // header
                       0,  0, 0, 0, 10, 0, 0, 0, 7, 0, 0, 0, ' ',     // Cy
                       12, 0, 0, 0, 22, 0, 0, 0, 8, 0, 0, 0, 0x1d,    // Al, in the trash
                       24, 0, 0, 0, 35, 0, 0, 0, 9, 0, 0, 0, ' '}));  // Bob
    std::string pad80(80, ' ');
    // An 80-space header, then one entry per index line in sorted order, Bob before Cy, each text
    // padded to 80 characters.
    EXPECT_EQ(readFile(base.files.order),
              pad80 + bytesOf({2, 0, 0, 0, 3, 0, 0, 0, 37, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff}) +
                  "Bob" + std::string(77, ' ') +
                  bytesOf({24, 0, 0, 0, 35, 0, 0, 0, 3, 0, 0, 0, 9, 0, 0, 0, 0, 0}) + "Cy" +
                  std::string(78, ' ') +
                  bytesOf({0, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0, 0}));

    EXPECT_EQ(index.cardsInFile, 3);
    EXPECT_EQ(index.recordedLength, 37);
    ASSERT_EQ(index.lines.size(), 2u);
    const IndexLine& bob = index.lines[0];
    EXPECT_EQ(bob.text, "Bob");
    EXPECT_EQ(bob.start, 24);
    // numberPosition is one-based: Bob's digit 9 sits at offset 34, after "Bob" CR LF, the field
    // end line, the end marker and the status byte.
    EXPECT_EQ(bob.numberPosition, 35);
    EXPECT_EQ(bob.positionInFile, 3);
    EXPECT_EQ(bob.cardNumber, 9);
}

// Start and number position must point at the card's first byte and at its number, whatever
// line ends the file uses.
TEST(InitIndex, OffsetsFollowTheRealLineEnds) {
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        BaseFiles base;
        std::string text = "\x1cmotdepasse" + std::string(lineEnd) + threeCards(lineEnd);
        base.writeRecords(text);
        BaseIndex index = InitIndex(base.files, kNom, false);
        ASSERT_EQ(index.lines.size(), 2u);
        EXPECT_EQ(index.lines[0].start, 0) << "the protection line lies inside the first card";
        EXPECT_EQ(text.substr(index.lines[1].start, 3), "Bob");
        for (const IndexLine& line : index.lines) {
            // numberPosition - 3 is the end marker and numberPosition - 1 the digit, whatever the
            // length of the line end.
            EXPECT_EQ(text[line.numberPosition - 3], '\x1e');
            EXPECT_EQ(text.substr(line.numberPosition - 1, 1), std::to_string(line.cardNumber));
        }
        // recordedLength covers the whole text, protection line included.
        EXPECT_EQ(index.recordedLength, static_cast<std::int32_t>(text.size()));
    }
}

TEST(InitIndex, TwoAlphanumeriqueFieldsAreJoinedBySpaceAndSortedAsOneText) {
    BaseFiles base;
    base.writeRecords(recordText({CardLines().alpha("Le").alpha("Zoe").end(1),
                                  CardLines().alpha("Le Blanc").alpha("Anne").end(2)}));
    auto def = makeDefinition({{"nom", 1}, {"prenom", 1}}, {1, 2});
    // The joined texts are sorted whole, so "Le Blanc Anne" comes before "Le Zoe" because B
    // precedes Z.
    EXPECT_EQ(textsOf(InitIndex(base.files, def, true)), (Texts{"Le Blanc Anne", "Le Zoe"}));
}

TEST(InitIndex, EntierThenNameIsShownWithSpaceSortedOrWithBarUnsorted) {
    BaseFiles base;
    base.writeRecords(recordText({CardLines().plain("12").alpha("Dupont").plain("x").end(1),
                                  CardLines().plain("abc").alpha("a|b").plain("y").end(2),
                                  CardLines().plain("2").alpha("Martin").plain("z").end(3)}));
    auto def = makeDefinition({{"n", kEntier}, {"nom", 1}, {"autre", 1}}, {1, 2});
    // Sorted, the entier compares as a number: 2 comes before 12 and the non-numeric abc comes
    // first. The | inside a value becomes a space either way.
    EXPECT_EQ(textsOf(InitIndex(base.files, def, true)),
              (Texts{"abc a b", "2 Martin", "12 Dupont"}));
    EXPECT_EQ(textsOf(InitIndex(base.files, def, false)),
              (Texts{"12|Dupont", "abc|a b", "2|Martin"}));
}

TEST(InitIndex, OnlyTheFirstLineOfAValueEntersTheKey) {
    BaseFiles base;
    base.writeRecords(recordText({CardLines().alpha({"Dupont", "2e ligne"}).alpha("Paris").end(1),
                                  CardLines().alpha({"", "Martin"}).alpha("Lyon").end(2)}));
    auto def = makeDefinition({{"nom", 1}, {"ville", 1}}, {1, 2});
    // The second card's first line is empty, so its key does not take Martin from the next line.
    EXPECT_EQ(textsOf(InitIndex(base.files, def, false)), (Texts{"Dupont Paris", "  Lyon"}));
}

TEST(InitIndex, TrashCardsHaveIndexRecordsButNoLines) {
    BaseFiles base;
    base.writeRecords(
        recordText({CardLines().alpha("a").end(1, '\x1d'), CardLines().alpha("b").end(2),
                    CardLines().alpha("c").end(3, '\x1d')}));
    BaseIndex index = InitIndex(base.files, kNom, true);
    EXPECT_EQ(index.cardsInFile, 3);
    ASSERT_EQ(index.lines.size(), 1u);
    EXPECT_EQ(index.lines[0].positionInFile, 2);
    // Three cards plus the header give four 13-byte records, though only one card has a line.
    EXPECT_EQ(readFile(base.files.index).size(), 4u * 13);
}

TEST(InitIndex, LargeBaseKeepsEveryCardInUse) {
    // Past the first thousand cards the arrays are sized from a sample: longer cards come later.
    std::vector<std::vector<std::string>> cards;
    for (int n = 1; n <= 3000; ++n) {
        // Every seventh card is in the trash, leaving 3000 - 428 = 2572 lines.
        std::string name = "nom" + std::string(n > 1000 ? 40 : 1, 'x') + std::to_string(n);
        cards.push_back(CardLines().alpha(name.c_str()).end(n, n % 7 == 0 ? '\x1d' : ' '));
    }
    BaseFiles base;
    std::string text = recordText(cards);
    base.writeRecords(text);
    BaseIndex index = InitIndex(base.files, kNom, false);
    EXPECT_EQ(index.cardsInFile, 3000);
    ASSERT_EQ(index.lines.size(), 3000u - 3000 / 7);
    const IndexLine& last = index.lines.back();
    EXPECT_EQ(last.cardNumber, 3000);
    EXPECT_EQ(text.substr(last.numberPosition - 3, 6), "\x1e 3000");
    EXPECT_EQ(text.substr(last.start, last.text.size()), last.text);
}

TEST(InitIndex, EndLineWithoutNumberNumbersTheCardByItsPosition) {
    BaseFiles base;
    // The first card is numbered 5, yet the unnumbered second gets 2, its position, not the
    // previous number plus one.
    base.writeRecords("a\r\n\x19\r\n\x1e 5\r\nb\r\n\x19\r\n\x1e \r\n");
    BaseIndex index = InitIndex(base.files, kNom, false);
    ASSERT_EQ(index.lines.size(), 2u);
    EXPECT_EQ(index.lines[1].cardNumber, 2);
}

TEST(InitIndex, ACardEndLineNeverEntersTheKey) {
    // The second card lacks its date line: its end line arrives while the date field is read.
    BaseFiles base;
    base.writeRecords(recordText({CardLines().alpha("Dupont").plain("01/02/2020").end(1),
                                  CardLines().alpha("Martin").end(2)}));
    auto def = makeDefinition({{"nom", 1}, {"date", kDate}}, {1, 2});
    EXPECT_EQ(textsOf(InitIndex(base.files, def, false)), (Texts{"Dupont|01/02/2020", "Martin"}));
}

TEST(InitIndex, SecondaryFieldShowsItsLinkedTextThroughTheHook) {
    BaseFiles base;
    base.writeRecords(recordText({CardLines().alpha("Dupont").plain("17").end(1)}));
    auto def = makeDefinition({{"nom", 1}, {"ville", 1}}, {1, 2});
    def.fields[1].linkedBase = "VILLES.ZEM";
    auto hook = [](int field, const std::string& line) {
        return "ville " + line + " du champ " + std::to_string(field);
    };
    EXPECT_EQ(textsOf(InitIndex(base.files, def, false, hook)), (Texts{"Dupont 17"}))
        << "the linked field is not known yet";
    def.fields[1].linkedFieldNumber = 2;
    EXPECT_EQ(textsOf(InitIndex(base.files, def, false, hook)),
              (Texts{"Dupont ville 17 du champ 2"}));
    EXPECT_EQ(textsOf(InitIndex(base.files, def, false)), (Texts{"Dupont 17"}));
}

TEST(InitIndex, RecordFileShorterThanThreeBytesGivesAnEmptyIndex) {
    // An empty file and a lone CR LF both count as too short, yet both files are still written
    // with their headers.
    for (const char* text : {"", "\r\n"}) {
        BaseFiles base;
        base.writeRecords(text);
        BaseIndex index = InitIndex(base.files, kNom, true);
        EXPECT_TRUE(index.lines.empty());
        EXPECT_EQ(index.cardsInFile, 0);
        EXPECT_EQ(index.recordedLength, 0);
        EXPECT_EQ(readFile(base.files.index), bytesOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '3'}));
        EXPECT_EQ(readFile(base.files.order),
                  std::string(80, ' ') +
                      bytesOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff}));
    }
}

}  // namespace
}  // namespace zemal
