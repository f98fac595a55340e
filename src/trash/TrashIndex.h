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

// The index lines of the cards in the trash, in index order (TriPar when `sorting`).
std::vector<IndexLine> trashIndexLines(const RecordLayout& layout, const BaseDefinition& def,
                                       bool sorting);

}  // namespace zemal
