// How the cards of a base follow a change of its field list: for every field of the new layout,
// where its value comes from in a card of the old one (a field kept, several fields merged, or a
// new field that every card receives with the same value).
#pragma once

#include <string>
#include <vector>

namespace zemal {

struct NewFieldSource {
    std::vector<int> from;  // old fields, 1-based: one for a field kept, the merged ones in order
    std::string value;      // the value of a new field (`from` empty)
    bool joinLines = true;  // merged values are joined by a line break, else by a space
};

// One source per field of the new layout, in field order.
using CardPlan = std::vector<NewFieldSource>;

// The card routines of the restructuring commands, for a base of `fieldCount` fields (field
// numbers 1-based, in the old layout).
// effaceChampFiche: field k is left out.
CardPlan effaceChampFiche(int fieldCount, int k);
// PermutationFiche: fields a and b change places.
CardPlan PermutationFiche(int fieldCount, int a, int b);
// FusionFiche: the values of `chosen` (in the order chosen) are joined into the place of the
// first chosen field, the others are left out. Values of an alphanumérique field are joined by
// line breaks; a field of any other type holds one line, so its values are joined by a space.
CardPlan FusionFiche(int fieldCount, const std::vector<int>& chosen, bool multiLine);
// AjoutChampFiche: a new field at `position` of the new layout, holding `value` in every card.
CardPlan AjoutChampFiche(int fieldCount, int position, const std::string& value);

// The values of a card in the new layout from its values in the old one.
std::vector<std::string> applyPlan(const CardPlan& plan, const std::vector<std::string>& values);

}  // namespace zemal
