/*
 * Sets and clears the selected flag of index lines. The single-card commands find the card under
 * the caret and change its flag. When the view lines are not built from index entries, they also
 * add or cut the suffix on the cached view line, then refill the text area with the caret kept in
 * place and announce the line. The all-cards commands set every flag from position 1 and redisplay
 * through the trash's showList. Each command returns first when key-help mode takes it.
 */
#include "trash/CardMarks.h"

#include <algorithm>
#include <string>

#include "app/Window.h"
#include "view/ShownIndexText.h"
#include "view/TextArea.h"

namespace zemal {

int CardMarks::cardUnderCaret() {
    const TextBox& txt = w_.controls().txt;
    // No card when the text area is hidden, empty, or showing a text rather than a list.
    if (!txt.visible || txt.text.empty() || w_.state.flags.textShown) return 0;
    const int pos = w_.view.IndexAbsolu();
    // Positions outside 1..indexCount give 0, the "no card" value every caller tests.
    return pos >= 1 && pos <= w_.state.indexCount() ? pos : 0;
}

void CardMarks::redrawKeepingCaret() {
    TextBox& txt = w_.controls().txt;
    // Caret kept as a line and a column, because the refill rebuilds the text and the offsets
    // move.
    const int line = lineNumberAt(txt.text, txt.caret);
    const int column = txt.caret - lineStartOffset(txt.text, line);
    w_.view.FillTextWindow();
    const int start = lineStartOffset(txt.text, line);
    const int length = static_cast<int>(lineAt(txt.text, start).size());
    // Column clamped to the new line's length. For example, a caret at column 8 on a line now 5
    // characters long lands at that line's start + 5.
    txt.caret = start + std::min(column, length);
}

// Lines made from index entries show the mark by themselves; other view lines (a card's) get
// the suffix written on them.
void CardMarks::MnuSelection() {
    if (w_.keyHelp.announce("s\xE9lection d'une fiche")) return;
    const int pos = cardUnderCaret();
    // An already marked card is left alone, so the suffix is never appended twice.
    if (pos == 0 || w_.state.index[size_t(pos)].selected) return;
    w_.state.index[size_t(pos)].selected = true;
    ViewState& v = w_.viewState;
    const int line = w_.view.caretViewLine();
    // View lines are numbered from 1, so the caret line must fall within 1..viewLineCount.
    if (v.lineSource != LineSource::IndexEntries && line >= 1 && line <= v.viewLineCount())
        v.viewLines[size_t(line)] += kSelectedSuffix;
    redrawKeepingCaret();
    w_.ShowMessage(w_.view.LineAtCaret(w_.controls().txt.caret));
}

void CardMarks::MnuDeSelection() {
    if (w_.keyHelp.announce("d\xE9s\xE9lection d'une fiche")) return;
    // Unmarking acts only in view mode 1.
    if (w_.viewState.viewMode != 1) return;
    const int pos = cardUnderCaret();
    if (pos == 0 || !w_.state.index[size_t(pos)].selected) return;
    w_.state.index[size_t(pos)].selected = false;
    ViewState& v = w_.viewState;
    const int line = w_.view.caretViewLine();
    if (v.lineSource != LineSource::IndexEntries && line >= 1 && line <= v.viewLineCount()) {
        std::string& text = v.viewLines[size_t(line)];
        // Cut at the first suffix. When the suffix is absent, find gives npos and substr keeps the
        // whole line.
        text = text.substr(0, text.find(kSelectedSuffix));
    }
    redrawKeepingCaret();
    w_.ShowMessage(w_.view.LineAtCaret(w_.controls().txt.caret) + "sans s\xE9lection");
}

// Marking every field of the card view comes with the field marks.
void CardMarks::MnuSelectionTout() {
    if (w_.keyHelp.announce("s\xE9lection de tout l'affichage")) return;
    const int mode = w_.viewState.viewMode;
    // Mode 2 returns without a sound; any mode other than 1 or 2 beeps.
    if (mode == 2) return;
    if (mode != 1) {
        w_.platform().beep();
        return;
    }
    std::vector<IndexLine>& index = w_.state.index;
    // Entry 0 of the index is not a card, so marking starts at 1.
    for (size_t i = 1; i < index.size(); ++i) index[i].selected = true;
    w_.trash.showList();
    w_.ShowMessage(" " + std::to_string(w_.state.indexCount()) +
                   " s\xE9lectionn\xE9"
                   "es");
}

// Unmarking every field of the card view comes with the field marks.
void CardMarks::MnuDeSelectionTout() {
    if (w_.keyHelp.announce("d\xE9selection totale")) return;
    if (w_.viewState.viewMode != 1) return;
    std::vector<IndexLine>& index = w_.state.index;
    for (size_t i = 1; i < index.size(); ++i) index[i].selected = false;
    w_.trash.showList();
}

}  // namespace zemal
