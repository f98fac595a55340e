// The menu commands, command-button rules and text-area keys of the window core: bases, saving,
// options, key help, quitting.
#include "app/Subsystems.h"

#include <string>

#include "app/BaseListOps.h"
#include "app/Captions.h"
#include "app/CommandTable.h"
#include "app/FieldListGuard.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Lifecycle.h"
#include "app/Modes.h"
#include "app/SaveOps.h"
#include "app/SpeechOption.h"
#include "app/Window.h"

namespace zemal {

// Adds the refusal check first, then the menu commands, which hand off to the Window's subsystem
// objects. Only the open submenu passes its int argument on, as the item number k; the other
// handlers ignore it.
void registerAppCommands(CommandTable& table) {
    table.addRefusal(refusedUnderFieldList);
    table.add("mnuNouveau", [](Window& w, int) { w.bases.mnuNouveau(); });
    table.add("mnuOuvrir", [](Window& w, int) { w.bases.mnuOuvrir(); });
    table.add("mnuOuvrirSousMenu", [](Window& w, int k) { w.bases.mnuOuvrirSousMenu(k); });
    table.add("mnuFichierPrecedent", [](Window& w, int) { w.bases.mnuFichierPrecedent(); });
    table.add("mnuFichierSuivant", [](Window& w, int) { w.bases.mnuFichierSuivant(); });
    table.add("mnuFermer", [](Window& w, int) { w.bases.mnuFermer(); });
    table.add("mnuEnregistrer", [](Window& w, int) { w.saving.mnuEnregistrer(); });
    table.add("mnuEnregistrerSous", [](Window& w, int) { w.saving.mnuEnregistrerSous(); });
    table.add("mnuRenommerBase", [](Window& w, int) { w.saving.mnuRenommerBase(); });
    table.add("mnuEffacerBase", [](Window& w, int) { w.saving.mnuEffacerBase(); });
    table.add("mnuEffaceListeFichier", [](Window& w, int) { w.bases.mnuEffaceListeFichier(); });
    table.add("mnuQuitter", [](Window& w, int) { w.life.QuitProgram(); });
    table.add("mnuDossierStockage", [](Window& w, int) { w.life.mnuDossierStockage(); });
    table.add("mnuDeuxFichiers", [](Window& w, int) { w.life.mnuDeuxFichiers(); });
    table.add("mnuTriAlpha", [](Window& w, int) { w.life.mnuTriAlpha(); });
    table.add("mnuNomDuJour", [](Window& w, int) { w.life.mnuNomDuJour(); });
    table.add("mnuPositionIndex", [](Window& w, int) { w.life.mnuPositionIndex(); });
    table.add("mnuLectureVocale", [](Window& w, int) { mnuLectureVocale(w); });
    table.add("mnuReIndexation", [](Window& w, int) { w.indexOps.mnuReIndexation(); });
    table.add("mnuAideTouche", [](Window& w, int) { w.keyHelp.mnuAideTouche(); });
    // While the card button reads Index, pressing it shows the index again through LitIndex. Under
    // any other caption, this rule does not match.
    table.addButton(
        Ctl::CmdFiche, 30,
        [](Window&, const std::string& shown) { return shown == caption::Index; },
        [](Window& w) { w.modes.LitIndex(); });
    // The other button follows the same rule, so either button bearing the Index caption leads
    // back to the index.
    table.addButton(
        Ctl::CmdDivers, 30,
        [](Window&, const std::string& shown) { return shown == caption::Index; },
        [](Window& w) { w.modes.LitIndex(); });
    // The quit button quits only while it reads Quitter. The same button under another caption,
    // such as Annuler in a dialog, is not handled here.
    table.addButton(
        Ctl::CmdQuitter, 80,
        [](Window&, const std::string& shown) { return shown == caption::Quitter; },
        [](Window& w) { w.life.QuitProgram(); });
    // In the text area, S is Save As only when both Ctrl and Shift are held. Plain S, or S with
    // just one of the two modifiers, does nothing here.
    table.addTextKey('S', [](Window& w, int modifiers) {
        if ((modifiers & kCtrl) != 0 && (modifiers & kShift) != 0) w.saving.mnuEnregistrerSous();
    });
}

}  // namespace zemal
