/*
 * Checks a record file against its index file, then rewrites the file card by card.
 * readRecordLayout loads both files and requires the index's recorded length to equal the file
 * size. It walks the index records in order, finds each card's end line from its record, and
 * requires each card to start where the previous one ended, so a mismatch throws before anything
 * is written. cardText, cardEndLine and placesOf read the resulting blocks by 1-based position.
 * rewriteRecordFile asks a callback for each card's fate and writes the kept cards with their text
 * and a possibly new status character.
 */
#include "store/RecordLayout.h"

#include "core/Files.h"
#include "core/ZemalError.h"
#include "store/BaseNames.h"
#include "store/IndexFiles.h"
#include "store/RecordLines.h"
#include "store/RecordWriter.h"

namespace zemal {

namespace {

// The card at `start` ends with the line the record places at number position - 3.
bool readBlock(std::string_view bytes, const IdxRecord& r, std::int64_t start, CardBlock& b) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    b.start = start;
    // Example: a record with number position 120 puts the end line at offset 117, so the number
    // starts at the line's fourth character.
    b.endLineStart = std::int64_t(r.numberPosition) - 3;
    // The end line must lie inside the file at or after the card start. Unless it is the card's
    // first line, it must follow a CR or LF; otherwise the offset falls mid-line and the index
    // does not describe this file.
    if (r.start != start || b.endLineStart < start || b.endLineStart >= size) return false;
    if (b.endLineStart > start && !isLineEnd(bytes[size_t(b.endLineStart - 1)])) return false;
    b.endLineEnd = std::int64_t(lineTextEnd(bytes, size_t(b.endLineStart)));
    const std::string_view endLine =
        bytes.substr(size_t(b.endLineStart), size_t(b.endLineEnd - b.endLineStart));
    if (!lineHolds(endLine, kCardEnd)) return false;
    // Passing the record's number as the position means an end line too short to hold a number
    // reads as that number, so for such a line only the status can disagree.
    const CardEndLine end = readCardEndLine(endLine, r.cardNumber);
    if (end.status != r.status || end.number != r.cardNumber) return false;
    // next skips a CR LF, CR or LF, and becomes the start the following record must have.
    b.next = std::int64_t(afterLineEnd(bytes, size_t(b.endLineEnd)));
    return true;
}

std::string firstProtectionLine(std::string_view bytes) {
    const size_t at = bytes.find(kProtection);
    if (at == std::string_view::npos) return {};
    // Backs up to the CR or LF before the first protection character, so the whole line is
    // returned and not just the part from that character on; a match on the first line starts at
    // 0.
    const size_t begin = bytes.find_last_of("\r\n", at);
    const size_t from = begin == std::string_view::npos ? 0 : begin + 1;
    return std::string(bytes.substr(from, lineTextEnd(bytes, at) - from));
}

// The end line as it stands with the new status; one without a number gets the card's number.
void appendEndLine(std::string& out, std::string_view endLine, char status, std::int32_t number) {
    // A line of fewer than three characters has no number, so a new end line is built rather than
    // patched.
    if (endLine.size() < 3) return appendCardEndLine(out, status, number);
    const size_t line = out.size();
    // Otherwise the text is copied with a CR LF line end, whatever ended it in the file. Only its
    // second character, the status, is overwritten, so its number stays as written.
    out.append(endLine).append("\r\n");
    out[line + 1] = status;
}

// Keep returns the status read from the index. Remove would land there too, but rewriteRecordFile
// skips removed cards before calling this.
char statusOf(CardFate fate, char kept) {
    switch (fate) {
        case CardFate::ToTrash:
            return kTrashMark;
        case CardFate::Restore:
            return ' ';
        default:
            return kept;
    }
}

}  // namespace

RecordLayout readRecordLayout(const std::string& recordFile) {
    RecordLayout layout;
    layout.bytes = readFile(recordFile);
    const std::string& bytes = layout.bytes;
    const auto size = static_cast<std::int64_t>(bytes.size());
    const std::string idxPath = NomCompagnon(recordFile, "idx");
    std::optional<IdxFile> idx = readIdxFile(idxPath, size);
    // A missing or unreadable index, or one recorded for a different length, rejects the whole
    // layout.
    if (!idx || idx->header.recordedLength != size) throw ZemalError::badFileFormat(idxPath);
    layout.idx = std::move(*idx);
    // Cards must follow one another from offset 0 with no gap: each record's start is checked
    // against where the previous card ended.
    std::int64_t next = 0;
    for (const IdxRecord& r : layout.idx.records) {
        CardBlock& b = layout.blocks.emplace_back();
        if (!readBlock(bytes, r, next, b)) throw ZemalError::badFileFormat(idxPath);
        next = b.next;
    }
    // lineHolds scans the whole remainder, not one line, so any card end character after the last
    // indexed card rejects the layout.
    if (lineHolds(std::string_view(bytes).substr(size_t(next)), kCardEnd))
        throw ZemalError::badFileFormat(idxPath);
    layout.protectionLine = firstProtectionLine(bytes);
    return layout;
}

std::string_view cardText(const RecordLayout& layout, int k) {
    // k is 1-based; at() throws std::out_of_range for k outside 1..blocks.size(), including 0.
    const CardBlock& b = layout.blocks.at(size_t(k - 1));
    return std::string_view(layout.bytes).substr(size_t(b.start), size_t(b.endLineStart - b.start));
}

std::vector<bool> placesOf(const RecordLayout& layout, const std::vector<IndexLine>& cards,
                           const std::string& indexFile) {
    const std::vector<IdxRecord>& records = layout.idx.records;
    // Sized one past the record count so that entry k matches position k. A card listed twice just
    // sets its entry again.
    std::vector<bool> held(records.size() + 1, false);
    for (const IndexLine& card : cards) {
        const auto k = static_cast<size_t>(card.positionInFile);
        // A negative position becomes a huge size_t and fails the upper bound.
        if (k < 1 || k > records.size() || records[k - 1].start != card.start ||
            records[k - 1].cardNumber != card.cardNumber)
            throw ZemalError::badFileFormat(indexFile);
        held[k] = true;
    }
    return held;
}

std::string_view cardEndLine(const RecordLayout& layout, int k) {
    const CardBlock& b = layout.blocks.at(size_t(k - 1));
    // Unlike cardText, the slice runs to next, so the line end bytes come with it.
    return std::string_view(layout.bytes)
        .substr(size_t(b.endLineStart), size_t(b.next - b.endLineStart));
}

void rewriteRecordFile(const RecordLayout& layout, const std::string& recordFile,
                       const std::string& tempFile, const ChooseFate& choose) {
    std::string out;
    out.reserve(layout.bytes.size() + layout.blocks.size());
    appendProtectionLine(out, layout.protectionLine);
    const std::string_view bytes(layout.bytes);
    for (size_t i = 0; i < layout.blocks.size(); ++i) {
        const IdxRecord& r = layout.idx.records[i];
        // Called once per card, in storage order, with the card's 1-based position.
        const CardFate fate = choose(static_cast<int>(i + 1), r);
        if (fate == CardFate::Remove) continue;
        const CardBlock& b = layout.blocks[i];
        appendWithoutProtection(out, cardText(layout, static_cast<int>(i + 1)), LineEnds::AsRead);
        const std::string_view endLine =
            bytes.substr(size_t(b.endLineStart), size_t(b.endLineEnd - b.endLineStart));
        appendEndLine(out, endLine, statusOf(fate, r.status), r.cardNumber);
    }
    // The whole new content is built in memory before replaceRecordFile is called.
    replaceRecordFile(recordFile, out, tempFile);
}

}  // namespace zemal
