// Stores one card in a base's working record file: a new card right after a given one, or new
// field lines for a card. The new record file is written whole into the working temporary file,
// which then replaces it; its unchanged parts are written straight from the old file, which is
// only read in place. The index file and the shown index are then brought up to date by moving
// the places of the cards that follow and putting the stored card's entry at its place in the
// order, instead of reading and sorting every card again: they end as a rebuild of the index
// (InitIndex) would leave them, card selections kept. The order file is removed; leaving the
// base (EcritNomCopie) writes it again, and a base shown without it is indexed anew.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Files.h"
#include "store/CardOrder.h"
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

// `index` is always the shown index of the base: positions 1..n, entry 0 unused. A writer
// stores one card.
class CardWriter {
  public:
    // Nothing when the index file plainly does not describe the record file as it is (its
    // header): the caller rebuilds the index first. `order` outlives the writer.
    static std::optional<CardWriter> open(const CardFiles& files, const BaseDefinition& def,
                                          const CardOrder& order, std::vector<IndexLine>& index);
    // The old record file, replaced, is let go on a background thread.
    ~CardWriter();
    CardWriter(CardWriter&&) = default;
    CardWriter& operator=(CardWriter&&) = default;

    // Stores a new card right after `after`, or after the last card of the file when `after` is
    // no card of it (or null). Its number is one above the larger of the number of cards in the
    // file and the highest card number, so it is never the number of another card. Returns its
    // index position.
    //
    // Both return nothing, and leave the files and the shown index as they were, when the index
    // file does not place the cards of the record file, or the shown index does not show the
    // cards of the index file, after all (checked while the new files are written): the caller
    // rebuilds the index. Card end lines without a number (their card
    // is numbered by its place in the file) get their number written first, so that a card
    // stored before them does not change their numbers: the places of the shown index follow.
    std::optional<int> insertAfter(std::vector<IndexLine>& index, const IndexLine* after,
                                   std::string_view fieldLines);
    // Gives `card` (found by its place in the file and its number) new field lines; its end
    // line, and any lines it holds beyond the base's fields, stay as they are. Returns its index
    // position.
    std::optional<int> replace(std::vector<IndexLine>& index, const IndexLine& card,
                               std::string_view fieldLines);

    std::int32_t cardsInFile() const { return idx_.header.cardsInFile; }
    std::int64_t recordedLength() const { return idx_.header.recordedLength; }

  private:
    // The change of the record file: `removed` bytes at `at` give way to `inserted`.
    struct Splice {
        size_t at = 0;
        size_t removed = 0;
        std::string inserted;
    };
    struct PlacesCheck {
        bool right = true;
        bool bareEndLines = false;  // some card end line has no number
    };
    // What storing the card changes besides the record file: the records from `moveFrom` on
    // move by `delta` bytes, the stored card's record coming in before them (`added`) or taking
    // the place of the record before them (`changed`).
    struct Move {
        size_t moveFrom = 0;
        std::int64_t delta = 0;
        std::optional<IdxRecord> added;
        std::optional<IdxRecord> changed;
        IdxHeader header;  // of the new index file
    };
    enum class Outcome { Stored, Misplaced, BareEndLines };

    CardWriter(const CardFiles& files, const BaseDefinition& def, const CardOrder& order,
               IdxFile idx, std::string idxBytes, MappedFile record);

    std::string_view old() const { return numbered_ ? std::string_view(owned_) : record_.bytes(); }
    size_t afterCardEndLine(size_t at) const;
    PlacesCheck checkPlaces() const;
    bool isBareEndLine(size_t at) const;
    void numberBareEndLines(std::vector<IndexLine>& index);
    void shiftForNumbering(std::vector<IndexLine>& index, bool undo) const;
    const IdxRecord* recordOf(const IndexLine& card) const;
    size_t afterProtectionLines(size_t from, size_t limit) const;
    std::int32_t newCardNumber() const;
    void checkLength(std::int64_t length) const;
    IdxHeader headerAfter(const Move& move, size_t length) const;
    void writeIndexFile(AtomicFileWriter& out, const Move& move);
    static void shiftShownIndex(std::vector<IndexLine>& index, const Move& move, bool undo);
    Outcome storeFiles(const Splice& splice, const Move& move, std::vector<IndexLine>& index);
    Outcome store(Splice splice, Move move, std::vector<IndexLine>& index);
    void startStore();
    std::string storedBytes(size_t from, size_t to) const;
    std::string cardBytes(const IndexLine& line) const;
    std::string sortKeyOf(const IndexLine& line) const;
    size_t slotFor(const std::vector<IndexLine>& index, const IndexLine& line,
                   const std::string& key, size_t skip) const;
    int place(std::vector<IndexLine>& index, IndexLine line) const;
    int moveTo(std::vector<IndexLine>& index, size_t from) const;

    CardFiles files_;
    const BaseDefinition* def_;
    const CardOrder* order_;
    IdxFile idx_;            // as read, until a card is stored: then its header is the new one
    std::string idxBytes_;   // the index file as read
    MappedFile record_;      // the record file as read
    std::string owned_;      // the record file with its end lines numbered, when they had to be
    bool numbered_ = false;  // owned_ holds the record file
    std::vector<std::int64_t> numberingShift_;  // by record: how far numbering moved the card
    bool checked_ = false;                      // the places of the cards are known right
    bool used_ = false;
    Splice stored_;  // the change made, once the card is stored
};

}  // namespace zemal
