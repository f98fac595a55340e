// Numbers given to new cards: after the highest, or the lowest free ones when the highest leaves
// no room.
#include "store/CardNumbers.h"

#include <gtest/gtest.h>

#include <limits>

namespace zemal {
namespace {

constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();

// Each number becomes a record at a dummy place. cardsInFile defaults to the number of records; a
// larger count can stand above the highest number.
IdxFile indexOf(std::vector<std::int32_t> numbers, std::int32_t cardsInFile = -1) {
    IdxFile idx;
    for (std::int32_t n : numbers) idx.records.push_back({0, 3, n, ' '});
    idx.header.cardsInFile =
        cardsInFile >= 0 ? cardsInFile : static_cast<std::int32_t>(numbers.size());
    return idx;
}

TEST(CardNumbers, NewCardsFollowTheHighestNumberOrTakeTheLowestFreeOnes) {
    struct Case {
        const char* what;
        IdxFile idx;
        size_t count;
        std::vector<std::int32_t> numbers;
    };
    // Worked cases: {1, 2} with 6 cards gives 7 and 8, following the count. With kHighest taken
    // there is no room above, so the lowest free numbers 2 and 4 are used. kHighest - 1 leaves
    // room for one: asking one gives kHighest, asking two takes 1 and 2 instead.
    const Case cases[] = {
        {"empty base", indexOf({}), 1, {1}},
        {"one above the highest", indexOf({1, 2, 4}), 1, {5}},
        {"one above the number of cards", indexOf({1, 2}, 6), 2, {7, 8}},
        {"highest number: the lowest free", indexOf({1, kHighest, 3}), 2, {2, 4}},
        {"highest number alone", indexOf({kHighest}), 1, {1}},
        {"room for one only", indexOf({kHighest - 1}), 2, {1, 2}},
        {"room left", indexOf({kHighest - 1}), 1, {kHighest}},
    };
    for (const Case& c : cases) EXPECT_EQ(newCardNumbers(c.idx, c.count), c.numbers) << c.what;
}

}  // namespace
}  // namespace zemal
