/*
 * Tests taking one card's text out of the record file at the place an index line gives. readCardAt
 * works on bytes already in memory, from the card's start offset and end-line number position.
 * readCardFromFile reads the same text from the file on disk. Every place parsed from the sample
 * file must give back the parsed values, and the last two tests check that an empty card gives an
 * empty text while places that do not fit give no value at all.
 */
#include "store/CardText.h"

#include <gtest/gtest.h>

#include "core/Files.h"
#include "store/RecordFile.h"
#include "store/RecordFixture.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

using test::kNow;
using test::kSampleFile;
using test::sampleDefinition;

TEST(CardText, EveryCardIsReadBackFromItsPlace) {
    const BaseDefinition def = sampleDefinition();
    const RecordFileContent content = parseRecordFile(kSampleFile, def, kNow);
    test::TempFolder dir;
    const std::string path = dir.file("base.zem");
    writeFileAtomic(path, kSampleFile);
    for (size_t i = 0; i < content.cards.size(); ++i) {
        const CardPlace& place = content.places[i];
        // The places come from parseRecordFile on the same bytes, so each card must be found
        // exactly where the parser put it.
        const auto text = readCardAt(kSampleFile, place.start, place.numberPosition);
        ASSERT_TRUE(text) << i;
        // The text stops before the line end that precedes the end line, which in the sample
        // leaves it five bytes short of numberPosition - start.
        EXPECT_EQ(static_cast<std::int64_t>(text->size()), place.numberPosition - place.start - 5);
        EXPECT_EQ(cardValues(*text, def, kNow), content.cards[i].values) << i;
        const IndexLine line{"",
                             std::int32_t(place.start),
                             std::int32_t(place.numberPosition),
                             place.positionInFile,
                             content.cards[i].cardNumber,
                             false};
        // The same place read from disk must give the same text as the bytes in memory.
        EXPECT_EQ(readCardFromFile(path, line), text) << i;
    }
    // Read from offset 0, the text begins with the protection line (character 28, then "secret")
    // that opens the sample file.
    EXPECT_EQ(readCardAt(kSampleFile, 0, content.places[0].numberPosition)->substr(0, 7),
              "\x1C"
              "secret");
}

TEST(CardText, CardMadeOfItsEndLineAloneIsEmpty) {
    const std::string bytes = "\x1E 1\r\n\x1E 2\r\n";
    // A card that is only its end line gives an empty text, not a missing one; with LF line ends,
    // "A" still loses its line end.
    EXPECT_EQ(readCardAt(bytes, 5, 8), "");
    EXPECT_EQ(readCardAt("A\n\x1E 1\n", 0, 5), "A");
}

TEST(CardText, PlacesThatDoNotFitGiveNothing) {
    const RecordFileContent content = parseRecordFile(kSampleFile, sampleDefinition(), kNow);
    const std::int64_t start = content.places[1].start;
    const std::int64_t number = content.places[1].numberPosition;
    const std::int64_t size = static_cast<std::int64_t>(kSampleFile.size());
    // Pairs of start and number position. The last pair puts the number far past the file and past
    // the 32-bit range.
    const std::pair<std::int64_t, std::int64_t> bad[] = {
        {-1, number},         // before the file
        {start, size + 3},    // end line past the end
        {start, start + 2},   // end line before the start
        {start + 1, number},  // start inside a line
        {start, number + 1},  // end line inside a line
        {start, start + 3},   // a line without character 30
        {0, 1LL << 40},
    };
    for (const auto& [s, n] : bad) {
        EXPECT_FALSE(readCardAt(kSampleFile, s, n)) << s << " " << n;
    }
    test::TempFolder dir;
    // A missing file gives no value instead of throwing.
    EXPECT_FALSE(readCardFromFile(dir.file("absent.zem"), IndexLine{"", 0, 3, 1, 7, false}));
    writeFileAtomic(dir.file("base.zem"), kSampleFile);
    // A number position past the end fails on disk as it does in memory.
    EXPECT_FALSE(
        readCardFromFile(dir.file("base.zem"),
                         IndexLine{"", std::int32_t(start), std::int32_t(size + 3), 2, 15, false}));
}

}  // namespace
}  // namespace zemal
