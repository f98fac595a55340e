// Cutting a block of a record file into lines, and telling what each line is by the control
// characters it holds. Used by the card rewrite (RestructureCards.h).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "store/IndexFiles.h"

namespace zemal {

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

// What a line is, told by the control characters it holds, in the record reader's order of
// precedence: protection line, field end line, card end line, else a value line.
enum class LineKind { kValue, kProtection, kFieldEnd, kCardEnd };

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

}  // namespace zemal
