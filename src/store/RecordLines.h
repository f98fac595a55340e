// The lines of a record file: where a line ends (CR LF, CR or LF, the line end of every reader
// of the file), and what a line is, told by the control characters it holds. Every walk over
// record file bytes cuts and classifies its lines here. The functions are inline: they run for
// every line of files of millions of cards.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "store/IndexFiles.h"

namespace zemal {

inline bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The end of the line's text that begins at or before `from`: the first CR or LF from `from`,
// or the end of the bytes.
inline size_t lineTextEnd(std::string_view bytes, size_t from) {
    const char* b = bytes.data();
    const size_t size = bytes.size();
    while (from < size && !isLineEnd(b[from])) ++from;
    return from;
}

// Past the line end that begins at `at` (CR LF, CR or LF; nothing at the end of the bytes).
inline size_t afterLineEnd(std::string_view bytes, size_t at) {
    if (at < bytes.size() && bytes[at] == '\r') ++at;
    if (at < bytes.size() && bytes[at] == '\n') ++at;
    return at;
}

// Where the line that holds `from` ends, its line end included.
inline size_t nextLineStart(std::string_view bytes, size_t from) {
    return afterLineEnd(bytes, lineTextEnd(bytes, from));
}

// Cuts the next line out of `bytes` from `pos`, and tells how many bytes ended it (0 at the end
// of the bytes). False when no byte is left.
inline bool nextLine(std::string_view bytes, size_t& pos, std::string_view& line,
                     int& lineEndBytes) {
    if (pos >= bytes.size()) return false;
    const size_t end = lineTextEnd(bytes, pos);
    line = bytes.substr(pos, end - pos);
    const size_t next = afterLineEnd(bytes, end);
    lineEndBytes = static_cast<int>(next - end);
    pos = next;
    return true;
}

// The places of the bytes below 31 in a block of the file: the line ends and the control
// characters of the layout, all other bytes being text. They are found for the whole block at
// once, as one bit per byte, 16 bytes at a time where the processor allows, so that cutting a
// line is a walk from one of them to the next.
class ControlBytes {
  public:
    // Finds them in `bytes`; the walk starts again from the first one.
    void find(std::string_view bytes);
    // The offset of the next one, or `end` when there is none left.
    size_t peek(size_t end) {
        if (!load()) return end;
        return word_ * 64 + size_t(std::countr_zero(bits_));
    }
    void skip() {
        if (load()) bits_ &= bits_ - 1;
    }
    // Makes room for a block of `bytes` bytes at once, so that the memory is taken by the
    // calling thread rather than by the one that finds them.
    void reserve(size_t bytes);

  private:
    // False when none is left; else bits_ holds the next ones.
    bool load() {
        while (bits_ == 0) {
            if (++word_ >= words_) {
                word_ = words_;
                return false;
            }
            bits_ = at_[word_];
        }
        return true;
    }

    std::unique_ptr<std::uint64_t[]> at_;  // bit k of word w: byte 64 w + k
    size_t room_ = 0;                      // in words
    size_t words_ = 0;
    size_t word_ = 0;  // the word of the walk, bits_ its bits not walked yet
    std::uint64_t bits_ = 0;
};

// The number on a card end line as the index builder reads it: the digits right after the status
// character; 0 when there are none, too many, or the line has no third character.
std::int32_t indexedCardNumber(std::string_view endLine);

// What a card end line tells, as the index builder reads it: the card's status (its second
// character, a space when it has none) and its number; an end line of fewer than three
// characters has no number, and the card's position in the file numbers it.
struct CardEndLine {
    char status = ' ';
    std::int32_t number = 0;
    bool numbered = true;
};
inline CardEndLine readCardEndLine(std::string_view endLine, std::int32_t position) {
    const bool numbered = endLine.size() >= 3;
    return {endLine.size() >= 2 ? endLine[1] : ' ',
            numbered ? indexedCardNumber(endLine) : position, numbered};
}

// What a line is, told by the control characters it holds, in the record reader's order of
// precedence: protection line, field end line, card end line, else a value line.
enum class LineKind { kValue, kProtection, kFieldEnd, kCardEnd };

// The kind of one line (its text, without its line end).
inline LineKind kindOf(std::string_view line) {
    bool fieldEnd = false;
    bool cardEnd = false;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) > static_cast<unsigned char>(kCardEnd)) continue;
        if (c == kProtection) return LineKind::kProtection;
        fieldEnd = fieldEnd || c == kFieldEnd;
        cardEnd = cardEnd || c == kCardEnd;
    }
    if (fieldEnd) return LineKind::kFieldEnd;
    return cardEnd ? LineKind::kCardEnd : LineKind::kValue;
}

// The walk over the lines of a record file, or of a part of one that starts at a card, one line
// after the other: where each line starts, what it is, and where the card it belongs to starts.
// A card starts right after the end line of the one before (at the start of the walk for the
// first card, its protection line included); a card end line ends the card it belongs to, and
// the card's number stands 3 bytes into it.
class CardBoundaries {
  public:
    explicit CardBoundaries(std::int64_t from = 0) : offset_(from), cardStart_(from) {}

    // Takes the next line (its text and the length of its line end) and tells what it is.
    LineKind take(std::string_view line, int lineEndBytes) {
        lineStart_ = offset_;
        offset_ += static_cast<std::int64_t>(line.size()) + lineEndBytes;
        if (cardEnded_) cardStart_ = lineStart_;
        const LineKind kind = kindOf(line);
        cardEnded_ = kind == LineKind::kCardEnd;
        return kind;
    }

    std::int64_t lineStart() const { return lineStart_; }
    // The first byte of the card the last line taken belongs to.
    std::int64_t cardStart() const { return cardStart_; }
    // Of a card end line: where the card's number stands.
    std::int64_t numberPosition() const { return lineStart_ + 3; }
    // Past the last line taken.
    std::int64_t offset() const { return offset_; }

  private:
    std::int64_t offset_;
    std::int64_t cardStart_;
    std::int64_t lineStart_ = 0;
    bool cardEnded_ = false;
};

// Whether a line holds the character `c` (one of the layout's control characters).
inline bool lineHolds(std::string_view line, char c) {
    return !line.empty() && std::memchr(line.data(), c, line.size()) != nullptr;
}

struct Line {
    size_t begin = 0;
    size_t end = 0;   // of its text
    size_t next = 0;  // where the next line begins
    LineKind kind = LineKind::kValue;
    bool crlf = false;  // ended by CR LF
};

// Cuts the line that begins at `pos` (CR LF, CR or LF ends it), the control bytes of the block
// being taken from `controls` up to its end. False when its end is not among the bytes read so
// far. Inline, as it runs for every line of the file.
inline bool cutLine(std::string_view bytes, ControlBytes& controls, size_t pos, bool atEof,
                    Line& line) {
    bool protection = false;
    bool fieldEnd = false;
    bool cardEnd = false;
    for (;;) {
        const size_t at = controls.peek(bytes.size());
        if (at == bytes.size()) {
            if (!atEof) return false;
            line = {pos, bytes.size(), bytes.size(), LineKind::kValue, false};
            break;
        }
        const char c = bytes[at];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && at + 1 == bytes.size() && !atEof) return false;
            const bool crlf = c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n';
            controls.skip();
            if (crlf) controls.skip();
            line = {pos, at, at + (crlf ? 2 : 1), LineKind::kValue, crlf};
            break;
        }
        protection = protection || c == kProtection;
        fieldEnd = fieldEnd || c == kFieldEnd;
        cardEnd = cardEnd || c == kCardEnd;
        controls.skip();
    }
    line.kind = protection ? LineKind::kProtection
                : fieldEnd ? LineKind::kFieldEnd
                : cardEnd  ? LineKind::kCardEnd
                           : LineKind::kValue;
    return true;
}

// Bytes read from inside a record file (up to its end when `atEof`): the offset in them where a
// card surely begins, just after the first card end line that follows the first line end (the
// bytes before it may be the end of a line begun earlier). 0 when there is none among them.
size_t cardStartIn(std::string_view bytes, bool atEof);

// Where a record file is cut for work in two parts: the start of the first card that begins
// after the offset `from` (after the first card end line that follows the line holding it). The
// file's end when none begins there: cards are short, so only a window of bytes from there is
// looked at, a few cards first.
std::int64_t cardStartAfter(std::string_view file, std::int64_t from);

}  // namespace zemal
