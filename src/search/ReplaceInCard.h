// The replacement of a string in the lines of one field of a card (RemplacerDansFiche).
#pragma once

#include <string>
#include <string_view>

#include "store/FieldDef.h"

namespace zemal {

class StringSearchNeedle;

// Walks the lines of `cardText` (the card's lines with their line breaks, its card end line
// excluded), following the field each line belongs to as the record file lays them out, and in
// each line of field `field` replaces every occurrence of the string, found in capitals, by
// `replacement` as typed. The search goes on after the inserted text, so a replacement that
// holds the string is not replaced again. Lines holding character 28 (the protection line)
// belong to no field and are left out of `out`: the file writes that line once, first.
// Returns true when some line changed.
bool RemplacerDansFiche(std::string_view cardText, const BaseDefinition& def, int field,
                        const StringSearchNeedle& needle, std::string_view replacement,
                        std::string& out);

// Every occurrence of the string in `line` replaced; true when there was one.
bool replaceInLine(std::string& line, const StringSearchNeedle& needle,
                   std::string_view replacement);

}  // namespace zemal
