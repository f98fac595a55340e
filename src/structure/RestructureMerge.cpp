// Merging fields: the values of the chosen fields, in the order chosen, become the value of the
// first chosen field; the other chosen fields leave the base.
#include <algorithm>

#include "app/Window.h"
#include "store/FieldTypes.h"
#include "structure/Restructure.h"

namespace zemal {

namespace {

// True only when `item` is a whole entry of the comma list, so "1,12" holds "12" but not "2". The
// loop runs while `from` <= size so the last entry, up to the end, is checked too; `from` then
// passes the size and the loop ends.
bool listsItem(const std::string& commaList, const std::string& item) {
    size_t from = 0;
    while (from <= commaList.size()) {
        const size_t comma = std::min(commaList.find(',', from), commaList.size());
        if (commaList.compare(from, comma - from, item) == 0 && comma - from == item.size())
            return true;
        from = comma + 1;
    }
    return false;
}

}  // namespace

// Secondary fields hold a card number of another base: they are not offered.
void Restructure::EditerFusion() {
    Window::ProcScope scope(w_, "EditerFusion");
    const char* heading =
        "S\xE9"
        "lectionnez les champs dans l'ordre \xE0 fusionner";
    if (!openChoice(w_.state.flags.modeFusion, true, heading)) return;
    listeFusionTexte_.clear();
    nomsFusion_.clear();
    champsFusionChoisis_.clear();
    champsFusionListes_.clear();
    ListBox& list = w_.controls().listeRec;
    list.items.push_back("...+...");
    list.checked.push_back(false);
    const BaseDefinition& def = w_.state.slot().def;
    for (int n = 1; n <= def.fieldCount(); ++n) {
        if (def.field(n).isSecondary()) continue;
        champsFusionListes_.push_back(n);
        list.items.push_back(fieldChoiceLine(def.field(n)));
        list.checked.push_back(false);
    }
}

void Restructure::TestFusionChamp(int line) {
    Window::ProcScope scope(w_, "TestFusionChamp");
    ListBox& list = w_.controls().listeRec;
    if (line < 2 || line - 1 > static_cast<int>(champsFusionListes_.size())) {
        w_.platform().beep();
        return;
    }
    const int f = champsFusionListes_[size_t(line - 2)];
    const FieldDef& field = w_.state.slot().def.field(f);
    const std::string entry = std::to_string(line - 1);
    // The first field chosen sets the type that every later field must share.
    if (champsFusionChoisis_.empty()) {
        listeFusionTexte_ = entry;
        nomsFusion_ = field.name;
        typeFusion_ = field.type;
    } else {
        const char* refusal = nullptr;
        if (field.type != typeFusion_) {
            refusal =
                "type de champ diff\xE9"
                "rent du premier champ";
        } else if (listsItem(listeFusionTexte_, entry)) {
            refusal =
                "champ d\xE9"
                "ja s\xE9"
                "lectionn\xE9";
        }
        if (refusal != nullptr) {
            w_.platform().messageBox(refusal, MsgButtons::Ok, MsgAnswer::Ok);
            // A refused line is unticked, so the ticks match champsFusionChoisis_.
            list.checked[size_t(line)] = false;
            return;
        }
        listeFusionTexte_ += "," + entry;
        nomsFusion_ += "+" + field.name;
    }
    champsFusionChoisis_.push_back(f);
    list.items[1] = nomsFusion_;
    list.current = 1;
}

// Fields of a one-line type keep one line: their values are joined by a space.
void Restructure::validationFusionChamp() {
    Window::ProcScope scope(w_, "validationFusionChamp");
    if (champsFusionChoisis_.size() < 2) {
        w_.platform().messageBox(
            "s\xE9l\xE9"
            "ctionnez plus d'un champ",
            MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    w_.state.flags.modeFusion = false;
    closeChoice();
    const std::vector<int> chosen = champsFusionChoisis_;
    const BaseDefinition& def = w_.state.slot().def;
    // The merged value keeps the line layout of the first chosen field.
    const bool multiLine = def.field(chosen.front()).isMultiLine();
    BaseDefinition merged;
    for (int n = 1; n <= def.fieldCount(); ++n) {
        // The first chosen field stays in its place and takes the merged value, and the other
        // chosen fields drop out. With five fields and chosen {4, 2}, fields 1, 3, 4 and 5 remain,
        // and 4 becomes the third.
        const bool dropped =
            n != chosen.front() && std::find(chosen.begin(), chosen.end(), n) != chosen.end();
        if (dropped) continue;
        // The flag is set before the push, at the field's new position, so each index flag stays
        // with its field.
        merged.indexFields[merged.fields.size()] = def.isIndexField(n);
        merged.fields.push_back(def.field(n));
    }
    // reshape's result, whether the shown index was carried over, picks how the base is shown
    // again.
    showBaseAgain(reshape(std::move(merged), FusionFiche(def.fieldCount(), chosen, multiLine)));
}

}  // namespace zemal
