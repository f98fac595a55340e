#include "store/CardWriter.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/Files.h"
#include "core/Parallel.h"
#include "core/Text.h"
#include "core/ZemalError.h"
#include "store/CardNumbers.h"
#include "store/CardText.h"
#include "store/RecordLines.h"
#include "store/RecordWriter.h"

namespace zemal {

namespace {

// Offsets in the index file are signed 32-bit; a card's number position lies 3 bytes beyond
// the start of its end line.
constexpr std::int64_t kLongestRecordFile = std::numeric_limits<std::int32_t>::max() - 3;

// Below this many cards in each half, checking the places in two halves gains nothing.

// The header of the index file tells a record file of `length` bytes and its records.
bool headerDescribes(const IdxFile& idx, std::int64_t length) {
    const auto count = static_cast<std::int64_t>(idx.records.size());
    if (idx.header.version != '3' || idx.header.cardsInFile != count) return false;
    const std::int64_t recorded = length < 3 ? 0 : length;
    return idx.header.recordedLength == recorded && (length >= 3 || count == 0);
}

// The index file describes the record file of `length` bytes and the cards in use of the
// shown index, place for place.
bool describes(const IdxFile& idx, std::int64_t length, const std::vector<IndexLine>& index) {
    if (!headerDescribes(idx, length)) return false;
    const auto count = static_cast<std::int64_t>(idx.records.size());
    const auto inUse = std::count_if(idx.records.begin(), idx.records.end(),
                                     [](const IdxRecord& r) { return r.status == ' '; });
    if (inUse != static_cast<std::int64_t>(index.size()) - 1) return false;
    for (size_t k = 1; k < index.size(); ++k) {
        const IndexLine& line = index[k];
        if (line.positionInFile < 1 || line.positionInFile > count) return false;
        const IdxRecord& r = idx.records[size_t(line.positionInFile - 1)];
        if (r.status != ' ' || r.start != line.start || r.numberPosition != line.numberPosition ||
            r.cardNumber != line.cardNumber)
            return false;
    }
    return true;
}

// The first two numbers of a 13-byte index record (IndexFiles.h): the card's places, signed
// 32-bit little-endian.
void putPlaces(char* record, std::int64_t start, std::int64_t numberPosition) {
    auto put = [](char* at, std::int64_t v) {
        const auto u = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
        for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    };
    put(record, start);
    put(record + 4, numberPosition);
}

}  // namespace

CardWriter::CardWriter(const CardFiles& files, const BaseDefinition& def, const CardOrder& order,
                       IdxFile idx, std::string idxBytes, MappedFile record)
    : files_(files),
      def_(&def),
      order_(&order),
      idx_(std::move(idx)),
      idxBytes_(std::move(idxBytes)),
      record_(std::move(record)) {}

CardWriter::~CardWriter() {
    releaseInBackground(std::move(record_));
}

// The record file is only mapped here: its cards, and the shown index, are checked against the
// index file while the new files are written (storeFiles).
std::optional<CardWriter> CardWriter::open(const CardFiles& files, const BaseDefinition& def,
                                           const CardOrder& order, std::vector<IndexLine>& index) {
    if (fileLength(files.record) < 0) throw ZemalError::fileNotFound(files.record);
    if (fileLength(files.index) < 0) return std::nullopt;
    MappedFile record(files.record);
    const auto length = static_cast<std::int64_t>(record.bytes().size());
    std::string idxBytes = readFile(files.index);
    std::optional<IdxFile> idx = decodeIdxFile(idxBytes, length);
    if (!idx || !headerDescribes(*idx, length) ||
        static_cast<std::int64_t>(index.size()) - 1 > idx->header.cardsInFile)
        return std::nullopt;
    const size_t idxLength = (idx->records.size() + 1) * kIdxRecordSize;
    if (idxBytes.size() < idxLength) return std::nullopt;
    idxBytes.resize(idxLength);
    return CardWriter(files, def, order, std::move(*idx), std::move(idxBytes), std::move(record));
}

// When a card end line, as the index builder tells one (a line that holds character 30 and
// neither 25 nor 28), begins at `at`: just after its line end. Otherwise npos.
size_t CardWriter::afterCardEndLine(size_t at) const {
    const std::string_view bytes = old();
    if (at >= bytes.size() || (at > 0 && !isLineEnd(bytes[at - 1]))) return std::string::npos;
    const size_t end = lineTextEnd(bytes, at);
    if (kindOf(bytes.substr(at, end - at)) != LineKind::kCardEnd) return std::string::npos;
    return afterLineEnd(bytes, end);
}

// Every card starts right after the end line of the one before and ends on a card end line: the
// index file places the cards of this very file, and a card can be stored at the places it
// gives.
CardWriter::PlacesCheck CardWriter::checkPlaces() const {
    PlacesCheck check;
    size_t start = 0;
    for (const IdxRecord& r : idx_.records) {
        const auto endLine = std::int64_t(r.numberPosition) - 3;
        if (size_t(r.start) != start || endLine < 0) return {false, false};
        start = afterCardEndLine(size_t(endLine));
        if (start == std::string::npos) return {false, false};
        check.bareEndLines = check.bareEndLines || isBareEndLine(size_t(endLine));
    }
    return check;
}

// An end line of fewer than 3 characters: character 30 and at most its status.
bool CardWriter::isBareEndLine(size_t at) const {
    const std::string_view bytes = old();
    return at + 2 >= bytes.size() || isLineEnd(bytes[at + 1]) || isLineEnd(bytes[at + 2]);
}

// The record file is taken into memory with every end line numbered; the places in the index
// file and in the shown index follow.
void CardWriter::numberBareEndLines(std::vector<IndexLine>& index) {
    const std::string_view bytes = old();
    std::vector<std::int64_t>& shift = numberingShift_;
    shift.assign(idx_.records.size(), 0);
    std::string numbered;
    numbered.reserve(bytes.size() + idx_.records.size() * 4);
    size_t copied = 0;
    std::int64_t delta = 0;
    for (size_t i = 0; i < idx_.records.size(); ++i) {
        IdxRecord& r = idx_.records[i];
        shift[i] = delta;
        const auto endLine = size_t(r.numberPosition - 3);
        const bool bareLine = isBareEndLine(endLine);
        r.start = static_cast<std::int32_t>(r.start + delta);
        r.numberPosition = static_cast<std::int32_t>(r.numberPosition + delta);
        if (!bareLine) continue;
        const size_t lineEnd = lineTextEnd(bytes, endLine);
        numbered.append(bytes, copied, lineEnd - copied);
        const std::string number =
            (lineEnd - endLine == 1 ? " " : "") + std::to_string(r.cardNumber);
        numbered += number;
        copied = lineEnd;
        delta += static_cast<std::int64_t>(number.size());
    }
    numbered.append(bytes, copied);
    checkLength(static_cast<std::int64_t>(numbered.size()));
    owned_ = std::move(numbered);
    numbered_ = true;
    idx_.header.recordedLength = owned_.size() < 3 ? 0 : static_cast<std::int32_t>(owned_.size());
    for (size_t i = 0; i < idx_.records.size(); ++i)
        putPlaces(idxBytes_.data() + (i + 1) * kIdxRecordSize, idx_.records[i].start,
                  idx_.records[i].numberPosition);
    shiftForNumbering(index, false);
}

// The places of the shown index in the numbered record file (or back in the file as read).
void CardWriter::shiftForNumbering(std::vector<IndexLine>& index, bool undo) const {
    for (size_t k = 1; k < index.size(); ++k) {
        IndexLine& l = index[k];
        const std::int64_t d = numberingShift_[size_t(l.positionInFile - 1)] * (undo ? -1 : 1);
        l.start = static_cast<std::int32_t>(l.start + d);
        l.numberPosition = static_cast<std::int32_t>(l.numberPosition + d);
    }
}

// The record of a card in use of the file; null for none.
const IdxRecord* CardWriter::recordOf(const IndexLine& card) const {
    const auto count = static_cast<std::int64_t>(idx_.records.size());
    if (card.positionInFile < 1 || card.positionInFile > count) return nullptr;
    const IdxRecord& r = idx_.records[size_t(card.positionInFile - 1)];
    if (r.status != ' ' || r.cardNumber != card.cardNumber || r.numberPosition < 3 || r.start < 0)
        return nullptr;
    return afterCardEndLine(size_t(r.numberPosition - 3)) != std::string::npos ? &r : nullptr;
}

// Past the protection lines that begin at `from`: they stay where they are, first in the file.
size_t CardWriter::afterProtectionLines(size_t from, size_t limit) const {
    const std::string_view bytes = old();
    while (from < limit) {
        const size_t next = std::min(nextLineStart(bytes, from), limit);
        if (!lineHolds(bytes.substr(from, next - from), kProtection)) break;
        from = next;
    }
    return from;
}

std::int32_t CardWriter::newCardNumber() const {
    const std::vector<std::int32_t> numbers = newCardNumbers(idx_, 1);
    if (numbers.empty()) throw ZemalError::badFileFormat(files_.record);
    return numbers.front();
}

void CardWriter::checkLength(std::int64_t length) const {
    if (length > kLongestRecordFile) throw ZemalError::badFileFormat(files_.record);
}

// The new header, and the places of the records that move, written into the index file's bytes
// as read (a record of the stored card coming in or changing); then the index file.
void CardWriter::writeIndexFile(AtomicFileWriter& out, const Move& move) {
    idxBytes_.replace(0, kIdxRecordSize, encodeIdxHeader(move.header));
    if (move.changed)
        idxBytes_.replace(move.moveFrom * kIdxRecordSize, kIdxRecordSize,
                          encodeIdxRecord(*move.changed));
    for (size_t i = move.moveFrom; i < idx_.records.size(); ++i) {
        const IdxRecord& r = idx_.records[i];
        putPlaces(idxBytes_.data() + (i + 1) * kIdxRecordSize, r.start + move.delta,
                  r.numberPosition + move.delta);
    }
    const std::string_view bytes(idxBytes_);
    const size_t head = (move.moveFrom + 1) * kIdxRecordSize;
    out.write(bytes.substr(0, head));
    if (move.added) out.write(encodeIdxRecord(*move.added));
    out.write(bytes.substr(head));
}

// The lines of the shown index whose cards move in the file take their new places (or their old
// ones back, `undo`).
void CardWriter::shiftShownIndex(std::vector<IndexLine>& index, const Move& move, bool undo) {
    const std::int64_t delta = undo ? -move.delta : move.delta;
    const auto from = static_cast<std::int64_t>(move.moveFrom) + (undo && move.added ? 1 : 0);
    for (size_t k = 1; k < index.size(); ++k) {
        IndexLine& l = index[k];
        if (l.positionInFile > from) {
            l.start = static_cast<std::int32_t>(l.start + delta);
            l.numberPosition = static_cast<std::int32_t>(l.numberPosition + delta);
            if (move.added) l.positionInFile += undo ? -1 : 1;
        } else if (l.positionInFile == from && move.changed) {
            l.numberPosition = static_cast<std::int32_t>(l.numberPosition + delta);
        }
    }
}

// The header of the index file once the card is stored in a record file of `length` bytes.
IdxHeader CardWriter::headerAfter(const Move& move, size_t length) const {
    IdxHeader header = idx_.header;
    header.cardsInFile = static_cast<std::int32_t>(idx_.records.size() + (move.added ? 1 : 0));
    header.recordedLength = length < 3 ? 0 : static_cast<std::int32_t>(length);
    if (move.added && move.moveFrom == idx_.records.size())
        header.lastCardNumber = move.added->cardNumber;
    else if (!idx_.records.empty())
        header.lastCardNumber = idx_.records.back().cardNumber;
    return header;
}

// The new record file is complete in the temporary file, and the new index file beside its
// own, both flushed, before they replace the old ones, the record file first. The order file
// goes (aside) before them: a stored index is trusted only with its order file, so a stop before
// the new index file is in place leaves none to be trusted, and the base is indexed anew when next
// shown. While the new files are written and flushed, the index file is checked against the shown
// index and the places of the cards, and the shown index takes its new places; nothing replaces
// the old files, and the shown index is as it was, when a check fails.
CardWriter::Outcome CardWriter::storeFiles(const Splice& splice, const Move& move,
                                           std::vector<IndexLine>& index) {
    const std::string_view bytes = old();
    AtomicFileWriter record(files_.record, files_.temp);
    AtomicFileWriter indexFile(files_.index);
    bool described = false;
    PlacesCheck check;
    try {
        runInParallel({[&] {
                           record.write(bytes.substr(0, splice.at));
                           record.write(splice.inserted);
                           record.write(bytes.substr(splice.at + splice.removed));
                           record.flush();
                       },
                       [&] {
                           described =
                               describes(idx_, static_cast<std::int64_t>(bytes.size()), index);
                           if (described) shiftShownIndex(index, move, false);
                       },
                       [&] {
                           if (!checked_) check = checkPlaces();
                       },
                       [&] {
                           setOrderFileAside(files_.order);
                           writeIndexFile(indexFile, move);
                           indexFile.flush();
                       }});
        record_.checkWhole();
    } catch (...) {
        // Nothing is replaced: the shown index goes back to the places of the record file as
        // read, and a record file shortened meanwhile is told rather than how the copy failed.
        if (described) shiftShownIndex(index, move, true);
        if (numbered_) shiftForNumbering(index, true);
        record_.checkWhole();
        throw;
    }
    const bool bare = check.bareEndLines && !numbered_;
    if (!described || !check.right || bare) {
        if (described) shiftShownIndex(index, move, true);
        if (!described || !check.right) return Outcome::Misplaced;
        return Outcome::BareEndLines;
    }
    checked_ = true;
    record.commit(FolderSync::ByCaller);
    indexFile.commit(FolderSync::ByCaller);
    syncFolderOf(files_.record);
    removeOrderFileAside(files_.order);
    idx_.header = move.header;
    return Outcome::Stored;
}

// A change stored, or refused with the files and the shown index as they were, or to be planned
// again: the end lines are numbered first.
CardWriter::Outcome CardWriter::store(Splice splice, Move move, std::vector<IndexLine>& index) {
    move.header = headerAfter(move, old().size() - splice.removed + splice.inserted.size());
    const Outcome outcome = storeFiles(splice, move, index);
    if (outcome == Outcome::Misplaced && numbered_) shiftForNumbering(index, true);
    if (outcome == Outcome::BareEndLines) numberBareEndLines(index);
    if (outcome == Outcome::Stored) stored_ = std::move(splice);
    return outcome;
}

void CardWriter::startStore() {
    if (used_) throw std::logic_error("CardWriter stores one card");
    used_ = true;
}

// The bytes [from, to) of the record file as stored.
std::string CardWriter::storedBytes(size_t from, size_t to) const {
    const std::string_view bytes = old();
    const Splice& s = stored_;
    const size_t insertedEnd = s.at + s.inserted.size();
    std::string out;
    auto take = [&](size_t begin, size_t end, std::string_view part, size_t partStart) {
        const size_t a = std::max(from, begin);
        const size_t b = std::min(to, end);
        if (a < b) out.append(part.substr(a - partStart, b - a));
    };
    take(0, s.at, bytes, 0);
    take(s.at, insertedEnd, s.inserted, s.at);
    const size_t restLength = bytes.size() - s.at - s.removed;
    if (to > insertedEnd)
        take(insertedEnd, insertedEnd + restLength, bytes.substr(s.at + s.removed), insertedEnd);
    return out;
}

// A card of the stored file, its end line left out.
std::string CardWriter::cardBytes(const IndexLine& line) const {
    const std::int64_t end = std::int64_t(line.numberPosition) - 3;
    if (line.start < 0 || end < line.start) return {};
    return storedBytes(size_t(line.start), size_t(end));
}

std::string CardWriter::sortKeyOf(const IndexLine& line) const {
    return order_->sortKey(order_->entryText(cardBytes(line)));
}

// The shown index is sorted on the sort keys and then on the place in the file (or, with
// sorting off, on the place alone): a binary search finds the line's place, reading only the
// few cards it compares with.
// Where `line` goes among the lines of `index` other than the one at `skip` (npos: none), as
// the position it takes once that one has left.
size_t CardWriter::slotFor(const std::vector<IndexLine>& index, const IndexLine& line,
                           const std::string& key, size_t skip) const {
    auto comesBefore = [&](const IndexLine& other) {
        if (order_->sorting()) {
            const int c = sortKeyOf(other).compare(key);
            if (c != 0) return c < 0;
        }
        return other.positionInFile < line.positionInFile;
    };
    const size_t others = index.size() - (skip == std::string::npos ? 0 : 1);
    size_t low = 1;
    size_t high = others;
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        const size_t real = skip != std::string::npos && mid >= skip ? mid + 1 : mid;
        if (comesBefore(index[real]))
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

int CardWriter::place(std::vector<IndexLine>& index, IndexLine line) const {
    const std::string entry = order_->entryText(cardBytes(line));
    const std::string key = order_->sorting() ? order_->sortKey(entry) : std::string();
    line.text = order_->shownText(entry);
    const size_t low = slotFor(index, line, key, std::string::npos);
    index.insert(index.begin() + std::ptrdiff_t(low), std::move(line));
    return static_cast<int>(low);
}

// The line at `from`, its card stored anew, goes to its new place; only the lines between its
// old place and its new one move.
int CardWriter::moveTo(std::vector<IndexLine>& index, size_t from) const {
    IndexLine& line = index[from];
    const std::string entry = order_->entryText(cardBytes(line));
    const std::string key = order_->sorting() ? order_->sortKey(entry) : std::string();
    line.text = order_->shownText(entry);
    const size_t to = slotFor(index, line, key, from);
    auto at = [&index](size_t k) { return index.begin() + std::ptrdiff_t(k); };
    if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
    else if (to > from)
        std::rotate(at(from), at(from + 1), at(to + 1));
    return static_cast<int>(to);
}

std::optional<int> CardWriter::insertAfter(std::vector<IndexLine>& index, const IndexLine* after,
                                           std::string_view fieldLines) {
    startStore();
    for (;;) {
        const std::string_view bytes = old();
        size_t at = 0;
        std::int32_t position = 1;
        const IdxRecord* anchor = after != nullptr ? recordOf(*after) : nullptr;
        if (anchor != nullptr) {
            at = nextLineStart(bytes, size_t(anchor->numberPosition - 3));
            position = after->positionInFile + 1;
        } else if (!idx_.records.empty()) {
            const auto endLine = std::int64_t(idx_.records.back().numberPosition) - 3;
            if (endLine < 0) return std::nullopt;
            at = nextLineStart(bytes, size_t(endLine));
            position = static_cast<std::int32_t>(idx_.records.size()) + 1;
        } else {
            at = afterProtectionLines(0, bytes.size());
        }
        const std::string lineBreak = at > 0 && !isLineEnd(bytes[at - 1]) ? kCRLF : "";
        const std::int32_t number = newCardNumber();
        Splice splice{at, 0, lineBreak};
        splice.inserted += fieldLines;
        appendCardEndLine(splice.inserted, ' ', number);
        checkLength(static_cast<std::int64_t>(bytes.size() + splice.inserted.size()));

        const size_t endLine = at + lineBreak.size() + fieldLines.size();
        // The first card of a file starts at its first byte, a protection line included.
        const auto start = static_cast<std::int32_t>(position == 1 ? 0 : at + lineBreak.size());
        const auto numberPosition = static_cast<std::int32_t>(endLine + 3);
        Move move;
        move.moveFrom = size_t(position - 1);
        move.delta = static_cast<std::int64_t>(splice.inserted.size());
        move.added = IdxRecord{start, numberPosition, number, ' '};
        const Outcome outcome = store(std::move(splice), std::move(move), index);
        if (outcome == Outcome::Misplaced) return std::nullopt;
        if (outcome == Outcome::BareEndLines) continue;
        return place(index, IndexLine{{}, start, numberPosition, position, number, false});
    }
}

std::optional<int> CardWriter::replace(std::vector<IndexLine>& index, const IndexLine& card,
                                       std::string_view fieldLines) {
    startStore();
    const std::int32_t position = card.positionInFile;
    const std::int32_t cardNumber = card.cardNumber;
    auto found = std::find_if(index.begin() + 1, index.end(),
                              [&](const IndexLine& l) { return l.positionInFile == position; });
    if (found == index.end()) return std::nullopt;
    const size_t foundAt = size_t(found - index.begin());
    for (;;) {
        // A card whose end line is not where the index file puts it: the files do not describe
        // each other.
        const IndexLine& line = index[foundAt];
        const IdxRecord* own = line.cardNumber == cardNumber ? recordOf(line) : nullptr;
        if (own == nullptr || size_t(own->start) > size_t(own->numberPosition - 3))
            return std::nullopt;
        const auto to = size_t(own->numberPosition - 3);
        const size_t from = afterProtectionLines(size_t(own->start), to);
        // Lines beyond the base's fields (a card written under a longer definition) stay as
        // they are, after the new field lines.
        const std::string_view oldLines = old().substr(from, to - from);
        Splice splice{from, to - from, std::string(fieldLines)};
        splice.inserted += oldLines.substr(linesBeyondFields(oldLines, *def_));
        const std::int64_t delta = static_cast<std::int64_t>(splice.inserted.size()) -
                                   static_cast<std::int64_t>(to - from);
        checkLength(static_cast<std::int64_t>(old().size()) + delta);
        Move move;
        move.moveFrom = size_t(position);
        move.delta = delta;
        move.changed = *own;
        move.changed->numberPosition = static_cast<std::int32_t>(own->numberPosition + delta);
        const Outcome outcome = store(std::move(splice), std::move(move), index);
        if (outcome == Outcome::Misplaced) return std::nullopt;
        if (outcome == Outcome::BareEndLines) continue;
        return moveTo(index, foundAt);
    }
}

}  // namespace zemal
