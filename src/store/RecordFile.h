// The record file of a base (".ZEM"): an optional protection line (character 28 and the
// password), then the cards, each made of its field lines and a card end line (character 30, the
// status, the card number). Alphanumérique values span lines and end with a character 25 line.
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

// One card. Multi-line values hold their lines joined by CR LF.
struct Record {
    std::vector<std::string> values;  // the value of field n is values[n - 1]
    char status = ' ';                // ' ' in use, kTrashMark in the trash
    std::int32_t cardNumber = 0;

    bool inTrash() const { return status == kTrashMark; }
    bool operator==(const Record&) const = default;
};

// Where a card lies in its record file, in the terms of the index file.
struct CardPlace {
    std::int64_t start = 0;           // byte offset of the card's first line (0 for the first card)
    std::int64_t numberPosition = 0;  // 1-based position of the card number: the end line's + 2
    std::int32_t positionInFile = 0;  // 1.. in storage order, trash included

    bool operator==(const CardPlace&) const = default;
};

struct RecordFileContent {
    std::optional<std::string> protectionLine;  // the first line holding character 28, whole
    std::vector<Record> cards;
    std::vector<CardPlace> places;  // places[i] is where cards[i] was read
    int danglingLines = 0;          // lines after the last card end line: no card is made of them
    int strayLines = 0;             // lines beyond a card's last field: not kept
};

// Reads a whole record file held in memory, or streams one from disk. Cards get a value for
// every field; the fields a card lacks take their default value at `now`.
RecordFileContent parseRecordFile(std::string_view bytes, const BaseDefinition& def,
                                  const DateTime& now);
RecordFileContent readRecordFile(std::string_view path, const BaseDefinition& def,
                                 const DateTime& now);
// Streams a record file from disk card by card; the card may be moved from.
void forEachRecord(std::string_view path, const BaseDefinition& def, const DateTime& now,
                   const std::function<void(Record&, const CardPlace&)>& onCard);

// The lines of one card, each followed by CR LF. Characters that would break the layout are
// written as spaces: 25, 28 and 30 in any value, line breaks in a one-line value. Missing
// values are written as defaults.
void appendCard(std::string& out, const Record& card, const BaseDefinition& def);
std::string formatCard(const Record& card, const BaseDefinition& def);
// The protection line, then the cards.
std::string formatRecordFile(const RecordFileContent& content, const BaseDefinition& def);
void writeRecordFile(std::string_view path, const RecordFileContent& content,
                     const BaseDefinition& def);

// The lines that complete a card with fields first..last at their default values, each
// alphanumérique value followed by its field end line.
std::vector<std::string> CompleteFiche(const BaseDefinition& def, int first, int last,
                                       const DateTime& now);

// Whether a record file on disk holds a card end line (a card, in use or in the trash).
bool recordFileHoldsCard(std::string_view path);

// The password that the protection line of a record file holds (its first line, starting with
// character 28), empty without one.
std::string protectionPassword(std::string_view recordFile);

}  // namespace zemal
