// The index kept on disk between two showings of a base: the order file holds the index lines
// as last shown, trusted while the record file keeps its length and the sorting option is the
// same.
#pragma once

#include <optional>
#include <string_view>

#include "index/BaseIndex.h"

namespace zemal {

// Writes the order file of a freshly built index; selected flags are written 0.
void RangeFichierOrdre(std::string_view orderPath, const BaseIndex& index, bool sorting);

// The stored index when it can be trusted: an index file of layout "3", a whole order file
// that agrees with it (its counts, and one line per card in use of the index file), the record
// file's length equal to the recorded one, the same sorting option, and every line pointing
// inside the record file. Otherwise nothing: the caller
// rebuilds (InitIndex) and copies the new files over the base's own.
std::optional<BaseIndex> loadStoredIndex(const WorkingIndexFiles& files, bool sorting);

// Keeps the index, selected flags included, in the order file when the base is left. An empty
// index leaves the file as it is.
void storeOrder(std::string_view orderPath, const BaseIndex& index, bool sorting);

}  // namespace zemal
