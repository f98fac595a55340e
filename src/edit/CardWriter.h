// Stores one card in a base's working record file: a new card right after a given one, or new
// field lines for a card. The record file is written whole into the working temporary file,
// which then replaces it. The index file and the shown index are then brought up to date by
// moving the places of the cards that follow and putting the stored card's entry at its place
// in the order, instead of reading and sorting every card again: they end as a rebuild of the
// index (InitIndex) would leave them, card selections kept. The order file is removed; leaving
// the base (EcritNomCopie) writes it again, and a base shown without it is indexed anew.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/IndexOrder.h"
#include "store/FieldDef.h"
#include "store/IndexFiles.h"

namespace zemal {

// The working files of the base a card is stored in.
struct CardFiles {
    std::string record;
    std::string index;
    std::string order;
    std::string temp;  // the working temporary file
};

// `index` is always the shown index of the base: positions 1..n, entry 0 unused.
class CardWriter {
  public:
    // Nothing when the index file or the shown index do not describe the record file as it is:
    // the caller rebuilds the index first. Card end lines without a number (their card is
    // numbered by its place in the file) get their number written, so that a card stored before
    // them does not change their numbers: the places of the shown index follow.
    static std::optional<CardWriter> open(const CardFiles& files, const BaseDefinition& def,
                                          bool sorting, std::vector<IndexLine>& index);

    // Stores a new card right after `after`, or after the last card of the file when `after` is
    // no card of it (or null). Its number is one above the larger of the number of cards in the
    // file and the highest card number, so it is never the number of another card. Returns its
    // index position.
    int insertAfter(std::vector<IndexLine>& index, const IndexLine* after,
                    std::string_view fieldLines);
    // Gives `card` (found by its place in the file and its number) new field lines; its end
    // line stays as it is. Returns its index position.
    int replace(std::vector<IndexLine>& index, const IndexLine& card, std::string_view fieldLines);

    std::int32_t cardsInFile() const { return idx_.header.cardsInFile; }
    std::int64_t recordedLength() const { return idx_.header.recordedLength; }

  private:
    CardWriter(const CardFiles& files, const BaseDefinition& def, bool sorting, IdxFile idx,
               std::string idxBytes, std::string bytes);

    size_t afterCardEndLine(size_t at) const;
    bool placesCardsRight();
    bool placesCardsRight(size_t from, size_t to, size_t start, bool& bareEndLines) const;
    bool isBareEndLine(size_t at) const;
    void numberBareEndLines(std::vector<IndexLine>& index);
    const IdxRecord* recordOf(const IndexLine& card) const;
    size_t endOfLine(size_t from) const;
    size_t afterProtectionLines(size_t from, size_t limit) const;
    std::int32_t newCardNumber() const;
    void checkLength(std::int64_t length) const;
    void storeFiles();
    void writePlaces(size_t from);
    void moveRecords(size_t fromRecord, std::int64_t delta);
    std::string_view cardBytes(const IndexLine& line) const;
    std::string sortKeyOf(const IndexLine& line) const;
    size_t slotFor(const std::vector<IndexLine>& index, const IndexLine& line,
                   const std::string& key, size_t skip) const;
    int place(std::vector<IndexLine>& index, IndexLine line) const;
    int moveTo(std::vector<IndexLine>& index, size_t from) const;

    CardFiles files_;
    IndexOrder order_;
    IdxFile idx_;
    std::string idxBytes_;       // the index file as it will be written: only moved records change
    std::string bytes_;          // the record file
    bool bareEndLines_ = false;  // some card end line has no number
};

}  // namespace zemal
