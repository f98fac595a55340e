/*
 * Replaces a string in one chosen field of the cards the current view lists. RemplacerChaine
 * offers the non-secondary fields in the list. ValiderRemplacement takes the choice; askStrings
 * then asks for the string to find and for a replacement that TestChamp checks.
 * replaceInShownCards rewrites the record file through rewriteWithReplacement, rebuilds the index
 * and shows the changed cards. changedPlaces_ and heading_ are kept, so AfficheRemplace can show
 * that view again later.
 */
#include "search/Replace.h"

#include <algorithm>
#include <optional>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Text.h"
#include "edit/CardEntry.h"
#include "search/ReplaceRewrite.h"
#include "search/StringSearch.h"
#include "search/StringSearchNeedle.h"
#include "store/BaseNames.h"
#include "store/FieldTypes.h"
#include "view/Views.h"

namespace zemal {

namespace {

constexpr const char* kFieldChoiceHeading =
    "Choisissez un champ pour le remplacement sur les fiches affich\xE9"
    "es";

}  // namespace

// Secondary fields hold the key of a card of another base: they are not offered.
std::vector<int> Replace::ordinaryFields() const {
    // List line p stands for fields[p - 1], so the offer and the validation must both build the
    // list from this method.
    const BaseDefinition& def = w_.state.slot().def;
    std::vector<int> fields;
    for (int f = 1; f <= def.fieldCount(); ++f)
        if (!def.field(f).isSecondary()) fields.push_back(f);
    return fields;
}

void Replace::RemplacerChaine() {
    Window::ProcScope scope(w_, "RemplacerChaine");
    if (w_.keyHelp.announce("Remplacer une chaine dans un champ a partir du curseur")) return;
    const DialogFlags& f = w_.state.flags;
    // The trash and the texts of the text area show no cards of the base to change; a dialog
    // holds the place of the text area.
    if (f.trashViewActive || f.textShown || !w_.controls().txt.visible) {
        w_.platform().beep();
        return;
    }
    const BaseDefinition& def = w_.state.slot().def;
    const std::vector<int> fields = ordinaryFields();
    // A base with only secondary fields offers nothing.
    if (fields.empty()) return;
    Controls& c = w_.controls();
    c.liste.items.assign(1, kFieldChoiceHeading);
    for (int n : fields)
        c.liste.items.push_back(def.field(n).name + " type " + FieldTypeName(def.field(n).type));
    // The checks are cleared: the choice is the single line under the caret.
    c.liste.checked.clear();
    c.liste.current = 1;
    c.liste.visible = true;
    c.txt.visible = false;
    c.focus = "Liste";
    w_.state.flags.choixChampRemplacement = true;
    c.cmdFiche = {caption::OK, true};
    c.cmdDivers.visible = false;
    c.cmdQuitter = {caption::Annuler, true};
}

void Replace::cancelFieldChoice() {
    w_.controls().liste.visible = false;
    w_.state.flags.choixChampRemplacement = false;
    // Leaving the choice writes the base out and reads it back, as the other switches of view do.
    w_.indexOps.EcritNomCopie();
    w_.modes.LitNomCopie();
}

void Replace::ValiderRemplacement() {
    Window::ProcScope scope(w_, "RemplacerChaine");
    Controls& c = w_.controls();
    const std::vector<int> fields = ordinaryFields();
    const int p = c.liste.current;
    if (p < 1 || p > static_cast<int>(fields.size())) {
        w_.platform().beep();
        return;
    }
    const int field = fields[size_t(p - 1)];
    c.liste.visible = false;
    c.txt.visible = true;
    c.focus = "txt";
    w_.state.flags.choixChampRemplacement = false;
    c.cmdFiche = {caption::Fiche, true};
    c.cmdDivers = {caption::CreationFiche, true};
    c.cmdQuitter = {caption::Quitter, true};
    // If either input is cancelled or left empty, the view goes back to the index and nothing is
    // rewritten.
    if (!askStrings(field)) {
        w_.modes.LitIndex();
        return;
    }
    replaceInShownCards(field);
}

// The replacement text is checked as a value of the field; a refused one is asked again, with
// the refused text as default, until it is valid or empty.
bool Replace::askStrings(int field) {
    Platform& platform = w_.platform();
    const std::string& name = w_.state.slot().def.field(field).name;
    const std::optional<std::string> sought =
        platform.inputBox("chaine \xE0 rechercher sur " + name, w_.search.searchString());
    // The string to find is stored in capitals for the search.
    if (!sought || sought->empty()) return false;
    w_.search.setSearchString(upper(*sought));
    EntryState& e = w_.entry;
    // currentField is borrowed so TestChamp checks the chosen field; it and checkOtherValue are
    // put back after each try.
    const int keptField = e.currentField;
    e.valueToCheck.clear();
    for (;;) {
        const std::optional<std::string> typed =
            platform.inputBox("chaine de remplacement", e.valueToCheck);
        if (!typed || typed->empty()) return false;
        e.valueToCheck = *typed;
        e.currentField = field;
        e.checkOtherValue = true;
        const bool valid = w_.cardEntry.TestChamp(false);
        e.checkOtherValue = false;
        e.currentField = keptField;
        if (valid) {
            replacement_ = *typed;
            return true;
        }
    }
}

// The index is built again from the new file; the cards keep their places in the file, which
// carry their marks across.
void Replace::replaceInShownCards(int field) {
    AppState& s = w_.state;
    ViewState& v = w_.viewState;
    SlotState& slot = s.slot();
    std::vector<IndexLine> shown;
    // The cards come from the view's entries in view order; entries outside the index are skipped.
    for (int k = 1; k <= v.entryCount(); ++k) {
        const int pos = v.entry(k);
        if (pos >= 1 && pos <= s.indexCount()) shown.push_back(s.index[size_t(pos)]);
    }
    v.viewMode = 1;
    const StringSearchNeedle needle(w_.search.searchString());
    const RecordLayout layout = w_.indexOps.checkedLayout(shown);
    changedPlaces_ = rewriteWithReplacement(layout, slot.workingRecordFile, s.workingTempFile,
                                            shown, slot.def, needle, {field, replacement_});
    if (changedPlaces_.empty()) {
        w_.modes.LitIndex();
        w_.ShowMessage("introuvable");
        return;
    }
    // The marks are kept by place in the file before InitIndex, because rebuilding the index loses
    // the selected flags; places past the vector are dropped.
    std::vector<bool> marked(s.index.size() + 1, false);
    for (size_t i = 1; i < s.index.size(); ++i) {
        const auto place = static_cast<size_t>(s.index[i].positionInFile);
        if (s.index[i].selected && place < marked.size()) marked[place] = true;
    }
    slot.recordsChanged = true;
    // After the rebuild each line takes back the mark of its place in the file.
    w_.indexOps.InitIndex();
    for (size_t i = 1; i < s.index.size(); ++i) {
        const auto place = static_cast<size_t>(s.index[i].positionInFile);
        s.index[i].selected = place < marked.size() && marked[place];
    }
    // Example: two cards, "ABC" found and "xyz" given, gives " 2 fiches  ABC remplacées par xyz".
    heading_ = " " + std::to_string(changedPlaces_.size()) + " fiches  " +
               w_.search.searchString() + " remplac\xE9" + "es par " + replacement_;
    showChangedCards(true);
}

void Replace::AfficheRemplace() {
    Window::ProcScope scope(w_, "AfficheRemplace");
    // With no replacement made yet, the index is shown instead.
    if (changedPlaces_.empty()) {
        w_.modes.LitIndex();
        return;
    }
    showChangedCards(false);
}

// Shown first from its heading; on the way back from a card, on that card.
void Replace::showChangedCards(bool fromHeading) {
    AppState& s = w_.state;
    ViewState& v = w_.viewState;
    Controls& c = w_.controls();
    // The table is sized by the largest place. Both callers reach here only with changedPlaces_
    // non-empty, and places below 1 are ignored.
    std::vector<bool> changed(
        size_t(*std::max_element(changedPlaces_.begin(), changedPlaces_.end())) + 1, false);
    for (int place : changedPlaces_)
        if (place >= 1) changed[size_t(place)] = true;
    std::vector<int> entries{0};
    // The changed cards are listed in index order, whatever order the rewrite gave.
    for (int i = 1; i <= s.indexCount(); ++i) {
        const auto place = static_cast<size_t>(s.index[size_t(i)].positionInFile);
        if (place < changed.size() && changed[place]) entries.push_back(i);
    }
    const BaseDefinition& def = s.slot().def;
    v.lineSource = LineSource::IndexEntries;
    v.viewLines.assign(1, std::string());
    v.wholeIndexList = false;
    v.wholeIndexCount = 0;
    v.viewLineEntry = std::move(entries);
    v.viewCardCount = v.entryCount();
    v.listHeader = heading_;
    v.listDayNames = s.dayNameOnDates && def.fieldCount() >= 1 && def.field(1).type == kDate;
    v.listMarksSelected = true;
    v.listInitials.clear();
    v.viewMode = 1;
    // This view takes the place of the list the replacement was made on.
    s.flags.selectedViewActive = false;
    s.flags.criteriaViewActive = false;
    s.flags.replaceViewActive = true;
    c.cmdFiche = {caption::Fiche, true};
    c.cmdDivers = {caption::Index, true};
    c.cmdQuitter = {caption::Quitter, true};
    c.txt.visible = true;
    c.txt.locked = true;
    c.focus = "txt";
    c.title = NomAffiche(s.config.record(s.currentBaseSlot).Nom);
    if (fromHeading) {
        v.windowFirstLine = 1;
        w_.view.FillTextWindow();
        w_.view.PutCaretOnLine(1);
        v.atWindowTop = true;
    } else {
        w_.view.ShowIndexWindow();
    }
    w_.ShowMessage(w_.view.LineAtCaret(c.txt.caret));
}

}  // namespace zemal
