/*
 * Chooses the numbers for new cards from the records of the index file. Normally it counts on past
 * the highest number seen. When that would pass the largest 32-bit number, it falls back to the
 * lowest numbers that no record holds.
 */
#include "store/CardNumbers.h"

#include <algorithm>
#include <limits>

namespace zemal {

namespace {

constexpr std::int64_t kHighestNumber = std::numeric_limits<std::int32_t>::max();

// A cursor over the sorted used numbers moves up to the first one at or above n, and a match means
// n is taken. For example, used {1,2,4} with count 2 gives {3,5}. Repeated numbers are passed by
// the while loop, and numbers at or below 0 are never used.
std::vector<std::int32_t> unusedNumbers(const IdxFile& idx, size_t count) {
    std::vector<std::int32_t> used;
    used.reserve(idx.records.size());
    for (const IdxRecord& r : idx.records)
        if (r.cardNumber > 0) used.push_back(r.cardNumber);
    std::sort(used.begin(), used.end());
    std::vector<std::int32_t> numbers;
    numbers.reserve(count);
    auto next = used.begin();
    for (std::int64_t n = 1; n <= kHighestNumber && numbers.size() < count; ++n) {
        while (next != used.end() && *next < n) ++next;
        if (next != used.end() && *next == n) continue;
        numbers.push_back(static_cast<std::int32_t>(n));
    }
    // A partial list is dropped so that the caller sees the empty result.
    if (numbers.size() < count) numbers.clear();
    return numbers;
}

}  // namespace

std::vector<std::int32_t> newCardNumbers(const IdxFile& idx, size_t count) {
    // The count of cards also bounds the start. Five records numbered up to 3 give new numbers 6,
    // 7, …
    std::int64_t highest = std::max<std::int64_t>(idx.header.cardsInFile,
                                                  static_cast<std::int64_t>(idx.records.size()));
    for (const IdxRecord& r : idx.records) highest = std::max<std::int64_t>(highest, r.cardNumber);
    // The sum is taken in 64 bits, so it cannot overflow before the comparison.
    if (highest + static_cast<std::int64_t>(count) > kHighestNumber)
        return unusedNumbers(idx, count);
    std::vector<std::int32_t> numbers(count);
    for (size_t i = 0; i < count; ++i)
        numbers[i] = static_cast<std::int32_t>(highest + 1 + std::int64_t(i));
    return numbers;
}

}  // namespace zemal
