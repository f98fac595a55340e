// Opening the card entry dialog and moving from field to field.
#include "edit/CardEntry.h"

#include <algorithm>

#include "app/Captions.h"
#include "app/KeyHelp.h"
#include "app/Modes.h"
#include "app/TextArea.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "store/BaseNames.h"
#include "store/FieldTypes.h"
#include "view/Views.h"

namespace zemal {

bool CardEntry::isOpen() const {
    const DialogFlags& f = w_.state.flags;
    return f.creationOpen || f.modificationOpen;
}

// Not in read-only mode, not while an entry is open, not over a help or about text.
bool CardEntry::entryCommandsAllowed() const {
    const AppState& s = w_.state;
    return !s.readOnlyMode && !isOpen() && !s.flags.textShown &&
           s.slots[size_t(s.currentBaseSlot - 1)].def.fieldCount() >= 1;
}

void CardEntry::creationFiche() {
    Window::ProcScope scope(w_, "creationFiche");
    if (w_.keyHelp.announce("cr\xE9"
                            "ation d'une fiche"))
        return;
    if (w_.viewState.viewMode != 1 || !entryCommandsAllowed()) return;
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    s.flags.creationOpen = true;
    const DateTime now = Clock::now();
    for (int n = 1; n <= slot.def.fieldCount(); ++n)
        w_.entry.entryValues[size_t(n - 1)] = InitChamp(slot.def.field(n), now);
    // A new card is linked to no card of a linked base.
    slot.linkedKeys.fill(std::string());
    const int pos = w_.view.IndexAbsolu();
    w_.view.setCurrentCard(pos);
    startCard_.reset();
    if (pos >= 1) startCard_ = s.index[size_t(pos)];
    s.slotSauve = s.currentBaseSlot;
    w_.entry.currentField = edgeField(false);
    openDialog();
}

void CardEntry::mnuModifFiche() {
    if (w_.keyHelp.announce("modification d'une fiche")) return;
    if (w_.viewState.viewMode != 2) {
        w_.ShowMessage("Afficher d'abord la fiche");
        return;
    }
    ModifFiche();
}

void CardEntry::ModifFiche() {
    Window::ProcScope scope(w_, "ModifFiche");
    if (w_.keyHelp.announce("modification d'une fiche")) return;
    AppState& s = w_.state;
    ViewState& v = w_.viewState;
    const DialogFlags& f = s.flags;
    // The card view of a card of this base that the "&Modif Fiche" button would offer.
    if (v.viewMode != 2 || v.lineSource != LineSource::Card || !entryCommandsAllowed() ||
        f.trashViewActive || f.consultationLiee || f.appelDepuisCreation || f.appelDepuisModif)
        return;
    const int pos = w_.view.currentCard();
    if (pos < 1 || pos > s.indexCount()) return;
    const int caretLine = w_.view.caretViewLine();
    const int field = w_.view.caretField();
    int rank = 0;
    for (int k = 1; k <= caretLine && k < int(v.cardLineField.size()); ++k)
        if (v.cardLineField[size_t(k)] == field) ++rank;
    s.flags.modificationOpen = true;
    // Rendering checks the card's place, and may find it again in a rebuilt index.
    w_.view.RenderCard(pos, false);
    if (w_.view.currentCard() < 1) {
        s.flags.modificationOpen = false;
        w_.modes.LitIndex();
        return;
    }
    startCard_ = s.index[size_t(w_.view.currentCard())];
    w_.entry.currentField = std::clamp(field, 1, std::max(1, s.slot().def.fieldCount()));
    v.savedField = w_.entry.currentField;
    w_.entry.dialCaretLine = std::max(rank, 1);
    openDialog();
}

void CardEntry::openDialog() {
    DialChamp();
    setEntryButtons();
    if (w_.state.flags.creationOpen) w_.entry.dialCaretLine = 1;
    RangeTxtDial();
}

// A base of one field has nothing to step through: its value is validated at once.
void CardEntry::setEntryButtons() {
    Controls& c = w_.controls();
    if (w_.state.slot().def.fieldCount() == 1) {
        c.cmdFiche = {caption::OK, true};
        c.cmdDivers.visible = false;
        c.cmdSecondaire.visible = false;
    } else {
        c.cmdFiche = {caption::ChampSuivant + NextFieldName(), true};
        c.cmdDivers = {caption::ChampPrecedent, true};
        c.cmdSecondaire = {caption::OK, true};
    }
    c.cmdQuitter = {caption::Annuler, true};
}

// The field `direction` steps away from `from`, wrapping round; a creation passes over the
// fields with a linked base, and stays where it is when every other field has one.
int CardEntry::stepField(int from, int direction) const {
    if (w_.state.flags.criteriaEntry) return stepCriteriaField(from, direction);
    const BaseDefinition& def = w_.state.slot().def;
    const int count = def.fieldCount();
    const bool creation = w_.state.flags.creationOpen;
    int n = from;
    for (int i = 0; i < count; ++i) {
        n += direction;
        if (n > count) n = 1;
        if (n < 1) n = count;
        if (n == from) break;
        if (!creation || !def.field(n).isSecondary()) return n;
    }
    return from;
}

// The criteria dialog steps through the chosen fields only, wrapping round.
int CardEntry::stepCriteriaField(int from, int direction) const {
    const std::vector<int>& map = w_.entry.fieldMap;
    if (map.empty()) return from;
    const int count = int(map.size());
    const int at = int(std::find(map.begin(), map.end(), from) - map.begin());
    return map[size_t(((at < count ? at : 0) + direction + count) % count)];
}

// The first or the last field that the dialog can reach.
int CardEntry::edgeField(bool last) const {
    const std::vector<int>& map = w_.entry.fieldMap;
    if (w_.state.flags.criteriaEntry && !map.empty()) return last ? map.back() : map.front();
    const BaseDefinition& def = w_.state.slot().def;
    const int edge = last ? std::max(def.fieldCount(), 1) : 1;
    const bool reachable =
        !w_.state.flags.creationOpen || edge > def.fieldCount() || !def.field(edge).isSecondary();
    return reachable ? edge : stepField(edge, last ? -1 : 1);
}

std::string CardEntry::NextFieldName() const {
    const BaseDefinition& def = w_.state.slot().def;
    const int next = stepField(w_.entry.currentField, 1);
    return next >= 1 && next <= def.fieldCount() ? def.field(next).name + " " : std::string(" ");
}

void CardEntry::DialChamp() {
    Window::ProcScope scope(w_, "DialChamp");
    const BaseDefinition& def = w_.state.slot().def;
    const int n = w_.entry.currentField;
    if (n >= 1 && n <= def.fieldCount()) w_.entry.currentFieldType = def.field(n).type;
}

bool CardEntry::TestChamp(bool focusOnReject) {
    Window::ProcScope scope(w_, "TestChamp");
    const BaseDefinition& def = w_.state.slot().def;
    const int n = w_.entry.currentField;
    if (n < 1 || n > def.fieldCount()) return true;
    const FieldDef& field = def.field(n);
    EntryState& e = w_.entry;
    const std::string& value = e.checkOtherValue ? e.valueToCheck : w_.controls().txtDial.text;
    e.currentFieldType = field.type;
    const FieldCheck check = zemal::TestChamp(field, value, w_.state.flags.criteriaEntry);
    if (check.valid) return true;
    if (!check.message.empty()) w_.ShowMessage(check.message);
    if (focusOnReject) w_.controls().focus = "txtDial";
    return false;
}

std::string CardEntry::fieldTitle(const FieldDef& field) const {
    if (!field.isSecondary()) return field.name;
    return field.name + " sur " + NomAffiche(field.linkedBase) + " :";
}

// The start of line DialCaretLine of the value about to be shown.
int CardEntry::dialCaretOffset() const {
    const int line = w_.entry.dialCaretLine;
    if (line < 2) return 0;
    const std::string& value = w_.entry.entryValues[size_t(w_.entry.currentField - 1)];
    return lineStartOffset(value, line);
}

void CardEntry::RangeTxtDial() {
    Window::ProcScope scope(w_, "RangeTxtDial");
    w_.ShowMessage("");
    showField(dialCaretOffset());
}

// The value of the current field in the dialog box in place of the text area, the window title
// naming the field; a field with a linked base is shown locked, the caret after its first
// character.
void CardEntry::showField(int caret) {
    const BaseDefinition& def = w_.state.slot().def;
    const int n = w_.entry.currentField;
    if (n < 1 || n > def.fieldCount()) return;
    const FieldDef& field = def.field(n);
    Controls& c = w_.controls();
    TextBox& box = c.txtDial;
    c.txt.visible = false;
    box.visible = true;
    box.text = w_.entry.entryValues[size_t(n - 1)];
    // A criterion is typed, even for a field whose value comes from a linked base.
    const bool locked = field.isSecondary() && !w_.state.flags.criteriaEntry;
    box.locked = locked;
    box.caret = locked ? std::min<int>(1, int(box.text.size())) : caret;
    c.title = fieldTitle(field);
    c.focus = "txtDial";
    w_.ShowMessage(c.title);
}

void CardEntry::moveTo(int field) {
    w_.entry.currentField = field;
    DialChamp();
    if (w_.state.slot().def.fieldCount() > 1 && !w_.state.flags.criteriaEntry)
        w_.controls().cmdFiche.caption = caption::ChampSuivant + NextFieldName();
    showField(0);
}

bool CardEntry::keepDialText() {
    const int n = w_.entry.currentField;
    if (n < 1 || n > w_.state.slot().def.fieldCount()) return false;
    w_.entry.entryValues[size_t(n - 1)] = w_.controls().txtDial.text;
    return true;
}

// The value is checked and kept before the dialog leaves its field.
void CardEntry::moveField(int direction) {
    if (!TestChamp(true) || !keepDialText()) return;
    moveTo(stepField(w_.entry.currentField, direction));
}

void CardEntry::ChampAvant() {
    Window::ProcScope scope(w_, "ChampAvant");
    moveField(1);
}

void CardEntry::ChampPrecedent() {
    Window::ProcScope scope(w_, "ChampPrecedent");
    moveField(-1);
}

// Ctrl+Home and Ctrl+End: the value checked without moving the focus, then the first or the
// last field.
void CardEntry::jumpToEdge(bool last) {
    if (!TestChamp(false) || !keepDialText()) return;
    moveTo(edgeField(last));
}

void CardEntry::mnuChampSuivant() {
    if ((isOpen() || w_.state.flags.criteriaEntry) && w_.controls().txtDial.visible) ChampAvant();
}

void CardEntry::mnuChampPrecedent() {
    if ((isOpen() || w_.state.flags.criteriaEntry) && w_.controls().txtDial.visible)
        ChampPrecedent();
}

}  // namespace zemal
