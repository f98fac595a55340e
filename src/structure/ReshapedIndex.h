// The shown index of a base carried over a rewrite of its cards (RestructureCards.h) instead of
// being built again: every card keeps its place in the file order, so when no index text can
// change, the index keeps its order and only the places of its cards move. It watches the cards
// as they are rewritten; then, if the shown index still describes them, it moves its lines to
// the new places and writes the index file, as a rebuild (InitIndex) would leave them, card
// selections kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/FieldDef.h"
#include "store/IndexFiles.h"
#include "structure/CardPlan.h"
#include "structure/RestructureCards.h"

namespace zemal {

class ReshapedIndex {
  public:
    // For a record file of `cardsInFile` cards rewritten from the layout `before` into the
    // layout `after` by `plan`, its index sorted when `sorting`.
    ReshapedIndex(std::int32_t cardsInFile, const BaseDefinition& before,
                  const BaseDefinition& after, const CardPlan& plan, bool sorting);

    // Each card of the rewrite, in storage order.
    void see(const CardSeen& card);

    // When every card in use of the old file is a line of `shown` (the index of the base:
    // positions 1..n, entry 0 unused) at its place, was rebuilt from its own lines and shows the
    // same index text in the new layout: moves the lines to the new places and returns true.
    // Otherwise returns false, some lines maybe moved: the index is to be built again. Places and
    // texts are compared by 64-bit fingerprints.
    bool moveLines(std::vector<IndexLine>& shown) const;

    // The index file of the new record file of `length` bytes, once the lines are moved.
    void writeIndexFile(const std::string& path, std::int64_t length);

  private:
    // A fingerprint of what the shown line of a card in use must hold: its place in the old file
    // and its index text. Kept by position rather than the lines themselves, which would make the
    // walk in file order jump through the whole index.
    class Fingerprint {
      public:
        Fingerprint(std::int64_t start, std::int64_t numberPosition);
        void add(char c) { hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL; }
        // Never 0, which marks a card in the trash.
        std::uint64_t value() const { return hash_ | 1; }

      private:
        std::uint64_t hash_ = 0xCBF29CE484222325ULL;
    };
    // The index text of a card in the new layout, told from its old lines.
    void addText(Fingerprint& print, const CardSeen& card) const;

    struct KeyPart {
        int oldField;
        bool alpha;
    };
    std::vector<KeyPart> parts_;         // the index fields of the new layout, in field order
    std::vector<std::uint64_t> prints_;  // by position - 1; 0 for a card in the trash
    std::string idxRecords_;             // the new index file, its header written last
    std::int32_t cardsInFile_;
    std::int32_t inUse_ = 0;
    std::int32_t lastCardNumber_ = 0;
    bool sorting_;
    bool possible_ = true;
};

}  // namespace zemal
