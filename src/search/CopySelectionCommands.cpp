// The copy of the marked cards into an open base, from the menu to the rewritten record file.
#include <algorithm>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Files.h"
#include "core/ZemalError.h"
#include "search/Selection.h"
#include "store/BaseNames.h"
#include "store/CardNumbers.h"
#include "store/CopySelection.h"
#include "store/IndexFiles.h"
#include "view/Views.h"

namespace zemal {

namespace {

// Entry 0 of the index holds no card, so the copy starts at 1; the marked lines come out in index
// order.
std::vector<IndexLine> markedCards(const std::vector<IndexLine>& index) {
    std::vector<IndexLine> marked;
    for (size_t i = 1; i < index.size(); ++i)
        if (index[i].selected) marked.push_back(index[i]);
    return marked;
}

}  // namespace

void Selection::MnuCopieSelection() {
    Window::ProcScope scope(w_, "MnuCopieSelection");
    if (w_.keyHelp.announce("copie des s\xE9lections")) return;
    AppState& s = w_.state;
    Controls& c = w_.controls();
    if (w_.viewState.viewMode != 1 || s.flags.textShown || s.flags.trashViewActive ||
        s.flags.criteriaViewActive || !c.txt.visible) {
        w_.ShowMessage("mettez vous sur l'index");
        w_.platform().beep();
        return;
    }
    // Entry 0 is no card, so the search for a marked line starts after it.
    const bool anyMarked = std::any_of(s.index.begin() + 1, s.index.end(),
                                       [](const IndexLine& l) { return l.selected; });
    if (!anyMarked) {
        w_.ShowMessage("aucune s\xE9lection");
        w_.platform().beep();
        return;
    }
    w_.view.setCurrentCard(w_.view.IndexAbsolu());
    if (s.openBaseCount == 1) {
        copyInto(s.currentBaseSlot);
        return;
    }
    c.cmdFiche = {caption::Index, true};
    c.cmdDivers.visible = false;
    c.cmdQuitter = {caption::Copie, true};
    s.flags.choixBaseCopie = true;
    c.txt.visible = false;
    ListBox& list = c.liste;
    const std::string& current = s.config.record(s.currentBaseSlot).Nom;
    list.items = {"Choisissez la base pour la copie des s\xE9lections de " + current, current};
    for (int k = 1; k <= s.openBaseCount; ++k)
        if (k != s.currentBaseSlot) list.items.push_back(s.config.record(k).Nom);
    list.checked.clear();
    list.current = 0;
    list.visible = true;
    c.focus = "Liste";
}

void Selection::CopierSelections() {
    Window::ProcScope scope(w_, "CopierSelections");
    AppState& s = w_.state;
    Controls& c = w_.controls();
    const int line = c.liste.current;
    if (!s.flags.choixBaseCopie || line < 1 || line >= static_cast<int>(c.liste.items.size()))
        return;
    // The browsing buttons: "Fiche" and "&Quitter", and the one the choice had hidden.
    w_.modes.SetBrowsingCaptions();
    c.liste.visible = false;
    s.flags.choixBaseCopie = false;
    c.txt.visible = true;
    c.focus = "txt";
    // Line 1 is the current base, the next ones the other open bases in slot order.
    int target = s.currentBaseSlot;
    if (line > 1) target = line - 1 < s.currentBaseSlot ? line - 1 : line;
    copyInto(target);
}

// Enter (13) validates the choice and Escape (27) leaves it; any other key returns false and keeps
// its default handling.
bool Selection::onListeChar(char c) {
    if (c == 13) {
        CopierSelections();
        return true;
    }
    if (c == 27) {
        leaveBaseChoice();
        return true;
    }
    return false;
}

// Clearing choixBaseCopie makes a later Enter in the list do nothing.
void Selection::leaveBaseChoice() {
    AppState& s = w_.state;
    Controls& c = w_.controls();
    s.flags.choixBaseCopie = false;
    c.liste.visible = false;
    w_.modes.LitNomCopie();
}

// The target's definition comes from the "def" companion of its record file and is compared with
// the current base's definition. Any refusal text is shown, and the copy is then abandoned.
bool Selection::testAutreChamp(int targetSlot) {
    Window::ProcScope scope(w_, "testAutreChamp");
    const std::string definition =
        readFile(NomCompagnon(w_.state.slot(targetSlot).workingRecordFile, "def"));
    const std::optional<std::string> refusal = fieldTypeMismatch(definition, w_.state.slot().def);
    if (!refusal) return true;
    w_.platform().messageBox(*refusal, MsgButtons::Ok, MsgAnswer::Ok);
    return false;
}

// An index file that no longer describes the target's record file is built again first: the
// target's marks do not matter, its cards do.
RecordLayout Selection::targetLayout() {
    // By the time copyInto calls this, the current slot is already the target, so this is the
    // target's record file.
    const std::string& record = w_.state.slot().workingRecordFile;
    try {
        return readRecordLayout(record);
    } catch (const ZemalError&) {
        // A second failure of readRecordLayout is not caught; it leaves this method.
        w_.indexOps.InitIndex();
        return readRecordLayout(record);
    }
}

// The cards are read and checked before anything is written; the block goes after the target's
// last card, where no card's place in the file moves.
void Selection::copyInto(int targetSlot) {
    Window::ProcScope scope(w_, "CopierSelections");
    AppState& s = w_.state;
    const std::string& sourceRecord = s.slot().workingRecordFile;
    // The marks and card texts are taken from the source before the slot changes, because s.slot()
    // means the target afterwards.
    std::vector<IndexLine> marked = markedCards(s.index);
    const RecordLayout source = w_.indexOps.checkedLayout(marked);
    const std::vector<std::string> cards =
        markedCardTexts(source, marked, NomCompagnon(sourceRecord, "idx"));
    if (targetSlot != s.currentBaseSlot) {
        // A refused definition returns before the slot changes, so the current base stays the
        // source.
        if (!testAutreChamp(targetSlot)) return;
        // EcritNomCopie runs before currentBaseSlot changes and LitNomCopie after it; the same
        // pair brackets every switch of base here.
        w_.indexOps.EcritNomCopie();
        s.currentBaseSlot = targetSlot;
        w_.modes.LitNomCopie();
    }
    SlotState& target = s.slot();
    target.recordsChanged = true;
    const RecordLayout layout = targetLayout();
    const std::vector<std::int32_t> numbers = newCardNumbers(layout.idx, cards.size());
    // Getting fewer free numbers than cards counts as a bad target file, and the throw happens
    // before anything is written.
    if (numbers.size() < cards.size()) throw ZemalError::badFileFormat(target.workingRecordFile);
    const std::string bytes = recordWithCardsAdded(layout, cards, numbers);
    replaceRecordFile(target.workingRecordFile, bytes, s.workingTempFile);
    // The caret's card plus one, clamped to the rebuilt index. Example: current card 5 and an
    // index of 4 lines gives 4.
    const int position = w_.view.currentCard() + 1;
    w_.indexOps.InitIndex();
    w_.view.setCurrentCard(std::min(position, s.indexCount()));
    w_.view.Affiche();
    w_.ShowMessage(" " + std::to_string(cards.size()) +
                   " fiches copi\xE9"
                   "es");
}

}  // namespace zemal
