/*
 * Renders the window state held in Controls as transcript lines. dumpWindow appends the title,
 * message, buttons, focus, text boxes, lists and panels in a fixed order, so two dumps of the same
 * state compare line for line. Hidden controls add nothing, except that a hidden button is shown
 * as "-". dumpMenus orders the visible items by their place in the menu table, and dumpScreen
 * reports the font and colour numbers.
 */
#include "ui/headless/WindowDump.h"

#include <algorithm>

#include "keys/TextBoxEditor.h"
#include "ui/headless/Transcript.h"

namespace zemal::headless {

using keys::LineCol;
using keys::TextBoxEditor;

namespace {

using Lines = std::vector<std::string>;

std::string buttonText(const char* name, const Button& b) {
    return std::string(name) + " " + (b.visible ? inQuotes(b.caption) : "-");
}

// The text area is read-only whenever it shows a view: only the dialog box tells its lock.
void dumpTextBox(Lines& out, const char* name, const TextBox& box, bool showLock) {
    // A hidden box adds no lines at all, not even its caret line.
    if (!box.visible) return;
    LineCol at = TextBoxEditor::caretPosition(box);
    out.push_back(std::string(name) + ": caret " + std::to_string(at.line) + ":" +
                  std::to_string(at.column) + (showLock && box.locked ? " locked" : ""));
    Lines text = TextBoxEditor::lines(box.text);
    for (std::size_t i = 0; i < text.size(); ++i)
        out.push_back((static_cast<int>(i) + 1 == at.line ? "> | " : "  | ") + plain(text[i]));
}

void dumpList(Lines& out, const char* name, const ListBox& list, bool ticks) {
    if (!list.visible) return;
    out.push_back(std::string(name) + ":");
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        // Only the item whose index equals current is marked; a current outside the items marks
        // none.
        std::string line = static_cast<int>(i) == list.current ? "> " : "  ";
        // checked may be shorter than items, and items beyond its end show as unticked.
        if (ticks) line += i < list.checked.size() && list.checked[i] ? "[x] " : "[ ] ";
        out.push_back(line + plain(list.items[i]));
    }
}

std::string panelControlText(const PanelControl& pc) {
    std::string line = "  " + pc.name;
    if (pc.kind == PanelControl::Kind::Option) line += pc.value ? " (x)" : " ( )";
    if (pc.kind == PanelControl::Kind::Check) line += pc.value ? " [x]" : " [ ]";
    line += " " + inQuotes(pc.caption);
    if (!pc.enabled) line += " disabled";
    return line;
}

void dumpPanels(Lines& out, const std::map<std::string, Panel>& panels) {
    static const std::vector<std::string> kOrder = {"FrameCorbeille", "FrameExporter",
                                                    "FrameEnveloppe", "FrameEntete"};
    // The four known panels come first in kOrder's order, then any other panel in the map's name
    // order; absent or hidden panels are skipped.
    std::vector<std::string> names = kOrder;
    for (const auto& [name, panel] : panels)
        if (std::find(kOrder.begin(), kOrder.end(), name) == kOrder.end()) names.push_back(name);
    for (const std::string& name : names) {
        auto it = panels.find(name);
        if (it == panels.end() || !it->second.visible) continue;
        out.push_back(name);
        for (const PanelControl& pc : it->second.controls) out.push_back(panelControlText(pc));
    }
}

}  // namespace

Lines dumpWindow(const Controls& c) {
    Lines out{"== dump", "title: " + inQuotes(c.title),
              "message: " + inQuotes(c.lblMessage.caption)};
    out.push_back("buttons: " + buttonText("CmdFiche", c.cmdFiche) + " | " +
                  buttonText("CmdDivers", c.cmdDivers) + " | " +
                  buttonText("CmdSecondaire", c.cmdSecondaire) + " | " +
                  buttonText("CmdQuitter", c.cmdQuitter));
    out.push_back("focus: " + (c.focus.empty() ? std::string("-") : c.focus));
    // A visible but empty txt is summed up in one line, without caret or text lines.
    if (c.txt.visible && c.txt.text.empty())
        out.push_back("txt: empty");
    else
        dumpTextBox(out, "txt", c.txt, false);
    dumpTextBox(out, "txtDial", c.txtDial, true);
    if (c.lblPasse.visible) out.push_back("LblPasse: " + inQuotes(c.lblPasse.caption));
    if (c.txtPasse.visible)
        out.push_back("txtPasse: \"" + std::string(c.txtPasse.text.size(), '*') + "\"");
    dumpList(out, "Liste", c.liste, false);
    dumpList(out, "ListeRec", c.listeRec, true);
    dumpPanels(out, c.panels);
    out.push_back("==");
    return out;
}

Lines dumpScreen(const Controls& c) {
    return {"== screen", "font " + inQuotes(c.fontName) + " " + std::to_string(c.fontSize),
            "colours " + std::to_string(c.textColour) + " " + std::to_string(c.backColour), "=="};
}

Lines dumpMenus(const Controls& c, const std::vector<MenuEntry>& table) {
    std::vector<std::pair<std::size_t, const std::pair<const MenuKey, MenuItem>*>> items;
    for (const auto& entry : c.menus) {
        if (!entry.second.visible) continue;
        auto it = std::find_if(table.begin(), table.end(), [&](const MenuEntry& e) {
            return e.name == entry.first.first && e.index == entry.first.second;
        });
        // An item not in the table gets table.size() as its position, which sorts it after every
        // item the table holds.
        items.emplace_back(static_cast<std::size_t>(it - table.begin()), &entry);
    }
    // The map already orders by name and index; a stable sort on the table position keeps that
    // order for items outside the table.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Lines out{"== menus"};
    for (const auto& [pos, entry] : items) {
        const auto& [key, item] = *entry;
        std::string line = key.first;
        // Index 0 is left out, so such an item shows only its name.
        if (key.second != 0) line += " " + std::to_string(key.second);
        line += " " + inQuotes(item.caption);
        if (item.checked) line += " checked";
        if (!item.enabled) line += " disabled";
        out.push_back(line);
    }
    out.push_back("==");
    return out;
}

}  // namespace zemal::headless
