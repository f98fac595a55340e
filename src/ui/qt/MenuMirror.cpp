/*
 * Builds the menu bar and the pop-up menu from the menu table, then keeps them in step with the
 * states the program sets. The constructor walks the table in order. A level-0 entry opens a bar
 * menu or the pop-up. A level-1 entry becomes a submenu when deeper entries follow it, or else a
 * command. A level-2 entry goes into the current submenu. Every menu and command action is
 * recorded in items_ with a pointer into the vector menuTable() returns, so that vector must stay
 * in place while show() walks items_ and overlays the changed map on the table's captions.
 */
#include "ui/qt/MenuMirror.h"

#include <QKeySequence>
#include <QMetaObject>

#include "ui/qt/TextBridge.h"

namespace zemal::qt {

// Index 0 gives the bare name, so ("mnuX", 0) gives "mnuX" and ("mnuX", 4) gives "mnuX_4"; an item
// of index 0 is named like one outside any control array.
QString MenuMirror::actionName(const std::string& name, int index) {
    QString n = QString::fromStdString(name);
    if (index != 0) n += QLatin1Char('_') + QString::number(index);
    return n;
}

namespace {

// The pop-up menu opens on its first item, so that a screen reader says at once where the user
// is, whether the menu came from the keyboard or the mouse.
void selectFirstItem(QMenu* menu) {
    // A menu that is already closed, or one whose item the user has already reached by mouse or
    // key, is left as it is.
    if (!menu->isVisible() || menu->activeAction()) return;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
        menu->setActiveAction(action);
        return;
    }
}

}  // namespace

MenuMirror::MenuMirror(QMenuBar* bar, QWidget* owner, Command command) {
    const std::vector<MenuEntry>& table = menuTable();
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
    for (size_t i = 0; i < table.size(); ++i) {
        const MenuEntry& e = table[i];
        if (e.level == 0) {
            if (e.name == kPopupMenu) {
                popup_ = new QMenu(toQString(e.caption), owner);
                // aboutToShow fires before the menu is on screen, so the selection is queued to
                // run after it shows; the isVisible check then skips a menu that closed in
                // between.
                QObject::connect(popup_, &QMenu::aboutToShow, popup_, [menu = popup_] {
                    QMetaObject::invokeMethod(
                        menu, [menu] { selectFirstItem(menu); }, Qt::QueuedConnection);
                });
                menu = popup_;
            } else {
                menu = bar->addMenu(toQString(e.caption));
            }
            // A new top menu forgets the previous submenu, so a level-2 entry can never land in
            // another menu's submenu.
            submenu = nullptr;
            // The top menu's own action is recorded as a non-command item, so show() can still
            // change its caption, visibility and enabled state.
            addItem(e, menu->menuAction(), false);
            continue;
        }
        // A level-1 entry ends any submenu, so a level-2 entry after a plain level-1 item goes
        // straight into the top menu.
        if (e.level == 1) submenu = nullptr;
        QMenu* parent = e.level == 2 && submenu ? submenu : menu;
        // Example: a level-1 entry followed by a level-2 entry has children and becomes a submenu;
        // followed by another level-1 entry, it is a command.
        const bool hasChildren = i + 1 < table.size() && table[i + 1].level > e.level;
        // Entries before the first level-0 entry have no menu to go into and are dropped.
        if (!parent) continue;
        // An entry without a name is a separator; it is not recorded in items_, so show() never
        // touches it.
        if (e.name.empty()) {
            parent->addSeparator();
        } else if (e.level == 1 && hasChildren) {
            submenu = parent->addMenu(toQString(e.caption));
            addItem(e, submenu->menuAction(), false);
        } else {
            // Every other entry, including a level-2 entry with deeper entries after it, becomes a
            // command.
            addItem(e, addCommand(parent, e, command), true);
        }
    }
}

void MenuMirror::addItem(const MenuEntry& entry, QAction* action, bool command) {
    action->setObjectName(actionName(entry.name, entry.index));
    items_.push_back({&entry, action, command});
}

QAction* MenuMirror::addCommand(QMenu* menu, const MenuEntry& entry, const Command& command) {
    QAction* action = menu->addAction(toQString(entry.caption));
    if (!entry.shortcut.empty())
        action->setShortcut(
            QKeySequence::fromString(toQString(entry.shortcut), QKeySequence::PortableText));
    // The name and index are copied into the lambda, so the callback does not read the table entry
    // when it fires; the action is the connection context, so the connection ends with the action.
    const std::string name = entry.name;
    const int index = entry.index;
    QObject::connect(action, &QAction::triggered, action,
                     [command, name, index] { command(name, index); });
    return action;
}

void MenuMirror::show(const std::map<MenuKey, MenuItem>& changed) {
    for (const Item& item : items_) {
        const MenuEntry& e = *item.entry;
        // Items absent from `changed` fall back to a MenuItem built from the table caption alone.
        const auto it = changed.find({e.name, e.index});
        const MenuItem shown = it != changed.end() ? it->second : MenuItem{e.caption};
        // An item is a check item only while checked, as on the platform the program was made
        // for: a screen reader then says "coché" where it matters and nothing elsewhere.
        item.action->setCheckable(shown.checked);
        item.action->setChecked(shown.checked);
        // An empty caption in the changed state also falls back to the table caption.
        item.action->setText(toQString(shown.caption.empty() ? e.caption : shown.caption));
        item.action->setVisible(shown.visible);
        // Commands also need menuAvailable(name); menus follow only their own enabled flag.
        item.action->setEnabled(shown.enabled && (!item.command || menuAvailable(e.name)));
    }
}

}  // namespace zemal::qt
