// The field choice, the passes of criteria and the field information.
#include "search/Criteria.h"

#include "app/Captions.h"
#include "app/KeyHelp.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "edit/CardEntry.h"
#include "search/CriteriaCaptions.h"
#include "search/CriteriaSearch.h"
#include "store/FieldTypes.h"
#include "view/Views.h"

namespace zemal {

namespace {

constexpr const char* kChoiceHeading = "Crit\xE8res de recherche sur les champs";

}  // namespace

void Criteria::MnuCritereRecherche() {
    if (w_.keyHelp.announce("Affichage sur crit\xE8re de recherche")) return;
    AppState& s = w_.state;
    const DialogFlags& f = s.flags;
    // The trash shows cards of its own; a dialog open in a list or in the dialog box would lose
    // what it holds.
    const Controls& shown = w_.controls();
    // The search opens only when no list, dialog box or entry is open and the trash is not shown.
    if (f.creationOpen || f.modificationOpen || f.criteriaEntry || f.criteriaFieldChoice ||
        f.trashViewActive || shown.listeRec.visible || shown.liste.visible || shown.txtDial.visible)
        return;
    const BaseDefinition& def = s.slot().def;
    if (def.fieldCount() < 1) return;
    // From the index view (not from a text), the card under the caret becomes the current card.
    if (w_.viewState.viewMode == 1 && !f.textShown) w_.view.setCurrentCard(w_.view.IndexAbsolu());
    s.flags.criteriaFieldChoice = true;
    Controls& c = w_.controls();
    c.cmdFiche = {caption::OK, true};
    c.cmdDivers.visible = false;
    c.cmdQuitter = {caption::Annuler, true};
    c.txt.visible = false;
    ListBox& list = c.listeRec;
    // List line n is field n, so the index into checked is the field number that
    // validationRecherche reads.
    list.items.assign(1, kChoiceHeading);
    for (int n = 1; n <= def.fieldCount(); ++n)
        list.items.push_back(def.field(n).name + " type " + FieldTypeName(def.field(n).type));
    // checked is sized to the items so that validationRecherche can index it by field number.
    list.checked.assign(list.items.size(), false);
    list.current = 1;
    list.visible = true;
    c.focus = "ListeRec";
}

void Criteria::validationRecherche() {
    Window::ProcScope scope(w_, "validationRecherche");
    AppState& s = w_.state;
    s.flags.criteriaFieldChoice = false;
    const BaseDefinition& def = s.slot().def;
    ListBox& list = w_.controls().listeRec;
    std::vector<int> chosen;
    // The loop also stops at the size of checked, so it never reads past the ticks.
    for (int n = 1; n <= def.fieldCount() && n < int(list.checked.size()); ++n)
        if (list.checked[size_t(n)]) chosen.push_back(n);
    // When no field is ticked, the view goes back to the index and shows a message.
    if (chosen.empty()) {
        list.visible = false;
        w_.modes.LitIndex();
        w_.ShowMessage("aucune s\xE9lection");
        return;
    }
    list.visible = false;
    alternativePass_ = false;
    Controls& c = w_.controls();
    c.cmdFiche = {caption::OKSurCritere, true};
    c.cmdDivers = {caption::OKHorsCritere, true};
    c.cmdSecondaire = {caption::AutreCritere, true};
    const DateTime now = Clock::now();
    for (int n = 1; n <= def.fieldCount(); ++n)
        w_.entry.entryValues[size_t(n - 1)] = InitChamp(def.field(n), now);
    w_.entry.fieldMap = chosen;
    set_.fields = chosen;
    set_.types.clear();
    for (int n : chosen) set_.types.push_back(def.field(n).type);
    // The texts run parallel to fields and types and start empty for the first pass.
    set_.texts.assign(chosen.size(), std::string());
    s.flags.criteriaEntry = true;
    openDialog();
}

void Criteria::openDialog() {
    // validationRecherche only calls this with at least one chosen field, so front() exists.
    w_.entry.currentField = set_.fields.front();
    w_.entry.dialCaretLine = 1;
    w_.cardEntry.DialChamp();
    w_.cardEntry.RangeTxtDial();
}

// The value in the dialog box is checked for its field and kept; then each chosen field's value
// becomes its criterion, or one more alternative of it.
bool Criteria::storePass() {
    // If TestChamp refuses the value, the criteria stay as they were and the dialog stays open.
    if (!w_.cardEntry.TestChamp(true)) return false;
    EntryState& e = w_.entry;
    // The text still in the dialog box is saved into its field's value before the values are read.
    e.entryValues[size_t(e.currentField - 1)] = w_.controls().txtDial.text;
    for (size_t i = 0; i < set_.fields.size(); ++i) {
        const std::string value = upper(e.entryValues[size_t(set_.fields[i] - 1)]);
        std::string& text = set_.texts[i];
        // The first pass sets each criterion; a later pass appends its value after the separator.
        // Example: "PARIS" then "LYON" gives PARIS, separator, LYON. A criterion left empty by the
        // first pass stays empty.
        if (!alternativePass_) {
            text = value;
        } else if (!text.empty()) {
            text += kAlternativeSeparator;
            text += value;
        }
    }
    return true;
}

void Criteria::EntreeAutreCritere() {
    Window::ProcScope scope(w_, "EntreeAutreCritere");
    if (!w_.state.flags.criteriaEntry || !storePass()) return;
    alternativePass_ = true;
    // The values are cleared so the next pass starts blank. A field left blank adds an empty
    // alternative, which fieldMeets ignores for empty values.
    for (std::string& value : w_.entry.entryValues) value.clear();
    openDialog();
}

void Criteria::closeEntry() {
    Controls& c = w_.controls();
    c.txtDial.visible = false;
    w_.state.flags.criteriaEntry = false;
    c.cmdSecondaire.visible = false;
    c.txt.visible = true;
    c.txt.locked = true;
    c.focus = "txt";
}

void Criteria::RetourRechercheChamp(bool hors) {
    Window::ProcScope scope(w_, "RetourRechercheChamp");
    if (!w_.state.flags.criteriaEntry || !storePass()) return;
    closeEntry();
    AppState& s = w_.state;
    // The busy pointer is shown only for the pass over the record file.
    w_.platform().setBusy(true);
    std::vector<int> found =
        searchCards(s.slot().workingRecordFile, s.slot().def, s.index, set_, hors, Clock::now());
    w_.platform().setBusy(false);
    // When no card is found, the view goes back to the index and shows a message.
    if (found.empty()) {
        w_.modes.LitIndex();
        w_.ShowMessage("introuvable");
        return;
    }
    showResult(std::move(found), hors);
}

bool Criteria::cancel() {
    DialogFlags& f = w_.state.flags;
    // The field choice is checked before the criteria entry, and either way the view returns to
    // the index.
    if (w_.controls().listeRec.visible && f.criteriaFieldChoice) {
        w_.controls().listeRec.visible = false;
    } else if (f.criteriaEntry) {
        closeEntry();
    } else {
        return false;
    }
    w_.modes.LitIndex();
    return true;
}

bool Criteria::onListChar(char c) {
    if (!w_.state.flags.criteriaFieldChoice) return false;
    if (c == 13) {
        validationRecherche();
        return true;
    }
    if (c == 27) {
        cancel();
        // After Escape the focus goes back to the text area, which cancel does not do when it
        // closes the field choice.
        w_.controls().focus = "txt";
        return true;
    }
    return false;
}

void Criteria::onListTick(int line) {
    ListBox& list = w_.controls().listeRec;
    // A tick on the heading line is undone at once.
    if (w_.state.flags.criteriaFieldChoice && line == 0 && !list.checked.empty())
        list.checked[0] = false;
}

}  // namespace zemal
