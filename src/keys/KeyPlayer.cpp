/*
 * Replays one key stroke against the window model in the order a Windows control raises events.
 * press takes the current focus and hands it to pressIn. pressIn first offers the key to the
 * window (menu shortcuts, then Alt access keys), then either moves the focus for Tab or raises the
 * character event and, unless that event swallowed the character, the control's own behaviour, and
 * last the key-release event. Three TextBoxEditor members, picked by editorOf, keep each box's
 * editing state from one key to the next. After each call that can end the program, w_.ended()
 * stops further events.
 */
#include "keys/KeyPlayer.h"

#include <algorithm>

#include "app/MenuTable.h"
#include "core/Text.h"
#include "keys/ControlLookup.h"

namespace zemal::keys {

// Any other control, Ctl::None included, gets txt_'s editor; ownBehaviour and placeCaret call this
// only after textBoxOf matched a text box.
TextBoxEditor& KeyPlayer::editorOf(Ctl ctl) {
    if (ctl == Ctl::TxtDial) return txtDial_;
    if (ctl == Ctl::TxtPasse) return txtPasse_;
    return txt_;
}

std::optional<std::string> KeyPlayer::press(const KeyStroke& k) {
    return pressIn(w_.controls().focus, k);
}

std::optional<std::string> KeyPlayer::pressIn(const std::string& control, const KeyStroke& k) {
    Controls& c = w_.controls();
    // A copy: the program may move the focus while the key is handled.
    const std::string focus = control;
    // An error text is returned only here and on the next line; in both cases the key raises
    // nothing.
    if (focus.empty()) return "no control has the focus";
    if (!canTakeFocus(c, focus)) return "the control that has the focus, " + focus + ", is hidden";
    // Saved so that the release can follow the focus if a handler moves it.
    const std::string focusBefore = c.focus;
    // A key the window takes ends the press here: no character, own behaviour or release event
    // follows.
    if (pressWindowKey(k)) return std::nullopt;
    // Only plain Tab or Shift+Tab move the focus; with Ctrl or Alt, Tab goes down the character
    // path.
    if (k.code == key::Tab && !k.ctrl() && !k.alt()) {
        moveFocus(focus, k.shift());
    } else {
        const Ctl ctl = ctlFromName(focus);
        const std::optional<char> ch = characterOf(k);
        const bool onPanel = ctl == Ctl::None && findPanelControl(c, focus).control != nullptr;
        // The character event goes to a control with events by its Ctl, or to a panel control by
        // its name. Keys that give no character are never swallowed, and a name that is neither
        // kind gets no event.
        const bool swallowed = ch && (ctl != Ctl::None ? w_.keyChar(ctl, *ch)
                                                       : onPanel && w_.panelKeyChar(focus, *ch));
        if (w_.ended()) return std::nullopt;
        if (!swallowed) ownBehaviour(focus, k, ch);
        if (w_.ended()) return std::nullopt;
    }
    // If the focus moved (Tab, or a handler), the release goes to the new focus; otherwise it goes
    // to the pressed control.
    const std::string released = c.focus != focusBefore ? c.focus : focus;
    const Ctl after = ctlFromName(released);
    if (after != Ctl::None)
        w_.keyUp(after, k.code, k.modifiers);
    else if (findPanelControl(c, released).control != nullptr)
        w_.panelKeyUp(released, k.code, k.modifiers);
    return std::nullopt;
}

bool KeyPlayer::pressWindowKey(const KeyStroke& k) {
    return takenByMenuShortcut(k) || takenByAccessKey(k);
}

// The first entry whose shortcut parses, equals the stroke and is reachable with the pop-up hidden
// runs its menu command; the rest of the table is not looked at.
bool KeyPlayer::takenByMenuShortcut(const KeyStroke& k) {
    for (const MenuEntry& e : menuTable()) {
        if (e.shortcut.empty()) continue;
        auto s = parseShortcut(e.shortcut);
        if (s && sameKey(*s, k) &&
            menuReachable(w_.controls(), menuTable(), e.name, e.index, false)) {
            w_.menu(e.name, e.index);
            return true;
        }
    }
    return false;
}

// Alt+letter clicks the visible button whose caption marks that letter; Alt+F4 closes the
// window, as the system does. Any other Alt key is a plain key.
bool KeyPlayer::takenByAccessKey(const KeyStroke& k) {
    if (!k.alt() || k.ctrl()) return false;
    if (k.code == key::F4) {
        w_.close();
        return true;
    }
    // Alt with no symbol, or with Space, stays a plain key. Any other Alt key is taken even when
    // no button marks its letter, so it never reaches the control.
    if (k.symbol == 0 || k.symbol == ' ') return false;
    if (const Ctl b = accessKeyButton(k); b != Ctl::None) w_.click(b);
    return true;
}

Ctl KeyPlayer::accessKeyButton(const KeyStroke& k) {
    Controls& c = w_.controls();
    // buttonOf gives a button for each of these four values. The first visible one, in this order,
    // whose marked letter equals the symbol ignoring case wins.
    for (Ctl b : {Ctl::CmdFiche, Ctl::CmdDivers, Ctl::CmdSecondaire, Ctl::CmdQuitter}) {
        const Button* button = buttonOf(c, b);
        char letter = accessKeyOf(button->caption);
        if (button->visible && letter != 0 && upperChar(letter) == upperChar(k.symbol)) return b;
    }
    return Ctl::None;
}

bool KeyPlayer::isWindowAccessKey(const KeyStroke& k) {
    if (!k.alt() || k.ctrl()) return false;
    // The same test as takenByAccessKey without acting, except that a letter no button marks is
    // not counted.
    return k.code == key::F4 || (k.symbol != 0 && accessKeyButton(k) != Ctl::None);
}

void KeyPlayer::moveFocus(const std::string& from, bool backwards) {
    Controls& c = w_.controls();
    std::vector<std::string> order = tabOrder(c);
    auto it = std::find(order.begin(), order.end(), from);
    // A control missing from the tab order, such as a disabled one, keeps the focus.
    if (order.empty() || it == order.end()) return;
    std::size_t i = static_cast<std::size_t>(it - order.begin());
    // Example: with three controls and i = 0, Shift+Tab gives (0 + 3 - 1) % 3 = 2, the last one.
    std::size_t next = backwards ? (i + order.size() - 1) % order.size() : (i + 1) % order.size();
    Ctl ctl = ctlFromName(order[next]);
    // Controls with events get the focus through the window; panel controls only get c.focus set,
    // and no event is raised.
    if (ctl != Ctl::None)
        w_.focus(ctl);
    else
        c.focus = order[next];
}

namespace {

// Ctrl+V and Shift+Insert paste; the boxes hold no selection, so copy and cut have nothing to do.
bool isPaste(const KeyStroke& k) {
    // The modifier masks must match exactly, so Ctrl+Shift+V is not a paste.
    return (k.code == 'V' && k.modifiers == kCtrl) ||
           (k.code == key::Insert && k.modifiers == kShift);
}

}  // namespace

void KeyPlayer::ownBehaviour(const std::string& focus, const KeyStroke& k, std::optional<char> ch) {
    Controls& c = w_.controls();
    const Ctl ctl = ctlFromName(focus);
    if (TextBox* box = textBoxOf(c, ctl)) {
        TextBoxEditor& editor = editorOf(ctl);
        // A typed character wins over paste and other key handling; textChanged is raised only
        // when the editor reports a change.
        bool changed = ch           ? editor.typeCharacter(*box, *ch)
                       : isPaste(k) ? editor.paste(*box, w_.platform().clipboard())
                                    : editor.pressKey(*box, k.code, k.modifiers);
        if (changed) w_.textChanged(ctl);
    } else if (ListBox* list = listOf(c, ctl)) {
        listBehaviour(ctl, *list, k, ch);
    } else if (buttonOf(c, ctl)) {
        // Enter (given as '\r' by characterOf) or Space clicks the button; other keys do nothing.
        if (ch == '\r' || ch == ' ') w_.click(ctl);
    } else if (PanelSlot slot = findPanelControl(c, focus); slot.control) {
        panelBehaviour(slot, k, ch);
    }
}

// A list box moves its current line with the arrows, Home and End, jumps to the next line that
// starts with a typed character, and (ListeRec) ticks the current line with Space.
void KeyPlayer::listBehaviour(Ctl ctl, ListBox& list, const KeyStroke& k, std::optional<char> ch) {
    const int count = static_cast<int>(list.items.size());
    if (count == 0) return;
    // Space on ListeRec toggles the current line; checked grows to the item count with new lines
    // unticked, and nothing happens when there is no current line.
    if (ch == ' ' && ctl == Ctl::ListeRec) {
        if (list.current < 0 || list.current >= count) return;
        list.checked.resize(list.items.size(), false);
        bool ticked = !list.checked[static_cast<std::size_t>(list.current)];
        list.checked[static_cast<std::size_t>(list.current)] = ticked;
        w_.listTick(list.current, ticked);
        return;
    }
    int line = list.current;
    // Example: with no current line (-1), Up gives max(0, -2) = 0 and Down gives 0.
    if (!ch && k.code == key::Up) line = std::max(0, list.current - 1);
    if (!ch && k.code == key::Down) line = std::min(count - 1, list.current + 1);
    if (!ch && k.code == key::Home) line = 0;
    if (!ch && k.code == key::End) line = count - 1;
    if (ch && static_cast<unsigned char>(*ch) > ' ' && *ch != '\x7F') {
        for (int step = 1; step <= count; ++step) {
            int i = ((list.current < 0 ? -1 : list.current) + step) % count;
            const std::string& item = list.items[static_cast<std::size_t>(i)];
            if (!item.empty() && upperChar(item[0]) == upperChar(*ch)) {
                line = i;
                break;
            }
        }
    }
    // listSelect is raised only when the current line really changes.
    if (line == list.current) return;
    list.current = line;
    w_.listSelect(ctl, line);
}

// Space sets an option button or flips a check box; an arrow on an option button goes to the
// next (Down, Right) or previous (Up, Left) option of its panel and sets it; a panel text box
// takes typed characters at its end and Backspace there.
void KeyPlayer::panelBehaviour(PanelSlot slot, const KeyStroke& k, std::optional<char> ch) {
    using Kind = PanelControl::Kind;
    PanelControl& pc = *slot.control;
    // Keys with no character go to arrow moves on an option button and do nothing on other panel
    // controls.
    if (!ch && pc.kind == Kind::Option) return moveAmongOptions(slot, k.code);
    if (!ch) return;
    if (pc.kind == Kind::Option && *ch == ' ') {
        selectOption(slot);
        w_.panelOption(pc.name);
    }
    // Flipping a check box raises no event.
    if (pc.kind == Kind::Check && *ch == ' ') pc.value = !pc.value;
    if (pc.kind != Kind::Text) return;
    // '\b' is below ' ', so Backspace is never appended; Escape and Enter are ignored.
    if (*ch == '\b' && !pc.caption.empty()) pc.caption.pop_back();
    if (static_cast<unsigned char>(*ch) >= ' ' && *ch != '\x7F') pc.caption += *ch;
}

// Keys other than the four arrows do nothing.
void KeyPlayer::moveAmongOptions(PanelSlot slot, int keyCode) {
    const bool forward = keyCode == key::Down || keyCode == key::Right;
    if (!forward && keyCode != key::Up && keyCode != key::Left) return;
    std::vector<PanelControl*> options;
    for (PanelControl& pc : slot.panel->controls)
        if (pc.kind == PanelControl::Kind::Option && pc.enabled) options.push_back(&pc);
    auto at = std::find(options.begin(), options.end(), slot.control);
    // Only enabled options take part; with fewer than two, or when the focused option is disabled,
    // nothing happens. Example: three options, index 0 backwards gives (0 + 2) % 3 = 2.
    if (options.size() < 2 || at == options.end()) return;
    const std::size_t i = static_cast<std::size_t>(at - options.begin());
    PanelControl* next = options[(i + (forward ? 1 : options.size() - 1)) % options.size()];
    w_.controls().focus = next->name;
    selectOption({slot.panel, next});
    w_.panelOption(next->name);
}

// Needs a visible text box with the focus; the editor's false result becomes the error text.
std::optional<std::string> KeyPlayer::placeCaret(int line, int column) {
    Controls& c = w_.controls();
    const Ctl ctl = ctlFromName(c.focus);
    TextBox* box = textBoxOf(c, ctl);
    if (!box || !box->visible) return "no text box has the focus";
    if (!editorOf(ctl).placeCaret(*box, line, column))
        return "no line " + std::to_string(line) + " column " + std::to_string(column) + " in " +
               c.focus;
    return std::nullopt;
}

}  // namespace zemal::keys
