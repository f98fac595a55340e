// Reshaping the cards of a base when its field list changes: the record file is streamed card by
// card in the old layout, each card's values go through a transform, and the card is written
// again in the new layout. The new file is built in the working temporary file, then renamed over
// the record file, so a failure leaves the old cards whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/FrenchDate.h"
#include "store/FieldDef.h"
#include "store/RecordFile.h"

namespace zemal {

// Turns the values of one card, in the old field order, into its values in the new one.
using CardTransform = std::function<void(std::vector<std::string>& values)>;

// Rewrites `recordFile` through `tempFile`: the protection line first, then every card (trash
// included) with its status and number, its values read with `oldDef`, transformed, and written
// with `newDef`. Lines after the last card end line belong to no card and are not written.
// Returns the number of cards written.
int reshapeRecordFile(const std::string& recordFile, const std::string& tempFile,
                      const BaseDefinition& oldDef, const BaseDefinition& newDef,
                      const DateTime& now, const CardTransform& transform);

// The card transforms of the restructuring commands (field numbers 1-based, in the old layout).
// effaceChampFiche: field k is left out.
void effaceChampFiche(std::vector<std::string>& values, int k);
// PermutationFiche: the values of fields a and b change places.
void PermutationFiche(std::vector<std::string>& values, int a, int b);
// FusionFiche: the values of `chosen` (in the order chosen) are joined into the place of the
// first chosen field, the others are left out. Values of an alphanumérique field are joined by
// line breaks; a field of any other type holds one line, so its values are joined by a space.
void FusionFiche(std::vector<std::string>& values, const std::vector<int>& chosen, bool multiLine);

}  // namespace zemal
