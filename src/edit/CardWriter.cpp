#include "edit/CardWriter.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include "core/Files.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/ZemalError.h"

namespace zemal {

namespace {

// Offsets in the index file are signed 32-bit; a card's number position lies 3 bytes beyond
// the start of its end line.
constexpr std::int64_t kLongestRecordFile = std::numeric_limits<std::int32_t>::max() - 3;

// Room for the card to be stored, so that a file of tens of megabytes is not copied again to
// make way for it.
constexpr size_t kRoomForACard = 64 * 1024;
// Below this many cards in each half, checking the places in two halves gains nothing.
constexpr size_t kMinPartCards = 20000;

bool isLineEnd(char c) {
    return c == kCR || c == kLF;
}

// Reads the record file into `bytes`, whose room the calling thread has made.
void readRecordFile(const std::string& path, std::int64_t length, std::string& bytes) {
    bytes.resize(size_t(length));
    std::ifstream in(resolvePath(path), std::ios::binary);
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(length)))
        throw ZemalError::pathAccess(path);
}
// The index file describes the record file of `length` bytes and the cards in use of the
// shown index, place for place.
bool describes(const IdxFile& idx, std::int64_t length, const std::vector<IndexLine>& index) {
    const auto count = static_cast<std::int64_t>(idx.records.size());
    if (idx.header.version != '3' || idx.header.cardsInFile != count) return false;
    const std::int64_t recorded = length < 3 ? 0 : length;
    if (idx.header.recordedLength != recorded || (length < 3 && count != 0)) return false;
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

}  // namespace

CardWriter::CardWriter(const CardFiles& files, const BaseDefinition& def, bool sorting, IdxFile idx,
                       std::string idxBytes, std::string bytes)
    : files_(files),
      order_(def, sorting),
      idx_(std::move(idx)),
      idxBytes_(std::move(idxBytes)),
      bytes_(std::move(bytes)) {}

std::optional<CardWriter> CardWriter::open(const CardFiles& files, const BaseDefinition& def,
                                           bool sorting, std::vector<IndexLine>& index) {
    const std::int64_t length = fileLength(files.record);
    if (length < 0) throw ZemalError::fileNotFound(files.record);
    if (fileLength(files.index) < 0) return std::nullopt;
    // The record file is read while the index file is checked against the shown index.
    std::string bytes;
    bytes.reserve(size_t(length) + kRoomForACard);
    std::string idxBytes;
    std::optional<IdxFile> idx;
    bool described = false;
    runInParallel({[&] {
                       idxBytes = readFile(files.index);
                       idx = decodeIdxFile(idxBytes, length);
                       described = idx && describes(*idx, length, index);
                   },
                   [&] { readRecordFile(files.record, length, bytes); }});
    if (!described) return std::nullopt;
    const size_t idxLength = (idx->records.size() + 1) * kIdxRecordSize;
    if (idxBytes.size() < idxLength) return std::nullopt;
    idxBytes.resize(idxLength);
    CardWriter writer(files, def, sorting, std::move(*idx), std::move(idxBytes), std::move(bytes));
    if (!writer.placesCardsRight()) return std::nullopt;
    writer.numberBareEndLines(index);
    return writer;
}

// When a card end line, as the index builder tells one (a line that holds character 30 and
// neither 25 nor 28), begins at `at`: just after its line end. Otherwise npos.
size_t CardWriter::afterCardEndLine(size_t at) const {
    const char* b = bytes_.data();
    const size_t size = bytes_.size();
    if (at >= size || (at > 0 && !isLineEnd(b[at - 1]))) return std::string::npos;
    bool cardEnd = false;
    size_t i = at;
    for (; i < size && !isLineEnd(b[i]); ++i) {
        if (b[i] == kFieldEnd || b[i] == kProtection) return std::string::npos;
        cardEnd = cardEnd || b[i] == kCardEnd;
    }
    if (!cardEnd) return std::string::npos;
    if (i < size && b[i] == kCR) ++i;
    if (i < size && b[i] == kLF) ++i;
    return i;
}

// Every card starts right after the end line of the one before and ends on a card end line: the
// index file places the cards of this very file, and a card can be stored at the places it
// gives.
bool CardWriter::placesCardsRight() {
    const size_t count = idx_.records.size();
    if (parallelParts(count, kMinPartCards) == 1)
        return placesCardsRight(0, count, 0, bareEndLines_);
    // Two halves at once; the second starts where the first one's last card ends.
    const size_t mid = count / 2;
    const size_t secondStart = afterCardEndLine(size_t(idx_.records[mid - 1].numberPosition - 3));
    if (secondStart == std::string::npos) return false;
    bool right[2] = {false, false};
    bool bare[2] = {false, false};
    runInParallel({[&] { right[0] = placesCardsRight(0, mid, 0, bare[0]); },
                   [&] { right[1] = placesCardsRight(mid, count, secondStart, bare[1]); }});
    bareEndLines_ = bare[0] || bare[1];
    return right[0] && right[1];
}

// The records [from, to), the first card starting at `start`.
bool CardWriter::placesCardsRight(size_t from, size_t to, size_t start, bool& bareEndLines) const {
    for (size_t k = from; k < to; ++k) {
        const IdxRecord& r = idx_.records[k];
        if (size_t(r.start) != start) return false;
        const auto endLine = size_t(r.numberPosition - 3);
        start = afterCardEndLine(endLine);
        if (start == std::string::npos) return false;
        bareEndLines = bareEndLines || isBareEndLine(endLine);
    }
    return true;
}

// An end line of fewer than 3 characters: character 30 and at most its status.
bool CardWriter::isBareEndLine(size_t at) const {
    return at + 2 >= bytes_.size() || isLineEnd(bytes_[at + 1]) || isLineEnd(bytes_[at + 2]);
}

void CardWriter::numberBareEndLines(std::vector<IndexLine>& index) {
    if (!bareEndLines_) return;
    std::vector<std::int64_t> shift(idx_.records.size(), 0);
    std::string numbered;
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
        const size_t lineEnd = std::min(bytes_.find_first_of("\r\n", endLine), bytes_.size());
        numbered.append(bytes_, copied, lineEnd - copied);
        const std::string number =
            (lineEnd - endLine == 1 ? " " : "") + std::to_string(r.cardNumber);
        numbered += number;
        copied = lineEnd;
        delta += static_cast<std::int64_t>(number.size());
    }
    numbered.append(bytes_, copied);
    bytes_ = std::move(numbered);
    checkLength(static_cast<std::int64_t>(bytes_.size()));
    writePlaces(0);
    for (size_t k = 1; k < index.size(); ++k) {
        IndexLine& l = index[k];
        const std::int64_t d = shift[size_t(l.positionInFile - 1)];
        l.start = static_cast<std::int32_t>(l.start + d);
        l.numberPosition = static_cast<std::int32_t>(l.numberPosition + d);
    }
}

// The record of a card in use of the file; null for none.
const IdxRecord* CardWriter::recordOf(const IndexLine& card) const {
    const auto count = static_cast<std::int64_t>(idx_.records.size());
    if (card.positionInFile < 1 || card.positionInFile > count) return nullptr;
    const IdxRecord& r = idx_.records[size_t(card.positionInFile - 1)];
    if (r.status != ' ' || r.cardNumber != card.cardNumber) return nullptr;
    return afterCardEndLine(size_t(r.numberPosition - 3)) != std::string::npos ? &r : nullptr;
}

// Just after the line end of the line that holds `from` (CR LF, CR or LF), or the file's end.
size_t CardWriter::endOfLine(size_t from) const {
    size_t p = bytes_.find_first_of("\r\n", from);
    if (p == std::string::npos) return bytes_.size();
    if (bytes_[p] == kCR && p + 1 < bytes_.size() && bytes_[p + 1] == kLF) ++p;
    return p + 1;
}

// Past the protection lines that begin at `from`: they stay where they are, first in the file.
size_t CardWriter::afterProtectionLines(size_t from, size_t limit) const {
    while (from < limit) {
        const size_t next = std::min(endOfLine(from), limit);
        if (std::find(bytes_.begin() + std::ptrdiff_t(from), bytes_.begin() + std::ptrdiff_t(next),
                      kProtection) == bytes_.begin() + std::ptrdiff_t(next))
            break;
        from = next;
    }
    return from;
}

std::int32_t CardWriter::newCardNumber() const {
    std::int64_t highest = idx_.header.cardsInFile;
    for (const IdxRecord& r : idx_.records) highest = std::max<std::int64_t>(highest, r.cardNumber);
    if (highest >= std::numeric_limits<std::int32_t>::max())
        throw ZemalError::badFileFormat(files_.record);
    return static_cast<std::int32_t>(highest + 1);
}

void CardWriter::checkLength(std::int64_t length) const {
    if (length > kLongestRecordFile) throw ZemalError::badFileFormat(files_.record);
}

// The new record file is complete in the temporary file, and the new index file beside its
// own, both flushed, before they replace the old ones, the record file first. The order file
// goes before them: a stored index is trusted only with its order file, so a stop before the new
// index file is in place leaves none to be trusted, and the base is indexed anew when next shown.
void CardWriter::storeFiles() {
    deleteFile(files_.order);
    replaceFilesAtomic({{files_.record, bytes_, files_.temp}, {files_.index, idxBytes_}});
}

// A moved card changes only its place: the first two numbers of its 13-byte record, signed
// 32-bit little-endian (IndexFiles.h). They are written where they lie, the rest of the index
// file as it was read.
void CardWriter::writePlaces(size_t from) {
    auto put = [](char* at, std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) at[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    };
    for (size_t i = from; i < idx_.records.size(); ++i) {
        char* record = idxBytes_.data() + (i + 1) * kIdxRecordSize;
        put(record, idx_.records[i].start);
        put(record + 4, idx_.records[i].numberPosition);
    }
}

// Moves the cards from record `fromRecord` on by `delta` bytes in the index file's bytes.
void CardWriter::moveRecords(size_t fromRecord, std::int64_t delta) {
    for (size_t i = fromRecord; i < idx_.records.size(); ++i) {
        idx_.records[i].start = static_cast<std::int32_t>(idx_.records[i].start + delta);
        idx_.records[i].numberPosition =
            static_cast<std::int32_t>(idx_.records[i].numberPosition + delta);
    }
    writePlaces(fromRecord);
    // The record before `fromRecord` is the stored card's, new or moved.
    if (fromRecord > 0)
        idxBytes_.replace(fromRecord * kIdxRecordSize, kIdxRecordSize,
                          encodeIdxRecord(idx_.records[fromRecord - 1]));
    idx_.header.cardsInFile = static_cast<std::int32_t>(idx_.records.size());
    idx_.header.recordedLength = bytes_.size() < 3 ? 0 : static_cast<std::int32_t>(bytes_.size());
    idx_.header.lastCardNumber = idx_.records.empty() ? 0 : idx_.records.back().cardNumber;
    idxBytes_.replace(0, kIdxRecordSize, encodeIdxHeader(idx_.header));
}

std::string_view CardWriter::cardBytes(const IndexLine& line) const {
    const std::int64_t end = std::int64_t(line.numberPosition) - 3;
    if (line.start < 0 || end < line.start || end > static_cast<std::int64_t>(bytes_.size()))
        return {};
    return std::string_view(bytes_).substr(size_t(line.start), size_t(end - line.start));
}

std::string CardWriter::sortKeyOf(const IndexLine& line) const {
    return order_.sortKey(order_.entryText(cardBytes(line)));
}

// The shown index is sorted on the sort keys and then on the place in the file (or, with
// sorting off, on the place alone): a binary search finds the line's place, reading only the
// few cards it compares with.
// Where `line` goes among the lines of `index` other than the one at `skip` (npos: none), as
// the position it takes once that one has left.
size_t CardWriter::slotFor(const std::vector<IndexLine>& index, const IndexLine& line,
                           const std::string& key, size_t skip) const {
    auto comesBefore = [&](const IndexLine& other) {
        if (order_.sorting()) {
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
    const std::string entry = order_.entryText(cardBytes(line));
    const std::string key = order_.sorting() ? order_.sortKey(entry) : std::string();
    line.text = order_.shownText(entry);
    const size_t low = slotFor(index, line, key, std::string::npos);
    index.insert(index.begin() + std::ptrdiff_t(low), std::move(line));
    return static_cast<int>(low);
}

// The line at `from`, its card stored anew, goes to its new place; only the lines between its
// old place and its new one move.
int CardWriter::moveTo(std::vector<IndexLine>& index, size_t from) const {
    IndexLine& line = index[from];
    const std::string entry = order_.entryText(cardBytes(line));
    const std::string key = order_.sorting() ? order_.sortKey(entry) : std::string();
    line.text = order_.shownText(entry);
    const size_t to = slotFor(index, line, key, from);
    auto at = [&index](size_t k) { return index.begin() + std::ptrdiff_t(k); };
    if (to < from)
        std::rotate(at(to), at(from), at(from + 1));
    else if (to > from)
        std::rotate(at(from), at(from + 1), at(to + 1));
    return static_cast<int>(to);
}

int CardWriter::insertAfter(std::vector<IndexLine>& index, const IndexLine* after,
                            std::string_view fieldLines) {
    size_t at = 0;
    std::int32_t position = 1;
    const IdxRecord* anchor = after != nullptr ? recordOf(*after) : nullptr;
    if (anchor != nullptr) {
        at = endOfLine(size_t(anchor->numberPosition - 3));
        position = after->positionInFile + 1;
    } else if (!idx_.records.empty()) {
        at = endOfLine(size_t(idx_.records.back().numberPosition - 3));
        position = static_cast<std::int32_t>(idx_.records.size()) + 1;
    } else {
        at = afterProtectionLines(0, bytes_.size());
    }
    const std::string lineBreak = at > 0 && !isLineEnd(bytes_[at - 1]) ? kCRLF : "";
    const std::int32_t number = newCardNumber();
    std::string block = lineBreak;
    block += fieldLines;
    block += kCardEnd;
    block += ' ' + std::to_string(number) + kCRLF;
    checkLength(static_cast<std::int64_t>(bytes_.size() + block.size()));

    const size_t endLine = at + lineBreak.size() + fieldLines.size();
    // The first card of a file starts at its first byte, a protection line included.
    const auto start = static_cast<std::int32_t>(position == 1 ? 0 : at + lineBreak.size());
    const auto numberPosition = static_cast<std::int32_t>(endLine + 3);
    bytes_.insert(at, block);

    const auto delta = static_cast<std::int64_t>(block.size());
    const IdxRecord added{start, numberPosition, number, ' '};
    idx_.records.insert(idx_.records.begin() + (position - 1), added);
    idxBytes_.insert(size_t(position) * kIdxRecordSize, encodeIdxRecord(added));
    moveRecords(size_t(position), delta);
    storeFiles();
    for (size_t k = 1; k < index.size(); ++k) {
        IndexLine& l = index[k];
        if (l.positionInFile < position) continue;
        l.start = static_cast<std::int32_t>(l.start + delta);
        l.numberPosition = static_cast<std::int32_t>(l.numberPosition + delta);
        ++l.positionInFile;
    }
    return place(index, IndexLine{{}, start, numberPosition, position, number, false});
}

int CardWriter::replace(std::vector<IndexLine>& index, const IndexLine& card,
                        std::string_view fieldLines) {
    const std::int32_t position = card.positionInFile;
    auto found = std::find_if(index.begin() + 1, index.end(),
                              [&](const IndexLine& l) { return l.positionInFile == position; });
    const IdxRecord* own = recordOf(card);
    if (own == nullptr || found == index.end()) throw ZemalError::badFileFormat(files_.record);
    const auto to = size_t(own->numberPosition - 3);
    const size_t from = afterProtectionLines(size_t(own->start), to);
    const std::int64_t delta =
        static_cast<std::int64_t>(fieldLines.size()) - static_cast<std::int64_t>(to - from);
    checkLength(static_cast<std::int64_t>(bytes_.size()) + delta);
    bytes_.replace(from, to - from, fieldLines);

    IdxRecord& moved = idx_.records[size_t(position - 1)];
    moved.numberPosition = static_cast<std::int32_t>(moved.numberPosition + delta);
    moveRecords(size_t(position), delta);
    storeFiles();

    for (size_t k = 1; k < index.size(); ++k) {
        IndexLine& l = index[k];
        if (l.positionInFile <= position) continue;
        l.start = static_cast<std::int32_t>(l.start + delta);
        l.numberPosition = static_cast<std::int32_t>(l.numberPosition + delta);
    }
    found->numberPosition = static_cast<std::int32_t>(found->numberPosition + delta);
    return moveTo(index, size_t(found - index.begin()));
}

}  // namespace zemal
