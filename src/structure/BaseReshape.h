// The cards of the current base rewritten for a new field list, and its index brought up to
// date: carried over when no index text can change (ReshapedIndex.h), else built again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "index/ReshapedIndex.h"
#include "store/CardPlan.h"
#include "store/FieldDef.h"

namespace zemal {

class Window;

class BaseReshape {
  public:
    // Rewrites the working record file of the current base from the layout `before` into the
    // layout `after` by `plan`, and sets the base's RecordsChanged flag. The order file goes
    // first: a stored index is trusted only with its order file, so a stop before the index is
    // up to date leaves none to be trusted. While the new cards are flushed to the disk, the
    // index is carried over when it can be and its new file flushed too, beside the new
    // definition file when `definitionText` is given; the definition takes its place right after
    // the cards, the index file in updateIndex().
    BaseReshape(Window& w, const BaseDefinition& before, const BaseDefinition& after,
                const CardPlan& plan, std::string_view definitionText = {});
    // Removes a new index file that did not take its place; the old order file set aside goes
    // on the background thread.
    ~BaseReshape();
    BaseReshape(const BaseReshape&) = delete;
    BaseReshape& operator=(const BaseReshape&) = delete;

    // Once the base's definition is the new one: the shown index follows the cards. True when
    // it was carried over (the order file stays removed: leaving the base writes it again, as
    // after a card is stored), false when it was built again (InitIndex).
    bool updateIndex();

  private:
    void flushBeside(std::int64_t length);
    void restoreShownIndex();

    Window& w_;
    ReshapedIndex index_;
    std::string definitionReady_;  // the new files, flushed under these names until their turn
    std::string indexReady_;       // empty: the index is to be built again
    std::int64_t length_ = 0;      // of the new record file
    bool linesMoved_ = false;      // the shown index may have been moved to the new places
};

}  // namespace zemal
