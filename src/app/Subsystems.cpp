/*
 * Fills one command table from each folder's registration in turn; refusals follow registration
 * order, so reordering these calls changes which refusal a command meets first.
 */
#include "app/Subsystems.h"

namespace zemal {

void registerSubsystemCommands(CommandTable& table) {
    registerAppCommands(table);
    registerEditCommands(table);
    registerViewCommands(table);
    registerSearchCommands(table);
    registerTrashCommands(table);
    registerStructureCommands(table);
    registerPrefsCommands(table);
}

}  // namespace zemal
