// The menu commands of selection, string search and replacement, criteria.
#include "app/Subsystems.h"

#include "app/CommandTable.h"
#include "app/Window.h"
#include "search/Criteria.h"
#include "search/Replace.h"
#include "search/Selection.h"
#include "search/StringSearch.h"

namespace zemal {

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
}

}  // namespace zemal
