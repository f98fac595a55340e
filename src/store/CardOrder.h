// The order of a base's shown index, as a writer of cards needs it to put a stored card at its
// place among the others: the index's own rules (entry texts, sort keys) live with the index, and
// are handed to the record writer through this small interface.
#pragma once

#include <string>
#include <string_view>

namespace zemal {

class CardOrder {
  public:
    virtual ~CardOrder() = default;

    // The entry text of a card from its bytes in the record file, end line left out.
    virtual std::string entryText(std::string_view cardBytes) const = 0;
    // The text the index shows for an entry text.
    virtual std::string shownText(std::string entryText) const = 0;
    // The bytes the sort compares, unsigned; equal keys keep the record file's order.
    virtual std::string sortKey(std::string_view entryText) const = 0;
    // Whether the index is sorted on the keys, or kept in the record file's order.
    virtual bool sorting() const = 0;
};

}  // namespace zemal
