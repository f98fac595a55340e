/*
 * Ties the index-building and index-file functions to the current base of the window. Each
 * operation takes the current slot's working record file and its "idx" and "ord" companions from
 * workingFiles, builds or loads a BaseIndex, and installs it with takeIndex in AppState::index.
 * Element 0 of that index is an empty placeholder, so cards sit at positions 1..indexCount.
 * LoadOrRebuild runs when a base is shown and EcritNomCopie when it is left. The stale-card
 * rebuilds run when a command finds the index file out of step with the record file, and raise a
 * one-time notice that takeRebuiltNotice clears.
 */
#include "app/IndexOps.h"

#include <algorithm>
#include <utility>

#include "app/BusyPointer.h"
#include "app/Window.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/ZemalError.h"
#include "index/CardFinder.h"
#include "index/IndexBuilder.h"
#include "index/StoredIndex.h"
#include "store/BaseNames.h"
#include "store/CardCheck.h"
#include "trash/Trash.h"
#include "view/Views.h"

namespace zemal {

WorkingIndexFiles IndexOps::workingFiles() const {
    const std::string& record =
        w_.state.slots[size_t(w_.state.currentBaseSlot - 1)].workingRecordFile;
    return {record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")};
}

void IndexOps::takeIndex(BaseIndex built) {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    slot.cardsInFile = built.cardsInFile;
    slot.recordedLength = built.recordedLength;
    // The empty line at position 0 keeps card positions 1-based.
    s.index.assign(1, IndexLine{});
    s.index.insert(s.index.end(), std::make_move_iterator(built.lines.begin()),
                   std::make_move_iterator(built.lines.end()));
    // The kept position is clamped to 0..indexCount, so it never points past a shorter new index.
    slot.currentIndexPos = std::clamp(slot.currentIndexPos, 0, s.indexCount());
}

void IndexOps::InitIndex() {
    // The scope and the busy pointer both last for the whole build.
    Window::ProcScope scope(w_, "InitIndex");
    BusyPointer busy(w_.platform());
    takeIndex(zemal::InitIndex(workingFiles(), w_.state.slot().def, w_.state.sortingOn));
}

// A fresh index also replaces the base's own index and order files, so that the next opening
// finds them current. Only while the working records are still those of the base's own file:
// after a change they describe cards the base's file does not hold yet. A base in a folder that
// cannot be written keeps its old files: they are only a shortcut, checked before any use.
void IndexOps::rebuildAndKeepCopies() {
    InitIndex();
    const AppState& s = w_.state;
    const std::string& base = s.config.record(s.currentBaseSlot).Nom;
    if (s.slots[size_t(s.currentBaseSlot - 1)].recordsChanged || isUntitledName(base)) return;
    WorkingIndexFiles files = workingFiles();
    try {
        copyFileAtomic(files.index, NomCompagnon(base, "idx"));
        copyFileAtomic(files.order, NomCompagnon(base, "ord"));
    } catch (const ZemalError&) {
    }
}

void IndexOps::LoadOrRebuild() {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    WorkingIndexFiles files = workingFiles();
    // A missing record file is created empty, announced and indexed. Missing index or order files
    // force a rebuild. Stored files that loadStoredIndex rejects force one too; otherwise they are
    // taken as they are.
    if (!FichierExiste(files.record)) {
        writeFileAtomic(files.record, "");
        w_.platform().messageBox(
            "base " + NomAffiche(s.config.record(s.currentBaseSlot).Nom) + " vide", MsgButtons::Ok,
            MsgAnswer::Ok);
        InitIndex();
    } else if (!FichierExiste(files.index) || !FichierExiste(files.order)) {
        w_.ShowMessage("r\xE9indexation");
        rebuildAndKeepCopies();
    } else if (std::optional<BaseIndex> stored = loadStoredIndex(files, s.sortingOn)) {
        takeIndex(std::move(*stored));
    } else {
        rebuildAndKeepCopies();
    }
    // The position saved in the base's configuration record by EcritNomCopie is restored and
    // clamped; for example, 40 on an index of 25 cards gives 25.
    slot.currentIndexPos =
        std::clamp(int(s.config.record(s.currentBaseSlot).Valeur), 0, s.indexCount());
    w_.view.Affiche();
}

void IndexOps::EcritNomCopie() {
    Window::ProcScope scope(w_, "EcritNomCopie");
    w_.trash.dropTrashView();
    AppState& s = w_.state;
    // With an empty index, neither the position nor the order file is stored.
    if (s.indexCount() == 0) return;
    // The index view is shown (key-help mode empties the text area).
    if (w_.viewState.viewMode == 1 && !w_.controls().txt.text.empty())
        s.config.record(s.currentBaseSlot).Valeur = w_.view.IndexAbsolu();
    const SlotState& slot = s.slot();
    // The placeholder line at position 0 is left out of what is stored.
    BaseIndex kept{std::vector<IndexLine>(s.index.begin() + 1, s.index.end()), slot.cardsInFile,
                   static_cast<std::int32_t>(slot.recordedLength)};
    storeOrder(workingFiles().order, kept, s.sortingOn);
}

void IndexOps::rebuildForStaleCards(std::vector<IndexLine>* cards) {
    AppState& s = w_.state;
    ViewState& v = w_.viewState;
    // Marked and listed cards are copied before the rebuild, because their positions may change
    // with it.
    std::vector<IndexLine> marked;
    for (size_t i = 1; i < s.index.size(); ++i)
        if (s.index[i].selected) marked.push_back(s.index[i]);
    std::vector<IndexLine> listed;
    if (!v.wholeIndexList)
        for (size_t k = 1; k < v.viewLineEntry.size(); ++k) {
            const int pos = v.viewLineEntry[k];
            if (pos >= 1 && pos <= s.indexCount()) listed.push_back(s.index[size_t(pos)]);
        }
    rebuildAndKeepCopies();
    rebuiltNotice_ = true;
    const CardFinder finder(s.index);
    for (const IndexLine& card : marked)
        if (int pos = finder.find(card)) s.index[size_t(pos)].selected = true;
    // The list of the shown view names the same cards at their new positions.
    if (v.wholeIndexList) {
        v.wholeIndexCount = s.indexCount();
    } else {
        v.viewLineEntry.assign(1, 0);
        for (const IndexLine& card : listed)
            if (int pos = finder.find(card)) v.viewLineEntry.push_back(pos);
    }
    if (cards == nullptr) return;
    std::vector<IndexLine> found;
    for (const IndexLine& card : *cards)
        if (int pos = finder.find(card)) found.push_back(s.index[size_t(pos)]);
    *cards = std::move(found);
}

int IndexOps::rebuildForStaleCard(int indexPos) {
    const AppState& s = w_.state;
    const bool inIndex = indexPos >= 1 && indexPos <= s.indexCount();
    const IndexLine old = inIndex ? s.index[size_t(indexPos)] : IndexLine{};
    rebuildForStaleCards();
    // If the card at 5 is gone and the new index has 3 cards, the result is 3; with an empty index
    // it is 0.
    if (int pos = inIndex ? CardFinder(s.index).find(old) : 0) return pos;
    return std::clamp(indexPos, s.indexCount() > 0 ? 1 : 0, s.indexCount());
}

RecordLayout IndexOps::checkedLayout(std::vector<IndexLine>& cards) {
    const std::string record = w_.state.slot().workingRecordFile;
    // The trash view's index is read from the record file itself when shown.
    if (w_.state.flags.trashViewActive) return readRecordLayout(record);
    // Only a record file of bad format, matched by error number, leads to a rebuild; any other
    // error is thrown on.
    try {
        RecordLayout layout = readRecordLayout(record);
        if (std::all_of(cards.begin(), cards.end(),
                        [&](const IndexLine& c) { return indexFilePlaces(layout.idx, c); }))
            return layout;
    } catch (const ZemalError& e) {
        if (e.number() != ZemalError::badFileFormat(record).number()) throw;
    }
    rebuildForStaleCards(&cards);
    // After the rebuild, the layout is read again and taken without a second check.
    return readRecordLayout(record);
}

bool IndexOps::takeRebuiltNotice() {
    // Returns the notice and clears it, so it is reported once.
    return std::exchange(rebuiltNotice_, false);
}

void IndexOps::mnuReIndexation() {
    w_.trash.dropTrashView();
    // The working index file is deleted before InitIndex builds it again.
    deleteFile(workingFiles().index);
    InitIndex();
    w_.view.Affiche();
    w_.ShowMessage("r\xE9indexation");
}

}  // namespace zemal
