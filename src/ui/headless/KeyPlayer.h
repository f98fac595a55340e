// A key pressed and released in the control that has the focus, raising what a Windows control
// raises, in order: a menu shortcut or an access key is taken by the window first; otherwise the
// character event, then (unless the program swallowed the character) the control's own
// behaviour, then the key-release event in the control that has the focus after the press.
// Tab (Shift+Tab) moves the focus to the next (previous) control of the tab order and raises no
// character event; its key release goes to the control that receives the focus.
#pragma once

#include <optional>
#include <string>

#include "app/Window.h"
#include "ui/headless/ControlLookup.h"
#include "ui/headless/KeyStroke.h"
#include "ui/headless/TextBoxEditor.h"

namespace zemal::headless {

class KeyPlayer {
  public:
    explicit KeyPlayer(Window& w) : w_(w) {}

    // Returns why the key could not be pressed (no control has the focus), or nothing.
    std::optional<std::string> press(const KeyStroke& k);
    // The `caret` statement on the focused text box.
    std::optional<std::string> placeCaret(int line, int column);

    TextBoxEditor& editorOf(Ctl ctl);

  private:
    bool takenByMenuShortcut(const KeyStroke& k);
    bool takenByAccessKey(const KeyStroke& k);
    void moveFocus(bool backwards);
    void ownBehaviour(const std::string& focus, const KeyStroke& k, std::optional<char> ch);
    void listBehaviour(Ctl ctl, ListBox& list, const KeyStroke& k, std::optional<char> ch);
    void panelBehaviour(PanelSlot slot, std::optional<char> ch);

    Window& w_;
    TextBoxEditor txt_{true};
    TextBoxEditor txtDial_{true};
    TextBoxEditor txtPasse_{false};
};

}  // namespace zemal::headless
