// The cards of a base that receives a new field: the value every card is given, and the tools
// that rewrite the cards (BaseReshape) with the plan that inserts it (AjoutChampFiche).
#pragma once

#include <string>

#include "core/FrenchDate.h"
#include "store/CardPlan.h"
#include "store/FieldDef.h"
#include "structure/BaseReshape.h"

namespace zemal {

// The value every card receives for a field added to a base holding cards: "1" (card number 1
// of the linked base) for a secondary field, else the field's default at `now`.
std::string initialValueOfNewField(const FieldDef& field, const DateTime& now);

}  // namespace zemal
