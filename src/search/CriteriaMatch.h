// The test of a card against search criteria on several fields. Criteria are kept in capitals;
// the card's values are put in capitals while they are compared, so that a search over a large
// record file makes no text of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/FieldDef.h"

namespace zemal {

// Separates the alternatives of one field's criterion, one per pass.
inline constexpr char kAlternativeSeparator = 30;

// The criteria of one search: for each chosen field (in field order) its number, its type and
// its criterion.
struct CriteriaSet {
    std::vector<int> fields;
    std::vector<int> types;
    std::vector<std::string> texts;
};

// Whether `value` meets `criterion` (in capitals) for a field of type `type`. Dates without a
// year take `currentYear`; an empty or unreadable date meets no date criterion.
bool TestRechercheChamp(int type, std::string_view value, std::string_view criterion,
                        int currentYear);

// The alternatives of a criterion, cut at each separator; empty ones count.
std::vector<std::string_view> TestNombreTableCritere(std::string_view criterion);

// Whether one field's value meets its criterion, alternatives included.
bool fieldMeets(int type, std::string_view value, std::string_view criterion, int currentYear);

// Whether a card (values[n - 1] is field n) meets every criterion of the set. The cards found
// "hors critère" are exactly the others.
bool cardMeets(const std::vector<std::string>& values, const CriteriaSet& set, int currentYear);

}  // namespace zemal
