// Deleting a field from the field-list editor: the definition loses the field at once, and the
// cards lose its value.
#include <algorithm>

#include "app/IndexOps.h"
#include "app/Window.h"
#include "structure/Restructure.h"

namespace zemal {

namespace {

bool askYes(Window& w, const std::string& question) {
    return w.platform().messageBox(question, MsgButtons::YesNo, MsgAnswer::Yes) == MsgAnswer::Yes;
}

// The editor shows field k on line k: the deleted field's line goes, the others stay as shown.
void dropFieldLine(Controls& c, int k) {
    ListBox& list = c.liste;
    if (k < static_cast<int>(list.items.size())) list.items.erase(list.items.begin() + k);
    const int last = static_cast<int>(list.items.size()) - 1;
    list.current = std::min(k, last);
    c.focus = "Liste";
}

}  // namespace

void Restructure::onListeDelete() {
    const DialogFlags& f = w_.state.flags;
    if (f.modeListeChamps && !f.choixTypeChamp && !f.choixChampLie && !f.modeRenommerChamp)
        EffaceChamp();
}

// Cards keep their values by position: a field that leaves the definition must leave the cards
// too, or every value after it would be read one field early. The question that lets the cards
// be kept is asked only for the last field, whose value then lies beyond the fields and is read
// by nobody. A base keeps at least one field.
void Restructure::EffaceChamp() {
    Window::ProcScope scope(w_, "EffaceChamp");
    SlotState& slot = w_.state.slot();
    const int k = w_.controls().liste.current;
    const int count = slot.def.fieldCount();
    if (k < 1 || k > count) return;
    if (count == 1) {
        w_.ShowMessage("un seul champ");
        return;
    }
    const std::string question =
        "Souhaitez-vous \xE9"
        "ffacer le champ " +
        slot.def.field(k).name;
    if (!askYes(w_, question)) return;
    const bool fromCards = k < count || askYes(w_, question + " sur la base aussi");
    BaseDefinition def = slot.def;
    def.indexFields.fill(false);
    def.indexFields[0] = true;
    def.fields.erase(def.fields.begin() + (k - 1));
    if (slot.cardsInFile > 0 && fromCards) {
        reshape(std::move(def), effaceChampFiche(count, k));
    } else {
        slot.def = std::move(def);
        storeDefinition();
        // The key changed: the index of the base follows it.
        w_.indexOps.InitIndex();
    }
    dropFieldLine(w_.controls(), k);
}

}  // namespace zemal
