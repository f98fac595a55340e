// Controls: the window's controls as plain data. The procedures write them; after every event a
// front end shows them (the Qt widgets mirror them, the headless driver dumps them).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zemal {

struct TextBox {
    std::string text;  // Windows-1252; lines separated by CR LF
    int caret = 0;     // 0-based character offset in text
    bool visible = false;
    bool locked = false;  // read-only: the user moves the caret but cannot type
};

struct ListBox {
    std::vector<std::string> items;
    std::vector<bool> checked;  // ListeRec only, one per item
    int current = -1;           // 0-based current line, -1 for none
    bool visible = false;
};

struct Button {
    std::string caption;  // with '&' before the access-key letter
    bool visible = false;
};

struct Label {
    std::string caption;
    bool visible = false;
};

// A control inside a panel (frame): option button, check box, text box, button or label.
struct PanelControl {
    enum class Kind { Option, Check, Text, Button, Label };
    std::string name;
    Kind kind = Kind::Label;
    std::string caption;  // caption, or the text of a text box
    bool value = false;   // option selected / box checked
    bool enabled = true;
};

struct Panel {
    bool visible = false;
    std::vector<PanelControl> controls;
};

struct MenuItem {
    std::string caption;
    bool checked = false;
    bool visible = true;
    bool enabled = true;
};

// A menu item is named by its control name and, for an item of a control array, its index
// (0 for a plain item).
using MenuKey = std::pair<std::string, int>;

struct Controls {
    std::string title;

    // The message line. messageSerial grows at every write, even when the text is unchanged, so
    // that a front end can have a repeated message spoken again.
    Label lblMessage{"", true};
    unsigned messageSerial = 0;
    // Set while the program reads its messages aloud itself: the front end speaks each new
    // write of the message line.
    bool speakMessages = false;

    TextBox txt;
    TextBox txtDial;
    TextBox txtPasse;
    Label lblPasse;
    ListBox liste;
    ListBox listeRec;

    Button cmdFiche;
    Button cmdDivers;
    Button cmdSecondaire;
    Button cmdQuitter;

    // Name of the control that has the focus ("txt", "txtDial", "CmdFiche", ...), or "".
    std::string focus;

    // Panels by name (FrameCorbeille, FrameExporter, FrameEnveloppe, FrameEntete).
    std::map<std::string, Panel> panels;

    // Menu items whose caption, check mark, visibility or enabled state the program changes.
    // Items absent from the map keep the caption of the menu table, visible and enabled.
    std::map<MenuKey, MenuItem> menus;

    // Set when the pop-up menu "Popup" is to be shown; the front end shows it and clears the flag.
    bool popupRequested = false;

    // Screen font and colours (palette numbers 0..15, -1 for the platform's default).
    std::string fontName = "Courier";
    int fontSize = 10;
    int textColour = -1;
    int backColour = -1;
    int messageColour = 12;
};

}  // namespace zemal
