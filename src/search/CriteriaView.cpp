// The result view of a criteria search and the field information view.
#include <algorithm>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Window.h"
#include "search/Criteria.h"
#include "store/BaseNames.h"
#include "store/FieldTypes.h"
#include "view/Views.h"

namespace zemal {

namespace {

// The name comes from the current slot's configuration record and is passed through NomAffiche.
std::string displayName(Window& w) {
    const AppState& s = w.state;
    return NomAffiche(s.config.record(s.currentBaseSlot).Nom);
}

void setResultButtons(Controls& c) {
    c.cmdFiche = {caption::Fiche, true};
    c.cmdDivers = {caption::Index, true};
    c.cmdQuitter = {caption::Quitter, true};
}

}  // namespace

// The result is an index view of its own: its lines are made from the index when shown.
void Criteria::showList(const std::vector<int>& positions) {
    // viewLineEntry[k] is the index position of view line k, and entry 0 is a placeholder; the
    // lines are made from the index when they are shown.
    ViewState& v = w_.viewState;
    const BaseDefinition& def = w_.state.slot().def;
    v.viewMode = 1;
    v.lineSource = LineSource::IndexEntries;
    v.viewLines.assign(1, std::string());
    v.wholeIndexList = false;
    v.wholeIndexCount = 0;
    v.viewLineEntry.assign(1, 0);
    v.viewLineEntry.insert(v.viewLineEntry.end(), positions.begin(), positions.end());
    v.viewCardCount = v.entryCount();
    v.listHeader = heading_;
    // Day names are shown only when that option is on and the first field is a date.
    v.listDayNames = w_.state.dayNameOnDates && def.fieldCount() >= 1 && def.field(1).type == kDate;
    v.listMarksSelected = true;
    v.listInitials.clear();
    w_.state.flags.textShown = false;
    // criteriaViewActive makes information refuse while the result is shown.
    w_.state.flags.criteriaViewActive = true;
    setResultButtons(w_.controls());
}

void Criteria::showResult(std::vector<int> positions, bool hors) {
    const AppState& s = w_.state;
    resultNumbers_.clear();
    // The card numbers are sorted so that resultPositions can find them by binary search after the
    // index is rebuilt.
    for (int p : positions) resultNumbers_.push_back(s.index[size_t(p)].cardNumber);
    std::sort(resultNumbers_.begin(), resultNumbers_.end());
    // Example: three cards found without hors gives " 3 fiches sur critère de " followed by the
    // base name.
    heading_ = " " + std::to_string(positions.size()) +
               (hors ? " fiches hors crit\xE8re de " : " fiches sur crit\xE8re de ") +
               displayName(w_);
    showList(positions);
    // The window goes to the top before it is filled, so the heading is seen first.
    w_.viewState.windowFirstLine = 1;
    w_.view.FillTextWindow();
    Controls& c = w_.controls();
    c.txt.caret = 0;
    c.title = displayName(w_);
    w_.ShowMessage(heading_);
}

// The index may have been rebuilt since the search (a card modified from the result): the
// cards are found again by their numbers.
std::vector<int> Criteria::resultPositions() const {
    std::vector<int> positions;
    const std::vector<IndexLine>& index = w_.state.index;
    // Index entry 0 is skipped; the positions come out in index order.
    for (int i = 1; i < static_cast<int>(index.size()); ++i)
        if (std::binary_search(resultNumbers_.begin(), resultNumbers_.end(),
                               index[size_t(i)].cardNumber))
            positions.push_back(i);
    return positions;
}

void Criteria::AfficheCritere() {
    Window::ProcScope scope(w_, "AfficheCritere");
    // An empty heading means no search has been shown yet, so there is nothing to show again.
    if (heading_.empty()) return;
    showList(resultPositions());
    w_.view.ShowIndexWindow();
    Controls& c = w_.controls();
    c.title = displayName(w_);
    c.focus = "txt";
    w_.ShowMessage(w_.view.LineAtCaret(c.txt.caret));
}

void Criteria::information() {
    if (w_.keyHelp.announce("informations sur les champs")) return;
    AppState& s = w_.state;
    ViewState& v = w_.viewState;
    // The view is refused over a criteria result, over a text, or while the text area is hidden.
    if (s.flags.criteriaViewActive || v.viewMode != 1 || s.flags.textShown ||
        !w_.controls().txt.visible) {
        w_.platform().beep();
        return;
    }
    w_.indexOps.EcritNomCopie();
    Controls& c = w_.controls();
    c.cmdFiche = {caption::Index, true};
    c.cmdDivers.visible = false;
    std::vector<std::string> lines{std::string(), w_.view.ViewLine(1)};
    const BaseDefinition& def = s.slot().def;
    for (int n = 1; n <= def.fieldCount(); ++n) {
        const FieldDef& field = def.field(n);
        std::string line = field.name + " : type " + FieldTypeName(field.type);
        // A secondary field also names the base it is linked to.
        if (field.isSecondary()) line += " sur " + NomAffiche(field.linkedBase);
        lines.push_back(std::move(line));
    }
    // Its lines are no cards: nothing may take them for an index line.
    s.flags.textShown = true;
    // Stored lines and a card count of 0 keep the view from being read as index entries.
    v.lineSource = LineSource::Stored;
    v.viewLines = std::move(lines);
    v.wholeIndexList = false;
    v.viewLineEntry.assign(1, 0);
    v.viewCardCount = 0;
    v.windowFirstLine = 1;
    w_.view.FillTextWindow();
    c.txt.caret = 0;
    w_.ShowMessage(v.viewLines[1]);
}

}  // namespace zemal
