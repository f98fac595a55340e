// The rewrite of the cards of one part of a record file (RestructureCards.h): the lines of
// each block read are cut into cards and field blocks, and each card written in the new layout.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Files.h"
#include "core/FrenchDate.h"
#include "store/CardPlan.h"
#include "store/FieldDef.h"
#include "store/RecordLines.h"
#include "store/RecordParser.h"
#include "store/RestructureCards.h"

namespace zemal {

// What the cards before a part of the file leave to it.
struct CardsBefore {
    std::int32_t cards = 0;
    bool protectionWritten = false;
};

// Where the new bytes of a part go: the file, or memory until the part before is written. They
// come a few at a time, a field or a line: they are gathered and passed on in large pieces.
class CardOutput {
  public:
    explicit CardOutput(AtomicFileWriter& file) : file_(&file) {}
    // Held in memory, in `room` made ready for `expected` bytes.
    CardOutput(std::string room, size_t expected) : memory_(std::move(room)) {
        memory_.clear();
        memory_.reserve(expected);
    }
    void write(std::string_view bytes) {
        if (bytes.size() > kRoom - used_) {
            pass();
            if (bytes.size() >= kRoom) {
                passOn(bytes);
                return;
            }
        }
        std::memcpy(gathered_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    // Passes on what is gathered.
    void pass() {
        passOn({gathered_.get(), used_});
        used_ = 0;
    }
    std::string takeHeld() {
        pass();
        return std::move(memory_);
    }

  private:
    static constexpr size_t kRoom = size_t(1) << 16;
    void passOn(std::string_view bytes) {
        if (file_ != nullptr) {
            file_->write(bytes);
        } else {
            memory_.append(bytes);
        }
    }

    AtomicFileWriter* file_ = nullptr;
    std::string memory_;
    std::unique_ptr<char[]> gathered_{new char[kRoom]};
    size_t used_ = 0;
};

// The start of a part of the file: its offset, and what the cards before it leave, asked for
// only when a card of the part needs it (a card numbered by its position, a protection line).
struct PartStart {
    std::int64_t offset = 0;
    std::function<CardsBefore()> cardsBefore;  // none: the part starts the file
};

// Aligned to a cache line: the reshapers of the two parts change their state at every line,
// each on its own thread, and must not share a line of the cache.
class alignas(64) RecordReshaper {
  public:
    RecordReshaper(const BaseDefinition& before, const BaseDefinition& after, const CardPlan& plan,
                   const DateTime& now, PartStart start, CardOutput out, CardWatch* watch);

    // Rewrites the cards of `bytes` (read from file offset `offset`). Returns where the bytes not
    // used yet begin: a card whose end is still to be read.
    size_t take(std::string_view bytes, bool atEof, std::int64_t offset);
    // Counted from the start of the part.
    std::int32_t cards() const { return cards_; }
    std::int64_t written() const { return written_; }
    bool protectionWritten() const { return protectionWritten_; }
    // Once the last bytes are taken: every new byte passed on.
    void finish() { out_.pass(); }
    std::string takeHeld() { return out_.takeHeld(); }
    void reserveBlock(size_t bytes) { controls_.reserve(bytes); }

  private:
    const CardsBefore& cardsBefore() {
        if (!cardsBefore_) cardsBefore_ = fetchBefore_ ? fetchBefore_() : CardsBefore{};
        return *cardsBefore_;
    }
    bool planFitsBlocks() const;
    void beginCard();
    void cutValueLine(const Line& line);
    void cutFieldEndLine(const Line& line);
    void meetProtection(std::string_view line);
    bool mergeFitsBlocks() const;
    static bool writtenAsIs(std::string_view text, std::int32_t& number);
    void endCard(std::string_view bytes, size_t cardBegin, const Line& endLine,
                 std::int64_t offset);
    void writeBlocks(std::string_view bytes);
    void writeValues(std::string_view card, std::string_view endLine);
    // Bytes of the block being cut are copied as spans, a run of adjacent ones at once; the run
    // is written before anything else and before the block changes.
    void copy(std::string_view bytes, size_t from, size_t to) {
        if (from != spanEnd_ || bytes.data() != spanBytes_) {
            flushSpan();
            spanBytes_ = bytes.data();
            spanBegin_ = from;
        }
        spanEnd_ = to;
        written_ += static_cast<std::int64_t>(to - from);
    }
    void flushSpan() {
        if (spanEnd_ > spanBegin_) out_.write({spanBytes_ + spanBegin_, spanEnd_ - spanBegin_});
        spanBegin_ = spanEnd_ = 0;
    }
    void put(std::string_view bytes) {
        flushSpan();
        out_.write(bytes);
        written_ += static_cast<std::int64_t>(bytes.size());
    }

    const BaseDefinition& before_;
    const BaseDefinition& after_;
    const CardPlan& plan_;
    CardOutput out_;
    CardWatch* watch_;
    std::function<CardsBefore()> fetchBefore_;
    std::optional<CardsBefore> cardsBefore_;
    RecordParser parser_;  // reads the cards that are not rebuilt from their blocks
    std::vector<std::string> newValueLines_;  // by new field: the lines of a new field's value
    std::vector<char> multiLine_;             // by old field
    bool blocksFit_ = false;
    bool protectionWritten_ = false;
    std::int32_t cards_ = 0;
    std::int64_t written_ = 0;
    std::int64_t oldCardStart_ = 0;
    std::int64_t newCardStart_ = 0;
    std::string scratch_;
    ControlBytes controls_;  // of the block being cut
    CardSeen seen_;
    const char* spanBytes_ = nullptr;  // the run of bytes to copy: [spanBegin_, spanEnd_)
    size_t spanBegin_ = 0;
    size_t spanEnd_ = 0;

    // The card being cut, by old field: its block, the end of its value lines (the start of its
    // field end line), the end of its first line, and the number of its value lines.
    std::vector<size_t> blockBegin_, valueEnd_, blockEnd_, firstLineEnd_;
    std::vector<int> valueLines_;
    int field_ = 1;
    bool open_ = false;  // field_ is a multi-line value that has lines and no field end line yet
    bool regular_ = true;
    bool sawField_ = false;
};

}  // namespace zemal
