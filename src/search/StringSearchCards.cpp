// The search among the lines of the cards: the card shown from the caret on, then the cards
// that follow (or precede) it in index order, each rendered as the card view shows it.
#include <optional>

#include "app/CardLines.h"
#include "app/IndexOps.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "search/StringSearch.h"
#include "search/StringSearchNeedle.h"
#include "store/CardCheck.h"
#include "store/CardText.h"
#include "view/Views.h"

namespace zemal {

namespace {

// A long search is heard progressing: one beep every this many lines examined.
constexpr int kLinesPerBeep = 100;

}  // namespace

void StringSearch::RechercheAvantChamps() {
    Window::ProcScope scope(w_, "RechercheAvantChamps");
    searchCards(1);
}

void StringSearch::RechercheArriereChamps() {
    Window::ProcScope scope(w_, "RechercheArriereChamps");
    searchCards(-1);
}

void StringSearch::examined() {
    if (++examinedLines_ < kLinesPerBeep) return;
    examinedLines_ = 0;
    w_.platform().beep();
}

// The cards are rendered aside: the card shown and the current card change only when a line is
// found.
void StringSearch::searchCards(int step) {
    const ViewState& v = w_.viewState;
    const StringSearchNeedle needle(searchString_);
    examinedLines_ = 0;
    const int count = v.viewLineCount();
    const int cursor = w_.view.caretViewLine();
    for (int k = cursor + step; k >= 1 && k <= count; k += step) {
        examined();
        if (needle.foundIn(v.viewLines[size_t(k)])) {
            showCardLine(w_.view.currentCard(), k);
            return;
        }
    }
    AppState& s = w_.state;
    const int next = w_.view.currentCard() + step;
    if (next < 1 || next > s.indexCount()) {
        w_.ShowMessage("introuvable");
        return;
    }
    const SlotState& slot = s.slot();
    const std::string bytes = readFile(slot.workingRecordFile);
    const CardLineOptions options{v.showFieldNames, s.dayNameOnDates, w_.entry.currentField,
                                  Clock::now()};
    bool rebuilt = false;
    for (int pos = next; pos >= 1 && pos <= s.indexCount(); pos += step) {
        const IndexLine& line = s.index[size_t(pos)];
        // A card the index misplaces would be searched as an empty card: the index is made again
        // and the search goes on from the shown card, found again.
        if (!rebuilt && !cardIsAt(bytes, line)) {
            rebuilt = true;
            const int current = w_.indexOps.rebuildForStaleCard(w_.view.currentCard());
            w_.view.setCurrentCard(current);
            pos = current;
            continue;
        }
        const std::string text =
            readCardAt(bytes, line.start, line.numberPosition).value_or(std::string());
        const CardLines card = renderCardLines(text, slot.def, options);
        const int n = card.count();
        for (int k = step > 0 ? 1 : n; k >= 1 && k <= n; k += step) {
            examined();
            if (needle.foundIn(card.lines[size_t(k)])) {
                showCardLine(pos, k);
                return;
            }
        }
    }
    w_.ShowMessage("introuvable");
}

void StringSearch::showCardLine(int indexPos, int line) {
    ViewState& v = w_.viewState;
    if (indexPos != w_.view.currentCard() || v.lineSource != LineSource::Card) {
        w_.view.setCurrentCard(indexPos);
        w_.view.RenderCard(indexPos, v.showFieldNames);
    }
    v.viewMode = 2;
    v.windowFirstLine = line;
    w_.view.FillTextWindow();
    w_.view.PutCaretOnLine(1);
    v.atWindowTop = true;
    w_.ShowMessage(w_.view.LineAtCaret(w_.controls().txt.caret));
}

}  // namespace zemal
