// NouveauFichier: a new untitled base, and the questions that decide what becomes of it.
#include "app/BaseListOps.h"
#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/Lifecycle.h"
#include "app/Modes.h"
#include "app/SessionRecovery.h"
#include "app/Window.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "store/BaseNames.h"
#include "structure/FieldListEditor.h"

namespace zemal {

void FieldListEditor::NouveauFichier() {
    Window::ProcScope scope(w_, "NouveauFichier");
    AppState& s = w_.state;
    makeUntitledSlot();
    creationBase_ = true;
    Platform& p = w_.platform();
    if (s.currentBaseSlot == 1) {
        const MsgAnswer a = p.messageBox(
            "voulez vous cr\xE9"
            "er une base",
            MsgButtons::YesNoCancel, MsgAnswer::No);
        if (a == MsgAnswer::No) return openInsteadOfCreating();
        if (a == MsgAnswer::Cancel) return w_.life.QuitProgram();
    } else {
        const MsgAnswer a = p.messageBox(
            "Copier la liste des champs de la base " + s.config.record(s.currentBaseSlot - 1).Nom,
            MsgButtons::YesNoCancel, MsgAnswer::No);
        if (a == MsgAnswer::Yes) return copyPreviousFieldList();
        if (a == MsgAnswer::Cancel) return giveSlotBack();
    }
    startTypeChoice();
}

// The working files of an earlier untitled base of this run, or of a run that stopped, would
// lend the new base their fields and their index.
void FieldListEditor::makeUntitledSlot() {
    AppState& s = w_.state;
    s.scratch = {std::string(UntitledName), 1};
    w_.bases.InsertBaseListEntry(s.currentBaseSlot);
    SlotState& slot = s.slot();
    slot = SlotState{};
    slot.workingRecordFile = s.workingFolder + std::string(UntitledName);
    takeLeftover(s.leftoverWorkingFiles, slot.workingRecordFile);
    writeFileAtomic(slot.workingRecordFile, "");
    for (const char* ext : {"def", "idx", "ord"})
        deleteFile(NomCompagnon(slot.workingRecordFile, ext));
    s.index.assign(1, IndexLine{});
}

// The file dialog opens a base in the slot the new base was to take. When no base is opened
// there, the untitled base stays, with the one field a base without a list is given.
void FieldListEditor::openInsteadOfCreating() {
    AppState& s = w_.state;
    creationBase_ = false;
    w_.controls().txt.text.clear();
    w_.bases.mnuOuvrir();
    if (!isUntitledName(s.config.record(s.currentBaseSlot).Nom)) return;
    LitChamp();
    // Nothing the user made: closing it asks nothing.
    s.slot().definitionChanged = false;
    w_.indexOps.InitIndex();
    w_.bases.RefreshBaseMenus();
    w_.modes.LitIndex();
    w_.ShowMessage("nouvelle base SANSTITRE vide");
}

void FieldListEditor::copyPreviousFieldList() {
    AppState& s = w_.state;
    creationBase_ = false;
    const std::string& from = s.slot(s.currentBaseSlot - 1).workingRecordFile;
    copyFileAtomic(NomCompagnon(from, "def"), NomCompagnon(s.slot().workingRecordFile, "def"));
    LitChamp();
    w_.indexOps.InitIndex();
    w_.bases.RefreshBaseMenus();
    w_.modes.LitIndex();
}

// The base shown before stays shown; its list entry goes back to where it was.
void FieldListEditor::giveSlotBack() {
    AppState& s = w_.state;
    creationBase_ = false;
    w_.bases.RemoveBaseListEntry(s.currentBaseSlot);
    s.slot() = SlotState{};
    s.currentBaseSlot -= 1;
    s.openBaseCount -= 1;
    w_.modes.LitNomCopie();
}

void FieldListEditor::startTypeChoice() {
    AppState& s = w_.state;
    setChoiceCaptions();
    DialogFlags& f = s.flags;
    f.modeListeChamps = true;
    f.choixTypeChamp = true;
    f.choixChampLie = false;
    s.slot().def = BaseDefinition{};
    s.slot().cardsInFile = 0;
    currentField_ = 1;
    showTypeList();
    showList();
    w_.controls().title = NomAffiche(std::string(UntitledName));
}

}  // namespace zemal
