// The menu bar and the pop-up menu: every item with its control name and caption, in the order
// they appear. The Qt window builds its menus from it; the headless driver checks names with it.
#pragma once

#include <string>
#include <vector>

#include "app/Controls.h"

namespace zemal {

struct MenuEntry {
    std::string name;      // control name (mnuCreationFiche); empty for a separator
    int index = 0;         // item of a control array (mnuOuvrirSousMenu 1..15), else 0
    std::string caption;   // Windows-1252, '&' before the access-key letter
    int level = 1;         // 0: a menu of the bar (or the pop-up menu), 1: its item, 2: sub-item
    std::string shortcut;  // a key shown beside the caption and acting as the command ("Ctrl+S")
};

const std::vector<MenuEntry>& menuTable();
const MenuEntry* findMenu(const std::string& name, int index = 0);

// The control name of the pop-up menu.
inline constexpr const char* kPopupMenu = "Popup";

// True when the window carries out the command (a menu item, not a menu of the bar); the items
// of commands still to come are shown disabled.
bool menuAvailable(const std::string& name);

// The state of a menu item that the program changes, made from the table the first time.
MenuItem& changedMenu(Controls& controls, const std::string& name, int index = 0);

}  // namespace zemal
