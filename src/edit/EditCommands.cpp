// The menu commands of card entry and line editing.
#include "app/Subsystems.h"

#include "app/CommandTable.h"
#include "app/Window.h"
#include "edit/CardEntry.h"
#include "edit/LineEditing.h"

namespace zemal {

void registerEditCommands(CommandTable& table) {
    table.add("mnuCreationFiche", [](Window& w, int) { w.cardEntry.creationFiche(); });
    table.add("mnuModifFiche", [](Window& w, int) { w.cardEntry.mnuModifFiche(); });
    table.add("mnuValidationFiche", [](Window& w, int) { w.cardEntry.mnuValidationFiche(); });
    table.add("mnuChampPrecedent", [](Window& w, int) { w.cardEntry.mnuChampPrecedent(); });
    table.add("mnuChampSuivant", [](Window& w, int) { w.cardEntry.mnuChampSuivant(); });
    table.add("mnuEffaceMot", [](Window& w, int) { w.lineEditing.EffaceMot(); });
    table.add("mnuEffaceMotGauche", [](Window& w, int) { w.lineEditing.EffaceMotGauche(); });
    table.add("mnucopierContexte", [](Window& w, int) { w.lineEditing.mnucopierContexte(); });
    table.add("mnucollerContexte", [](Window& w, int) { w.lineEditing.mnucollerContexte(); });
    table.add("mnuviderContexte", [](Window& w, int) { w.lineEditing.mnuviderContexte(); });
}

}  // namespace zemal
