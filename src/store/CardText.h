// The text of one card read straight from the record file, where the index file places it,
// without walking the whole file. The place is checked: a stale or damaged index gives nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FrenchDate.h"
#include "store/FieldDef.h"
#include "store/IndexFiles.h"

namespace zemal {

// The bytes from `start` up to, not including, the line end before the card end line that
// begins two bytes before `numberPosition`. Nothing unless `start` and that end line both begin
// a line inside the file and the end line holds character 30.
std::optional<std::string> readCardAt(std::string_view recordFileBytes, std::int64_t start,
                                      std::int64_t numberPosition);
// The text of the card of an index line, reading only the bytes needed from the file. Nothing
// unless the card is where the line places it, with its number (cardIsAt).
std::optional<std::string> readCardFromFile(std::string_view path, const IndexLine& card);

// The values of a card from its text, its lines joined by line ends (protection line skipped,
// missing fields at their defaults). The empty text is a card without field lines.
std::vector<std::string> cardValues(std::string_view cardText, const BaseDefinition& def,
                                    const DateTime& now);

// One line of a card's text as the card view reads it.
struct CardTextLine {
    std::string_view text;
    bool fieldEnd = false;  // a field end line: it closes the field it stands in
};

// The lines of a card's text (its lines joined by line ends, so that a final line end is
// followed by an empty line), without its protection lines.
std::vector<CardTextLine> cardTextLines(std::string_view cardText);

// The card's text with each value line of `field` passed through `edit` (true when it changed
// the line), its protection lines left out and every other line kept with its line end, walked
// as the record reader walks a card. True when any line changed.
bool editFieldLines(std::string_view cardText, const BaseDefinition& def, int field,
                    const std::function<bool(std::string&)>& edit, std::string& out);

// Where the lines of a card text that lie beyond the base's fields begin (walked as the record
// reader walks a card): a card written under a longer definition keeps them when it is written
// again. The text's length when there are none.
size_t linesBeyondFields(std::string_view cardText, const BaseDefinition& def);

}  // namespace zemal
