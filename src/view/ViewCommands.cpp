// The menu commands and the command-button rules of moving through the cards and the views.
#include "app/Subsystems.h"

#include <string>

#include "app/Captions.h"
#include "app/CommandTable.h"
#include "app/Window.h"
#include "view/Keyboard.h"
#include "view/Views.h"

namespace zemal {

// Each menu action ignores its int argument. Each button rule checks the caption the button shows
// at that moment, so one control can run different actions depending on which view set its
// caption.
void registerViewCommands(CommandTable& table) {
    table.add("mnuPremiereFiche", [](Window& w, int) { w.keys.FirstCard(); });
    table.add("mnuDerniereFiche", [](Window& w, int) { w.keys.LastCard(); });
    table.add("mnuFichePrecedente", [](Window& w, int) { w.keys.PreviousCard(false); });
    table.add("mnuFichePrecedenteMemeChamp", [](Window& w, int) { w.keys.PreviousCard(true); });
    table.add("mnuFicheSuivanteMemeChamp", [](Window& w, int) { w.keys.NextCard(true); });
    table.add("MnuNomChamp", [](Window& w, int) { w.view.MnuNomChamp(); });
    table.add("MnuAfficheSelection", [](Window& w, int) { w.view.BuildSelectedView(); });
    // setCardButtons captions CmdFiche Selection on a card opened from the selected view, so
    // pressing it rebuilds that view; BuildSelectedView then captions it Fiche, which the next
    // rule maps to ShowCard.
    table.addButton(
        Ctl::CmdFiche, 40,
        [](Window&, const std::string& shown) { return shown == caption::Selection; },
        [](Window& w) { w.view.BuildSelectedView(); });
    table.addButton(
        Ctl::CmdFiche, 50,
        [](Window&, const std::string& shown) { return shown == caption::Fiche; },
        [](Window& w) { w.view.ShowCard(); });
    // Only the Selection caption matches here: the card view captions CmdDivers ModifFiche or
    // hides it, and BuildSelectedView captions it Index.
    table.addButton(
        Ctl::CmdDivers, 40,
        [](Window&, const std::string& shown) { return shown == caption::Selection; },
        [](Window& w) { w.view.BuildSelectedView(); });
    // setCardButtons shows RetourPrimaire only during a linked consultation when neither the
    // criteria nor the replace view is active.
    table.addButton(
        Ctl::CmdQuitter, 10,
        [](Window&, const std::string& shown) { return shown == caption::RetourPrimaire; },
        [](Window& w) { w.view.ReturnToPrimary(); });
}

}  // namespace zemal
