// The menu commands of deleting cards and the trash.
#include "app/Subsystems.h"

#include "app/CommandTable.h"
#include "app/Window.h"
#include "trash/Trash.h"

namespace zemal {

void registerTrashCommands(CommandTable& table) {
    table.add("mnuEffaceFiche", [](Window& w, int) { w.trash.EffaceFiche(); });
    table.add("mnuEffaceFicheDefinitif", [](Window& w, int) { w.trash.EffaceFicheDefinitif(); });
    table.add("MnuEffaceSelection", [](Window& w, int) { w.trash.EffaceSelection(); });
    table.add("mnuCorbeille", [](Window& w, int) { w.trash.mnuCorbeille(); });
}

}  // namespace zemal
