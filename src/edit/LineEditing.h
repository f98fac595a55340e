// Editing commands for a value typed blind in the dialog box: the word under the cursor or the
// letters left of it deleted, each deletion saying what it removed, and the context menu that
// copies the text area's caret line, pastes into the dialog box or empties the clipboard.
#pragma once

#include <array>

namespace zemal {

class Window;

// The character classes of the Windows-1252 code page that the deletions work with.
struct CharClasses {
    CharClasses();
    std::array<bool, 256> printable{};  // codes 33 to 255
    std::array<bool, 256> word{};       // 0-9, A-Z, a-z, "_" and codes 128 to 255

    bool isPrintable(char c) const { return printable[static_cast<unsigned char>(c)]; }
    bool isWord(char c) const { return word[static_cast<unsigned char>(c)]; }
};

class LineEditing {
  public:
    explicit LineEditing(Window& w) : w_(w) {}

    void EffaceMot();
    void EffaceMotGauche();
    void Popup();
    void mnucopierContexte();
    void mnucollerContexte();
    void mnuviderContexte();

  private:
    bool dialEditable() const;

    Window& w_;
    const CharClasses classes_;  // made once, with the window at start-up
};

}  // namespace zemal
