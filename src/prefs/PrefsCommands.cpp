// The menu commands of the password and the screen font and colours.
#include "app/Subsystems.h"

#include "app/CommandTable.h"
#include "app/Window.h"
#include "prefs/Password.h"
#include "prefs/ScreenPrefs.h"

namespace zemal {

void registerPrefsCommands(CommandTable& table) {
    table.addRefusal([](Window& w, std::string_view name) { return w.password.refusesMenu(name); });
    table.addRefusal([](Window& w, std::string_view name) { return w.screen.refusesMenu(name); });
    table.addDialogReset([](Window& w) { w.screen.closeColourChoice(); });
    table.add("mnuCreationPasse", [](Window& w, int) { w.password.mnuCreationPasse(); });
    table.add("mnuModifPasse", [](Window& w, int) { w.password.mnuModifPasse(); });
    table.add("mnuSuppressionPasse", [](Window& w, int) { w.password.mnuSuppressionPasse(); });
    table.add("mnuCouleurEcran", [](Window& w, int) { w.screen.mnuCouleurEcran(); });
    table.add("mnuPoliceEcran", [](Window& w, int) { w.screen.mnuPoliceEcran(); });
}

}  // namespace zemal
