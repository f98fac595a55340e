#include "structure/BaseReshape.h"

#include <functional>
#include <future>
#include <vector>

#include "app/IndexOps.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Parallel.h"
#include "store/BaseNames.h"
#include "store/RestructureCards.h"

namespace zemal {

namespace {

// A file of the base while it waits: flushed, and renamed over its target in turn.
std::string readyName(const std::string& path) {
    return path + ".nouveau";
}

}  // namespace

// The order file is set aside at once. The new definition file is written and flushed on a
// thread of its own while the cards are rewritten.
BaseReshape::BaseReshape(Window& w, const BaseDefinition& before, const BaseDefinition& after,
                         const CardPlan& plan, std::string_view definitionText)
    : w_(w), index_(w.state.slot().cardsInFile, before, after, plan, w.state.sortingOn) {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    setOrderFileAside(NomCompagnon(slot.workingRecordFile, "ord"));
    if (!definitionText.empty())
        definitionReady_ = readyName(NomCompagnon(slot.workingRecordFile, "def"));
    std::future<void> definitionFlushed;
    try {
        if (!definitionReady_.empty())
            definitionFlushed = std::async(std::launch::async, [&] {
                replaceFilesAtomic({{definitionReady_, definitionText}}, FolderSync::ByCaller);
            });
        // The new cards and their definition are put in place together: a stop never leaves
        // the cards of one with the definition of the other.
        FileSet placed;
        reshapeRecordFile(
            slot.workingRecordFile, s.workingTempFile, before, after, plan, Clock::now(), &index_,
            [&](std::int64_t length) {
                flushBeside(length);
                if (definitionFlushed.valid()) definitionFlushed.get();
            },
            &placed);
        if (!definitionReady_.empty())
            placed.adopt(definitionReady_, NomCompagnon(slot.workingRecordFile, "def"));
        placed.commit();
        definitionReady_.clear();
    } catch (...) {
        if (definitionFlushed.valid()) definitionFlushed.wait();
        for (const std::string& ready : {definitionReady_, indexReady_})
            if (!ready.empty()) deleteFile(ready);
        removeOrderFileAside(NomCompagnon(slot.workingRecordFile, "ord"));
        restoreShownIndex();
        throw;
    }
    slot.recordsChanged = true;
}

BaseReshape::~BaseReshape() {
    if (!indexReady_.empty()) deleteFile(indexReady_);
    removeOrderFileAside(NomCompagnon(w_.state.slot().workingRecordFile, "ord"));
}

// The shown index is moved here, while the new cards are flushed: should they not take their
// place, it is built again from the cards that stay (restoreShownIndex). The new index file is
// written and flushed while the lines move, and dropped if they cannot.
void BaseReshape::flushBeside(std::int64_t length) {
    const std::string& record = w_.state.slot().workingRecordFile;
    Window::ProcScope scope(w_, "InitIndex");
    linesMoved_ = length >= 3;
    const bool carried = linesMoved_ && index_.mayMoveLines(w_.state.index);
    std::string_view indexBytes;
    if (carried) {
        indexReady_ = readyName(NomCompagnon(record, "idx"));
        indexBytes = index_.indexFile(length);
    }
    bool moved = false;
    runInParallel({[&] { moved = carried && index_.moveLines(w_.state.index); },
                   [&] {
                       if (carried)
                           replaceFilesAtomic({{indexReady_, indexBytes}}, FolderSync::ByCaller);
                   }});
    if (!moved && !indexReady_.empty()) {
        deleteFile(indexReady_);
        indexReady_.clear();
    }
    length_ = length;
}

// The failure being reported is the one that matters: a second one here is dropped.
void BaseReshape::restoreShownIndex() {
    if (!linesMoved_) return;
    try {
        w_.indexOps.InitIndex();
    } catch (...) {
    }
}

bool BaseReshape::updateIndex() {
    SlotState& slot = w_.state.slot();
    if (indexReady_.empty()) {
        w_.indexOps.InitIndex();
        return false;
    }
    Window::ProcScope scope(w_, "InitIndex");
    renameFile(indexReady_, NomCompagnon(slot.workingRecordFile, "idx"));
    indexReady_.clear();
    syncFolderOf(slot.workingRecordFile);
    slot.recordedLength = length_;
    return true;
}

}  // namespace zemal
