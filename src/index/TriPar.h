// The sort of the index (the "tri alphabétique" option): by the first part of each index text
// with the key of the first index field's type, and cards whose first parts sort equal by the
// second part with the key of the field that starts it.
#pragma once

#include <utility>
#include <vector>

#include "store/FieldDef.h"
#include "store/IndexFiles.h"

namespace zemal {

// The types that sort the first and the second part of index texts: T1 is the type of the first
// index field; T2 is, when T1 is alphanumérique, the type of the first later index field that is
// not, else the type of the second index field; 0 when there is no such field.
std::pair<int, int> sortPartTypes(const BaseDefinition& def);

// Sorts the index lines in place when `sorting` is on; equal keys keep the record file's order.
// While sorting, the parts of a text are separated by "|"; once sorted, every "|" becomes a
// space. With sorting off the lines stay in record order and keep their "|".
void TriPar(std::vector<IndexLine>& lines, const BaseDefinition& def, bool sorting);

}  // namespace zemal
