// The choice of the index fields: the ticked fields form the index key. The cards stay as they
// are; only the definition and the index change.
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "structure/Restructure.h"

namespace zemal {

void Restructure::EditerChampsIndex() {
    Window::ProcScope scope(w_, "EditerChampsIndex");
    const char* heading =
        "Liste des champs \xE0 s\xE9"
        "lectionner pour l'index";
    if (!openChoice(w_.state.flags.modeChampsIndex, false, heading)) return;
    ListBox& list = w_.controls().listeRec;
    const BaseDefinition& def = w_.state.slot().def;
    for (int n = 1; n <= def.fieldCount(); ++n) {
        list.items.push_back(fieldChoiceLine(def.field(n)));
        list.checked.push_back(def.isIndexField(n));
    }
}

// With no field ticked, the definition writer makes field 1 the index key.
void Restructure::validationCritereIndex() {
    Window::ProcScope scope(w_, "validationCritereIndex");
    w_.state.flags.modeChampsIndex = false;
    const std::vector<bool> ticked = tickedFields();
    BaseDefinition& def = w_.state.slot().def;
    def.indexFields.fill(false);
    for (size_t k = 0; k < ticked.size(); ++k) def.indexFields[k] = ticked[k];
    storeDefinition();
    closeChoice();
    w_.indexOps.InitIndex();
    w_.modes.LitNomCopie();
}

}  // namespace zemal
