#include "store/CardCheck.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>

#include "core/Files.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/ZemalError.h"

namespace zemal {

namespace {

// Enough for a card end line written by the program (character 30, status, ten digits).
constexpr std::int64_t kEndLineBytes = 64;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The card number as the index builder reads it from an end line of three characters or more:
// the digits from its third character; 0 when there are none or too many.
std::int32_t writtenNumber(std::string_view line) {
    const std::optional<long long> n = leadingDigits(line.substr(2));
    if (!n || *n > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(*n);
}

bool endLineNamesCard(std::string_view line, const IndexLine& card) {
    if (line.find(kCardEnd) == std::string_view::npos ||
        line.find(kFieldEnd) != std::string_view::npos ||
        line.find(kProtection) != std::string_view::npos)
        return false;
    if (line.size() < 3) return card.cardNumber == card.positionInFile;
    return writtenNumber(line) == card.cardNumber;
}

}  // namespace

bool cardIsAt(std::string_view bytes, const IndexLine& card, std::int64_t from, bool toFileEnd) {
    const std::int64_t start = std::int64_t(card.start) - from;
    const std::int64_t endLine = std::int64_t(card.numberPosition) - 3 - from;
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (start < 0 || endLine < start || endLine >= size) return false;
    auto beginsLine = [&](std::int64_t at) {
        return at + from == 0 || (at > 0 && isLineEnd(bytes[size_t(at - 1)]));
    };
    if (!beginsLine(start) || !beginsLine(endLine)) return false;
    const std::string_view rest = bytes.substr(size_t(endLine));
    const size_t lineEnd = rest.find_first_of("\r\n");
    // A line that goes on past the bytes read is longer than any end line.
    if (lineEnd == std::string_view::npos && !toFileEnd) return false;
    return endLineNamesCard(rest.substr(0, lineEnd), card);
}

bool cardIsAtInFile(const std::string& recordFile, const IndexLine& card) {
    const std::int64_t length = fileLength(recordFile);
    const std::int64_t endLine = std::int64_t(card.numberPosition) - 3;
    if (length < 0 || card.start < 0 || endLine < card.start || endLine >= length) return false;
    std::ifstream in(resolvePath(recordFile), std::ios::binary);
    if (!in) throw ZemalError::pathAccess(recordFile);
    auto read = [&](std::int64_t from, std::int64_t to) {
        std::string bytes(size_t(std::min(to, length) - from), '\0');
        in.seekg(from);
        if (!in.read(bytes.data(), std::streamsize(bytes.size())))
            throw ZemalError::pastEndOfFile();
        return bytes;
    };
    // The byte before the start: the end of the line before it.
    if (card.start > 0) {
        const std::string before = read(card.start - 1, card.start);
        if (!isLineEnd(before[0])) return false;
    }
    const std::int64_t from = endLine > 0 ? endLine - 1 : 0;
    const std::int64_t to = endLine + kEndLineBytes;
    const std::string bytes = read(from, to);
    IndexLine endOnly = card;
    endOnly.start = static_cast<std::int32_t>(endLine);
    return cardIsAt(bytes, endOnly, from, to >= length);
}

bool indexFilePlaces(const IdxFile& idx, const IndexLine& card) {
    const auto k = static_cast<std::int64_t>(card.positionInFile);
    if (k < 1 || k > static_cast<std::int64_t>(idx.records.size())) return false;
    const IdxRecord& r = idx.records[size_t(k - 1)];
    return r.start == card.start && r.numberPosition == card.numberPosition &&
           r.cardNumber == card.cardNumber;
}

}  // namespace zemal
