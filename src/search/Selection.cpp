/*
 * Keeps the marks. A card's mark is the selected flag of its index line. A field's mark lives in
 * fieldMarks_, tied to the working record file it was set on. Each command changes the flags,
 * writes or cuts kSelectedSuffix on view lines that do not come from index entries, then redraws
 * the text area with redrawKeepingCaret. Each command first goes through keyHelp.announce and
 * stops when that returns true.
 */
#include "search/Selection.h"

#include <algorithm>
#include <string>

#include "app/KeyHelp.h"
#include "app/ShownIndexText.h"
#include "app/TextArea.h"
#include "app/Window.h"
#include "trash/Trash.h"
#include "view/Views.h"

namespace zemal {

namespace {

// Put after the number of marked cards in the messages.
constexpr const char* kSelectedCount =
    " s\xE9lectionn\xE9"
    "es";

void cutMark(std::string& line) {
    // Cuts from the first suffix to the end. A line without the suffix stays whole, since find
    // gives npos and substr then keeps the entire line.
    line = line.substr(0, line.find(kSelectedSuffix));
}

}  // namespace

int Selection::cardUnderCaret() {
    const TextBox& txt = w_.controls().txt;
    // Returns 0 when the text area is hidden or empty, or a text is shown, so no card is taken
    // from it.
    if (!txt.visible || txt.text.empty() || w_.state.flags.textShown) return 0;
    const int pos = w_.view.IndexAbsolu();
    // The index is numbered from 1; a place outside 1..indexCount also gives 0.
    return pos >= 1 && pos <= w_.state.indexCount() ? pos : 0;
}

void Selection::redrawKeepingCaret() {
    TextBox& txt = w_.controls().txt;
    // The caret is kept as a line and column, not an offset, since FillTextWindow rewrites the
    // text and a line may grow by the suffix or lose it.
    const int line = lineNumberAt(txt.text, txt.caret);
    const int column = txt.caret - lineStartOffset(txt.text, line);
    w_.view.FillTextWindow();
    const int start = lineStartOffset(txt.text, line);
    const int length = static_cast<int>(lineAt(txt.text, start).size());
    // The column is clamped to the new line: column 30 on a line now 20 long puts the caret at its
    // end.
    txt.caret = start + std::min(column, length);
}

std::array<bool, kMaxFields>& Selection::fieldMarks() {
    const std::string& base = w_.state.slot().workingRecordFile;
    // When the working record file is another one than the marks were set on, all field marks are
    // cleared first.
    if (base != fieldMarksBase_) {
        fieldMarks_.fill(false);
        fieldMarksBase_ = base;
    }
    return fieldMarks_;
}

bool Selection::fieldSelected(int field) {
    // Fields count from 1; a field out of range reads as unmarked.
    return field >= 1 && field <= kMaxFields && fieldMarks()[size_t(field - 1)];
}

// Lines made from index entries show the mark by themselves; other view lines (a card's) get
// the suffix written on them.
void Selection::MnuSelection() {
    if (w_.keyHelp.announce("s\xE9lection d'une fiche")) return;
    const int pos = cardUnderCaret();
    // Already marked: nothing is done, so the suffix never goes on a line twice.
    if (pos == 0 || w_.state.index[size_t(pos)].selected) return;
    w_.state.index[size_t(pos)].selected = true;
    ViewState& v = w_.viewState;
    const int line = w_.view.caretViewLine();
    if (v.lineSource != LineSource::IndexEntries && line >= 1 && line <= v.viewLineCount())
        v.viewLines[size_t(line)] += kSelectedSuffix;
    redrawKeepingCaret();
    w_.ShowMessage(w_.view.LineAtCaret(w_.controls().txt.caret));
}

void Selection::MnuDeSelection() {
    if (w_.keyHelp.announce("d\xE9s\xE9lection d'une fiche")) return;
    // Unmarking works only in view mode 1, while marking works outside mode 2.
    if (w_.viewState.viewMode != 1) return;
    const int pos = cardUnderCaret();
    if (pos == 0 || !w_.state.index[size_t(pos)].selected) return;
    w_.state.index[size_t(pos)].selected = false;
    ViewState& v = w_.viewState;
    const int line = w_.view.caretViewLine();
    if (v.lineSource != LineSource::IndexEntries && line >= 1 && line <= v.viewLineCount())
        cutMark(v.viewLines[size_t(line)]);
    redrawKeepingCaret();
    w_.ShowMessage(w_.view.LineAtCaret(w_.controls().txt.caret) + "sans s\xE9lection");
}

void Selection::markFieldLines(int field, bool marked) {
    ViewState& v = w_.viewState;
    for (int line = 1; line <= v.viewLineCount() && line < int(v.cardLineField.size()); ++line) {
        if (v.cardLineField[size_t(line)] != field) continue;
        std::string& text = v.viewLines[size_t(line)];
        cutMark(text);
        if (marked) text += kSelectedSuffix;
    }
}

void Selection::MnuSelectionChamp() {
    if (w_.keyHelp.announce("s\xE9lection/d\xE9selection d'un champ")) return;
    ViewState& v = w_.viewState;
    // Field marks apply only in view mode 2 with the lines of a card.
    if (v.viewMode != 2 || v.lineSource != LineSource::Card) return;
    const int field = w_.view.caretField();
    const BaseDefinition& def = w_.state.slot().def;
    if (field < 1 || field > def.fieldCount()) return;
    // The marked field also becomes the current entry field.
    w_.entry.currentField = field;
    bool& mark = fieldMarks()[size_t(field - 1)];
    mark = !mark;
    markFieldLines(field, mark);
    redrawKeepingCaret();
    const std::string& name = def.field(field).name;
    w_.ShowMessage("champ " + name + (mark ? " s\xE9lectionn\xE9" : "sans s\xE9lection"));
}

// A single character alone keeps its line end: the cut applies beyond 3 characters.
void Selection::MnuCopieSelectionChamp() {
    if (w_.keyHelp.announce("copie des champs s\xE9lectionn\xE9s dans le presse papier")) return;
    const int count = w_.state.slot().def.fieldCount();
    std::string text;
    for (int f = 1; f <= count; ++f)
        if (fieldSelected(f)) text += w_.entry.entryValues[size_t(f - 1)] + "\r\n";
    // Drops the final line break. Two marked fields "a" and "bc" give "a\r\nbc\r\n", 7 characters,
    // which becomes "a\r\nbc".
    if (text.size() > 3) text.resize(text.size() - 2);
    Platform& p = w_.platform();
    // The clipboard is cleared before the text is set.
    p.clearClipboard();
    p.setClipboard(text);
    w_.ShowMessage(
        "s\xE9lections des champs copi\xE9"
        "es dans le presse papier");
}

void Selection::markAllFields() {
    fieldMarks().fill(true);
    ViewState& v = w_.viewState;
    for (int line = 1; line <= v.viewLineCount(); ++line) {
        std::string& text = v.viewLines[size_t(line)];
        // A line already holding the marked word is skipped, so none gets the suffix twice. Unlike
        // markFieldLines, every view line is marked here, not only the lines of one field.
        if (text.find("s\xE9lectionn\xE9") == std::string::npos) text += kSelectedSuffix;
    }
    redrawKeepingCaret();
    w_.ShowMessage("s\xE9lection totale");
}

void Selection::unmarkAllFields() {
    fieldMarks().fill(false);
    ViewState& v = w_.viewState;
    // Each view line loses its suffix, and all field marks go to false whatever the base.
    for (int line = 1; line <= v.viewLineCount(); ++line) cutMark(v.viewLines[size_t(line)]);
    redrawKeepingCaret();
    w_.ShowMessage("d\xE9selection totale");
}

// The result view lists its cards as index entries: marking them all and showing the marks
// redraws it as the result view shows marked cards.
void Selection::markCriteriaResult() {
    ViewState& v = w_.viewState;
    if (v.lineSource != LineSource::IndexEntries) {
        // Outside a listing made from index entries there are no cards to mark: only a beep.
        w_.platform().beep();
        return;
    }
    std::vector<IndexLine>& index = w_.state.index;
    for (int k = 1; k <= v.entryCount(); ++k) {
        const int pos = v.entry(k);
        // View entries count from 1; an entry whose place lies outside the index is skipped.
        if (pos >= 1 && pos <= w_.state.indexCount()) index[size_t(pos)].selected = true;
    }
    // With this flag set, the lines of marked entries are drawn with their mark instead of the
    // bare index text.
    v.listMarksSelected = true;
    redrawKeepingCaret();
    w_.ShowMessage(std::to_string(v.entryCount()) + kSelectedCount);
}

void Selection::MnuSelectionTout() {
    if (w_.keyHelp.announce("s\xE9lection de tout l'affichage")) return;
    const int mode = w_.viewState.viewMode;
    // The card view is tried first, then the criteria result, then the plain index. Any other view
    // only beeps.
    if (mode == 2 && w_.viewState.lineSource == LineSource::Card) {
        markAllFields();
    } else if (mode == 1 && w_.state.flags.criteriaViewActive) {
        markCriteriaResult();
    } else if (mode == 1 && !w_.state.flags.textShown) {
        std::vector<IndexLine>& index = w_.state.index;
        // Slot 0 of the index is skipped, as everywhere here; every card of the base is marked,
        // shown or not.
        for (size_t i = 1; i < index.size(); ++i) index[i].selected = true;
        w_.trash.showList();
        w_.ShowMessage(" " + std::to_string(w_.state.indexCount()) + kSelectedCount);
    } else {
        w_.platform().beep();
    }
}

// Clears the selected flag of every index line from slot 1 on, without redrawing.
void Selection::unmarkIndex() {
    std::vector<IndexLine>& index = w_.state.index;
    for (size_t i = 1; i < index.size(); ++i) index[i].selected = false;
}

void Selection::MnuDeSelectionTout() {
    if (w_.keyHelp.announce("d\xE9selection totale")) return;
    const int mode = w_.viewState.viewMode;
    // Unlike MnuSelectionTout, a view matching no branch gets no beep.
    if (mode == 2 && w_.viewState.lineSource == LineSource::Card) {
        unmarkAllFields();
    } else if (mode == 1 && w_.state.flags.criteriaViewActive &&
               w_.viewState.lineSource == LineSource::IndexEntries) {
        // The result view stays: the whole index in its place would no longer be that result.
        unmarkIndex();
        // The view lines are rebuilt from the index flags, so the marks disappear without leaving
        // the result.
        redrawKeepingCaret();
    } else if (mode == 1 && !w_.state.flags.textShown) {
        unmarkIndex();
        w_.trash.showList();
    }
}

}  // namespace zemal
