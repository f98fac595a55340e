// The trash view: the deleted cards of the current base listed in place of its index, marked
// and taken back.
#include <algorithm>
#include <limits>

#include "app/Captions.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "store/BaseNames.h"
#include "trash/Trash.h"
#include "trash/TrashIndex.h"
#include "view/Views.h"

namespace zemal {

std::string Trash::trashHeading() const {
    const AppState& s = w_.state;
    return " " + std::to_string(s.indexCount()) +
           " fiches supprim\xE9"
           "es \xE0 s\xE9lectionner sur " +
           NomAffiche(s.config.record(s.currentBaseSlot).Nom);
}

void Trash::showList() { w_.view.Affiche(); }

// Lists the deleted cards found in the working record file, in the order sortingOn selects, in
// place of the index. When there are none, it shows a message and either leaves an open trash view
// or calls LitNomCopie.
void Trash::ValidationFicheCorbeille() {
    Window::ProcScope scope(w_, "ValidationFicheCorbeille");
    AppState& s = w_.state;
    Controls& c = w_.controls();
    c.txt.visible = true;
    c.txt.locked = true;
    c.focus = "txt";
    const SlotState& slot = s.slot();
    std::vector<IndexLine> deleted =
        trashIndexLines(readRecordLayout(slot.workingRecordFile), slot.def, s.sortingOn);
    if (deleted.empty()) {
        w_.platform().messageBox(
            "aucune fiche supprim\xE9"
            "es",
            MsgButtons::Ok, MsgAnswer::Ok);
        if (s.flags.trashViewActive)
            leaveTrashView();
        else
            w_.modes.LitNomCopie();
        return;
    }
    // The base's position is saved only on entering, so listing again from inside the view keeps
    // the position from before the first entry.
    if (!s.flags.trashViewActive) savedPosition_ = s.config.record(s.currentBaseSlot).Valeur;
    s.flags.trashViewActive = true;
    s.index.assign(1, IndexLine{});
    s.index.insert(s.index.end(), deleted.begin(), deleted.end());
    c.cmdFiche = {caption::Fiche, true};
    c.cmdDivers = {caption::Recuperation, true};
    c.cmdQuitter = {caption::Annuler, true};
    s.slot().currentIndexPos = 0;
    w_.viewState.viewMode = 1;
    showList();
    w_.ShowMessage(trashHeading());
}

// Needs at least one marked card, else it shows a message and stays in the view. It leaves the
// view and restores the saved position before rewrite, which reports how many cards came back.
void Trash::RecuperationFicheCorbeille() {
    Window::ProcScope scope(w_, "RecuperationFicheCorbeille");
    AppState& s = w_.state;
    if (!s.flags.trashViewActive) return;
    const std::vector<IndexLine> marked = markedCards();
    if (marked.empty()) {
        w_.ShowMessage("aucune s\xE9lection");
        return;
    }
    s.flags.trashViewActive = false;
    s.config.record(s.currentBaseSlot).Valeur = savedPosition_;
    int recovered = 0;
    rewrite(marked, CardFate::Restore, &recovered);
    // Starting from the largest value means any card's position is smaller. Example: marked cards
    // at 120 and 40 give 40.
    std::int32_t first = std::numeric_limits<std::int32_t>::max();
    for (const IndexLine& card : marked) first = std::min(first, card.positionInFile);
    // Searches the index after the rewrite; if no line holds that position, the current card is
    // left as it was.
    for (int i = 1; i <= s.indexCount(); ++i)
        if (s.index[size_t(i)].positionInFile == first) w_.view.setCurrentCard(i);
    w_.modes.LitIndex();
    w_.ShowMessage(" " + std::to_string(recovered) +
                   " fiches \xE9r\xE9"
                   "cup\xE9r\xE9"
                   "es");
}

// Unlike dropTrashView it does not check the flag, and it ends with LitNomCopie rather than
// showCurrentBase.
void Trash::leaveTrashView() {
    AppState& s = w_.state;
    s.flags.trashViewActive = false;
    s.config.record(s.currentBaseSlot).Valeur = savedPosition_;
    w_.modes.LitNomCopie();
}

// Does nothing outside the trash view; otherwise it restores the saved position and shows the
// current base.
void Trash::dropTrashView() {
    AppState& s = w_.state;
    if (!s.flags.trashViewActive) return;
    s.flags.trashViewActive = false;
    s.config.record(s.currentBaseSlot).Valeur = savedPosition_;
    w_.modes.showCurrentBase();
}

}  // namespace zemal
