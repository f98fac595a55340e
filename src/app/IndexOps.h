// The index of the shown base, seen from the window: building it, reusing the stored one,
// storing it when the base is left.
#pragma once

#include <vector>

#include "index/BaseIndex.h"
#include "store/RecordLayout.h"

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

    // The index rebuilt from the working record file because it did not place a card where the
    // record file holds it (a stale index or order file). Marks, the list of the view and the
    // given cards follow the cards (CardFinder); a card gone is left out of `cards`. The
    // message line says so when the command ends (takeRebuiltNotice).
    void rebuildForStaleCards(std::vector<IndexLine>* cards = nullptr);
    // The position of the card at `indexPos`, found again once the index is rebuilt
    // (rebuildForStaleCards); the same position, kept within the index, when it is gone.
    int rebuildForStaleCard(int indexPos);
    // The working record file's layout, checked against its index file, with `cards` (lines of
    // the shown index) where the index file places them; when they are not, the index is
    // rebuilt for stale cards first and `cards` found again. The trash view, read from the
    // record file when shown, is taken as it is.
    RecordLayout checkedLayout(std::vector<IndexLine>& cards);
    // True once after a rebuild for stale cards.
    bool takeRebuiltNotice();

  private:
    WorkingIndexFiles workingFiles() const;
    void takeIndex(BaseIndex built);
    void rebuildAndKeepCopies();

    Window& w_;
    bool rebuiltNotice_ = false;
};

}  // namespace zemal
