// The menu commands, command-button rules, text-area keys and panel keys of deleting cards and
// the trash.
#include "app/Subsystems.h"

#include <string>

#include "app/Captions.h"
#include "app/CommandTable.h"
#include "app/Window.h"
#include "trash/Trash.h"

namespace zemal {

// Binds the delete commands and the trash panel to the Window's trash subsystem; each menu handler
// ignores its int argument.
void registerTrashCommands(CommandTable& table) {
    table.add("mnuEffaceFiche", [](Window& w, int) { w.trash.EffaceFiche(); });
    table.add("mnuEffaceFicheDefinitif", [](Window& w, int) { w.trash.EffaceFicheDefinitif(); });
    table.add("MnuEffaceSelection", [](Window& w, int) { w.trash.EffaceSelection(); });
    table.add("mnuCorbeille", [](Window& w, int) { w.trash.mnuCorbeille(); });
    table.addButton(
        Ctl::CmdFiche, 70,
        [](Window& w, const std::string& shown) {
            // This "OK" is routed to the trash only while its panel is shown.
            return shown == caption::OK && w.trash.panelShown();
        },
        [](Window& w) { w.trash.ValidationCorbeille(); });
    table.addButton(
        Ctl::CmdDivers, 90,
        [](Window&, const std::string& shown) { return shown == caption::Recuperation; },
        [](Window& w) {
            w.trash.RecuperationFicheCorbeille();
            w.controls().focus = "txt";
        });
    table.addButton(
        Ctl::CmdQuitter, 60,
        [](Window& w, const std::string& shown) {
            // Two "Annuler" rules are told apart by state: the trash view here, and the open panel
            // below. Both send focus back to "txt".
            return shown == caption::Annuler && w.state.flags.trashViewActive;
        },
        [](Window& w) {
            w.trash.leaveTrashView();
            w.controls().focus = "txt";
        });
    table.addButton(
        Ctl::CmdQuitter, 61,
        [](Window& w, const std::string& shown) {
            return shown == caption::Annuler && w.trash.panelShown();
        },
        [](Window& w) {
            w.trash.closePanel();
            w.controls().focus = "txt";
        });
    table.addTextKey(key::Delete, [](Window& w, int modifiers) {
        // Only the Shift bit is tested: Shift+Delete deletes for good, and Delete with any other
        // modifiers puts the card in the trash.
        if ((modifiers & kShift) != 0)
            w.trash.EffaceFicheDefinitif();
        else
            w.trash.EffaceFiche();
    });
    // Panel character events pass along the control's name; the bool returned says whether the
    // trash took the key.
    table.addPanelChar(
        [](Window& w, const std::string& name, char ch) { return w.trash.panelKeyChar(name, ch); });
}

}  // namespace zemal
