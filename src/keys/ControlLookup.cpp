/*
 * Maps control identifiers to the window's control objects and decides whether the user can reach
 * a control or a menu item. textBoxOf, listOf and buttonOf each cover one group of Ctl values and
 * return nullptr for the rest, so isVisible tries them in turn. Names without a Ctl fall through
 * to a search of every panel's controls. canTakeFocus combines both lookups, tabOrder builds the
 * Tab cycle from it in a fixed order, and menuReachable walks the menu table upward from an item.
 */
#include "keys/ControlLookup.h"

#include <algorithm>

namespace zemal::keys {

TextBox* textBoxOf(Controls& c, Ctl ctl) {
    switch (ctl) {
        case Ctl::Txt:
            return &c.txt;
        case Ctl::TxtDial:
            return &c.txtDial;
        case Ctl::TxtPasse:
            return &c.txtPasse;
        default:
            return nullptr;
    }
}

ListBox* listOf(Controls& c, Ctl ctl) {
    if (ctl == Ctl::Liste) return &c.liste;
    if (ctl == Ctl::ListeRec) return &c.listeRec;
    return nullptr;
}

Button* buttonOf(Controls& c, Ctl ctl) {
    switch (ctl) {
        case Ctl::CmdFiche:
            return &c.cmdFiche;
        case Ctl::CmdDivers:
            return &c.cmdDivers;
        case Ctl::CmdSecondaire:
            return &c.cmdSecondaire;
        case Ctl::CmdQuitter:
            return &c.cmdQuitter;
        default:
            return nullptr;
    }
}

// A Ctl outside all three groups, Ctl::None included, counts as hidden.
bool isVisible(Controls& c, Ctl ctl) {
    if (TextBox* t = textBoxOf(c, ctl)) return t->visible;
    if (ListBox* l = listOf(c, ctl)) return l->visible;
    if (Button* b = buttonOf(c, ctl)) return b->visible;
    return false;
}

// The first control with that name in the map's iteration order wins, so a name used in two panels
// resolves to only one of them.
PanelSlot findPanelControl(Controls& c, const std::string& name) {
    for (auto& [panelName, panel] : c.panels)
        for (PanelControl& pc : panel.controls)
            if (pc.name == name) return {&panel, &pc};
    return {};
}

// slot.panel must be set. An option's value becomes true only when its address is the chosen
// control's; checks and text controls are left untouched.
void selectOption(PanelSlot slot) {
    for (PanelControl& pc : slot.panel->controls)
        if (pc.kind == PanelControl::Kind::Option) pc.value = &pc == slot.control;
}

// A name with a Ctl is judged by visibility alone. A panel control also needs a visible panel,
// must be enabled and must not be a label. Unknown names give false because slot.control stays
// null.
bool canTakeFocus(Controls& c, const std::string& name) {
    Ctl ctl = ctlFromName(name);
    if (ctl != Ctl::None) return isVisible(c, ctl);
    PanelSlot slot = findPanelControl(c, name);
    return slot.control && slot.panel->visible && slot.control->enabled &&
           slot.control->kind != PanelControl::Kind::Label;
}

std::vector<std::string> tabOrder(Controls& c) {
    std::vector<std::string> order;
    for (const char* name : {"txt", "txtDial", "txtPasse", "Liste", "ListeRec"})
        if (canTakeFocus(c, name)) order.emplace_back(name);
    // Panels come in this fixed order, not the map's; a listed panel that is absent is skipped. A
    // hidden panel adds nothing because canTakeFocus checks its visibility.
    for (const char* panel : {"FrameCorbeille", "FrameExporter", "FrameEnveloppe", "FrameEntete"}) {
        auto it = c.panels.find(panel);
        if (it == c.panels.end()) continue;
        for (const PanelControl& pc : it->second.controls)
            if (canTakeFocus(c, pc.name)) order.push_back(pc.name);
    }
    for (const char* name : {"CmdFiche", "CmdDivers", "CmdSecondaire", "CmdQuitter"})
        if (canTakeFocus(c, name)) order.emplace_back(name);
    return order;
}

namespace {

// An item with no entry in c.menus counts as shown, so only a recorded state can hide or disable
// it.
bool itemShown(const Controls& c, const MenuEntry& e) {
    auto it = c.menus.find({e.name, e.index});
    return it == c.menus.end() || (it->second.visible && it->second.enabled);
}

}  // namespace

bool menuReachable(const Controls& c, const std::vector<MenuEntry>& table, const std::string& name,
                   int index, bool popupShown) {
    auto it = std::find_if(table.begin(), table.end(),
                           [&](const MenuEntry& e) { return e.name == name && e.index == index; });
    if (it == table.end() || !itemShown(c, *it)) return false;
    // Walk back to each menu above the item: the nearest entry of a lower level.
    int level = it->level;
    for (auto up = it; up != table.begin() && level > 0;) {
        --up;
        if (up->level < level && !up->name.empty()) {
            if (!itemShown(c, *up) || (up->name == kPopupMenu && !popupShown)) return false;
            level = up->level;
        }
    }
    return true;
}

// Example: in "A&&B&C" the pair at index 1 is skipped, then the '&' at index 4 gives 'C'. A
// trailing '&' is never read as a marker because the loop stops one byte early.
char accessKeyOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&') return caption[i + 1];
        ++i;
    }
    return 0;
}

}  // namespace zemal::keys
