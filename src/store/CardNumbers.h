// The numbers given to new cards of a base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "store/IndexFiles.h"

namespace zemal {

// `count` numbers for new cards of the record file that `idx` indexes (trash included), in
// order. Normally the numbers that follow the larger of the number of cards in the file and the
// highest card number, so that a new card never takes the number of a card there or of one
// deleted for good after it. When the highest number leaves no room below the largest 32-bit
// number, the lowest numbers that no card of the file has: a base that once held that number
// still takes new cards, and no two cards share a number. Empty when there are not enough
// numbers left.
std::vector<std::int32_t> newCardNumbers(const IdxFile& idx, size_t count);

}  // namespace zemal
