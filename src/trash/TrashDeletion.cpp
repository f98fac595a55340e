// Cards put in the trash, and cards deleted for good.
#include <vector>

#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Window.h"
#include "core/ZemalError.h"
#include "store/BaseNames.h"
#include "trash/LinkWarning.h"
#include "trash/Trash.h"
#include "view/Views.h"

namespace zemal {

namespace {

bool changes(CardFate fate, bool inTrash) {
    switch (fate) {
        case CardFate::ToTrash:
            return !inTrash;
        case CardFate::Restore:
            return inTrash;
        case CardFate::Remove:
            return true;
        default:
            return false;
    }
}

std::string deleteForGoodQuestion(const IndexLine& card) {
    return "Effacer d\xE9"
           "finitivement la fiche " +
           card.text + " ?";
}

}  // namespace

// Only a card line of an index view shown in the text area: not a card view, not a text, not
// the empty text area of key-help mode.
int Trash::cardUnderCaret() {
    const Controls& c = w_.controls();
    if (w_.viewState.viewMode != 1 || !c.txt.visible || c.txt.text.empty() ||
        w_.state.flags.textShown)
        return 0;
    const int pos = w_.view.IndexAbsolu();
    return pos >= 1 && pos <= w_.state.indexCount() ? pos : 0;
}

bool Trash::ask(const std::string& question) {
    return w_.platform().messageBox(question, MsgButtons::YesNo, MsgAnswer::Yes) == MsgAnswer::Yes;
}

void Trash::announceCaretLine() {
    w_.ShowMessage(w_.view.LineAtCaret(w_.controls().txt.caret));
}

std::vector<IndexLine> Trash::markedCards() const {
    std::vector<IndexLine> marked;
    const std::vector<IndexLine>& index = w_.state.index;
    for (size_t i = 1; i < index.size(); ++i)
        if (index[i].selected) marked.push_back(index[i]);
    return marked;
}

// The cards are found by their position in the record file; the index file must place them
// where the index in memory does, or nothing is written.
void Trash::rewrite(std::vector<IndexLine> chosen, CardFate fate, int* changed) {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    const RecordLayout layout = w_.indexOps.checkedLayout(chosen);
    const std::vector<bool> isChosen =
        placesOf(layout, chosen, NomCompagnon(slot.workingRecordFile, "idx"));
    int count = 0;
    rewriteRecordFile(layout, slot.workingRecordFile, s.workingTempFile,
                      [&](int position, const IdxRecord& r) {
                          if (!isChosen[size_t(position)]) return CardFate::Keep;
                          if (changes(fate, r.inTrash())) ++count;
                          return fate;
                      });
    if (changed != nullptr) *changed = count;
    slot.recordsChanged = true;
    w_.indexOps.InitIndex();
}

// The last card in use goes to the trash like any other: the record file keeps it, marked, and
// the base shows an empty index until it is taken back.
void Trash::EffaceFiche() {
    Window::ProcScope scope(w_, "EffaceFiche");
    const int pos = cardUnderCaret();
    if (pos == 0) return;
    const IndexLine card = w_.state.index[size_t(pos)];
    if (w_.state.flags.trashViewActive) {
        if (ask(deleteForGoodQuestion(card))) EffaceFicheCorbeille(card);
        return;
    }
    w_.view.setCurrentCard(pos);
    if (!ask("Mettre la fiche " + card.text + " \xE0 la corbeille ?")) return;
    rewrite({card}, CardFate::ToTrash);
    w_.view.Affiche();
    announceCaretLine();
}

// In the trash view the card is one of the trash: it is deleted from there, and the trash view
// shown again, rather than leaving that view under the index of the cards in use.
void Trash::EffaceFicheDefinitif() {
    Window::ProcScope scope(w_, "EffaceFicheDefinitif");
    const int pos = cardUnderCaret();
    if (pos == 0 || !TestDefinitif()) return;
    const IndexLine card = w_.state.index[size_t(pos)];
    const bool inTrashView = w_.state.flags.trashViewActive;
    if (!inTrashView) w_.view.setCurrentCard(pos);
    if (!ask(deleteForGoodQuestion(card))) return;
    if (inTrashView) {
        EffaceFicheCorbeille(card);
        return;
    }
    rewrite({card}, CardFate::Remove);
    w_.view.Affiche();
    announceCaretLine();
}

void Trash::EffaceFicheCorbeille(const IndexLine& card) {
    Window::ProcScope scope(w_, "EffaceFicheCorbeille");
    rewrite({card}, CardFate::Remove);
    ValidationFicheCorbeille();
}

// Every card of the base may be marked: all go to the trash, none is lost.
void Trash::EffaceSelection() {
    Window::ProcScope scope(w_, "EffaceSelection");
    const char* question =
        "Mettre les fiches s\xE9lectionn\xE9"
        "es dans la corbeille ?";
    if (w_.keyHelp.announce(question)) return;
    const TextBox& txt = w_.controls().txt;
    if (w_.state.flags.trashViewActive || w_.viewState.viewMode != 1 || !txt.visible ||
        txt.text.empty())
        return;
    const std::vector<IndexLine> marked = markedCards();
    if (marked.empty()) {
        w_.ShowMessage("aucune s\xE9lection");
        return;
    }
    if (!ask(question)) return;
    rewrite(marked, CardFate::ToTrash);
    w_.view.Affiche();
    w_.ShowMessage(" " + std::to_string(marked.size()) +
                   " fiches \xE9"
                   "ffac\xE9"
                   "es");
}

bool Trash::TestDefinitif() {
    Window::ProcScope scope(w_, "TestDefinitif");
    const AppState& s = w_.state;
    if (s.defaultFolder.empty()) return true;
    const std::optional<std::string> linking =
        definitionMentioningBase(s.defaultFolder, s.config.record(s.currentBaseSlot).Nom);
    if (!linking) return true;
    return w_.platform().messageBox("Vous risquer de perdre un lien sur la base secondaire " +
                                        *linking + "\r\n voulez vous continuer",
                                    MsgButtons::YesNo, MsgAnswer::Yes) == MsgAnswer::Yes;
}

}  // namespace zemal
