#include "structure/BaseReshape.h"

#include <future>

#include "app/Window.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "store/BaseNames.h"
#include "structure/RestructureCards.h"

namespace zemal {

BaseReshape::BaseReshape(Window& w, const BaseDefinition& before, const BaseDefinition& after,
                         const CardPlan& plan)
    : w_(w), index_(w.state.slot().cardsInFile, before, after, plan, w.state.sortingOn) {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    // Removing the large order file takes a while: it is done beside the rewrite, and done
    // before the new cards replace the old ones.
    std::future<bool> orderRemoved =
        std::async(std::launch::async, deleteFile, NomCompagnon(slot.workingRecordFile, "ord"));
    reshapeRecordFile(
        slot.workingRecordFile, s.workingTempFile, before, after, plan, Clock::now(),
        [this](const CardSeen& card) { index_.see(card); }, [&] { orderRemoved.get(); });
    slot.recordsChanged = true;
}

bool BaseReshape::updateIndex() {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    const std::int64_t length = fileLength(slot.workingRecordFile);
    if (length < 3 || !index_.moveLines(s.index)) {
        w_.indexOps.InitIndex();
        return false;
    }
    Window::ProcScope scope(w_, "InitIndex");
    index_.writeIndexFile(NomCompagnon(slot.workingRecordFile, "idx"), length);
    slot.recordedLength = length;
    return true;
}

}  // namespace zemal
