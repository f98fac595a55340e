// The check that a card is where an index line places it, in the whole file and read in part.
#include "store/CardCheck.h"

#include <gtest/gtest.h>

namespace zemal {
namespace {

// Cards 7 (in use), 15 (in the trash), and a card whose end line has no number (position 3).
const std::string kRecords =
    "Dupont\r\n\x19\r\n\x1E 7\r\n"
    "Martin\r\n\x19\r\n\x1E\x1D"
    "15\r\n"
    "Durand\r\n\x19\r\n\x1E \r\n";

IndexLine line(std::int32_t start, std::int32_t numberPosition, std::int32_t position,
               std::int32_t number) {
    return IndexLine{"", start, numberPosition, position, number, false};
}

TEST(CardCheck, CardIsAtItsPlaceWithItsNumberOnly) {
    struct Case {
        const char* what;
        IndexLine card;
        bool at;
    };
    const Case cases[] = {
        {"first card", line(0, 14, 1, 7), true},
        {"card in the trash", line(16, 30, 2, 15), true},
        {"end line without a number: its position", line(33, 47, 3, 3), true},
        {"end line without a number, other position", line(33, 47, 2, 3), false},
        {"another number", line(0, 14, 1, 8), false},
        {"number of the next card", line(16, 30, 2, 7), false},
        {"places two bytes on", line(2, 16, 1, 7), false},
        {"places two bytes back", line(14, 28, 2, 15), false},
        {"start inside a line", line(1, 14, 1, 7), false},
        {"end line on a field end line", line(0, 11, 1, 7), false},
        {"end line past the file", line(33, 60, 3, 3), false},
        {"end line before the start", line(16, 14, 2, 15), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cardIsAt(kRecords, c.card), c.at) << c.what;
    }
}

TEST(CardCheck, BytesReadInPartMustHoldTheWholeEndLine) {
    const std::string_view fromSecond = std::string_view(kRecords).substr(15);
    EXPECT_TRUE(cardIsAt(fromSecond, line(16, 30, 2, 15), 15, true));
    EXPECT_TRUE(cardIsAt(fromSecond.substr(0, 18), line(16, 30, 2, 15), 15, false));
    // The end line goes on past the bytes read: it may be another line.
    EXPECT_FALSE(cardIsAt(fromSecond.substr(0, 16), line(16, 30, 2, 15), 15, false));
    // The byte before the start is not among the bytes read.
    EXPECT_FALSE(cardIsAt(fromSecond.substr(1), line(16, 30, 2, 15), 16, true));
}

TEST(CardCheck, IndexFilePlacesTheCardByItsPosition) {
    IdxFile idx;
    idx.records = {{0, 14, 7, ' '}, {16, 30, 15, '\x1D'}};
    EXPECT_TRUE(indexFilePlaces(idx, line(0, 14, 1, 7)));
    EXPECT_TRUE(indexFilePlaces(idx, line(16, 30, 2, 15)));
    EXPECT_FALSE(indexFilePlaces(idx, line(0, 14, 2, 7)));
    EXPECT_FALSE(indexFilePlaces(idx, line(0, 14, 3, 7)));
    EXPECT_FALSE(indexFilePlaces(idx, line(0, 14, 0, 7)));
    EXPECT_FALSE(indexFilePlaces(idx, line(0, 14, 1, 8)));
    EXPECT_FALSE(indexFilePlaces(idx, line(2, 16, 1, 7)));
}

}  // namespace
}  // namespace zemal
