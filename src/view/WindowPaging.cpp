// Moving the 30-line window over the view: the edges of the window, pages, top and bottom.
#include <algorithm>

#include "app/TextArea.h"
#include "app/Window.h"
#include "view/Keyboard.h"
#include "view/Views.h"

namespace zemal {

// The 1-based line of the caret within the 30-line window, not within the view; caretViewLine adds
// windowFirstLine to get the view line.
int Keyboard::caretLine() const {
    return w_.view.CaretLineInWindow(w_.controls().txt.caret);
}

void Keyboard::putCaretOnLastLine() {
    w_.view.PutCaretOnLine(textLineCount(w_.controls().txt.text));
}

// The message shown is what the screen reader reads after a move.
void Keyboard::announceCaretLine() {
    w_.ShowMessage(w_.view.LineAtCaret(w_.controls().txt.caret));
}

// The first Up that reaches the top line only marks it; the next one scrolls.
void Keyboard::OnLineUp() {
    ViewState& v = w_.viewState;
    // Any line but the top clears both edge marks, so reaching an edge again must first mark it
    // before a further key scrolls.
    if (caretLine() != 1) {
        v.atWindowTop = false;
        v.atWindowBottom = false;
    } else if (v.atWindowTop) {
        PageUp();
    } else {
        v.atWindowTop = true;
    }
}

void Keyboard::OnLineDown() {
    ViewState& v = w_.viewState;
    const TextBox& txt = w_.controls().txt;
    // FillTextWindow joins lines with kCRLF, so no '\r' after the caret means the caret is on the
    // window's last line.
    const bool lastLine = txt.text.find('\r', static_cast<size_t>(txt.caret)) == std::string::npos;
    if (!lastLine) {
        v.atWindowTop = false;
        v.atWindowBottom = false;
    } else if (v.atWindowBottom) {
        PageDown();
    } else {
        v.atWindowBottom = true;
    }
}

// Near the top the window goes back one line at a time, so that no line is skipped.
void Keyboard::PageUp() {
    ViewState& v = w_.viewState;
    if (v.windowFirstLine <= 1) {
        v.atWindowTop = true;
        return;
    }
    if (v.windowFirstLine - kWindowLines >= 1) {
        v.windowFirstLine -= kWindowLines;
        w_.view.FillTextWindow();
        putCaretOnLastLine();
        v.atWindowTop = false;
    } else {
        v.windowFirstLine -= 1;
        w_.view.FillTextWindow();
        w_.view.PutCaretOnLine(1);
        v.atWindowTop = true;
    }
    v.atWindowBottom = true;
}

void Keyboard::PageDown() {
    ViewState& v = w_.viewState;
    const int next = v.windowFirstLine + kWindowLines;
    const int count = v.viewLineCount();
    // Example with 100 lines: from 61 the window moves to 91. From 91, next is 121 and the view is
    // longer than one window, so windowFirstLine becomes 100 and only the last line is shown.
    if (next <= count) {
        v.windowFirstLine = next;
    } else if (count <= kWindowLines) {
        v.windowFirstLine = 1;
        w_.platform().beep();
        w_.view.FillTextWindow();
        putCaretOnLastLine();
        v.atWindowTop = false;
        v.atWindowBottom = true;
        return;
    } else {
        v.windowFirstLine = count;
    }
    w_.view.FillTextWindow();
    w_.view.PutCaretOnLine(1);
    v.atWindowTop = true;
    v.atWindowBottom = false;
}

void Keyboard::IndexTop() {
    w_.viewState.windowFirstLine = 1;
    w_.view.FillTextWindow();
    w_.view.PutCaretOnLine(2);
    announceCaretLine();
}

void Keyboard::IndexBottom() {
    ViewState& v = w_.viewState;
    v.windowFirstLine = std::max(1, v.viewLineCount() - (kWindowLines - 1));
    w_.view.FillTextWindow();
    putCaretOnLastLine();
    announceCaretLine();
}

void Keyboard::TextTop() {
    ViewState& v = w_.viewState;
    if (v.windowFirstLine == 1) return;
    v.windowFirstLine = 1;
    w_.view.FillTextWindow();
    w_.view.PutCaretOnLine(1);
}

void Keyboard::TextBottom() {
    ViewState& v = w_.viewState;
    v.windowFirstLine = std::max(1, v.viewLineCount() - (kWindowLines - 1));
    w_.view.FillTextWindow();
    putCaretOnLastLine();
}

}  // namespace zemal
