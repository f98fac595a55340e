// The index entry of one card and its place among the others, made as a rebuild of the index
// makes them (the index builder and TriPar), so that a card just stored takes its place in the
// index without every card of the base being read and sorted again.
#pragma once

#include <string>
#include <string_view>

#include "store/CardOrder.h"
#include "store/FieldDef.h"

namespace zemal {

class IndexOrder : public CardOrder {
  public:
    IndexOrder(const BaseDefinition& def, bool sorting);

    // The entry text of a card from its bytes in the record file (its field lines; for the
    // first card of a file, a protection line before them): the first line of each index field,
    // parts of two alphanumérique fields joined by a space, others by "|".
    std::string entryText(std::string_view cardBytes) const override;
    // The text the index shows: once sorted, every "|" is a space.
    std::string shownText(std::string entryText) const override;
    // The bytes the sort compares, unsigned, for an entry text; equal keys keep the record
    // file's order.
    std::string sortKey(std::string_view entryText) const override;

    bool sorting() const override { return sorting_; }

  private:
    bool isIndexField(int n) const;
    bool isAlphanumerique(int n) const;

    const BaseDefinition* def_;
    bool sorting_;
    int firstType_;
    int secondType_;
    int year_;
};

}  // namespace zemal
