#include "app/IndexOps.h"

#include <algorithm>

#include "app/BusyPointer.h"
#include "app/Window.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/ZemalError.h"
#include "index/IndexBuilder.h"
#include "index/StoredIndex.h"
#include "store/BaseNames.h"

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
    s.index.assign(1, IndexLine{});
    s.index.insert(s.index.end(), std::make_move_iterator(built.lines.begin()),
                   std::make_move_iterator(built.lines.end()));
    slot.currentIndexPos = std::clamp(slot.currentIndexPos, 0, s.indexCount());
}

void IndexOps::InitIndex() {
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
    slot.currentIndexPos =
        std::clamp(int(s.config.record(s.currentBaseSlot).Valeur), 0, s.indexCount());
    w_.view.Affiche();
}

void IndexOps::EcritNomCopie() {
    Window::ProcScope scope(w_, "EcritNomCopie");
    w_.trash.dropTrashView();
    AppState& s = w_.state;
    if (s.indexCount() == 0) return;
    // The index view is shown (key-help mode empties the text area).
    if (w_.viewState.viewMode == 1 && !w_.controls().txt.text.empty())
        s.config.record(s.currentBaseSlot).Valeur = w_.view.IndexAbsolu();
    const SlotState& slot = s.slot();
    BaseIndex kept{std::vector<IndexLine>(s.index.begin() + 1, s.index.end()), slot.cardsInFile,
                   static_cast<std::int32_t>(slot.recordedLength)};
    storeOrder(workingFiles().order, kept, s.sortingOn);
}

void IndexOps::mnuReIndexation() {
    w_.trash.dropTrashView();
    deleteFile(workingFiles().index);
    InitIndex();
    w_.view.Affiche();
    w_.ShowMessage("r\xE9indexation");
}

}  // namespace zemal
