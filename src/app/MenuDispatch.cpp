// The menu commands the window carries out, by control name. Each subsystem registers its own
// commands (app/Subsystems.cpp); the items of commands still to come are shown disabled. Whatever
// the command, the registered refusals are checked first, in the order they were registered.
#include "app/CommandTable.h"
#include "app/MenuTable.h"
#include "app/Window.h"

namespace zemal {

bool menuAvailable(const std::string& name) {
    return commandTable().find(name) != nullptr;
}

bool Window::menu(const std::string& name, int index) {
    const CommandTable::Run command = commandTable().find(name);
    if (command == nullptr || findMenu(name, index) == nullptr) return false;
    const std::string procedure = name + "_Click";
    runGuarded(procedure.c_str(), [&] {
        if (!commandTable().refuses(*this, name)) command(*this, index);
    });
    return true;
}

}  // namespace zemal
