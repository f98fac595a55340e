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
    Window& w_;
};

}  // namespace zemal
