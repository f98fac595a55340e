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

    void clickCmdFiche();
    void clickCmdDivers();
    void clickCmdSecondaire();
    void clickCmdQuitter();

private:
    Window& w_;
};

}  // namespace zemal
