// The criteria search over a base: its record file read once, card by card, and the cards found
// listed in index order.
#pragma once

#include <string>
#include <vector>

#include "core/FrenchDate.h"
#include "search/CriteriaMatch.h"
#include "store/FieldDef.h"
#include "store/IndexFiles.h"

namespace zemal {

// Whether the set can take the quick road: a single text criterion on one alphanumérique field,
// looked for in the bytes of the record file itself.
bool scanApplies(const CriteriaSet& set);

// The index positions (1..n of `index`, in that order) of the cards that meet the criteria, or,
// with `hors`, of those that do not. Cards of the record file that the index does not list (the
// trash) are never found.
std::vector<int> searchCards(const std::string& recordFile, const BaseDefinition& def,
                             const std::vector<IndexLine>& index, const CriteriaSet& set, bool hors,
                             const DateTime& now);

}  // namespace zemal
