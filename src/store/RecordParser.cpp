/*
 * Turns a record file's lines, fed one at a time, into cards. feed classifies each line through
 * the CardBoundaries walk, which must see every line, protection lines included, to keep its byte
 * offsets right. Value lines and field end lines fill card_ field by field. A card end line gives
 * the fields not reached their defaults, sets the status and number, and records the card's place.
 */
#include "store/RecordParser.h"

#include <limits>

#include "store/FieldTypes.h"

namespace zemal {

RecordParser::RecordParser(const BaseDefinition& def, const DateTime& now)
    : def_(def), defaults_(defaultValues(def, now)) {}

bool RecordParser::feed(std::string_view line, int lineEndBytes) {
    const LineKind kind = walk_.take(line, lineEndBytes);
    if (kind == LineKind::kProtection) {
        // Only the first protection line is kept. Protection lines count neither as card lines nor
        // toward any field.
        if (!protection_) protection_.emplace(line);
        return false;
    }
    // cardEnded_ starts true, so the first line that is not a protection line opens the first
    // card.
    if (cardEnded_) beginCard();
    ++linesInCard_;
    if (kind == LineKind::kFieldEnd) {
        endField();
        return false;
    }
    if (kind == LineKind::kValue) {
        takeLine(line);
        return false;
    }
    endCard(line);
    return true;
}

// Values are cleared rather than rebuilt so that their storage serves the next card.
void RecordParser::beginCard() {
    card_.values.resize(defaults_.size());
    for (std::string& value : card_.values) value.clear();
    field_ = 1;
    fieldStarted_ = false;
    cardEnded_ = false;
    linesInCard_ = 0;
}

void RecordParser::takeLine(std::string_view line) {
    // Lines past the last field are counted and ignored, but field_ still advances.
    if (field_ > def_.fieldCount()) {
        ++strayLines_;
        ++field_;
        return;
    }
    std::string& value = card_.values[static_cast<size_t>(field_ - 1)];
    if (def_.field(field_).isMultiLine()) {
        // Example: a multi-line field fed "a" then "b" holds a, CR LF, b, and stays current until
        // a field end line.
        if (fieldStarted_) value += "\r\n";
        value += line;
        fieldStarted_ = true;
        return;
    }
    value.assign(line);
    ++field_;
    fieldStarted_ = false;
}

void RecordParser::endField() {
    if (field_ > def_.fieldCount()) {
        ++strayLines_;
    } else if (!fieldStarted_) {
        // A field end line with no line taken gives the field its default value.
        card_.values[static_cast<size_t>(field_ - 1)] = defaults_[static_cast<size_t>(field_ - 1)];
    }
    ++field_;
    fieldStarted_ = false;
}

void RecordParser::endCard(std::string_view line) {
    // A multi-line field that has taken lines keeps them; only the fields after it get defaults.
    for (int f = field_ + (fieldStarted_ ? 1 : 0); f <= def_.fieldCount(); ++f) {
        card_.values[static_cast<size_t>(f - 1)] = defaults_[static_cast<size_t>(f - 1)];
    }
    // Counted before numbering, so an end line without a valid number gets the card's 1-based
    // position.
    ++cardsRead_;
    card_.status = line.size() >= 2 ? line[1] : ' ';
    card_.cardNumber = cardNumberOf(line);
    place_ = CardPlace{walk_.cardStart(), walk_.numberPosition(), cardsRead_};
    cardEnded_ = true;
}

// A card whose end line has no number (or one that is not a number) is numbered by its
// position in the file.
std::int32_t RecordParser::cardNumberOf(std::string_view endLine) const {
    return endLineNumber(endLine).value_or(cardsRead_);
}

}  // namespace zemal
