// Finds the cards of an index no longer to be trusted in the index built again from the record
// file: the card a user chose by its line, the marked cards, the cards of a list.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/IndexFiles.h"

namespace zemal {

class CardFinder {
  public:
    // `rebuilt`: index positions 1..n, entry 0 unused; it must outlive the finder.
    explicit CardFinder(const std::vector<IndexLine>& rebuilt);

    // The position in the rebuilt index of the card that `old` showed, 0 when there is none. The
    // text the user saw comes first: among the lines of that text, the one with the same number,
    // else the same place in the file, else the first. A text no line has any more (a card
    // changed elsewhere) leaves the number to tell.
    int find(const IndexLine& old) const;

  private:
    const std::vector<IndexLine>& rebuilt_;
    std::unordered_map<std::string_view, std::vector<int>> byText_;
    std::unordered_map<std::int32_t, int> byNumber_;
};

}  // namespace zemal
