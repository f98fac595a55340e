// The menu commands, the command-button rules and the events of the password box and of the
// colour list, for the password and the screen font and colours.
#include "app/Subsystems.h"

#include <string>
#include <string_view>

#include "app/Captions.h"
#include "app/CommandTable.h"
#include "app/Window.h"
#include "prefs/Password.h"
#include "prefs/ScreenPrefs.h"

namespace zemal {

void registerPrefsCommands(CommandTable& table) {
    // Both refusals block other menu commands while their dialog is shown, except the three
    // commands each class allows.
    table.addRefusal([](Window& w, std::string_view name) { return w.password.refusesMenu(name); });
    table.addRefusal([](Window& w, std::string_view name) { return w.screen.refusesMenu(name); });
    // Leaving any dialog clears the colour step, so a later "O&K" is not taken as a colour choice.
    table.addDialogReset([](Window& w) { w.screen.closeColourChoice(); });
    table.add("mnuCreationPasse", [](Window& w, int) { w.password.mnuCreationPasse(); });
    table.add("mnuModifPasse", [](Window& w, int) { w.password.mnuModifPasse(); });
    table.add("mnuSuppressionPasse", [](Window& w, int) { w.password.mnuSuppressionPasse(); });
    table.add("mnuCouleurEcran", [](Window& w, int) { w.screen.mnuCouleurEcran(); });
    table.add("mnuPoliceEcran", [](Window& w, int) { w.screen.mnuPoliceEcran(); });
    // This rule tests only that the password box is shown, whatever the button's caption.
    table.addButton(
        Ctl::CmdFiche, 10, [](Window& w, const std::string&) { return w.password.isShown(); },
        [](Window& w) { w.password.ValiderMotDePasse(); });
    // The colour rule also needs the caption "O&K", so the same button under another caption is
    // left to other rules.
    table.addButton(
        Ctl::CmdFiche, 130,
        [](Window& w, const std::string& shown) {
            return shown == caption::OK && w.screen.colourChoiceOpen();
        },
        [](Window& w) { w.screen.validateColour(); });
    table.addButton(
        Ctl::CmdQuitter, 62,
        [](Window& w, const std::string& shown) {
            return shown == caption::Annuler && w.password.isShown();
        },
        [](Window& w) {
            w.password.AnnulerMotDePasse();
            // After the cancel the focus goes back to the main text box.
            w.controls().focus = "txt";
        });
    CommandTable::ControlHandler passe;
    // Applies at every moment; onPasseChar itself checks that the box is shown. Enter validates,
    // Escape cancels, and every other character is left to the box.
    passe.applies = [](Window&) { return true; };
    passe.onChar = [](Window& w, char ch) { return w.password.onPasseChar(ch); };
    table.addControl(Ctl::TxtPasse, 10, passe);
    CommandTable::ControlHandler colours;
    // Only while a colour choice is open does this handler take Liste's characters.
    colours.applies = [](Window& w) { return w.screen.colourChoiceOpen(); };
    colours.onChar = [](Window& w, char ch) { return w.screen.onListeChar(ch); };
    table.addControl(Ctl::Liste, 10, colours);
}

}  // namespace zemal
