#include "view/Views.h"

#include <optional>
#include <string>
#include <vector>

#include "app/Captions.h"
#include "app/CardLines.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "store/BaseNames.h"
#include "store/CardText.h"
#include "store/ProtectionLine.h"
#include "trash/Trash.h"

namespace zemal {

std::string Views::baseDisplayName() const {
    const AppState& s = w_.state;
    return NomAffiche(s.config.record(s.currentBaseSlot).Nom);
}

// Index texts are shown with their day name when field 1 is a date and mnuNomDuJour is checked.
bool Views::dayNameRule() const {
    const BaseDefinition& def = w_.state.slot().def;
    return w_.state.dayNameOnDates && def.fieldCount() >= 1 && def.field(1).type == kDate;
}

namespace {

constexpr const char* kSelectedViewHelp =
    "affichage des fiches s\xE9lectionn\xE9"
    "es";
constexpr const char* kSelectedHeader =
    " fiches s\xE9lectionn\xE9"
    "es de ";

}  // namespace

// The lines of an index or selected view are made when shown (ViewState.h): building the view
// only sets its list and header.
void Views::setListView(bool wholeIndex, std::vector<int> entries, const std::string& header,
                        bool marksSelected) {
    ViewState& v = w_.viewState;
    v.lineSource = LineSource::IndexEntries;
    v.viewLines.assign(1, std::string());
    v.wholeIndexList = wholeIndex;
    v.wholeIndexCount = wholeIndex ? w_.state.indexCount() : 0;
    v.viewLineEntry = std::move(entries);
    v.viewCardCount = v.entryCount();
    v.listHeader = " " + std::to_string(v.viewCardCount) + header + baseDisplayName();
    v.listDayNames = dayNameRule();
    v.listMarksSelected = marksSelected;
    v.listInitials.clear();
}

void Views::Affiche() {
    Window::ProcScope scope(w_, "Affiche");
    if (w_.viewState.viewMode == 3) {
        BuildSelectedView();
        return;
    }
    setListView(true, {0}, " fiches de ", true);
    // While the trash is shown the index holds the deleted cards: its heading says so.
    if (w_.state.flags.trashViewActive) w_.viewState.listHeader = w_.trash.trashHeading();
    if (!w_.state.flags.criteriaFieldChoice) ShowIndexWindow();
}

void Views::BuildSelectedView() {
    Window::ProcScope scope(w_, "BuildSelectedView");
    if (w_.keyHelp.announce(kSelectedViewHelp)) return;
    Controls& c = w_.controls();
    w_.viewState.viewMode = 3;
    w_.state.flags.selectedViewActive = true;
    c.cmdFiche = {caption::Fiche, true};
    c.cmdDivers = {caption::Index, true};
    c.cmdQuitter = {caption::Quitter, true};
    std::vector<int> entries{0};
    const std::vector<IndexLine>& index = w_.state.index;
    for (int i = 1; i < static_cast<int>(index.size()); ++i)
        if (index[size_t(i)].selected) entries.push_back(i);
    setListView(false, std::move(entries), kSelectedHeader, false);
    ShowIndexWindow();
    w_.ShowMessage(LineAtCaret(c.txt.caret));
}

void Views::ShowCard() {
    Window::ProcScope scope(w_, "ShowCard");
    // Right after a stored modification the card is the one just modified; otherwise the one
    // under the caret.
    const bool afterModification = w_.state.flags.modificationOpen;
    const int pos = afterModification ? currentCard() : IndexAbsolu();
    if (pos == 0) return;
    showCardAt(pos, afterModification);
}

void Views::showCardAt(int indexPos, bool afterModification) {
    ViewState& v = w_.viewState;
    TextBox& txt = w_.controls().txt;
    setCurrentCard(indexPos);
    setCardButtons();
    w_.entry.currentField = afterModification || v.keepField ? v.savedField : defaultCurrentField();
    RenderCard(indexPos, v.showFieldNames);
    if (afterModification) {
        // Back on the line of the value on which the modification started.
        v.cardCaretLine += w_.entry.dialCaretLine - 1;
        w_.state.flags.modificationOpen = false;
    }
    v.viewMode = 2;
    v.windowFirstLine = 1;
    FillTextWindow();
    if (v.viewLineCount() < 2)
        txt.caret = 0;
    else
        PutCaretOnLine(v.cardCaretLine);
    v.atWindowTop = false;
    w_.ShowMessage(LineAtCaret(txt.caret));
}

void Views::setCardButtons() {
    const AppState& s = w_.state;
    const DialogFlags& f = s.flags;
    Controls& c = w_.controls();
    if (f.selectedViewActive)
        c.cmdFiche = {caption::Selection, true};
    else if (f.consultationLiee)
        c.cmdFiche.visible = false;
    else
        c.cmdFiche = {caption::Index, true};

    const bool noModification = f.consultationLiee || f.appelDepuisCreation || f.appelDepuisModif ||
                                f.trashViewActive || s.readOnlyMode;
    if (noModification)
        c.cmdDivers.visible = false;
    else
        c.cmdDivers = {caption::ModifFiche, true};

    const char* quit = caption::Quitter;
    if (f.criteriaViewActive)
        quit = caption::Critere;
    else if (f.replaceViewActive)
        quit = caption::Remplace;
    else if (f.consultationLiee)
        quit = caption::RetourPrimaire;
    c.cmdQuitter = {quit, true};
}

// A card opens on field 2 when field 1 is an index field: field 1 is already read in the index.
int Views::defaultCurrentField() const {
    const BaseDefinition& def = w_.state.slot().def;
    return def.isIndexField(1) && def.fieldCount() > 1 ? 2 : 1;
}

void Views::RenderCard(int indexPos, bool withNames) {
    Window::ProcScope scope(w_, "RenderCard");
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    std::string text;
    if (indexPos >= 1 && indexPos <= s.indexCount()) {
        std::optional<std::string> read =
            readCardFromFile(slot.workingRecordFile, s.index[size_t(indexPos)]);
        // The card is not where the index puts it: the index is made again from the record
        // file, and the same card, found again, is the one shown.
        if (!read && !s.flags.trashViewActive) {
            indexPos = w_.indexOps.rebuildForStaleCard(indexPos);
            setCurrentCard(indexPos);
            if (indexPos >= 1)
                read = readCardFromFile(slot.workingRecordFile, s.index[size_t(indexPos)]);
        }
        text = OterLigneProtection(read.value_or(std::string()));
    }
    CardLineOptions options{withNames, s.dayNameOnDates, w_.entry.currentField, Clock::now()};
    CardLines card = renderCardLines(text, slot.def, options);

    ViewState& v = w_.viewState;
    v.lineSource = LineSource::Card;
    v.viewLines = std::move(card.lines);
    v.cardRawLines = std::move(card.rawLines);
    v.cardLineField = std::move(card.lineField);
    v.cardCaretLine = card.caretLine;
    w_.entry.entryValues = std::move(card.values);
    for (int f = 1; f <= slot.def.fieldCount(); ++f)
        if (slot.def.field(f).isSecondary())
            slot.linkedKeys[size_t(f - 1)] = std::move(card.linkedKeys[size_t(f - 1)]);
}

void Views::MnuNomChamp() {
    ViewState& v = w_.viewState;
    if (v.viewMode != 2) {
        w_.platform().beep();
        return;
    }
    if (w_.keyHelp.announce("Fiche avec ou sans le nom des champs")) return;
    v.showFieldNames = !v.showFieldNames;
    w_.state.config.record(kExportSeparator).Valeur = v.showFieldNames ? 0 : 1;
    w_.ShowMessage(v.showFieldNames ? "avec les nom des champs" : "sans le nom des champs");
    // The card is drawn again on the field the caret was on. It is the current card, which
    // the card view keeps: no need to go through the index view to find it.
    const int field = caretField();
    v.savedField = field;
    w_.entry.currentField = field;
    v.keepField = true;
    showCardAt(currentCard(), false);
    v.keepField = false;
}

// Leaves the linked base consulted from a card and shows the primary card again, on the field
// the consultation started from.
void Views::ReturnToPrimary() {
    Window::ProcScope scope(w_, "ReturnToPrimary");
    AppState& s = w_.state;
    ViewState& v = w_.viewState;
    s.flags.consultationLiee = false;
    w_.indexOps.EcritNomCopie();
    s.currentBaseSlot = s.slotSauve;
    w_.modes.showCurrentBase();
    w_.entry.currentField = w_.entry.consultedField;
    v.savedField = w_.entry.consultedField;
    v.keepField = true;
    ShowCard();
    v.keepField = false;
}

int Views::currentCard() const {
    return w_.state.slot().currentIndexPos;
}

void Views::setCurrentCard(int indexPos) {
    AppState& s = w_.state;
    s.slot().currentIndexPos = indexPos;
    s.config.record(s.currentBaseSlot).Valeur = indexPos;
}

}  // namespace zemal
