// The screen font and colours: the two-step colour choice in the list Liste, readable with the
// keyboard and a screen reader, and the font choice through the platform's font dialog. Both are
// kept in the configuration and shown by the front end from Controls.
#pragma once

#include <string_view>

namespace zemal {

class Window;

class ScreenPrefs {
  public:
    explicit ScreenPrefs(Window& w) : w_(w) {}

    void mnuCouleurEcran();
    void mnuPoliceEcran();
    // "O&K" or Enter in Liste while a colour is chosen.
    void validateColour();

    // The text or background colour is being chosen.
    bool colourChoiceOpen() const;
    // Leaves the colour choice without choosing, as leaving any dialog does.
    void closeColourChoice() { step_ = Step::None; }
    // The character event of Liste while a colour is chosen; true when the character was taken.
    bool onListeChar(char ch);
    // True when the menu command must wait while a colour is chosen; the message line then says
    // how to go on.
    bool refusesMenu(std::string_view menuName);

  private:
    void showColourList(const char* title);

    // The colour choice asks for the text colour, then for the background colour.
    enum class Step { None, Text, Background };

    Window& w_;
    Step step_ = Step::None;
    int couleurTexteChoisie_ = -1;
};

// The palette number that line `line` (1..16) of the colour list gives; -1 for the title line.
int colourNumberAt(int line);

}  // namespace zemal
