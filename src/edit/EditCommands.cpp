// The menu commands, command-button rules, text-area keys and dialog-box events of card entry
// and line editing.
#include "app/Subsystems.h"

#include <string>

#include "app/Captions.h"
#include "app/CommandTable.h"
#include "app/Window.h"
#include "core/Text.h"
#include "edit/CardEntry.h"
#include "edit/LineEditing.h"

namespace zemal {

// Each button rule pairs a control with a number, a test on the caption the button shows and the
// window's state, and an action. The same caption, such as OK, therefore leads to different
// actions depending on whether a card creation or a modification is open.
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
    // Any caption that begins with the ChampSuivant text matches, not only an exact one. Focus
    // goes back to the dialog box so that the next value can be typed at once.
    table.addButton(
        Ctl::CmdFiche, 60,
        [](Window&, const std::string& shown) { return startsWith(shown, caption::ChampSuivant); },
        [](Window& w) {
            w.cardEntry.ChampAvant();
            w.controls().focus = "txtDial";
        });
    // OK on the card button ends a creation through RetourCreationFiche. The next rule sends the
    // same caption to SauveFiche when a modification is open instead.
    table.addButton(
        Ctl::CmdFiche, 140,
        [](Window& w, const std::string& shown) {
            return shown == caption::OK && w.state.flags.creationOpen;
        },
        [](Window& w) { w.cardEntry.RetourCreationFiche(); });
    table.addButton(
        Ctl::CmdFiche, 150,
        [](Window& w, const std::string& shown) {
            return shown == caption::OK && w.state.flags.modificationOpen;
        },
        [](Window& w) { w.cardEntry.SauveFiche(); });
    table.addButton(
        Ctl::CmdDivers, 50,
        [](Window&, const std::string& shown) { return shown == caption::ModifFiche; },
        [](Window& w) { w.cardEntry.ModifFiche(); });
    table.addButton(
        Ctl::CmdDivers, 60,
        [](Window&, const std::string& shown) { return shown == caption::CreationFiche; },
        [](Window& w) { w.cardEntry.creationFiche(); });
    table.addButton(
        Ctl::CmdDivers, 80,
        [](Window&, const std::string& shown) { return shown == caption::ChampPrecedent; },
        [](Window& w) {
            w.cardEntry.ChampPrecedent();
            w.controls().focus = "txtDial";
        });
    // The secondary button repeats the same OK split between creation and modification.
    table.addButton(
        Ctl::CmdSecondaire, 10,
        [](Window& w, const std::string& shown) {
            return shown == caption::OK && w.state.flags.creationOpen;
        },
        [](Window& w) { w.cardEntry.RetourCreationFiche(); });
    table.addButton(
        Ctl::CmdSecondaire, 20,
        [](Window& w, const std::string& shown) {
            return shown == caption::OK && w.state.flags.modificationOpen;
        },
        [](Window& w) { w.cardEntry.SauveFiche(); });
    // Annuler cancels card entry only while it is open, then returns focus to the main text area.
    table.addButton(
        Ctl::CmdQuitter, 63,
        [](Window& w, const std::string& shown) {
            return shown == caption::Annuler && w.cardEntry.isOpen();
        },
        [](Window& w) {
            w.cardEntry.abandon();
            w.controls().focus = "txt";
        });
    // Shift+F10 opens the context menu; F10 without Shift does nothing here.
    table.addTextKey(key::F10, [](Window& w, int modifiers) {
        if ((modifiers & kShift) != 0) w.lineEditing.Popup();
    });
    table.addTextKey(key::Apps, [](Window& w, int) { w.lineEditing.Popup(); });
    // The dialog box handler applies in every state and hands each typed character, key release
    // and text change to card entry.
    CommandTable::ControlHandler dial;
    dial.applies = [](Window&) { return true; };
    dial.onChar = [](Window& w, char ch) { return w.cardEntry.onDialChar(ch); };
    dial.onKeyUp = [](Window& w, int keyCode, int modifiers) {
        w.cardEntry.onDialKeyUp(keyCode, modifiers);
    };
    dial.onTextChanged = [](Window& w) { w.cardEntry.onDialTextChanged(); };
    table.addControl(Ctl::TxtDial, 10, dial);
}

}  // namespace zemal
