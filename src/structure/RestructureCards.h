// Rewriting the cards of a base when its field list changes. The record file is read in large
// blocks and cut into cards, each card into field blocks; a card laid out as the program writes
// it is rebuilt from its own bytes, its blocks copied whole in their new order. Any other card
// (a missing value, a value cut short, lines beyond its fields, line ends other than CR LF) is
// read value by value as the record reader reads it and written anew, so that every card comes
// out in the regular layout. The new file is built in the working temporary file, then renamed
// over the record file, so a failure leaves the old cards whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/FrenchDate.h"
#include "store/FieldDef.h"
#include "structure/CardPlan.h"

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
using CardObserver = std::function<void(const CardSeen&)>;

// Rewrites `recordFile` through `tempFile`: the protection line first, then every card (trash
// included) with its status and number, its values placed by `plan` from the layout `before`
// into the layout `after`. Lines after the last card end line belong to no card and are not
// written. `now` gives the default of a value a card lacks. `beforeCommit`, when given, runs once
// every card is written and before the new file takes the place of the old one. Returns the
// number of cards written.
int reshapeRecordFile(const std::string& recordFile, const std::string& tempFile,
                      const BaseDefinition& before, const BaseDefinition& after,
                      const CardPlan& plan, const DateTime& now, const CardObserver& observer = {},
                      const std::function<void()>& beforeCommit = {});

}  // namespace zemal
