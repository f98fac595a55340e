// The index of the shown base, seen from the window: building it, reusing the stored one,
// storing it when the base is left.
#pragma once

#include "index/BaseIndex.h"

namespace zemal {

class Window;

class IndexOps {
  public:
    explicit IndexOps(Window& w) : w_(w) {}

    void InitIndex();
    // Index part of showing a base: loads the stored index or rebuilds it.
    void LoadOrRebuild();
    void EcritNomCopie();
    void mnuReIndexation();

  private:
    WorkingIndexFiles workingFiles() const;
    void takeIndex(BaseIndex built);
    void rebuildAndKeepCopies();

    Window& w_;
};

}  // namespace zemal
