// The quick road of the criteria search: a single text criterion on one alphanumérique field is
// looked for in the bytes of the record file itself, read in large blocks; only the cards where
// it occurs are walked line by line to learn the field it occurs in. Gives the same cards as
// reading every card's values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/FieldDef.h"

namespace zemal {

// Card starts (byte offsets, as in the index) marked in a bit set over the file's offsets.
class CardStartSet {
  public:
    void add(std::int64_t start);
    bool has(std::int64_t start) const;

  private:
    std::vector<std::uint64_t> bits_;
};

// Whether a text criterion can be looked for in the bytes: not empty, and no control byte.
bool scanCanFind(std::string_view criterion);

// The starts of the cards whose value of `field` (an alphanumérique field) holds `criterion`
// (in capitals), compared in capitals. Throws ZemalError when the file cannot be read.
CardStartSet scanRecordFile(const std::string& path, const BaseDefinition& def, int field,
                            const std::string& criterion);

}  // namespace zemal
