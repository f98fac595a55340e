// Rewriting the cards of a base when its field list changes. The record file is read in place,
// a block at a time, and cut into cards, each card into field blocks; a card laid out as the
// program writes it is rebuilt from its own bytes, its blocks copied whole in their new order. Any
// other card (a missing value, a value cut short, lines beyond its fields, line ends other than CR
// LF) is read value by value as the record reader reads it and written anew, so that every card
// comes out in the regular layout. A large file is cut after a card near its middle and its two
// parts rewritten at once, the second one's cards numbered and placed as if read after the first's.
// The new file is built in the working temporary file, then renamed over the record file, so a
// failure leaves the old cards whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/FrenchDate.h"
#include "store/CardPlan.h"
#include "store/FieldDef.h"

namespace zemal {
class FileSet;
}

namespace zemal {

// One card as the rewrite met it, valid during the call that hands it over.
class CardSeen {
  public:
    std::int32_t position = 0;  // 1.. in storage order, trash included
    char status = ' ';
    std::int32_t cardNumber = 0;  // as written in the new file
    std::int64_t oldStart = 0;    // places in the old file and in the new one (index file terms)
    std::int64_t oldNumberPosition = 0;
    std::int64_t newStart = 0;
    std::int64_t newNumberPosition = 0;
    // The card was rebuilt from its own lines: each field of it is a whole block of lines.
    bool regular = false;

    // The first line of old field n of a regular card.
    std::string_view firstLine(int n) const;

  private:
    friend class RecordReshaper;
    const char* bytes_ = nullptr;
    const size_t* lineBegin_ = nullptr;  // by old field
    const size_t* lineEnd_ = nullptr;
    int fields_ = 0;
};
// Watches the cards of one part of a rewrite, each in storage order.
class CardWatch {
  public:
    virtual ~CardWatch() = default;
    virtual void see(const CardSeen& card) = 0;
};

// Watches every card of a rewrite. A large file is rewritten in two parts at once: the cards of
// the second part are then seen by the watch secondPart() gives, on the thread that rewrites
// them, their positions and new places counted from the start of that part (old places and card
// numbers are those of the whole file); joinSecondPart() then puts them after the cards seen
// here, as if seen in one pass.
class CardObserver : public CardWatch {
  public:
    // Called on the calling thread before the parts start, so that it can make room there.
    virtual CardWatch& secondPart() = 0;
    // Once both parts are done: `cards` cards and `bytes` new bytes came before the second part.
    virtual void joinSecondPart(std::int32_t cards, std::int64_t bytes) = 0;
};

// Rewrites `recordFile` through `tempFile`: the protection line first, then every card (trash
// included) with its status and number, its values placed by `plan` from the layout `before`
// into the layout `after`. Lines after the last card end line belong to no card and are not
// written. `now` gives the default of a value a card lacks. `besideFlush`, when given, runs on
// the calling thread once every card is written, with the length of the new file, while that
// file is flushed to the disk; the new file takes the place of the old one when both are done,
// and not at all when either fails; with `placeWith`, the new file joins that set of files to
// be put in place together instead. Returns the number of cards written.
int reshapeRecordFile(const std::string& recordFile, const std::string& tempFile,
                      const BaseDefinition& before, const BaseDefinition& after,
                      const CardPlan& plan, const DateTime& now, CardObserver* observer = nullptr,
                      const std::function<void(std::int64_t)>& besideFlush = {},
                      FileSet* placeWith = nullptr);

}  // namespace zemal
