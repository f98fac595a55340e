#include "app/CommandTable.h"

#include <stdexcept>
#include <string>

#include "app/Subsystems.h"

namespace zemal {

void CommandTable::add(std::string_view name, Run run) {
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

void CommandTable::addDialogReset(Reset reset) {
    resets_.push_back(reset);
}

void CommandTable::resetDialogs(Window& w) const {
    for (Reset reset : resets_) reset(w);
}

const CommandTable& commandTable() {
    static const CommandTable table = [] {
        CommandTable t;
        registerSubsystemCommands(t);
        return t;
    }();
    return table;
}

}  // namespace zemal
