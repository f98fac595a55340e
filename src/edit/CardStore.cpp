// Ending the card entry dialog: the card stored (a creation or a modification) or abandoned.
#include <algorithm>
#include <vector>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/ZemalError.h"
#include "edit/CardEntry.h"
#include "index/IndexOrder.h"
#include "store/BaseNames.h"
#include "store/CardFieldLines.h"
#include "store/CardWriter.h"
#include "view/Views.h"

namespace zemal {

void CardEntry::rangeModifChamp() {
    Window::ProcScope scope(w_, "rangeModifChamp");
    keepDialText();
    Controls& c = w_.controls();
    c.txtDial.visible = false;
    c.txt.visible = true;
    c.txt.text.clear();
    c.txt.caret = 0;
    c.txt.locked = true;
    c.focus = "txt";
    const SlotState& slot = w_.state.slot();
    cardText_ = cardFieldLines(w_.entry.entryValues, slot.linkedKeys, slot.def);
}

// The index made again from the record file, and the card the dialog started from found again:
// a stale index may have placed it wrongly.
void CardEntry::rebuildBeforeStore() {
    std::vector<IndexLine> start;
    if (startCard_) start.push_back(*startCard_);
    w_.indexOps.rebuildForStaleCards(&start);
    startCard_.reset();
    if (!start.empty()) startCard_ = start.front();
}

// The card is stored with the index kept up to date. When the working files no longer describe
// each other, nothing is stored: the index is rebuilt (the shown index with it), and the card
// stored then. A modified card that the rebuilt index no longer holds is stored as a new card,
// so that nothing typed is lost.
int CardEntry::storeCard(bool creation) {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    const std::string& record = slot.workingRecordFile;
    const CardFiles files{record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord"),
                          s.workingTempFile};
    if (!creation && !startCard_) throw ZemalError::badFileFormat(record);
    const IndexOrder order(slot.def, s.sortingOn);
    std::optional<int> pos;
    for (int attempt = 0; attempt < 2 && !pos; ++attempt) {
        if (attempt > 0) rebuildBeforeStore();
        std::optional<CardWriter> writer = CardWriter::open(files, slot.def, order, s.index);
        if (!writer) continue;
        const IndexLine* start = startCard_ ? &*startCard_ : nullptr;
        pos = creation || !startCard_ ? writer->insertAfter(s.index, start, cardText_)
                                      : writer->replace(s.index, *startCard_, cardText_);
        if (!pos) continue;
        slot.cardsInFile = writer->cardsInFile();
        slot.recordedLength = writer->recordedLength();
    }
    if (!pos) throw ZemalError::badFileFormat(files.index);
    slot.recordsChanged = true;
    startCard_.reset();
    return *pos;
}

void CardEntry::RetourCreationFiche() {
    Window::ProcScope scope(w_, "RetourCreationFiche");
    if (!TestChamp(true)) return;
    rangeModifChamp();
    AppState& s = w_.state;
    s.flags.creationOpen = false;
    w_.viewState.viewMode = 1;
    w_.modes.SetBrowsingCaptions();
    w_.view.setCurrentCard(storeCard(true));
    Controls& c = w_.controls();
    c.title = NomAffiche(s.config.record(s.currentBaseSlot).Nom);
    w_.view.Affiche();
    w_.ShowMessage(w_.view.LineAtCaret(c.txt.caret));
}

// The modified card is shown again, on the line of its value where the modification started,
// unless another card has the same index text: the index is then shown, the caret on the
// modified card.
void CardEntry::SauveFiche() {
    Window::ProcScope scope(w_, "SauveFiche");
    if (!TestChamp(true)) return;
    rangeModifChamp();
    AppState& s = w_.state;
    const int pos = storeCard(false);
    w_.view.setCurrentCard(pos);
    const std::string& text = s.index[size_t(pos)].text;
    const auto sharing = std::count_if(s.index.begin() + 1, s.index.end(),
                                       [&](const IndexLine& l) { return l.text == text; });
    if (sharing > 1) {
        w_.modes.LitIndex();
        return;
    }
    w_.controls().title = NomAffiche(s.config.record(s.currentBaseSlot).Nom);
    w_.modes.SetBrowsingCaptions();
    if (s.flags.selectedViewActive) {
        s.flags.modificationOpen = false;
        w_.view.BuildSelectedView();
        return;
    }
    showAfterModification();
}

// The value that the modification started on may have lost lines: the caret goes to its last.
void CardEntry::showAfterModification() {
    EntryState& e = w_.entry;
    const int field = std::clamp(w_.viewState.savedField, 1, kMaxFields);
    const std::string& value = e.entryValues[size_t(field - 1)];
    int lines = 1;
    for (size_t p = value.find("\r\n"); p != std::string::npos; p = value.find("\r\n", p + 2))
        ++lines;
    e.dialCaretLine = std::clamp(e.dialCaretLine, 1, lines);
    w_.viewState.viewMode = 1;
    w_.view.Affiche();
    w_.view.ShowCard();
}

// Nothing of the card is kept. The index is stored as it is shown, then read back with the
// base's files.
void CardEntry::abandon() {
    AppState& s = w_.state;
    s.flags.creationOpen = false;
    s.flags.modificationOpen = false;
    startCard_.reset();
    w_.controls().txtDial.visible = false;
    w_.indexOps.EcritNomCopie();
    w_.modes.LitNomCopie();
}

void CardEntry::mnuValidationFiche() {
    if (w_.keyHelp.announce("validation de la cr\xE9"
                            "ation ou modification d'une fiche"))
        return;
    if (!isOpen()) return;
    keepDialText();
    const Controls& c = w_.controls();
    if (c.cmdFiche.visible && c.cmdFiche.caption == caption::OK)
        w_.modes.clickCmdFiche();
    else if (c.cmdSecondaire.visible && c.cmdSecondaire.caption == caption::OK)
        w_.modes.clickCmdSecondaire();
}

}  // namespace zemal
