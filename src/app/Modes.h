// The message line, the browsing mode every dialog returns to, and the dispatch of the four
// command buttons on their captions and the dialog flags.
#pragma once

#include <string>

namespace zemal {

class Window;

class Modes {
  public:
    explicit Modes(Window& w) : w_(w) {}

    void ShowMessage(const std::string& text);
    void LitIndex();
    void LitNomCopie();
    void SetBrowsingCaptions();
    // LitNomCopie without its announcement: browsing captions, then the current base's index
    // loaded or rebuilt and shown.
    void showCurrentBase();

    void clickCmdFiche();
    void clickCmdDivers();
    void clickCmdSecondaire();
    void clickCmdQuitter();

  private:
    void clearDialogFlags();
    void showTextArea();
    void announceTopLine();

    Window& w_;
};

// The first line of a text (up to its first line end).
std::string firstLineOf(const std::string& text);

}  // namespace zemal
