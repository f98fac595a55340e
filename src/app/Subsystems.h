// The one place that names every subsystem of the window. A new subsystem declares its
// registration here and adds one call of it to Subsystems.cpp.
#pragma once

namespace zemal {

class CommandTable;

// The menu commands of the window core and of every subsystem, with their refusals, command-button
// rules and dialog resets. The refusals are checked in the order of registration: the field list's
// (window core), then the password's and the screen's.
void registerSubsystemCommands(CommandTable& table);

// Each folder's own commands, defined in that folder.
void registerAppCommands(CommandTable& table);
void registerEditCommands(CommandTable& table);
void registerViewCommands(CommandTable& table);
void registerSearchCommands(CommandTable& table);
void registerTrashCommands(CommandTable& table);
void registerStructureCommands(CommandTable& table);
void registerPrefsCommands(CommandTable& table);

}  // namespace zemal
