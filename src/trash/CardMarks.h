// The marks of cards (the selected flag of their index lines): marking and unmarking the card
// under the caret or every card shown. A marked card reads " sélectionné" at the end of its line.
// The marks of fields, their copy and the copy of marked cards come with the other selection
// commands.
#pragma once

namespace zemal {

class Window;

class CardMarks {
  public:
    explicit CardMarks(Window& w) : w_(w) {}

    // Shift+Up, Shift+Down in the index.
    void MnuSelection();
    // Ctrl+Space.
    void MnuDeSelection();
    void MnuSelectionTout();
    void MnuDeSelectionTout();

  private:
    int cardUnderCaret();
    // The text area filled again from the view lines, the caret on the line and column it was.
    void redrawKeepingCaret();

    Window& w_;
};

}  // namespace zemal
