/*
 * Reads a record file and its companion index file, and rewrites the record file card by card.
 * readRecordLayout requires the index header's length to equal the file size. It then walks the
 * index records in order, pairing each with the next contiguous card block: its text, then an end
 * line holding kCardEnd, the status at offset 1 and the card number from offset 2. Any mismatch
 * throws badFileFormat naming the index path. rewriteRecordFile puts the protection line first,
 * copies each kept card without its protection lines, rewrites the end line's status, and hands
 * the result to replaceRecordFile with the temp file.
 */
#include "trash/RecordLayout.h"

#include <cstring>
#include <limits>

#include "core/Files.h"
#include "core/Numbers.h"
#include "core/ZemalError.h"
#include "store/BaseNames.h"
#include "store/IndexFiles.h"

namespace zemal {

namespace {

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// The end of the line that starts at `from`, its line break excluded.
std::int64_t lineEnd(std::string_view bytes, std::int64_t from) {
    const size_t at = bytes.find_first_of("\r\n", static_cast<size_t>(from));
    return at == std::string_view::npos ? static_cast<std::int64_t>(bytes.size())
                                        : static_cast<std::int64_t>(at);
}

// After the line break that starts at `at` (CR LF, CR or LF).
std::int64_t afterLineBreak(std::string_view bytes, std::int64_t at) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    // CR LF consumes two bytes, a lone CR or LF one, and no break leaves `at` unchanged.
    if (at < size && bytes[size_t(at)] == '\r') ++at;
    if (at < size && bytes[size_t(at)] == '\n') ++at;
    return at;
}

bool holds(std::string_view text, char c) {
    return std::memchr(text.data(), c, text.size()) != nullptr;
}

// The number written on a card end line, as the index builder reads it.
std::int32_t numberOnEndLine(std::string_view endLine) {
    // A line shorter than 3 characters holds no number and reads as 0; so do a line with no
    // leading digits and a number above the int32 maximum.
    if (endLine.size() < 3) return 0;
    const std::optional<long long> n = leadingDigits(endLine.substr(2));
    if (!n || *n > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(*n);
}

// The card at `start` ends with the line the record places at number position - 3.
bool readBlock(std::string_view bytes, const IdxRecord& r, std::int64_t start, CardBlock& b) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    b.start = start;
    // With numberPosition 103, the end line starts at byte 100.
    b.endLineStart = std::int64_t(r.numberPosition) - 3;
    // The record must start where the previous block ended, so blocks cover the file with no gaps,
    // and the end line must lie inside the file.
    if (r.start != start || b.endLineStart < start || b.endLineStart >= size) return false;
    // The end line must start a line: the byte before it is CR or LF, unless it is the card's
    // first byte.
    if (b.endLineStart > start && !isLineBreak(bytes[size_t(b.endLineStart - 1)])) return false;
    b.endLineEnd = lineEnd(bytes, b.endLineStart);
    const std::string_view endLine =
        bytes.substr(size_t(b.endLineStart), size_t(b.endLineEnd - b.endLineStart));
    if (!holds(endLine, kCardEnd)) return false;
    // A one-character end line has no status byte and reads as a space.
    const char status = endLine.size() >= 2 ? endLine[1] : ' ';
    if (status != r.status) return false;
    if (endLine.size() >= 3 && numberOnEndLine(endLine) != r.cardNumber) return false;
    // The next card begins after this end line's break.
    b.next = afterLineBreak(bytes, b.endLineEnd);
    return true;
}

std::string firstProtectionLine(std::string_view bytes) {
    const size_t at = bytes.find(kProtection);
    if (at == std::string_view::npos) return {};
    // The whole line holding the first protection character, from after the previous break to the
    // next one; empty when there is none.
    const size_t begin = bytes.find_last_of("\r\n", at);
    const size_t from = begin == std::string_view::npos ? 0 : begin + 1;
    return std::string(bytes.substr(from, size_t(lineEnd(bytes, std::int64_t(at))) - from));
}

// The lines of a card's text without those holding character 28.
void appendWithoutProtection(std::string& out, std::string_view text) {
    while (!text.empty()) {
        size_t end = text.find_first_of("\r\n");
        end = end == std::string_view::npos
                  ? text.size()
                  : size_t(afterLineBreak(text, static_cast<std::int64_t>(end)));
        const std::string_view line = text.substr(0, end);
        if (!holds(line, kProtection)) out.append(line);
        text.remove_prefix(end);
    }
}

std::string endLineWith(std::string_view endLine, char status, std::int32_t number) {
    // A short end line is rebuilt as mark, status and number; a longer one keeps its text with
    // only the status byte replaced.
    if (endLine.size() < 3) return std::string(1, kCardEnd) + status + std::to_string(number);
    std::string line(endLine);
    line[1] = status;
    return line;
}

char statusOf(CardFate fate, char kept) {
    switch (fate) {
        case CardFate::ToTrash:
            return kTrashMark;
        case CardFate::Restore:
            return ' ';
        default:
            // Keep returns the record's own status. Remove never gets here, because removed cards
            // are skipped before any end line is written.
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
    // A missing index file, or one whose recorded length differs from the file size, is a format
    // error.
    if (!idx || idx->header.recordedLength != size) throw ZemalError::badFileFormat(idxPath);
    layout.idx = std::move(*idx);
    std::int64_t next = 0;
    for (const IdxRecord& r : layout.idx.records) {
        // One block per record, in the same order, so records[i] and blocks[i] describe the same
        // card.
        CardBlock& b = layout.blocks.emplace_back();
        if (!readBlock(bytes, r, next, b)) throw ZemalError::badFileFormat(idxPath);
        next = b.next;
    }
    // Bytes after the last block must hold no card end: that would be a card the index does not
    // list.
    if (holds(std::string_view(bytes).substr(size_t(next)), kCardEnd))
        throw ZemalError::badFileFormat(idxPath);
    layout.protectionLine = firstProtectionLine(bytes);
    return layout;
}

std::string_view cardText(const RecordLayout& layout, int k) {
    // k counts from 1; at throws out_of_range for a position with no block. The text stops before
    // the end line.
    const CardBlock& b = layout.blocks.at(size_t(k - 1));
    return std::string_view(layout.bytes).substr(size_t(b.start), size_t(b.endLineStart - b.start));
}

void rewriteRecordFile(const RecordLayout& layout, const std::string& recordFile,
                       const std::string& tempFile, const ChooseFate& choose) {
    std::string out;
    out.reserve(layout.bytes.size() + layout.blocks.size());
    // Wherever the protection line was, it is written once at the head of the new file, and
    // protection lines are dropped from every card.
    if (!layout.protectionLine.empty()) out.append(layout.protectionLine).append("\r\n");
    const std::string_view bytes(layout.bytes);
    for (size_t i = 0; i < layout.blocks.size(); ++i) {
        const IdxRecord& r = layout.idx.records[i];
        // The chooser gets the 1-based position and the card's index record.
        const CardFate fate = choose(static_cast<int>(i + 1), r);
        if (fate == CardFate::Remove) continue;
        const CardBlock& b = layout.blocks[i];
        appendWithoutProtection(out, cardText(layout, static_cast<int>(i + 1)));
        const std::string_view endLine =
            bytes.substr(size_t(b.endLineStart), size_t(b.endLineEnd - b.endLineStart));
        // Every end line written is followed by CR LF, whatever break it had before.
        out.append(endLineWith(endLine, statusOf(fate, r.status), r.cardNumber)).append("\r\n");
    }
    replaceRecordFile(recordFile, out, tempFile);
}

}  // namespace zemal
