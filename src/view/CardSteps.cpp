// Card to card in the card view: first, last, previous and next card of the current view.
#include "app/KeyHelp.h"
#include "app/Window.h"
#include "view/Keyboard.h"
#include "view/Views.h"

namespace zemal {

namespace {

constexpr const char* kPreviousCardHelp =
    "fiche pr\xE9"
    "c\xE9"
    "dente";

}  // namespace

void Keyboard::FirstCard() {
    firstOrLastCard(false);
}

void Keyboard::LastCard() {
    firstOrLastCard(true);
}

void Keyboard::PreviousCard(bool sameField) {
    stepCard(-1, sameField);
}

void Keyboard::NextCard(bool sameField) {
    stepCard(1, sameField);
}

// The card view only: elsewhere the text area holds no card to replace.
void Keyboard::firstOrLastCard(bool last) {
    if (w_.keyHelp.announce(last ? "Derni\xE8re fiche" : "Premi\xE8re fiche")) return;
    const int n = w_.state.indexCount();
    if (w_.viewState.viewMode != 2 || n == 0) {
        w_.platform().beep();
        return;
    }
    const int line = caretLine();
    w_.view.setCurrentCard(last ? n : 1);
    w_.view.RenderCard(w_.view.currentCard(), w_.viewState.showFieldNames);
    fillCardWindow();
    w_.view.PutCaretOnLine(line);
    announceCaretLine();
}

// Previous and next follow the list of the view the card was opened from: in the selected
// view they step through the selected cards only.
void Keyboard::stepCard(int direction, bool sameField) {
    if (w_.keyHelp.announce(direction < 0 ? kPreviousCardHelp : "fiche suivante")) return;
    ViewState& v = w_.viewState;
    const int count = v.entryCount();
    if (v.viewMode != 2 || count == 0) {
        w_.platform().beep();
        return;
    }
    const int current = w_.view.currentCard();
    const int edge = direction < 0 ? 1 : count;
    if (v.entry(edge) == current) {
        w_.platform().beep();
        return;
    }
    const int k = findInList(current, direction);
    const int card = k == 0 ? v.entry(edge) : v.entry(k + direction);
    w_.entry.currentField = sameField ? w_.view.caretField() : 1;
    w_.view.setCurrentCard(card);
    w_.view.RenderCard(card, v.showFieldNames);
    fillCardWindow();
    w_.view.PutCaretOnLine(sameField ? v.cardCaretLine - v.windowFirstLine + 1 : 1);
}

// Where the card stands in the view's list, searched from the end for the previous card and
// from the start for the next one; 0 when the list does not hold it.
int Keyboard::findInList(int indexPos, int direction) const {
    const ViewState& v = w_.viewState;
    const int count = v.entryCount();
    if (v.wholeIndexList) return indexPos >= 1 && indexPos <= count ? indexPos : 0;
    for (int i = 0; i < count; ++i) {
        const int k = direction < 0 ? count - i : i + 1;
        if (v.entry(k) == indexPos) return k;
    }
    return 0;
}

// The window keeps its first line, unless the new card is too short to reach it.
void Keyboard::fillCardWindow() {
    ViewState& v = w_.viewState;
    if (v.windowFirstLine > v.viewLineCount()) v.windowFirstLine = 1;
    w_.view.FillTextWindow();
}

}  // namespace zemal
