#include "structure/Restructure.h"

#include <algorithm>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "store/BaseNames.h"
#include "store/DefinitionFile.h"
#include "store/FieldTypes.h"
#include "structure/BaseReshape.h"

namespace zemal {

std::string fieldChoiceLine(const FieldDef& field) {
    return field.name + " type " + FieldTypeName(field.type);
}

bool Restructure::listeRecMode() const {
    const DialogFlags& f = w_.state.flags;
    return f.modeChampsIndex || f.modePermutation || f.modeFusion;
}

// A choice opens from browsing only: over a card entry, another list or the trash view it
// would drop what they hold when it closes.
bool Restructure::openChoice(bool& modeFlag, bool storeIndexFirst, const std::string& heading) {
    AppState& s = w_.state;
    Controls& c = w_.controls();
    const DialogFlags& f = s.flags;
    if (f.creationOpen || f.modificationOpen || f.trashViewActive || f.criteriaEntry ||
        c.liste.visible || c.listeRec.visible || c.txtDial.visible || c.txtPasse.visible)
        return false;
    if (s.slot().def.fieldCount() <= 1) {
        w_.ShowMessage("un seul champ");
        return false;
    }
    if (storeIndexFirst) w_.indexOps.EcritNomCopie();
    modeFlag = true;
    c.cmdFiche = {caption::OK, true};
    c.cmdDivers.visible = false;
    c.cmdQuitter = {caption::Annuler, true};
    c.txt.visible = false;
    c.listeRec = ListBox{};
    c.listeRec.visible = true;
    c.listeRec.items.push_back(heading);
    c.listeRec.checked.push_back(false);
    c.listeRec.current = 0;
    c.focus = "ListeRec";
    return true;
}

std::vector<bool> Restructure::tickedFields() const {
    const ListBox& list = w_.controls().listeRec;
    std::vector<bool> ticked(size_t(w_.state.slot().def.fieldCount()), false);
    for (size_t k = 1; k <= ticked.size() && k < list.checked.size(); ++k)
        ticked[k - 1] = list.checked[k];
    return ticked;
}

void Restructure::closeChoice() {
    Controls& c = w_.controls();
    c.listeRec.visible = false;
    c.txt.visible = true;
    c.focus = "txt";
}

void Restructure::storeDefinition() {
    SlotState& slot = w_.state.slot();
    writeDefinitionFile(NomCompagnon(slot.workingRecordFile, "def"), slot.def);
    slot.definitionChanged = true;
}

// The new definition file is flushed with the new cards and takes its place right after them.
bool Restructure::reshape(BaseDefinition newDef, const CardPlan& plan) {
    SlotState& slot = w_.state.slot();
    const std::string definitionText = EcritChamp(newDef);
    BaseReshape cards(w_, slot.def, newDef, plan, definitionText);
    slot.def = std::move(newDef);
    slot.definitionChanged = true;
    return cards.updateIndex();
}

// LitNomCopie reads the index stored on disk, or builds it again when the order file is gone.
// An index carried over is the one the disk would give: it is shown as it is, at the position
// stored when the choice opened.
void Restructure::showBaseAgain(bool indexKept) {
    if (!indexKept) {
        w_.modes.LitNomCopie();
        return;
    }
    AppState& s = w_.state;
    s.slot().currentIndexPos =
        std::clamp(int(s.config.record(s.currentBaseSlot).Valeur), 0, s.indexCount());
    w_.modes.LitIndex();
}

void Restructure::QuitterListeChoix() {
    Window::ProcScope scope(w_, "QuitterListeChoix");
    DialogFlags& f = w_.state.flags;
    f.criteriaFieldChoice = false;
    f.modeChampsIndex = false;
    f.modePermutation = false;
    f.modeFusion = false;
    f.criteriaEntry = false;
    closeChoice();
    w_.modes.LitIndex();
}

void Restructure::confirm() {
    const DialogFlags& f = w_.state.flags;
    if (f.modeChampsIndex) {
        validationCritereIndex();
    } else if (f.modePermutation) {
        validationPermutationChamp();
    } else if (f.modeFusion) {
        validationFusionChamp();
    }
}

void Restructure::announceSelected() {
    w_.ShowMessage(
        "s\xE9"
        "lectionn\xE9");
}

// Enter confirms the index and swap choices; a merge is confirmed by "O&K" only.
bool Restructure::onListeRecChar(char ch) {
    if (ch == key::Escape) {
        QuitterListeChoix();
        return true;
    }
    if (ch != key::Enter) return false;
    const DialogFlags& f = w_.state.flags;
    if (f.modeChampsIndex) {
        validationCritereIndex();
    } else if (f.modePermutation) {
        validationPermutationChamp();
    }
    return true;
}

void Restructure::onListeRecKeyUp(int keyCode) {
    if (keyCode != key::Up && keyCode != key::Down) return;
    const ListBox& list = w_.controls().listeRec;
    const int line = list.current;
    if (line >= 1 && line < static_cast<int>(list.checked.size()) && list.checked[size_t(line)])
        announceSelected();
}

void Restructure::onListeRecTick(int line, bool ticked) {
    if (!ticked || line == 0) return;
    if (w_.state.flags.modeFusion) {
        TestFusionChamp(line);
    } else {
        announceSelected();
    }
}

}  // namespace zemal
