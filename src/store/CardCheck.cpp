#include "store/CardCheck.h"

#include "store/RecordLines.h"

namespace zemal {

// One pass over the few bytes of the end line: this runs each time a card is shown.
bool cardIsAt(std::string_view bytes, const IndexLine& card, std::int64_t from, bool toFileEnd) {
    const std::int64_t start = std::int64_t(card.start) - from;
    const std::int64_t endLine = std::int64_t(card.numberPosition) - 3 - from;
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (start < 0 || endLine < start || endLine >= size) return false;
    auto beginsLine = [&](std::int64_t at) {
        return at + from == 0 || (at > 0 && isLineEnd(bytes[size_t(at - 1)]));
    };
    if (!beginsLine(start) || !beginsLine(endLine)) return false;
    const size_t lineEnd = lineTextEnd(bytes, size_t(endLine));
    const std::string_view line = bytes.substr(size_t(endLine), lineEnd - size_t(endLine));
    // A line that goes on past the bytes read is longer than any end line.
    if (kindOf(line) != LineKind::kCardEnd || (lineEnd == bytes.size() && !toFileEnd)) return false;
    return readCardEndLine(line, card.positionInFile).number == card.cardNumber;
}

bool indexFilePlaces(const IdxFile& idx, const IndexLine& card) {
    const auto k = static_cast<std::int64_t>(card.positionInFile);
    if (k < 1 || k > static_cast<std::int64_t>(idx.records.size())) return false;
    const IdxRecord& r = idx.records[size_t(k - 1)];
    return r.start == card.start && r.numberPosition == card.numberPosition &&
           r.cardNumber == card.cardNumber;
}

}  // namespace zemal
