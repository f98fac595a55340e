/*
 * Keeps the registries that registerSubsystemCommands fills once in the table that commandTable
 * builds: named menu commands, refusals, button rules and control handlers kept in rank order,
 * text-key acts, panel-character handlers and dialog resets. Button clicks and control events go
 * to the first rule that matches; every text-key act for a key and every reset runs; refusals and
 * panel handlers stop at the first one that answers true.
 */
#include "app/CommandTable.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/Subsystems.h"
#include "app/Window.h"

namespace zemal {

namespace {

// A control that is not one of the four buttons gives an empty caption, which the rules then see.
std::string buttonCaption(Controls& c, Ctl button) {
    switch (button) {
        case Ctl::CmdFiche:
            return c.cmdFiche.caption;
        case Ctl::CmdDivers:
            return c.cmdDivers.caption;
        case Ctl::CmdSecondaire:
            return c.cmdSecondaire.caption;
        case Ctl::CmdQuitter:
            return c.cmdQuitter.caption;
        default:
            return {};
    }
}

}  // namespace

void CommandTable::add(std::string_view name, Run run) {
    // A name added twice throws while the table is built, so the error comes out of the first
    // commandTable() call.
    if (find(name) != nullptr)
        throw std::logic_error("menu command registered twice: " + std::string(name));
    entries_.push_back({name, run});
}

CommandTable::Run CommandTable::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return e.run;
    return nullptr;
}

void CommandTable::addRefusal(Refusal refusal) {
    refusals_.push_back(refusal);
}

bool CommandTable::refuses(Window& w, std::string_view name) const {
    for (Refusal refusal : refusals_)
        if (refusal(w, name)) return true;
    return false;
}

// A rule goes before the first rule whose rank is equal or higher: with ranks 10 and 20, rank 15
// goes between them. Only the same button at the same rank throws; other buttons may share a rank.
void CommandTable::addButton(Ctl button, int rank, Applies applies, Act act) {
    const auto place = std::find_if(buttons_.begin(), buttons_.end(),
                                    [&](const ButtonRule& r) { return r.rank >= rank; });
    for (auto it = place; it != buttons_.end() && it->rank == rank; ++it)
        if (it->button == button)
            throw std::logic_error(std::string("button rank given twice: ") + ctlName(button) +
                                   " " + std::to_string(rank));
    buttons_.insert(place, {button, rank, applies, act});
}

void CommandTable::click(Window& w, Ctl button) const {
    // The caption as it was clicked: the rule that acts may change it.
    const std::string shown = buttonCaption(w.controls(), button);
    for (const ButtonRule& rule : buttons_) {
        // Only the first rule that applies acts, even when later rules would apply to the same
        // caption.
        if (rule.button != button || !rule.applies(w, shown)) continue;
        rule.act(w);
        return;
    }
}

void CommandTable::addTextKey(int keyCode, KeyAct act) {
    textKeys_.push_back({keyCode, act});
}

void CommandTable::textKey(Window& w, int keyCode, int modifiers) const {
    // Every act registered for the key runs, in the order added.
    for (const TextKey& k : textKeys_)
        if (k.keyCode == keyCode) k.act(w, modifiers);
}

void CommandTable::addControl(Ctl control, int rank, ControlHandler handler) {
    const auto place = std::find_if(controls_.begin(), controls_.end(),
                                    [&](const ControlRule& r) { return r.rank >= rank; });
    for (auto it = place; it != controls_.end() && it->rank == rank; ++it)
        if (it->control == control)
            throw std::logic_error(std::string("control rank given twice: ") + ctlName(control) +
                                   " " + std::to_string(rank));
    controls_.insert(place, {control, rank, handler});
}

const CommandTable::ControlHandler* CommandTable::answering(
    Window& w, Ctl control, bool (*answers)(const ControlHandler&)) const {
    // A rule without the asked callback is skipped even when it applies, so a rule further on can
    // answer that event.
    for (const ControlRule& rule : controls_)
        if (rule.control == control && answers(rule.handler) && rule.handler.applies(w))
            return &rule.handler;
    return nullptr;
}

bool CommandTable::controlChar(Window& w, Ctl control, char ch) const {
    const ControlHandler* h =
        answering(w, control, [](const ControlHandler& c) { return c.onChar != nullptr; });
    // False when no handler answers; otherwise the handler's own answer.
    return h != nullptr && h->onChar(w, ch);
}

void CommandTable::controlKeyUp(Window& w, Ctl control, int keyCode, int modifiers) const {
    const ControlHandler* h =
        answering(w, control, [](const ControlHandler& c) { return c.onKeyUp != nullptr; });
    if (h != nullptr) h->onKeyUp(w, keyCode, modifiers);
}

void CommandTable::controlTextChanged(Window& w, Ctl control) const {
    const ControlHandler* h =
        answering(w, control, [](const ControlHandler& c) { return c.onTextChanged != nullptr; });
    if (h != nullptr) h->onTextChanged(w);
}

void CommandTable::controlTick(Window& w, Ctl control, int line, bool ticked) const {
    const ControlHandler* h =
        answering(w, control, [](const ControlHandler& c) { return c.onTick != nullptr; });
    if (h != nullptr) h->onTick(w, line, ticked);
}

void CommandTable::addPanelChar(PanelChar handler) {
    panelChars_.push_back(handler);
}

bool CommandTable::panelChar(Window& w, const std::string& name, char ch) const {
    for (PanelChar handler : panelChars_)
        if (handler(w, name, ch)) return true;
    return false;
}

void CommandTable::addDialogReset(Reset reset) {
    resets_.push_back(reset);
}

void CommandTable::resetDialogs(Window& w) const {
    for (Reset reset : resets_) reset(w);
}

const CommandTable& commandTable() {
    // Built on the first call; if registration throws, the static stays unbuilt and the next call
    // tries again.
    static const CommandTable table = [] {
        CommandTable t;
        registerSubsystemCommands(t);
        return t;
    }();
    return table;
}

}  // namespace zemal
