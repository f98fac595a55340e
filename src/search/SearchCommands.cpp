// The menu commands, command-button rules, text-area keys and list events of selection, string
// search and replacement, criteria.
#include "app/Subsystems.h"

#include <string>

#include "app/Captions.h"
#include "app/CommandTable.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "search/Criteria.h"
#include "search/CriteriaCaptions.h"
#include "search/Replace.h"
#include "search/Selection.h"
#include "search/StringSearch.h"

namespace zemal {

// Binds each menu command name to the method of its subsystem on the window; every one of these
// handlers ignores its int argument. Each button rule pairs a test on the caption the button
// shows, sometimes with a mode flag, with the action it runs.
void registerSearchCommands(CommandTable& table) {
    table.add("MnuSelection", [](Window& w, int) { w.selection.MnuSelection(); });
    table.add("MnuDeSelection", [](Window& w, int) { w.selection.MnuDeSelection(); });
    table.add("MnuSelectionTout", [](Window& w, int) { w.selection.MnuSelectionTout(); });
    table.add("MnuDeSelectionTout", [](Window& w, int) { w.selection.MnuDeSelectionTout(); });
    table.add("MnuSelectionChamp", [](Window& w, int) { w.selection.MnuSelectionChamp(); });
    table.add("MnuCopieSelectionChamp",
              [](Window& w, int) { w.selection.MnuCopieSelectionChamp(); });
    table.add("MnuCopieSelection", [](Window& w, int) { w.selection.MnuCopieSelection(); });
    table.add("mnuCompareIndex", [](Window& w, int) { w.selection.mnuCompareIndex(); });
    table.add("mnuRechercheEntreeavant",
              [](Window& w, int) { w.search.mnuRechercheEntreeavant(); });
    table.add("mnuRechercheEntreeArriere",
              [](Window& w, int) { w.search.mnuRechercheEntreeArriere(); });
    table.add("mnuRechercheSuivante", [](Window& w, int) { w.search.mnuRechercheSuivante(); });
    table.add("mnuRecherchePrecedente", [](Window& w, int) { w.search.mnuRecherchePrecedente(); });
    table.add("mnuRemplacerChaine", [](Window& w, int) { w.replace.RemplacerChaine(); });
    table.add("MnuCritereRecherche", [](Window& w, int) { w.criteria.MnuCritereRecherche(); });
    table.add("MnuInformation", [](Window& w, int) { w.criteria.information(); });
    table.addButton(
        Ctl::CmdFiche, 20,
        [](Window& w, const std::string& shown) {
            // The caption "Index" counts here only while a target base for a copy is being chosen.
            return shown == caption::Index && w.state.flags.choixBaseCopie;
        },
        [](Window& w) { w.selection.leaveBaseChoice(); });
    table.addButton(
        Ctl::CmdFiche, 80,
        [](Window& w, const std::string& shown) {
            // The same "OK" caption on CmdFiche is told apart by the flag: here it confirms the
            // criteria field, and the rule testing choixChampRemplacement takes it while the
            // replacement field is chosen.
            return shown == caption::OK && w.state.flags.criteriaFieldChoice;
        },
        [](Window& w) { w.criteria.validationRecherche(); });
    // The two OK captions of the criteria dialog differ only in the flag given to
    // RetourRechercheChamp: false for OKSurCritere here, true for OKHorsCritere on CmdDivers.
    table.addButton(
        Ctl::CmdFiche, 100,
        [](Window&, const std::string& shown) { return shown == caption::OKSurCritere; },
        [](Window& w) { w.criteria.RetourRechercheChamp(false); });
    table.addButton(
        Ctl::CmdFiche, 120,
        [](Window& w, const std::string& shown) {
            return shown == caption::OK && w.state.flags.choixChampRemplacement;
        },
        [](Window& w) { w.replace.ValiderRemplacement(); });
    // "Critere" opens the criteria view from CmdDivers as well as from CmdQuitter, through the
    // same AfficheCritere call.
    table.addButton(
        Ctl::CmdDivers, 10,
        [](Window&, const std::string& shown) { return shown == caption::Critere; },
        [](Window& w) { w.criteria.AfficheCritere(); });
    table.addButton(
        Ctl::CmdDivers, 20,
        [](Window&, const std::string& shown) { return shown == caption::OKHorsCritere; },
        [](Window& w) { w.criteria.RetourRechercheChamp(true); });
    table.addButton(
        Ctl::CmdSecondaire, 30,
        [](Window&, const std::string& shown) { return shown == caption::AutreCritere; },
        [](Window& w) { w.criteria.EntreeAutreCritere(); });
    // "Remplace" on CmdQuitter shows again the cards changed by the last replacement.
    table.addButton(
        Ctl::CmdQuitter, 20,
        [](Window&, const std::string& shown) { return shown == caption::Remplace; },
        [](Window& w) { w.replace.AfficheRemplace(); });
    table.addButton(
        Ctl::CmdQuitter, 30,
        [](Window&, const std::string& shown) { return shown == caption::Copie; },
        [](Window& w) { w.selection.CopierSelections(); });
    table.addButton(
        Ctl::CmdQuitter, 40,
        [](Window&, const std::string& shown) { return shown == caption::Critere; },
        [](Window& w) { w.criteria.AfficheCritere(); });
    // This test is narrower than the plain "Annuler" rule below, which matches the same caption
    // whatever the flags are.
    table.addButton(
        Ctl::CmdQuitter, 64,
        [](Window& w, const std::string& shown) {
            return shown == caption::Annuler && w.state.flags.choixChampRemplacement;
        },
        [](Window& w) {
            w.replace.cancelFieldChoice();
            // The focus goes back to the text area once the field list is left.
            w.controls().focus = "txt";
        });
    table.addButton(
        Ctl::CmdQuitter, 67,
        [](Window&, const std::string& shown) { return shown == caption::Annuler; },
        [](Window& w) {
            // "Annuler" under no other dialog leaves the criteria dialog, or shows the index.
            if (!w.criteria.cancel()) w.modes.LitIndex();
            w.controls().focus = "txt";
        });
    // Shift with an arrow marks the line it leaves; Ctrl with the space bar unmarks it.
    table.addTextKey(key::Up, [](Window& w, int modifiers) {
        // Shift+Up marks in any view mode but 2, while Shift+Down marks only in mode 1. Without
        // Shift the key does nothing here.
        if ((modifiers & kShift) != 0 && w.viewState.viewMode != 2) w.selection.MnuSelection();
    });
    table.addTextKey(key::Down, [](Window& w, int modifiers) {
        if ((modifiers & kShift) != 0 && w.viewState.viewMode == 1) w.selection.MnuSelection();
    });
    table.addTextKey(key::Space, [](Window& w, int modifiers) {
        // MnuDeSelection itself also returns unless the view mode is 1.
        if ((modifiers & kCtrl) != 0) w.selection.MnuDeSelection();
    });
    CommandTable::ControlHandler baseCopy;
    // The copy list takes keys only while a target base is being chosen. onChar returns whether
    // the key was taken.
    baseCopy.applies = [](Window& w) { return w.state.flags.choixBaseCopie; };
    baseCopy.onChar = [](Window& w, char ch) { return w.selection.onListeChar(ch); };
    table.addControl(Ctl::Liste, 20, baseCopy);
    CommandTable::ControlHandler criteriaFields;
    // The criteria field list takes keys and ticks only while a criteria field is chosen. The bool
    // given with a tick is ignored, and only the line number is passed on.
    criteriaFields.applies = [](Window& w) { return w.state.flags.criteriaFieldChoice; };
    criteriaFields.onChar = [](Window& w, char ch) { return w.criteria.onListChar(ch); };
    criteriaFields.onTick = [](Window& w, int line, bool) { w.criteria.onListTick(line); };
    table.addControl(Ctl::ListeRec, 10, criteriaFields);
}

}  // namespace zemal
