// The lines a card takes in its record file, made from the values of the entry dialog: a value
// a line, an alphanumérique value on as many lines as it holds and then its field end line, a
// secondary field's stored key.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/FieldDef.h"

namespace zemal {

using FieldValues = std::array<std::string, kMaxFields>;

// A value as it is stored for `field`. The control characters that give lines their meaning in
// the record file (25, 28, 30) become spaces. A multi-line value has each CR CR made one CR (a
// habit of multi-line text boxes), then every other lone CR or LF made a CR LF, so that it reads
// back as typed; a one-line value has its line breaks made spaces.
std::string storedValue(const FieldDef& field, std::string_view value);

// The field lines of a card, each ended by CR LF, without the card end line: the card's text
// block and its last line end. `values` are brought to their stored form on the way; a secondary
// field takes its entry of `linkedKeys` instead of its value.
std::string cardFieldLines(FieldValues& values, const FieldValues& linkedKeys,
                           const BaseDefinition& def);

}  // namespace zemal
