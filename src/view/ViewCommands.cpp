// The menu commands of moving through the cards and the views.
#include "app/Subsystems.h"

#include "app/CommandTable.h"
#include "app/Window.h"
#include "view/Keyboard.h"
#include "view/Views.h"

namespace zemal {

void registerViewCommands(CommandTable& table) {
    table.add("mnuPremiereFiche", [](Window& w, int) { w.keys.FirstCard(); });
    table.add("mnuDerniereFiche", [](Window& w, int) { w.keys.LastCard(); });
    table.add("mnuFichePrecedente", [](Window& w, int) { w.keys.PreviousCard(false); });
    table.add("mnuFichePrecedenteMemeChamp", [](Window& w, int) { w.keys.PreviousCard(true); });
    table.add("mnuFicheSuivanteMemeChamp", [](Window& w, int) { w.keys.NextCard(true); });
    table.add("MnuNomChamp", [](Window& w, int) { w.view.MnuNomChamp(); });
    table.add("MnuAfficheSelection", [](Window& w, int) { w.view.BuildSelectedView(); });
}

}  // namespace zemal
