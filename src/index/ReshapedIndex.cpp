#include "index/ReshapedIndex.h"

#include <limits>
#include <string_view>

#include "core/KeptBuffers.h"
#include "index/TriPar.h"

namespace zemal {

namespace {

// The buffers of the two parts of a rewrite (0 the first, 1 the second), kept between rewrites.
KeptBuffer<std::vector<std::uint64_t>>& keptPrints(int part) {
    static KeptBuffer<std::vector<std::uint64_t>> kept[2];
    return kept[part];
}

KeptBuffer<std::string>& keptRecords(int part) {
    static KeptBuffer<std::string> kept[2];
    return kept[part];
}

// Offsets in the index file are signed 32-bit; the end line's number position may lie 3 bytes
// beyond the last offset.
constexpr std::int64_t kLongestRecordFile = std::numeric_limits<std::int32_t>::max() - 3;

// The shown lines are sorted, so the cards they name lie anywhere: the card of a line this far
// ahead is fetched early.
constexpr size_t kLookAhead = 8;

// Below this many lines in each half, checking the lines in two halves gains nothing.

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

// Whole words are taken at once while the bytes fall on a word's start.
void ReshapedIndex::Fingerprint::add(std::string_view text) {
    size_t i = 0;
    if ((bytes_ & 7) == 0) {
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t w = 0;
            for (int k = 7; k >= 0; --k) w = (w << 8) | static_cast<unsigned char>(text[i + k]);
            mix(w);
        }
        bytes_ += i;
    }
    for (; i < text.size(); ++i) add(text[i]);
}

// The index texts are made of the first lines of the index fields: they can stay only when
// every index field of the new layout is a field kept from the old one, and the sort reads them
// with the same types.
ReshapedIndex::ReshapedIndex(std::int32_t cardsInFile, const BaseDefinition& before,
                             const BaseDefinition& after, const CardPlan& plan, bool sorting)
    : cardsInFile_(cardsInFile), sorting_(sorting) {
    bool possible = plan.size() == after.fields.size() && cardsInFile > 0 &&
                    sortPartTypes(before) == sortPartTypes(after);
    for (int n = 1; possible && n <= after.fieldCount(); ++n) {
        if (!after.isIndexField(n)) continue;
        const std::vector<int>& from = plan[size_t(n - 1)].from;
        possible = from.size() == 1;
        if (possible) parts_.push_back({from[0], after.field(n).type == kAlphanumerique});
    }
    first_.possible = possible;
    if (!possible) return;
    first_.takeKept(keptPrints(0), keptRecords(0));
    first_.prints.reserve(size_t(cardsInFile));
    first_.idxRecords.reserve(size_t(cardsInFile + 1) * kIdxRecordSize);
    first_.idxRecords.assign(kIdxRecordSize, '\0');  // the header, written last
}

// Its room is taken on the calling thread, as large as the first part's: the cards of a part
// are not known before it is read.
CardWatch& ReshapedIndex::secondPart() {
    second_.emplace(*this);
    second_->possible = first_.possible;
    if (second_->possible) {
        second_->takeKept(keptPrints(1), keptRecords(1));
        second_->prints.reserve(size_t(cardsInFile_));
        second_->idxRecords.reserve(size_t(cardsInFile_) * kIdxRecordSize);
    }
    return *second_;
}

ReshapedIndex::~ReshapedIndex() {
    first_.giveKept();
    if (second_) second_->giveKept();
}

void ReshapedIndex::Part::takeKept(KeptBuffer<std::vector<std::uint64_t>>& prints,
                                   KeptBuffer<std::string>& records) {
    printsKept_ = &prints;
    recordsKept_ = &records;
    this->prints = prints.take();
    idxRecords = records.take();
}

void ReshapedIndex::Part::giveKept() {
    if (printsKept_ == nullptr) return;
    printsKept_->give(std::move(prints));
    recordsKept_->give(std::move(idxRecords));
    printsKept_ = nullptr;
    recordsKept_ = nullptr;
}

void ReshapedIndex::Part::see(const CardSeen& card) {
    if (!possible) return;
    const bool used = card.status == ' ';
    possible = card.position <= index_.cardsInFile_ &&
               card.newNumberPosition <= kLongestRecordFile && (card.regular || !used);
    if (!possible) return;
    char record[kIdxRecordSize];
    *put32(put32(put32(record, static_cast<std::int32_t>(card.newStart)),
                 static_cast<std::int32_t>(card.newNumberPosition)),
           card.cardNumber) = card.status;
    idxRecords.append(record, kIdxRecordSize);
    lastCardNumber = card.cardNumber;
    if (!used) {
        prints.push_back(0);
        return;
    }
    Fingerprint print(card.oldStart, card.oldNumberPosition);
    index_.addText(print, card);
    prints.push_back(print.value());
    ++inUse;
}

// The places of the second part's cards move by the new bytes before them.
void ReshapedIndex::joinSecondPart(std::int32_t cards, std::int64_t bytes) {
    if (!second_) return;
    struct Done {
        std::optional<Part>& part;
        ~Done() {
            part->giveKept();
            part.reset();
        }
    } done{second_};
    const Part& later = *second_;
    first_.possible = first_.possible && later.possible && first_.prints.size() == size_t(cards);
    if (!first_.possible) return;
    first_.prints.insert(first_.prints.end(), later.prints.begin(), later.prints.end());
    for (size_t at = 0; at < later.idxRecords.size(); at += kIdxRecordSize) {
        char record[kIdxRecordSize];
        later.idxRecords.copy(record, kIdxRecordSize, at);
        const std::int64_t start = get32(record) + bytes;
        const std::int64_t numberPosition = get32(record + 4) + bytes;
        if (numberPosition > kLongestRecordFile) {
            first_.possible = false;
            return;
        }
        put32(put32(record, static_cast<std::int32_t>(start)),
              static_cast<std::int32_t>(numberPosition));
        first_.idxRecords.append(record, kIdxRecordSize);
    }
    first_.inUse += later.inUse;
    if (!later.prints.empty()) first_.lastCardNumber = later.lastCardNumber;
}

// The text as the index builder makes it (the first line of each index field, the first one a
// space when empty, "|" within them made spaces, parts of two alphanumérique fields joined by a
// space and others by "|"), and as the sort leaves it (every "|" a space).
void ReshapedIndex::addText(Fingerprint& print, const CardSeen& card) const {
    for (size_t i = 0; i < parts_.size(); ++i) {
        std::string_view part = card.firstLine(parts_[i].oldField);
        if (i == 0 && part.empty()) part = " ";
        if (i > 0) print.add(sorting_ || (parts_[i - 1].alpha && parts_[i].alpha) ? ' ' : '|');
        if (part.find('|') == std::string_view::npos) {
            print.add(part);
        } else {
            for (const char c : part) print.add(c == '|' ? ' ' : c);
        }
    }
}

bool ReshapedIndex::mayMoveLines(const std::vector<IndexLine>& shown) const {
    return first_.possible && first_.prints.size() == size_t(cardsInFile_) &&
           shown.size() == size_t(first_.inUse) + 1;
}

// Each card is named by one line at most: a card named twice leaves another one unnamed, which
// the count of the cards in use then tells.
bool ReshapedIndex::moveLines(std::vector<IndexLine>& shown) const {
    if (!mayMoveLines(shown)) return false;
    std::vector<std::uint64_t> named((first_.prints.size() + 63) / 64, 0);
    return moveLines(shown, 1, shown.size(), named);
}

bool ReshapedIndex::moveLines(std::vector<IndexLine>& shown, size_t from, size_t to,
                              std::vector<std::uint64_t>& named) const {
    const std::vector<std::uint64_t>& prints = first_.prints;
    for (size_t k = from; k < to; ++k) {
        if (k + kLookAhead < to) {
            const auto ahead = static_cast<size_t>(shown[k + kLookAhead].positionInFile);
            if (ahead >= 1 && ahead <= prints.size()) {
                prefetch(&prints[ahead - 1]);
                prefetch(first_.idxRecords.data() + ahead * kIdxRecordSize);
            }
        }
        IndexLine& line = shown[k];
        const auto p = static_cast<size_t>(line.positionInFile);
        if (p < 1 || p > prints.size()) return false;
        const std::uint64_t bit = std::uint64_t(1) << ((p - 1) % 64);
        std::uint64_t& word = named[(p - 1) / 64];
        if ((word & bit) != 0) return false;
        word |= bit;
        Fingerprint print(line.start, line.numberPosition);
        print.add(line.text);
        if (prints[p - 1] != print.value()) return false;
        const char* record = first_.idxRecords.data() + p * kIdxRecordSize;
        line.start = get32(record);
        line.numberPosition = get32(record + 4);
        line.cardNumber = get32(record + 8);
    }
    return true;
}

const std::string& ReshapedIndex::indexFile(std::int64_t length) {
    const IdxHeader header{static_cast<std::int32_t>(first_.prints.size()),
                           static_cast<std::int32_t>(length), first_.lastCardNumber, '3'};
    first_.idxRecords.replace(0, kIdxRecordSize, encodeIdxHeader(header));
    return first_.idxRecords;
}

}  // namespace zemal
