// Where the cards of a working record file lie, as its index file tells and as checked against
// the file itself. The trash rewrites a record file card by card from it: a card keeps its text
// and its number, and only its status character changes, or the card is left out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/IndexFiles.h"

namespace zemal {

// One card of the record file, in byte offsets.
struct CardBlock {
    std::int64_t start = 0;         // its first line
    std::int64_t endLineStart = 0;  // its card end line (character 30, status, number)
    std::int64_t endLineEnd = 0;    // the end of that line, its line break excluded
    std::int64_t next = 0;          // after that line break: where the next card starts
};

struct RecordLayout {
    std::string bytes;              // the whole record file
    IdxFile idx;                    // its index file; record k - 1 is the card at position k
    std::vector<CardBlock> blocks;  // blocks[k - 1] is the card at position k
    std::string protectionLine;     // the first line holding character 28, empty when none
};

// Reads a record file and its index file ("idx" companion) and checks that the index describes
// the file: cards one after the other from offset 0, each card end line where its record says,
// with the same status and number, and no card end line after the last card. Throws ZemalError
// 321 when it does not, so that no rewrite is made from a stale index.
RecordLayout readRecordLayout(const std::string& recordFile);

// The text of the card at position k (1-based), line breaks included, up to its card end line.
std::string_view cardText(const RecordLayout& layout, int k);

// Which positions hold the cards of `cards` (entry k for the card at position k, entry 0 unused),
// each found by its position in the file and checked by its start and number. Throws ZemalError
// naming `indexFile` when the layout does not hold one of them there.
std::vector<bool> placesOf(const RecordLayout& layout, const std::vector<IndexLine>& cards,
                           const std::string& indexFile);

// The card end line of the card at position k, its line end included, as it stands in the file.
std::string_view cardEndLine(const RecordLayout& layout, int k);

// What a rewrite does to one card.
enum class CardFate { Keep, ToTrash, Restore, Remove };
using ChooseFate = std::function<CardFate(int position, const IdxRecord& record)>;

// Writes the new record file into `tempFile` (the working temporary file), then renames it over
// `recordFile`: the protection line first, once, then every card not removed, in storage order,
// with its text (protection lines left out) and its card end line with the status of its fate.
// A card end line without a number gets the card's number, so that numbers never change.
// Lines after the last card end line belong to no card and are not written.
void rewriteRecordFile(const RecordLayout& layout, const std::string& recordFile,
                       const std::string& tempFile, const ChooseFate& choose);

}  // namespace zemal
