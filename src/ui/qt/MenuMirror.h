// The menu bar and the pop-up menu, built from the menu table; each command calls back with its
// name and index, and the items follow the captions, check marks and states the program sets.
#pragma once

#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Controls.h"
#include "app/MenuTable.h"

namespace zemal::qt {

class MenuMirror {
  public:
    using Command = std::function<void(const std::string& name, int index)>;
    MenuMirror(QMenuBar* bar, QWidget* owner, Command command);

    // The pop-up menu "Popup", or nullptr when the table has none.
    QMenu* popup() const { return popup_; }

    // Items whose command the window object does not carry out yet are shown disabled.
    void show(const std::map<MenuKey, MenuItem>& changed);

    // Name of the action of an item ("mnuOuvrirSousMenu_4" for an item of a control array).
    static QString actionName(const std::string& name, int index);

  private:
    struct Item {
        const MenuEntry* entry;
        QAction* action;
        bool command;  // false for a menu (of the bar, the pop-up or a submenu)
    };

    void addItem(const MenuEntry& entry, QAction* action, bool command);
    QAction* addCommand(QMenu* menu, const MenuEntry& entry, const Command& command);

    std::vector<Item> items_;
    QMenu* popup_ = nullptr;
};

}  // namespace zemal::qt
