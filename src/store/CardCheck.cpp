#include "store/CardCheck.h"

#include <limits>

namespace zemal {

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The card number as the index builder reads it from an end line of three characters or more
// (`line` to `end`): the digits from its third character; 0 when there are none or too many.
std::int64_t writtenNumber(const char* line, const char* end) {
    std::int64_t number = 0;
    for (const char* d = line + 2; d < end && isDigit(*d); ++d) {
        number = number * 10 + (*d - '0');
        if (number > std::numeric_limits<std::int32_t>::max()) return 0;
    }
    return number;
}

}  // namespace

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
    const char* line = bytes.data() + endLine;
    const char* end = bytes.data() + size;
    const char* lineEnd = line;
    bool cardEnd = false;
    for (; lineEnd < end && !isLineEnd(*lineEnd); ++lineEnd) {
        if (*lineEnd == kFieldEnd || *lineEnd == kProtection) return false;
        cardEnd = cardEnd || *lineEnd == kCardEnd;
    }
    // A line that goes on past the bytes read is longer than any end line.
    if (!cardEnd || (lineEnd == end && !toFileEnd)) return false;
    if (lineEnd - line < 3) return card.cardNumber == card.positionInFile;
    return writtenNumber(line, lineEnd) == card.cardNumber;
}

bool indexFilePlaces(const IdxFile& idx, const IndexLine& card) {
    const auto k = static_cast<std::int64_t>(card.positionInFile);
    if (k < 1 || k > static_cast<std::int64_t>(idx.records.size())) return false;
    const IdxRecord& r = idx.records[size_t(k - 1)];
    return r.start == card.start && r.numberPosition == card.numberPosition &&
           r.cardNumber == card.cardNumber;
}

}  // namespace zemal
