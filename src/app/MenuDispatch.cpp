// The menu commands the window carries out, by control name. The commands of the editing,
// saving, search, selection, trash, structure, import, export, printing, password, colour and
// help menus join this table as they come; until then their items are shown disabled.
#include <string_view>

#include "app/BaseListOps.h"
#include "app/FieldListGuard.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Lifecycle.h"
#include "app/MenuTable.h"
#include "app/SaveOps.h"
#include "app/SpeechOption.h"
#include "app/Window.h"
#include "edit/CardEntry.h"
#include "edit/LineEditing.h"
#include "prefs/Password.h"
#include "prefs/ScreenPrefs.h"
#include "search/Criteria.h"
#include "search/Replace.h"
#include "search/Selection.h"
#include "search/StringSearch.h"
#include "structure/FieldListEditor.h"
#include "structure/Restructure.h"
#include "trash/Trash.h"
#include "view/Keyboard.h"
#include "view/Views.h"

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
    {"mnuEnregistrer", [](Window& w, int) { w.saving.mnuEnregistrer(); }},
    {"mnuEnregistrerSous", [](Window& w, int) { w.saving.mnuEnregistrerSous(); }},
    {"mnuRenommerBase", [](Window& w, int) { w.saving.mnuRenommerBase(); }},
    {"mnuEffacerBase", [](Window& w, int) { w.saving.mnuEffacerBase(); }},
    {"mnuEffaceListeFichier", [](Window& w, int) { w.bases.mnuEffaceListeFichier(); }},
    {"mnuQuitter", [](Window& w, int) { w.life.QuitProgram(); }},
    {"mnuCreationFiche", [](Window& w, int) { w.cardEntry.creationFiche(); }},
    {"mnuModifFiche", [](Window& w, int) { w.cardEntry.mnuModifFiche(); }},
    {"mnuValidationFiche", [](Window& w, int) { w.cardEntry.mnuValidationFiche(); }},
    {"mnuChampPrecedent", [](Window& w, int) { w.cardEntry.mnuChampPrecedent(); }},
    {"mnuChampSuivant", [](Window& w, int) { w.cardEntry.mnuChampSuivant(); }},
    {"mnuEffaceMot", [](Window& w, int) { w.lineEditing.EffaceMot(); }},
    {"mnuEffaceMotGauche", [](Window& w, int) { w.lineEditing.EffaceMotGauche(); }},
    {"mnucopierContexte", [](Window& w, int) { w.lineEditing.mnucopierContexte(); }},
    {"mnucollerContexte", [](Window& w, int) { w.lineEditing.mnucollerContexte(); }},
    {"mnuviderContexte", [](Window& w, int) { w.lineEditing.mnuviderContexte(); }},
    {"mnuPremiereFiche", [](Window& w, int) { w.keys.FirstCard(); }},
    {"mnuDerniereFiche", [](Window& w, int) { w.keys.LastCard(); }},
    {"mnuFichePrecedente", [](Window& w, int) { w.keys.PreviousCard(false); }},
    {"mnuFichePrecedenteMemeChamp", [](Window& w, int) { w.keys.PreviousCard(true); }},
    {"mnuFicheSuivanteMemeChamp", [](Window& w, int) { w.keys.NextCard(true); }},
    {"MnuNomChamp", [](Window& w, int) { w.view.MnuNomChamp(); }},
    {"MnuAfficheSelection", [](Window& w, int) { w.view.BuildSelectedView(); }},
    {"MnuSelection", [](Window& w, int) { w.selection.MnuSelection(); }},
    {"MnuDeSelection", [](Window& w, int) { w.selection.MnuDeSelection(); }},
    {"MnuSelectionTout", [](Window& w, int) { w.selection.MnuSelectionTout(); }},
    {"MnuDeSelectionTout", [](Window& w, int) { w.selection.MnuDeSelectionTout(); }},
    {"MnuSelectionChamp", [](Window& w, int) { w.selection.MnuSelectionChamp(); }},
    {"MnuCopieSelectionChamp", [](Window& w, int) { w.selection.MnuCopieSelectionChamp(); }},
    {"MnuCopieSelection", [](Window& w, int) { w.selection.MnuCopieSelection(); }},
    {"mnuCompareIndex", [](Window& w, int) { w.selection.mnuCompareIndex(); }},
    {"mnuRechercheEntreeavant", [](Window& w, int) { w.search.mnuRechercheEntreeavant(); }},
    {"mnuRechercheEntreeArriere", [](Window& w, int) { w.search.mnuRechercheEntreeArriere(); }},
    {"mnuRechercheSuivante", [](Window& w, int) { w.search.mnuRechercheSuivante(); }},
    {"mnuRecherchePrecedente", [](Window& w, int) { w.search.mnuRecherchePrecedente(); }},
    {"mnuRemplacerChaine", [](Window& w, int) { w.replace.RemplacerChaine(); }},
    {"mnuEffaceFiche", [](Window& w, int) { w.trash.EffaceFiche(); }},
    {"mnuEffaceFicheDefinitif", [](Window& w, int) { w.trash.EffaceFicheDefinitif(); }},
    {"MnuEffaceSelection", [](Window& w, int) { w.trash.EffaceSelection(); }},
    {"mnuCorbeille", [](Window& w, int) { w.trash.mnuCorbeille(); }},
    {"mnuDossierStockage", [](Window& w, int) { w.life.mnuDossierStockage(); }},
    {"mnuDeuxFichiers", [](Window& w, int) { w.life.mnuDeuxFichiers(); }},
    {"mnuTriAlpha", [](Window& w, int) { w.life.mnuTriAlpha(); }},
    {"mnuNomDuJour", [](Window& w, int) { w.life.mnuNomDuJour(); }},
    {"mnuPositionIndex", [](Window& w, int) { w.life.mnuPositionIndex(); }},
    {"mnuLectureVocale", [](Window& w, int) { mnuLectureVocale(w); }},
    {"mnuReIndexation", [](Window& w, int) { w.indexOps.mnuReIndexation(); }},
    {"mnuAideTouche", [](Window& w, int) { w.keyHelp.mnuAideTouche(); }},
    {"MnuCritereRecherche", [](Window& w, int) { w.criteria.MnuCritereRecherche(); }},
    {"MnuInformation", [](Window& w, int) { w.criteria.information(); }},
    {"mnuModifListeChamp", [](Window& w, int) { w.fieldList.EditerListeChamps(); }},
    {"mnuMoDifNomChamp", [](Window& w, int) { w.fieldList.EditerNomsChamps(); }},
    {"mnuPermutationChamp", [](Window& w, int) { w.restructure.EditerPermutation(); }},
    {"mnuFusionChamp", [](Window& w, int) { w.restructure.EditerFusion(); }},
    {"MnuCritereIndex", [](Window& w, int) { w.restructure.EditerChampsIndex(); }},
    {"mnuCreationPasse", [](Window& w, int) { w.password.mnuCreationPasse(); }},
    {"mnuModifPasse", [](Window& w, int) { w.password.mnuModifPasse(); }},
    {"mnuSuppressionPasse", [](Window& w, int) { w.password.mnuSuppressionPasse(); }},
    {"mnuCouleurEcran", [](Window& w, int) { w.screen.mnuCouleurEcran(); }},
    {"mnuPoliceEcran", [](Window& w, int) { w.screen.mnuPoliceEcran(); }},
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
    runGuarded(procedure.c_str(), [&] {
        if (!refusedUnderFieldList(*this, name) && !password.refusesMenu(name) &&
            !screen.refusesMenu(name))
            command->run(*this, index);
    });
    return true;
}

}  // namespace zemal
