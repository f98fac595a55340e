// The index of the cards in the trash: one index line per card whose status is character 29,
// keyed and sorted as the index of the cards in use is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/FieldDef.h"
#include "store/IndexFiles.h"
#include "store/RecordLayout.h"

namespace zemal {

// The index text of a card from its lines: the first line of each index field, in field order,
// parts of two alphanumérique fields joined by a space and others by "|" (every "|" of a value
// made a space); a single space when the first key part is empty. Protection lines are skipped.
std::string indexKeyOf(std::string_view cardText, const BaseDefinition& def);

// The index lines of the cards in the trash, in index order (TriPar when `sorting`).
std::vector<IndexLine> trashIndexLines(const RecordLayout& layout, const BaseDefinition& def,
                                       bool sorting);

}  // namespace zemal
