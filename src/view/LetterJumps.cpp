// Letter jumps in the index and selected views: to the next line with a typed initial, or to
// the first line that begins with the letters typed so far.
#include "app/Window.h"
#include "core/Text.h"
#include "view/Keyboard.h"
#include "view/Views.h"

namespace zemal {

void Keyboard::JumpByInitial(char c) {
    w_.ShowMessage("");
    ViewState& v = w_.viewState;
    TextBox& txt = w_.controls().txt;
    w_.view.IndexAbsolu();
    // From the line after the caret's to the end, then from the top.
    const int from = w_.view.caretViewLine();
    const char initial = upperChar(c);
    const std::string_view prefix(&initial, 1);
    int k = w_.view.findViewLine(from + 1, v.viewLineCount(), prefix);
    if (k == 0) k = w_.view.findViewLine(1, from, prefix);
    if (k == 0) {
        w_.platform().beep();
        announceCaretLine();
        return;
    }
    w_.view.setCurrentCard(k >= 2 ? v.entry(k - 1) : 0);
    w_.view.ShowIndexWindow();
    txt.caret = 0;
    announceCaretLine();
}

void Keyboard::JumpByPrefix() {
    w_.ShowMessage("");
    ViewState& v = w_.viewState;
    const int k = w_.view.findViewLine(2, v.viewLineCount(), v.typedPrefix);
    if (k == 0) {
        v.typedPrefix.clear();
        w_.ShowMessage("introuvable");
        return;
    }
    v.windowFirstLine = k;
    w_.view.FillTextWindow();
    w_.view.PutCaretOnLine(1);
    announceCaretLine();
}

void Keyboard::PrefixBackspace() {
    w_.ShowMessage("");
    ViewState& v = w_.viewState;
    if (v.typedPrefix.size() < 2) {
        w_.platform().beep();
        return;
    }
    v.typedPrefix.pop_back();
    JumpByPrefix();
}

}  // namespace zemal
