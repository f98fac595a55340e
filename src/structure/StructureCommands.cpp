// The menu commands of field lists and restructuring.
#include "app/Subsystems.h"

#include "app/CommandTable.h"
#include "app/Window.h"
#include "structure/FieldListEditor.h"
#include "structure/Restructure.h"

namespace zemal {

void registerStructureCommands(CommandTable& table) {
    table.add("mnuModifListeChamp", [](Window& w, int) { w.fieldList.EditerListeChamps(); });
    table.add("mnuMoDifNomChamp", [](Window& w, int) { w.fieldList.EditerNomsChamps(); });
    table.add("mnuPermutationChamp", [](Window& w, int) { w.restructure.EditerPermutation(); });
    table.add("mnuFusionChamp", [](Window& w, int) { w.restructure.EditerFusion(); });
    table.add("MnuCritereIndex", [](Window& w, int) { w.restructure.EditerChampsIndex(); });
}

}  // namespace zemal
