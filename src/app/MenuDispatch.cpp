// The menu commands the window carries out, by control name. The commands of the editing,
// saving, search, selection, trash, structure, import, export, printing, password, colour and
// help menus join this table as they come; until then their items are shown disabled.
#include <string_view>

#include "app/MenuTable.h"
#include "app/Window.h"

namespace zemal {

namespace {

struct MenuCommand {
    std::string_view name;
    void (*run)(Window& w, int index);
};

constexpr MenuCommand kCommands[] = {
    {"mnuNouveau", [](Window& w, int) { w.bases.mnuNouveau(); }},
    {"mnuOuvrir", [](Window& w, int) { w.bases.mnuOuvrir(); }},
    {"mnuOuvrirSousMenu", [](Window& w, int k) { w.bases.mnuOuvrirSousMenu(k); }},
    {"mnuFichierPrecedent", [](Window& w, int) { w.bases.mnuFichierPrecedent(); }},
    {"mnuFichierSuivant", [](Window& w, int) { w.bases.mnuFichierSuivant(); }},
    {"mnuFermer", [](Window& w, int) { w.bases.mnuFermer(); }},
    {"mnuEffaceListeFichier", [](Window& w, int) { w.bases.mnuEffaceListeFichier(); }},
    {"mnuQuitter", [](Window& w, int) { w.life.QuitProgram(); }},
    {"mnuPremiereFiche", [](Window& w, int) { w.keys.FirstCard(); }},
    {"mnuDerniereFiche", [](Window& w, int) { w.keys.LastCard(); }},
    {"mnuFichePrecedente", [](Window& w, int) { w.keys.PreviousCard(false); }},
    {"mnuFichePrecedenteMemeChamp", [](Window& w, int) { w.keys.PreviousCard(true); }},
    {"mnuFicheSuivanteMemeChamp", [](Window& w, int) { w.keys.NextCard(true); }},
    {"MnuNomChamp", [](Window& w, int) { w.view.MnuNomChamp(); }},
    {"MnuAfficheSelection", [](Window& w, int) { w.view.BuildSelectedView(); }},
    {"mnuDossierStockage", [](Window& w, int) { w.life.mnuDossierStockage(); }},
    {"mnuDeuxFichiers", [](Window& w, int) { w.life.mnuDeuxFichiers(); }},
    {"mnuTriAlpha", [](Window& w, int) { w.life.mnuTriAlpha(); }},
    {"mnuNomDuJour", [](Window& w, int) { w.life.mnuNomDuJour(); }},
    {"mnuPositionIndex", [](Window& w, int) { w.life.mnuPositionIndex(); }},
    {"mnuReIndexation", [](Window& w, int) { w.indexOps.mnuReIndexation(); }},
    {"mnuAideTouche", [](Window& w, int) { w.keyHelp.mnuAideTouche(); }},
};

const MenuCommand* findCommand(std::string_view name) {
    for (const MenuCommand& c : kCommands) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

}  // namespace

bool menuAvailable(const std::string& name) {
    return findCommand(name) != nullptr;
}

bool Window::menu(const std::string& name, int index) {
    const MenuCommand* command = findCommand(name);
    if (command == nullptr || findMenu(name, index) == nullptr) return false;
    const std::string procedure = name + "_Click";
    runGuarded(procedure.c_str(), [&] { command->run(*this, index); });
    return true;
}

}  // namespace zemal
