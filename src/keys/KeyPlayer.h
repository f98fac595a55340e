// A key pressed and released in a control of the window, raising what a Windows control raises,
// in order: a menu shortcut or an access key is taken by the window first; otherwise the
// character event, then (unless the program swallowed the character) the control's own
// behaviour (caret moves, editing, list moves, button clicks), then the key-release event in the
// control that has the focus after the press. Tab (Shift+Tab) moves the focus to the next
// (previous) control of the tab order and raises no character event; its key release goes to
// the control that receives the focus. Both front ends hand their keys to this one model, so that
// a key does the same in the window and in a script.
#pragma once

#include <optional>
#include <string>

#include "app/Window.h"
#include "keys/ControlLookup.h"
#include "keys/KeyStroke.h"
#include "keys/TextBoxEditor.h"

namespace zemal::keys {

class KeyPlayer {
  public:
    explicit KeyPlayer(Window& w) : w_(w) {}

    // A key in the control that has the focus. Returns why the key could not be pressed (no
    // control has the focus), or nothing.
    std::optional<std::string> press(const KeyStroke& k);
    // A key in the control of that name (the one a window system gave the key to); the release
    // goes to it unless the press moved the focus.
    std::optional<std::string> pressIn(const std::string& control, const KeyStroke& k);
    // Whether Alt with that key belongs to the window rather than to a menu of the bar: a visible
    // button marks its letter, or it closes the window (Alt+F4).
    bool isWindowAccessKey(const KeyStroke& k);
    // A key that the window takes before any control (a menu shortcut, an access key), pressed
    // where no control has it (the menu bar); false when the window has no use for it.
    bool pressWindowKey(const KeyStroke& k);
    // The `caret` statement on the focused text box.
    std::optional<std::string> placeCaret(int line, int column);

    TextBoxEditor& editorOf(Ctl ctl);

  private:
    bool takenByMenuShortcut(const KeyStroke& k);
    bool takenByAccessKey(const KeyStroke& k);
    Ctl accessKeyButton(const KeyStroke& k);
    void moveFocus(const std::string& from, bool backwards);
    void ownBehaviour(const std::string& focus, const KeyStroke& k, std::optional<char> ch);
    void listBehaviour(Ctl ctl, ListBox& list, const KeyStroke& k, std::optional<char> ch);
    void panelBehaviour(PanelSlot slot, const KeyStroke& k, std::optional<char> ch);
    void moveAmongOptions(PanelSlot slot, int keyCode);

    Window& w_;
    TextBoxEditor txt_{true};
    TextBoxEditor txtDial_{true};
    TextBoxEditor txtPasse_{false};
};

}  // namespace zemal::keys
