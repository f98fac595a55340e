// Swapping two fields: the definition lines change places, and so do the values of every card.
#include <utility>

#include "app/Window.h"
#include "structure/Restructure.h"

namespace zemal {

void Restructure::EditerPermutation() {
    Window::ProcScope scope(w_, "EditerPermutation");
    const char* heading =
        "S\xE9"
        "lectionnez les 2 champs \xE0 permuter";
    if (!openChoice(w_.state.flags.modePermutation, true, heading)) return;
    ListBox& list = w_.controls().listeRec;
    for (const FieldDef& field : w_.state.slot().def.fields) {
        list.items.push_back(fieldChoiceLine(field));
        list.checked.push_back(false);
    }
}

// The index marks travel with their fields, so the index keeps its order.
void Restructure::validationPermutationChamp() {
    Window::ProcScope scope(w_, "validationPermutationChamp");
    const std::vector<bool> ticked = tickedFields();
    std::vector<int> chosen;
    for (size_t k = 0; k < ticked.size(); ++k)
        if (ticked[k]) chosen.push_back(static_cast<int>(k + 1));
    if (chosen.size() != 2) {
        w_.platform().messageBox(
            "2 champs \xE0 s\xE9"
            "lectionner uniquement",
            MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    const int a = chosen[0];
    const int b = chosen[1];
    w_.state.flags.modePermutation = false;
    closeChoice();
    BaseDefinition def = w_.state.slot().def;
    std::swap(def.fields[size_t(a - 1)], def.fields[size_t(b - 1)]);
    std::swap(def.indexFields[size_t(a - 1)], def.indexFields[size_t(b - 1)]);
    const int count = def.fieldCount();
    showBaseAgain(reshape(std::move(def), PermutationFiche(count, a, b)));
}

}  // namespace zemal
