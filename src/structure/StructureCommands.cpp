// The menu commands, the command-button rules and the list events of field lists and
// restructuring.
#include "app/Subsystems.h"

#include <string>

#include "app/Captions.h"
#include "app/CommandTable.h"
#include "app/Window.h"
#include "structure/FieldListEditor.h"
#include "structure/Restructure.h"

namespace zemal {

// Binds the structure menu names to the field-list and restructuring subsystems of the Window;
// every menu handler ignores its int argument. The button rules below pair a test on the caption
// shown on a button with the action to run.
void registerStructureCommands(CommandTable& table) {
    table.add("mnuModifListeChamp", [](Window& w, int) { w.fieldList.EditerListeChamps(); });
    table.add("mnuMoDifNomChamp", [](Window& w, int) { w.fieldList.EditerNomsChamps(); });
    table.add("mnuPermutationChamp", [](Window& w, int) { w.restructure.EditerPermutation(); });
    table.add("mnuFusionChamp", [](Window& w, int) { w.restructure.EditerFusion(); });
    table.add("MnuCritereIndex", [](Window& w, int) { w.restructure.EditerChampsIndex(); });
    table.addButton(
        Ctl::CmdFiche, 90,
        [](Window& w, const std::string& shown) {
            // Several rules share the "OK" caption on CmdFiche; the second test tells them apart.
            // This one fires only while the restructuring choice list is in use, and the rule
            // below only while the field list editor is open.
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
    // The test checks the caption alone. So when the field list is closed, the "&Index" press
    // still matches this rule, but the action does nothing.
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
            // After the dialogue closes, focus goes back to the text area named "txt".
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
    // The field list answers the list when no other choice holds it.
    CommandTable::ControlHandler fields;
    // Always applies. It is a catch-all for the Liste control, left for whenever the choice
    // handler registered on ListeRec is not the one taking the events.
    fields.applies = [](Window&) { return true; };
    fields.onChar = [](Window& w, char ch) { return w.fieldList.onListeChar(ch); };
    fields.onKeyUp = [](Window& w, int keyCode, int) {
        // Only Delete acts on key-up. It goes to restructuring, not to the field list, and the
        // third argument is ignored.
        if (keyCode == key::Delete) w.restructure.onListeDelete();
    };
    table.addControl(Ctl::Liste, 30, fields);
    CommandTable::ControlHandler choice;
    // This handler is used only while the restructuring choice list mode is on.
    choice.applies = [](Window& w) { return w.restructure.listeRecMode(); };
    choice.onChar = [](Window& w, char ch) { return w.restructure.onListeRecChar(ch); };
    choice.onKeyUp = [](Window& w, int keyCode, int) { w.restructure.onListeRecKeyUp(keyCode); };
    // Each tick or untick passes the line and its new state to restructuring, which keeps its own
    // record of the ticked fields.
    choice.onTick = [](Window& w, int line, bool ticked) {
        w.restructure.onListeRecTick(line, ticked);
    };
    table.addControl(Ctl::ListeRec, 20, choice);
}

}  // namespace zemal
