// A generated base for the index benchmark: cards with a date, a name and a town, written as a
// record file, with the index keys written beside it for the system sort to compare with.
#pragma once

#include <cstdint>
#include <string>

#include "store/FieldDef.h"

namespace zemal::bench {

// Fields: date (1), nom (2), ville (3); index fields date then nom, the most demanding usual
// index: every card's date is parsed, and the many cards sharing a date are ordered by name.
BaseDefinition benchDefinition();

// Writes `cards` cards to `recordPath` and their index keys ("date|nom"), one a line, to
// `keysPath`. The same count always gives the same files. Returns the record file's length.
std::int64_t writeBenchBase(int cards, const std::string& recordPath, const std::string& keysPath);

}  // namespace zemal::bench
