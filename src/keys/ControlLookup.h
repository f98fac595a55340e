// Finding the window's controls by name and telling whether the user can reach them: the
// controls with events (txt, the lists, the four buttons), the controls of the panels, and the
// menu items with the items above them.
#pragma once

#include <string>
#include <vector>

#include "app/Controls.h"
#include "app/MenuTable.h"
#include "app/Window.h"

namespace zemal::keys {

TextBox* textBoxOf(Controls& c, Ctl ctl);  // txt, txtDial, txtPasse; else nullptr
ListBox* listOf(Controls& c, Ctl ctl);     // Liste, ListeRec; else nullptr
Button* buttonOf(Controls& c, Ctl ctl);    // the four command buttons; else nullptr
bool isVisible(Controls& c, Ctl ctl);

struct PanelSlot {
    Panel* panel = nullptr;
    PanelControl* control = nullptr;
};
// The panel control of that name, in any panel (visible or not); empty when none.
PanelSlot findPanelControl(Controls& c, const std::string& name);

// Selects an option button and clears the other option buttons of its panel.
void selectOption(PanelSlot slot);

// Whether the control of that name (a control with events or a panel control) is shown and can
// take the focus.
bool canTakeFocus(Controls& c, const std::string& name);

// The controls that Tab walks through, in order, among those that can take the focus: the text
// boxes, the lists, the controls of the visible panels, then the four buttons.
std::vector<std::string> tabOrder(Controls& c);

// A menu command can be given when its item and every menu above it are visible and enabled;
// the items of the pop-up menu only while it is shown.
bool menuReachable(const Controls& c, const std::vector<MenuEntry>& table, const std::string& name,
                   int index, bool popupShown);

// The access-key letter of a caption ("&Quitter" -> 'Q'), or 0; "&&" is a plain '&'.
char accessKeyOf(const std::string& caption);

}  // namespace zemal::keys
