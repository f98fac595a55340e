// The cards of the current base rewritten for a new field list, and its index brought up to
// date: carried over when no index text can change (ReshapedIndex.h), else built again.
#pragma once

#include <cstdint>

#include "store/FieldDef.h"
#include "structure/CardPlan.h"
#include "structure/ReshapedIndex.h"

namespace zemal {

class Window;

class BaseReshape {
  public:
    // Rewrites the working record file of the current base from the layout `before` into the
    // layout `after` by `plan`, and sets the base's RecordsChanged flag. The order file goes
    // first: a stored index is trusted only with its order file, so a stop before the index is
    // up to date leaves none to be trusted.
    BaseReshape(Window& w, const BaseDefinition& before, const BaseDefinition& after,
                const CardPlan& plan);

    // Once the base's definition is the new one: the shown index follows the cards. True when
    // it was carried over (the order file stays removed: leaving the base writes it again, as
    // after a card is stored), false when it was built again (InitIndex).
    bool updateIndex();

  private:
    Window& w_;
    ReshapedIndex index_;
};

}  // namespace zemal
