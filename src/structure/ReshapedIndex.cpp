#include "structure/ReshapedIndex.h"

#include <limits>
#include <string_view>

#include "core/Files.h"
#include "index/TriPar.h"

namespace zemal {

namespace {

// Offsets in the index file are signed 32-bit; the end line's number position may lie 3 bytes
// beyond the last offset.
constexpr std::int64_t kLongestRecordFile = std::numeric_limits<std::int32_t>::max() - 3;

// The shown lines are sorted, so the cards they name lie anywhere: the card of a line this far
// ahead is fetched early.
constexpr size_t kLookAhead = 8;

// A signed 32-bit little-endian number of the index file (IndexFiles.h).
char* put32(char* at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) *at++ = static_cast<char>((u >> (8 * i)) & 0xFF);
    return at;
}

std::int32_t get32(const char* at) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(at[i]);
    return static_cast<std::int32_t>(u);
}

void prefetch([[maybe_unused]] const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#endif
}

}  // namespace

ReshapedIndex::Fingerprint::Fingerprint(std::int64_t start, std::int64_t numberPosition) {
    for (const std::int64_t v : {start, numberPosition})
        for (int i = 0; i < 8; ++i) add(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The index texts are made of the first lines of the index fields: they can stay only when
// every index field of the new layout is a field kept from the old one, and the sort reads them
// with the same types.
ReshapedIndex::ReshapedIndex(std::int32_t cardsInFile, const BaseDefinition& before,
                             const BaseDefinition& after, const CardPlan& plan, bool sorting)
    : cardsInFile_(cardsInFile), sorting_(sorting) {
    possible_ = plan.size() == after.fields.size() && cardsInFile > 0 &&
                sortPartTypes(before) == sortPartTypes(after);
    for (int n = 1; possible_ && n <= after.fieldCount(); ++n) {
        if (!after.isIndexField(n)) continue;
        const std::vector<int>& from = plan[size_t(n - 1)].from;
        possible_ = from.size() == 1;
        if (possible_) parts_.push_back({from[0], after.field(n).type == kAlphanumerique});
    }
    if (!possible_) return;
    prints_.reserve(size_t(cardsInFile));
    idxRecords_.reserve(size_t(cardsInFile + 1) * kIdxRecordSize);
    idxRecords_.assign(kIdxRecordSize, '\0');  // the header, written last
}

void ReshapedIndex::see(const CardSeen& card) {
    if (!possible_) return;
    const bool inUse = card.status == ' ';
    possible_ = card.position <= cardsInFile_ && card.newNumberPosition <= kLongestRecordFile &&
                (card.regular || !inUse);
    if (!possible_) return;
    char record[kIdxRecordSize];
    *put32(put32(put32(record, static_cast<std::int32_t>(card.newStart)),
                 static_cast<std::int32_t>(card.newNumberPosition)),
           card.cardNumber) = card.status;
    idxRecords_.append(record, kIdxRecordSize);
    lastCardNumber_ = card.cardNumber;
    if (!inUse) {
        prints_.push_back(0);
        return;
    }
    Fingerprint print(card.oldStart, card.oldNumberPosition);
    addText(print, card);
    prints_.push_back(print.value());
    ++inUse_;
}

// The text as the index builder makes it (the first line of each index field, the first one a
// space when empty, "|" within them made spaces, parts of two alphanumérique fields joined by a
// space and others by "|"), and as the sort leaves it (every "|" a space).
void ReshapedIndex::addText(Fingerprint& print, const CardSeen& card) const {
    for (size_t i = 0; i < parts_.size(); ++i) {
        std::string_view part = card.firstLine(parts_[i].oldField);
        if (i == 0 && part.empty()) part = " ";
        if (i > 0) print.add(sorting_ || (parts_[i - 1].alpha && parts_[i].alpha) ? ' ' : '|');
        for (const char c : part) print.add(c == '|' ? ' ' : c);
    }
}

// Each card is named by one line at most: a card named twice leaves another one unnamed, which
// the count of the cards in use then tells.
bool ReshapedIndex::moveLines(std::vector<IndexLine>& shown) const {
    if (!possible_ || prints_.size() != size_t(cardsInFile_) || shown.size() != size_t(inUse_) + 1)
        return false;
    std::vector<bool> named(prints_.size(), false);
    for (size_t k = 1; k < shown.size(); ++k) {
        if (k + kLookAhead < shown.size()) {
            const auto ahead = static_cast<size_t>(shown[k + kLookAhead].positionInFile);
            if (ahead >= 1 && ahead <= prints_.size()) prefetch(&prints_[ahead - 1]);
        }
        IndexLine& line = shown[k];
        const auto p = static_cast<size_t>(line.positionInFile);
        if (p < 1 || p > prints_.size() || named[p - 1]) return false;
        named[p - 1] = true;
        Fingerprint print(line.start, line.numberPosition);
        for (const char c : line.text) print.add(c);
        if (prints_[p - 1] != print.value()) return false;
        const char* record = idxRecords_.data() + p * kIdxRecordSize;
        line.start = get32(record);
        line.numberPosition = get32(record + 4);
        line.cardNumber = get32(record + 8);
    }
    return true;
}

void ReshapedIndex::writeIndexFile(const std::string& path, std::int64_t length) {
    const IdxHeader header{static_cast<std::int32_t>(prints_.size()),
                           static_cast<std::int32_t>(length), lastCardNumber_, '3'};
    idxRecords_.replace(0, kIdxRecordSize, encodeIdxHeader(header));
    writeFileAtomic(path, idxRecords_);
}

}  // namespace zemal
