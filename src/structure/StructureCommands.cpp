// The menu commands and the command-button rules of field lists and restructuring.
#include "app/Subsystems.h"

#include <string>

#include "app/Captions.h"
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
    table.addButton(
        Ctl::CmdFiche, 90,
        [](Window& w, const std::string& shown) {
            return shown == caption::OK && w.restructure.listeRecMode();
        },
        [](Window& w) { w.restructure.confirm(); });
    table.addButton(
        Ctl::CmdFiche, 110,
        [](Window& w, const std::string& shown) {
            return shown == caption::OK && w.fieldList.isOpen();
        },
        [](Window& w) { w.fieldList.clickOK(); });
    table.addButton(
        Ctl::CmdDivers, 70,
        [](Window& w, const std::string& shown) {
            return shown == caption::AjoutChamp && w.fieldList.isOpen();
        },
        [](Window& w) { w.fieldList.CreationChamp(); });
    table.addButton(
        Ctl::CmdQuitter, 50,
        [](Window&, const std::string& shown) { return shown == caption::Index; },
        [](Window& w) {
            // Only the field renaming list gives "&Index" a meaning here.
            if (w.fieldList.isOpen()) w.fieldList.QuitterDialogue();
        });
    table.addButton(
        Ctl::CmdQuitter, 65,
        [](Window& w, const std::string& shown) {
            return shown == caption::Annuler && w.fieldList.isOpen();
        },
        [](Window& w) {
            w.fieldList.QuitterDialogue();
            w.controls().focus = "txt";
        });
    table.addButton(
        Ctl::CmdQuitter, 66,
        [](Window& w, const std::string& shown) {
            return shown == caption::Annuler && w.restructure.listeRecMode();
        },
        [](Window& w) {
            w.restructure.QuitterListeChoix();
            w.controls().focus = "txt";
        });
}

}  // namespace zemal
