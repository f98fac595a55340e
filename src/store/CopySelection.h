// The record-file side of the copy of marked cards: the texts of the cards taken from one record
// file, the record file of the target with those cards added after its own, and the check of
// the field types of the target's definition file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/FieldDef.h"
#include "store/IndexFiles.h"
#include "store/RecordLayout.h"

namespace zemal {

// The field lines of each card (in the order given), line ends included, without the lines
// holding character 28: the protection line belongs to the base, not to its first card. The
// cards are found by their place in the file; throws ZemalError when the layout does not hold
// one of them there.
std::vector<std::string> markedCardTexts(const RecordLayout& source,
                                         const std::vector<IndexLine>& marked,
                                         const std::string& indexFile);

// The target's record file with `cards` after its own cards, numbered by `numbers` (one per
// card, newCardNumbers) in order. Its cards are kept byte for byte, the protection line first and
// once; lines after its last card end line belong to no card and are left out.
std::string recordWithCardsAdded(const RecordLayout& target, const std::vector<std::string>& cards,
                                 const std::vector<std::int32_t>& numbers);

// The text of the message box refusing a copy into a base of this definition file text, or
// nothing when each field it lists has the type of the same field of `source`. Its first line
// (the version line) is skipped; line j describes field j, its type being the number after the
// first "|". Fields the source does not have are not compared: their cards read them at their
// default values.
std::optional<std::string> fieldTypeMismatch(std::string_view definitionText,
                                             const BaseDefinition& source);

}  // namespace zemal
