/*
 * Deletes text in the dialog box around its caret and runs the context menu's clipboard commands.
 * Both deletions work only on the caret's line, found through CaretLine, do nothing when the box
 * is hidden or locked, show the removed text in a message and then tell card entry that the text
 * changed. Copying takes the caret line of the main text area, while pasting inserts into the
 * dialog box at its caret.
 */
#include "edit/LineEditing.h"

#include <string>
#include <string_view>

#include "app/KeyHelp.h"
#include "app/MenuTable.h"
#include "app/TextArea.h"
#include "app/Window.h"
#include "edit/CardEntry.h"
#include "view/Views.h"

namespace zemal {

namespace {

constexpr char kCtrlBackspace = 127;
constexpr const char* kRemoved = " enlev\xE9";

// The caret's line of a text box and the caret's column on it (1 = the line start).
struct CaretLine {
    int start = 0;  // offset of the line's first character
    std::string_view text;
    int column = 1;

    // Example: text "ab\ncd" with the caret at offset 4 gives start 3 and column 2, the 'd'.
    explicit CaretLine(const TextBox& box)
        : start(lineStartOffset(box.text, lineNumberAt(box.text, box.caret))),
          text(lineAt(box.text, box.caret)),
          column(box.caret - start + 1) {}

    // The character at a column, or 0 beyond the line.
    char at(int col) const {
        // Column 0 and columns past the line both give '\0', which is neither a space nor a word
        // character, so the scans stop at the line's edges.
        return col >= 1 && col <= int(text.size()) ? text[size_t(col - 1)] : '\0';
    }
};

}  // namespace

// The upper-case loop also marks each matching lower-case letter, and space is left out of the
// printable codes.
CharClasses::CharClasses() {
    for (int c = 33; c <= 255; ++c) printable[size_t(c)] = true;
    for (int c = 128; c <= 255; ++c) word[size_t(c)] = true;
    for (int c = '0'; c <= '9'; ++c) word[size_t(c)] = true;
    for (int c = 'A'; c <= 'Z'; ++c) word[size_t(c)] = word[size_t(c - 'A' + 'a')] = true;
    word['_'] = true;
}

// A linked field's value is locked: nothing of it can be deleted.
bool LineEditing::dialEditable() const {
    const TextBox& box = w_.controls().txtDial;
    return box.visible && !box.locked;
}

void LineEditing::EffaceMotGauche() {
    Window::ProcScope scope(w_, "EffaceMotGauche");
    if (w_.keyHelp.announce("Suppression des lettres \xE0 gauche du curseur")) return;
    if (!dialEditable()) return;
    TextBox& box = w_.controls().txtDial;
    // The character that Ctrl+Backspace types, when the box took it.
    const size_t typed = box.text.find(kCtrlBackspace);
    // Taking the typed character out and putting the caret where it stood makes the deletion start
    // from the user's place.
    if (typed != std::string::npos) {
        box.text.erase(typed, 1);
        box.caret = int(typed);
    }
    const CaretLine line(box);
    const int c = line.column;
    if (c == 1) {
        w_.platform().beep();
        return;
    }
    int k = c;
    // Example: on "ab cd  " with the caret on column 6, a space, k steps back to 5 and then over
    // the word to 4, so "cd" is removed. When the character under the caret is not a space and the
    // one left of it is not a word character, nothing is removed.
    if (line.at(c) == ' ') {
        k = c - 1;
        while (k >= 1 && line.at(k) == ' ') --k;
        k = std::max(k, 1);
    }
    while (k > 1 && classes_.isWord(line.at(k - 1))) --k;
    const std::string removed(line.text.substr(size_t(k - 1), size_t(c - k)));
    box.text.erase(size_t(line.start + k - 1), removed.size());
    box.caret = line.start + k - 1;
    w_.state.slot().recordsChanged = true;
    w_.ShowMessage(removed + kRemoved);
    w_.cardEntry.onDialTextChanged();
}

void LineEditing::EffaceMot() {
    Window::ProcScope scope(w_, "EffaceMot");
    if (w_.keyHelp.announce("Suppression du mot sous le curseur")) return;
    if (!dialEditable()) return;
    TextBox& box = w_.controls().txtDial;
    const CaretLine line(box);
    if (line.at(line.column) == ' ') {
        w_.platform().beep();
        return;
    }
    // The word is bounded by spaces, not by word classes; its non-printable characters stay in the
    // line and only printable ones are reported. Example: "ab cd  ef" with the caret on 'd' leaves
    // "ab ef", caret on 'e'.
    int first = line.column;
    while (first > 1 && line.at(first - 1) != ' ') --first;
    std::string kept(line.text.substr(0, size_t(first - 1)));
    std::string word;
    size_t i = size_t(first - 1);
    for (; i < line.text.size() && line.text[i] != ' '; ++i)
        (classes_.isPrintable(line.text[i]) ? word : kept) += line.text[i];
    while (i < line.text.size() && line.text[i] == ' ') ++i;
    kept += line.text.substr(i);
    box.text.replace(size_t(line.start), line.text.size(), kept);
    box.caret = line.start + first - 1;
    w_.ShowMessage(word + kRemoved);
    w_.cardEntry.onDialTextChanged();
}

// Pasting belongs to a modification, where a value already exists to be completed.
void LineEditing::Popup() {
    Controls& c = w_.controls();
    changedMenu(c, "mnucollerContexte").enabled = w_.state.flags.modificationOpen;
    c.popupRequested = true;
}

void LineEditing::mnucopierContexte() {
    Platform& p = w_.platform();
    p.clearClipboard();
    p.setClipboard(w_.view.LineAtCaret(w_.controls().txt.caret));
}

void LineEditing::mnucollerContexte() {
    if (!dialEditable()) return;
    TextBox& box = w_.controls().txtDial;
    const std::string pasted = w_.platform().clipboard();
    // The caret is clamped into the text, so a caret outside it inserts at the nearest end.
    const size_t at = std::min(size_t(std::max(box.caret, 0)), box.text.size());
    box.text.insert(at, pasted);
    box.caret = int(at + pasted.size());
    w_.cardEntry.onDialTextChanged();
}

void LineEditing::mnuviderContexte() {
    w_.platform().clearClipboard();
}

}  // namespace zemal
