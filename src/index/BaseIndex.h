// The index of a base in memory, and the working files it is built from and kept in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/IndexFiles.h"

namespace zemal {

struct BaseIndex {
    std::vector<IndexLine> lines;     // index position i (1..n) is lines[i - 1]
    std::int32_t cardsInFile = 0;     // trash included
    std::int32_t recordedLength = 0;  // record file length when the index was built
};

// The working copies of a base: its record file and its index and order files.
struct WorkingIndexFiles {
    std::string record;
    std::string index;
    std::string order;
};

}  // namespace zemal
