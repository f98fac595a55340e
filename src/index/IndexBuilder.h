// Building the index of a base from its record file: one index record per card (trash
// included), one index line per card in use, keyed by the first line of each index field.
#pragma once

#include <functional>
#include <string>

#include "index/BaseIndex.h"
#include "store/FieldDef.h"

namespace zemal {

// The text that a secondary field's stored line shows (from its linked base). Called only for
// index fields whose linkedFieldNumber is known.
using SecondaryLine = std::function<std::string(int field, const std::string& line)>;

// Rebuilds the index from the record file, sorts it (TriPar) when `sorting` is on, and writes
// the index file and the order file anew. A record file shorter than 3 bytes (or missing) gives
// an empty index with a recorded length of 0. Throws ZemalError on a file error, and 321 for a
// record file too long for the 32-bit offsets of the index file.
BaseIndex InitIndex(const WorkingIndexFiles& files, const BaseDefinition& def, bool sorting,
                    const SecondaryLine& secondaryLine = {});

}  // namespace zemal
