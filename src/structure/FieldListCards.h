// The cards of a base seen field by field: a card's text cut into one block of lines per field,
// and the rewrite of every card of a record file when a field is added to the base.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FrenchDate.h"
#include "store/FieldDef.h"

namespace zemal {

// A card's field lines cut as the record reader reads them: an ordinary alphanumérique field
// runs up to and including its field end line (character 25), every other field is one line, a
// field end line met where a one-line field is due ends that field. Protection lines are left
// out. A multi-line value cut short by the end of the card gets its field end line, so that a
// field written after it is not read as more of its lines.
struct FieldBlocks {
    std::vector<std::vector<std::string>> blocks;  // blocks[n - 1]: the lines of field n
    std::vector<std::string> stray;                // lines beyond the last field; read by nobody
};
FieldBlocks splitFieldBlocks(std::string_view cardText, const BaseDefinition& def);

// The value every card receives for a field added to a base holding cards, as card lines
// joined by CR LF: "1" for a secondary field, else the field's default at `now`, an
// alphanumérique value being followed by its field end line.
std::string initialValueOfNewField(const FieldDef& field, const DateTime& now);

// The text of a card (its lines each followed by CR LF, card end line excluded) with the value
// of a new field inserted as field `position` of the new layout; `before` is the layout the card
// was written in. A card too short to reach that position keeps its lines: its missing fields, the
// new one included, are read at their defaults.
std::string AjoutChampFiche(std::string_view cardText, const BaseDefinition& before, int position,
                            std::string_view initialValue);

// Rewrites a working record file card by card through `tempFile`, which then replaces it: the
// protection line first, then each card in storage order rebuilt by `rebuild` (given its text
// without protection lines, returning lines each followed by CR LF) and its card end line with
// its status and number. The index file must describe the record file (ZemalError otherwise).
using RebuildCard = std::function<std::string(std::string_view cardText)>;
void rewriteCards(const std::string& recordFile, const std::string& tempFile,
                  const RebuildCard& rebuild);

}  // namespace zemal
