// The seven field types: their names, the default value of a new card, the check of a typed
// value with its message, and the small dialog-box behaviours that depend on the type.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FrenchDate.h"
#include "store/FieldDef.h"

namespace zemal {

// "alphanumérique", "logique", ... ; empty for a code outside 1..7.
const std::string& FieldTypeName(int code);

struct FieldCheck {
    bool valid = true;
    std::string message;  // the message-line text of a rejection; empty for an empty temps
};

// Checks a value typed for a field. `criteriaEntry` is set while search criteria are typed:
// numbers may then start with '<' or '>', and a date may be preceded by one of them. Dates are
// read with the current year of Clock::now().
FieldCheck TestChamp(const FieldDef& field, std::string_view value, bool criteriaEntry);

// The value a new card takes in the field, the current date and time being `now`.
std::string InitChamp(const FieldDef& field, const DateTime& now);

// The default values of every field of a base, in field order.
std::vector<std::string> defaultValues(const BaseDefinition& def, const DateTime& now);

// The space bar in a logique field: the text in capitals mapped T<->F, OUI<->NON, FAUX->VRAI,
// VRAI->NON; any other text gives the empty text.
std::string ToggleLogicalValue(std::string_view text);

// The text of the dialog box after a change, for a field of type `type`: except for alphanumérique
// and date fields, spaces around it are removed, then a final CR LF when the text is longer than 2.
std::string cleanupDialText(int type, std::string_view text);

// The field a dialog position stands for: while criteria are collected the position maps through
// `fieldMap` (fieldMap[i - 1] is the field asked at position i), else it is the field itself.
// 0 when the position is outside the map.
int NumeroChampRecherche(bool criteriaActive, const std::vector<std::int16_t>& fieldMap,
                         int currentField);

}  // namespace zemal
