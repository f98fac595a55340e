// The shown index of a base carried over a rewrite of its cards (RestructureCards.h) instead of
// being built again: every card keeps its place in the file order, so when no index text can
// change, the index keeps its order and only the places of its cards move. It watches the cards
// as they are rewritten; then, if the shown index still describes them, it moves its lines to
// the new places and writes the index file, as a rebuild (InitIndex) would leave them, card
// selections kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/KeptBuffers.h"
#include "store/CardPlan.h"
#include "store/FieldDef.h"
#include "store/IndexFiles.h"
#include "store/RestructureCards.h"

namespace zemal {

class ReshapedIndex : public CardObserver {
  public:
    // For a record file of `cardsInFile` cards rewritten from the layout `before` into the
    // layout `after` by `plan`, its index sorted when `sorting`.
    ReshapedIndex(std::int32_t cardsInFile, const BaseDefinition& before,
                  const BaseDefinition& after, const CardPlan& plan, bool sorting);
    ~ReshapedIndex() override;
    ReshapedIndex(const ReshapedIndex&) = delete;
    ReshapedIndex& operator=(const ReshapedIndex&) = delete;

    // Each card of the rewrite, in storage order.
    void see(const CardSeen& card) override { first_.see(card); }
    CardWatch& secondPart() override;
    void joinSecondPart(std::int32_t cards, std::int64_t bytes) override;

    // When every card in use of the old file is a line of `shown` (the index of the base:
    // positions 1..n, entry 0 unused) at its place, was rebuilt from its own lines and shows the
    // same index text in the new layout: moves the lines to the new places and returns true.
    // Otherwise returns false, some lines maybe moved: the index is to be built again. Places and
    // texts are compared by 64-bit fingerprints.
    bool moveLines(std::vector<IndexLine>& shown) const;
    // False when moveLines surely fails: told from the counts alone.
    bool mayMoveLines(const std::vector<IndexLine>& shown) const;

    // The bytes of the index file of the new record file of `length` bytes, once the lines are
    // moved.
    const std::string& indexFile(std::int64_t length);

  private:
    // A fingerprint of what the shown line of a card in use must hold: its place in the old file
    // and its index text. Kept by position rather than the lines themselves, which would make the
    // walk in file order jump through the whole index. The bytes are gathered 8 at a time and
    // each word mixed in by steps that lose nothing, so that two texts of the same length can
    // share a print only by its lowest bit; the length ends it.
    class Fingerprint {
      public:
        Fingerprint(std::int64_t start, std::int64_t numberPosition) {
            mix(static_cast<std::uint64_t>(start));
            mix(static_cast<std::uint64_t>(numberPosition));
        }
        void add(char c) {
            word_ |= std::uint64_t(static_cast<unsigned char>(c)) << (8 * (bytes_++ & 7));
            if ((bytes_ & 7) == 0) {
                mix(word_);
                word_ = 0;
            }
        }
        void add(std::string_view text);
        // Never 0, which marks a card in the trash.
        std::uint64_t value() {
            mix(word_);
            mix(bytes_);
            return hash_ | 1;
        }

      private:
        void mix(std::uint64_t w) {
            hash_ = (hash_ ^ w) * 0x9E3779B97F4A7C15ULL;
            hash_ ^= hash_ >> 32;
        }

        std::uint64_t hash_ = 0xCBF29CE484222325ULL;
        std::uint64_t word_ = 0;
        std::uint64_t bytes_ = 0;
    };
    // The index text of a card in the new layout, told from its old lines.
    void addText(Fingerprint& print, const CardSeen& card) const;
    // moveLines for the lines [from, to) of `shown`, marking in `named` (a bit by position) the
    // cards they name.
    bool moveLines(std::vector<IndexLine>& shown, size_t from, size_t to,
                   std::vector<std::uint64_t>& named) const;

    // What the cards of one part of the rewrite tell; on cache lines of its own, as each part
    // is seen by its own thread.
    class alignas(64) Part : public CardWatch {
      public:
        explicit Part(const ReshapedIndex& index) : index_(index) {}
        void see(const CardSeen& card) override;
        // The buffers below come from those kept between rewrites, and go back to them.
        void takeKept(KeptBuffer<std::vector<std::uint64_t>>& prints,
                      KeptBuffer<std::string>& records);
        void giveKept();

        std::vector<std::uint64_t> prints;  // by position - 1; 0 for a card in the trash
        std::string idxRecords;             // the first part's begins with the header's place
        std::int32_t inUse = 0;
        std::int32_t lastCardNumber = 0;
        bool possible = false;

      private:
        const ReshapedIndex& index_;
        KeptBuffer<std::vector<std::uint64_t>>* printsKept_ = nullptr;
        KeptBuffer<std::string>* recordsKept_ = nullptr;
    };

    struct KeyPart {
        int oldField;
        bool alpha;
    };
    std::vector<KeyPart> parts_;  // the index fields of the new layout, in field order
    std::int32_t cardsInFile_;
    bool sorting_;
    Part first_{*this};  // the whole file once the parts are joined
    std::optional<Part> second_;
};

}  // namespace zemal
