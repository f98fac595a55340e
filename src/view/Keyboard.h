// The keyboard of the text area: edges and pages of the 30-line window, card to card, letter
// jumps in the index.
#pragma once

namespace zemal {

class Window;

class Keyboard {
  public:
    explicit Keyboard(Window& w) : w_(w) {}

    bool onTxtChar(char c);  // true: the character is swallowed
    void onTxtKeyUp(int keyCode, int modifiers);

    void OnLineUp();
    void OnLineDown();
    void PageUp();
    void PageDown();
    void IndexTop();
    void IndexBottom();
    void TextTop();
    void TextBottom();
    void FirstCard();
    void LastCard();
    void PreviousCard(bool sameField);
    void NextCard(bool sameField);
    void JumpByInitial(char c);
    void JumpByPrefix();
    void PrefixBackspace();

  private:
    void onEscape();
    void onEnter();
    void onUp(bool cardView, bool ctrl, bool shift);
    void onDown(bool cardView, bool ctrl);
    void firstOrLastCard(bool last);
    void stepCard(int direction, bool sameField);
    int findInList(int indexPos, int direction) const;
    void fillCardWindow();
    int caretLine() const;
    void putCaretOnLastLine();
    void announceCaretLine();

    Window& w_;
};

}  // namespace zemal
