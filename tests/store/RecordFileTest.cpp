/*
 * Checks how a record file becomes cards and how cards become bytes again, using the sample base
 * and file from RecordFixture. Parsing yields each card's values, status mark and number, byte
 * places matching the index layout, and counts of lines that make no card. Formatting then parsing
 * must give back the same cards and bytes, and streaming from disk must match parsing from memory.
 * The remaining tests cover odd or broken input, values that would break the layout, and default
 * values for missing fields.
 */
#include "store/RecordFile.h"

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/Files.h"
#include "store/RecordFixture.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

using test::kNow;
using test::kSampleFile;
using test::sampleDefinition;

// The date default that kNow gives, written in French with é in Windows-1252.
const std::string kDateDefault =
    "05 d\xE9"
    "cembre 2026";

TEST(RecordFile, ParsesCardsWithTheirValuesStatusAndNumber) {
    // The card values run from Dupont's three notes lines, whose trailing empty line stays as a
    // final CRLF, to Martin's trash mark, which makes inTrash true.
    const RecordFileContent content = parseRecordFile(kSampleFile, sampleDefinition(), kNow);
    EXPECT_EQ(content.protectionLine,
              "\x1C"
              "secret");
    ASSERT_EQ(content.cards.size(), 3u);
    EXPECT_EQ(content.cards[0],
              (Record{{"Dupont", "42", "ligne 1\r\nligne 2\r\n", "12", kDateDefault}, ' ', 7}));
    // Martin's empty lines stay empty: only missing lines take defaults, so its date is "" and not
    // the day's date.
    EXPECT_EQ(content.cards[1], (Record{{"Martin", "0", "", "", ""}, kTrashMark, 15}));
    EXPECT_TRUE(content.cards[1].inTrash());
    // No number on the end line: the card takes its position in the file.
    EXPECT_EQ(content.cards[2], (Record{{"Durand", "3", "x", "3", ""}, ' ', 3}));
    EXPECT_EQ(content.danglingLines, 0);
    EXPECT_EQ(content.strayLines, 0);
}

TEST(RecordFile, PlacesFollowTheIndexFileLayout) {
    const RecordFileContent content = parseRecordFile(kSampleFile, sampleDefinition(), kNow);
    // Each lookup finds a card's end line. start is a 0-based offset, while numberPosition is the
    // 1-based offset of the first character after the status mark.
    const size_t end1 = kSampleFile.find("\x1E 7");
    const size_t end2 = kSampleFile.find("\x1E\x1D");
    const size_t end3 = kSampleFile.find("\x1E \r");
    const std::int64_t firstStart = 0;  // the protection line lies inside the first card
    // For "\x1E 7", the 0-based offset of 7 is end1+2, so numberPosition is end1+3, and the next
    // card starts after the five bytes of that line.
    EXPECT_EQ(content.places[0], (CardPlace{firstStart, static_cast<std::int64_t>(end1 + 3), 1}));
    EXPECT_EQ(content.places[1], (CardPlace{static_cast<std::int64_t>(end1 + 5),
                                            static_cast<std::int64_t>(end2 + 3), 2}));
    // Martin's end line "\x1E\x1D15\r\n" is six bytes long, so Durand starts at end2+6.
    EXPECT_EQ(content.places[2], (CardPlace{static_cast<std::int64_t>(end2 + 6),
                                            static_cast<std::int64_t>(end3 + 3), 3}));
    EXPECT_EQ(kSampleFile[static_cast<size_t>(content.places[0].numberPosition - 1)], '7');
}

TEST(RecordFile, FormatThenParseGivesTheSameCardsAndBytes) {
    const BaseDefinition def = sampleDefinition();
    const RecordFileContent content = parseRecordFile(kSampleFile, def, kNow);
    const std::string written = formatRecordFile(content, def);
    std::string expected = kSampleFile;
    // Durand's end line had no number, so formatting writes its position, 3, just before the final
    // CRLF.
    expected.insert(expected.size() - 2, "3");  // the number the card got is now written
    EXPECT_EQ(written, expected);

    const RecordFileContent again = parseRecordFile(written, def, kNow);
    EXPECT_EQ(again.cards, content.cards);
    EXPECT_EQ(again.protectionLine, content.protectionLine);
    EXPECT_EQ(formatRecordFile(again, def), written);
}

TEST(RecordFile, StreamingFromDiskReadsTheSameAsFromMemory) {
    test::TempFolder dir;
    const std::string path = dir.file("base.zem");
    const BaseDefinition def = sampleDefinition();
    const RecordFileContent content = parseRecordFile(kSampleFile, def, kNow);
    writeRecordFile(path, content, def);
    // readRecordFile reads the file from disk and must give the same cards, protection line and
    // last start offset as parsing the bytes in memory.
    const RecordFileContent fromDisk = readRecordFile(path, def, kNow);
    EXPECT_EQ(fromDisk.cards, content.cards);
    EXPECT_EQ(fromDisk.protectionLine, content.protectionLine);
    EXPECT_EQ(fromDisk.places.back().start, content.places.back().start);

    std::vector<std::int32_t> numbers;
    // forEachRecord visits the cards in file order, giving 7, 15, then 3 taken from the end line
    // by position.
    forEachRecord(path, def, kNow,
                  [&](Record& card, const CardPlace&) { numbers.push_back(card.cardNumber); });
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{7, 15, 3}));
}

TEST(RecordFile, OddFormsAreReadAsTheIndexBuilderWalksThem) {
    const BaseDefinition def = sampleDefinition();
    struct Case {
        std::string bytes;
        Record card;
    };
    // Each byte string must give exactly one card, whatever its line ends or gaps.
    const Case cases[] = {
        // Fewer lines than fields: the others take their defaults.
        {"Seul\r\n\x1E 9\r\n", {{"Seul", "0", "", "", kDateDefault}, ' ', 9}},
        // A field end line where a one-line field is due ends that field without a value.
        {"A\r\n\x19\r\n\x19\r\nn\r\n\x19\r\n\x1E 2\r\n",
         {{"A", "0", "n", "", kDateDefault}, ' ', 2}},
        // Notes never closed by a field end line: the card end line ends them.
        {"A\r\n\x19\r\n1\r\nu\r\nv\r\n\x1E 4\r\n",
         {{"A", "1", "u\r\nv", "", kDateDefault}, ' ', 4}},
        // A protection line anywhere is skipped.
        {"A\r\n\x1C"
         "pw\r\n\x19\r\n1\r\n\x1E 5",
         {{"A", "1", "", "", kDateDefault}, ' ', 5}},
        // LF line ends, an end line of the character 30 alone, a number that is no number.
        {"A\n\x19\n1\n\x1E\n", {{"A", "1", "", "", kDateDefault}, ' ', 1}},
        {"A\r\x19\r1\r\x1E"
         "xabc\r",
         {{"A", "1", "", "", kDateDefault}, 'x', 1}},
        {"A\r\n\x19\r\n1\r\n\x1E 99999999999\r\n", {{"A", "1", "", "", kDateDefault}, ' ', 1}},
    };
    for (const Case& c : cases) {
        const RecordFileContent content = parseRecordFile(c.bytes, def, kNow);
        ASSERT_EQ(content.cards.size(), 1u) << c.bytes;
        EXPECT_EQ(content.cards[0], c.card) << c.bytes;
    }
}

TEST(RecordFile, LinesThatMakeNoCardAreCounted) {
    const BaseDefinition def = sampleDefinition();
    EXPECT_TRUE(parseRecordFile("", def, kNow).cards.empty());

    // After Dupont's five fields, "extra" and "plus" come before the end line and make two stray
    // lines. The three lines of B after the last end line are dangling.
    const RecordFileContent content = parseRecordFile(
        "A\r\n\x19\r\n1\r\nn\r\n\x19\r\n2\r\nd\r\nextra\r\nplus\r\n\x1E 1\r\nB\r\n\x19\r\n2\r\n",
        def, kNow);
    ASSERT_EQ(content.cards.size(), 1u);
    EXPECT_EQ(content.cards[0].values, (std::vector<std::string>{"A", "1", "n", "2", "d"}));
    EXPECT_EQ(content.strayLines, 2);
    EXPECT_EQ(content.danglingLines, 3);
}

TEST(RecordFile, ValuesCannotBreakTheLayout) {
    const BaseDefinition def = sampleDefinition();
    const Record card{{"a\x1E"
                       "b",
                       "1\r\n2", "l1\r\n\x19\r\nl3", "\x1C", "d"},
                      '\r',
                      4};
    // A character 30 or 28 and each CR or LF in a one-line field become spaces. In a notes value,
    // only a line holding character 25 alone is blanked to a space. An unknown status mark such as
    // '\r' is written as a space.
    const std::string bytes = formatCard(card, def);
    EXPECT_EQ(bytes, "a b\r\n\x19\r\n1  2\r\nl1\r\n \r\nl3\r\n\x19\r\n \r\nd\r\n\x1E 4\r\n");
    const RecordFileContent content = parseRecordFile(bytes, def, kNow);
    ASSERT_EQ(content.cards.size(), 1u);
    EXPECT_EQ(content.cards[0].values[2], "l1\r\n \r\nl3");
}

TEST(RecordFile, MissingValuesAreWrittenAsDefaults) {
    // The clock is fixed, so the missing date takes kNow's day, and it is released right away so
    // other tests see the real clock.
    Clock::fix(kNow);
    const std::string bytes = formatCard(Record{{"A"}, ' ', 3}, sampleDefinition());
    Clock::release();
    EXPECT_EQ(bytes, "A\r\n\x19\r\n0\r\n\r\n\x19\r\n\r\n" + kDateDefault + "\r\n\x1E 3\r\n");
}

TEST(RecordFile, CompleteFicheGivesDefaultLinesWithFieldEnds) {
    const BaseDefinition def = sampleDefinition();
    // The range is 1-based and inclusive. Fields 2 to 5 give age "0", empty notes with its closing
    // character-25 line, an empty ville and the date. Past the fifth field nothing is given.
    EXPECT_EQ(CompleteFiche(def, 2, 5, kNow),
              (std::vector<std::string>{"0", "", "\x19", "", kDateDefault}));
    EXPECT_EQ(CompleteFiche(def, 1, 1, kNow), (std::vector<std::string>{"", "\x19"}));
    EXPECT_TRUE(CompleteFiche(def, 6, 9, kNow).empty());
}

}  // namespace
}  // namespace zemal
