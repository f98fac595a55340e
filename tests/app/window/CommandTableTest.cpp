/*
 * Checks the command table that links menu names, buttons and control events to handlers. Commands
 * are found by name, and the refusal checks are asked in the order they were added. Button rules
 * and control handlers are kept per control and tried by rank, lowest first, whatever order they
 * were added in, and reusing a name or a rank throws std::logic_error. The captureless lambdas
 * report what ran through the global vectors and the flag below.
 */
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandTable.h"
#include "app/MenuTable.h"
#include "app/window/WindowFixture.h"

namespace zemal::test {
namespace {

// Every command the window carried out when one table listed them all: a subsystem that forgets
// to register one would leave its menu item disabled.
TEST(CommandTableTest, EverySubsystemRegistersItsCommands) {
    // The names of every menu command; each must be registered in the shared table and found by
    // findMenu either in its default form or with 1 as second argument.
    const std::vector<std::string> names = {
        "mnuNouveau",
        "mnuOuvrir",
        "mnuOuvrirSousMenu",
        "mnuFichierPrecedent",
        "mnuFichierSuivant",
        "mnuFermer",
        "mnuEnregistrer",
        "mnuEnregistrerSous",
        "mnuRenommerBase",
        "mnuEffacerBase",
        "mnuEffaceListeFichier",
        "mnuQuitter",
        "mnuDossierStockage",
        "mnuDeuxFichiers",
        "mnuTriAlpha",
        "mnuNomDuJour",
        "mnuPositionIndex",
        "mnuLectureVocale",
        "mnuReIndexation",
        "mnuAideTouche",
        "mnuCreationFiche",
        "mnuModifFiche",
        "mnuValidationFiche",
        "mnuChampPrecedent",
        "mnuChampSuivant",
        "mnuEffaceMot",
        "mnuEffaceMotGauche",
        "mnucopierContexte",
        "mnucollerContexte",
        "mnuviderContexte",
        "mnuPremiereFiche",
        "mnuDerniereFiche",
        "mnuFichePrecedente",
        "mnuFichePrecedenteMemeChamp",
        "mnuFicheSuivanteMemeChamp",
        "MnuNomChamp",
        "MnuAfficheSelection",
        "MnuSelection",
        "MnuDeSelection",
        "MnuSelectionTout",
        "MnuDeSelectionTout",
        "MnuSelectionChamp",
        "MnuCopieSelectionChamp",
        "MnuCopieSelection",
        "mnuCompareIndex",
        "mnuRechercheEntreeavant",
        "mnuRechercheEntreeArriere",
        "mnuRechercheSuivante",
        "mnuRecherchePrecedente",
        "mnuRemplacerChaine",
        "MnuCritereRecherche",
        "MnuInformation",
        "mnuEffaceFiche",
        "mnuEffaceFicheDefinitif",
        "MnuEffaceSelection",
        "mnuCorbeille",
        "mnuModifListeChamp",
        "mnuMoDifNomChamp",
        "mnuPermutationChamp",
        "mnuFusionChamp",
        "MnuCritereIndex",
        "mnuCreationPasse",
        "mnuModifPasse",
        "mnuSuppressionPasse",
        "mnuCouleurEcran",
        "mnuPoliceEcran",
    };
    for (const std::string& name : names) {
        EXPECT_NE(commandTable().find(name), nullptr) << name;
        EXPECT_TRUE(findMenu(name) != nullptr || findMenu(name, 1) != nullptr) << name;
    }
}

// Filled by the refusal checks to show which were asked and in what order.
std::vector<std::string> asked;

TEST_F(WindowTest, RefusalsAreAskedInOrderUntilOneRefuses) {
    writeConfig({writeBase("a", {"un"})});
    start();
    CommandTable table;
    table.add("mnuEssai", [](Window&, int) {});
    // Registering a name twice throws.
    EXPECT_THROW(table.add("mnuEssai", [](Window&, int) {}), std::logic_error);
    table.addRefusal([](Window&, std::string_view) {
        asked.push_back("first");
        return false;
    });
    table.addRefusal([](Window&, std::string_view name) {
        asked.push_back("second");
        return name == "mnuEssai";
    });
    table.addRefusal([](Window&, std::string_view) {
        asked.push_back("third");
        return true;
    });
    asked.clear();
    // The second check refuses "mnuEssai", so the third is never asked.
    EXPECT_TRUE(table.refuses(w(), "mnuEssai"));
    EXPECT_EQ(asked, (std::vector<std::string>{"first", "second"}));
    asked.clear();
    // A name with no registered command still goes through the refusals; here the third one
    // refuses it.
    EXPECT_TRUE(table.refuses(w(), "mnuAutre"));
    EXPECT_EQ(asked, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(table.find("mnuAutre"), nullptr);
}

// Records which rule or handler acted, by its rank or a code built from it.
std::vector<int> acted;

TEST_F(WindowTest, AButtonTakesTheFirstRuleByRankThatApplies) {
    writeConfig({writeBase("a", {"un"})});
    start();
    CommandTable table;
    // Added out of order, from different places: the rank decides.
    table.addButton(
        Ctl::CmdFiche, 30, [](Window&, const std::string&) { return true; },
        [](Window&) { acted.push_back(30); });
    // Rank 10 applies only once the caption reads "Autre", which the rank 20 action sets.
    table.addButton(
        Ctl::CmdFiche, 10, [](Window&, const std::string& shown) { return shown == "Autre"; },
        [](Window&) { acted.push_back(10); });
    table.addButton(
        Ctl::CmdFiche, 20, [](Window&, const std::string& shown) { return shown == "O&K"; },
        [](Window& w) {
            acted.push_back(20);
            w.controls().cmdFiche.caption = "Autre";
        });
    table.addButton(
        Ctl::CmdDivers, 20, [](Window&, const std::string&) { return true; },
        [](Window&) { acted.push_back(-20); });
    EXPECT_THROW(
        table.addButton(
            Ctl::CmdFiche, 20, [](Window&, const std::string&) { return true; }, [](Window&) {}),
        std::logic_error);

    acted.clear();
    w().controls().cmdFiche.caption = "O&K";
    table.click(w(), Ctl::CmdFiche);
    // The first click picks rank 20, since rank 10 does not apply to "O&K" and rank 30 comes
    // later; the rule is chosen once per click, so rank 10 does not also act after the caption
    // changes.
    EXPECT_EQ(acted, (std::vector<int>{20}));  // one rule acts, though it changed the caption
    // Now the caption is "Autre" and rank 10 wins over rank 30; CmdDivers runs its own rank 20
    // rule, and CmdQuitter, with no rule here, does nothing.
    table.click(w(), Ctl::CmdFiche);
    table.click(w(), Ctl::CmdDivers);
    table.click(w(), Ctl::CmdQuitter);
    EXPECT_EQ(acted, (std::vector<int>{20, 10, -20}));
}

// Opens or closes the second handler's dialog for its applies check.
bool secondOpen = false;

// An event of a dialog's control goes to the first handler by rank whose dialog is open and that
// answers that event: a handler without a key-release answer lets the next one have the key.
TEST_F(WindowTest, AControlEventGoesToTheFirstOpenHandlerThatAnswersIt) {
    writeConfig({writeBase("a", {"un"})});
    start();
    CommandTable table;
    CommandTable::ControlHandler fallback;
    fallback.applies = [](Window&) { return true; };
    fallback.onChar = [](Window&, char) {
        acted.push_back(30);
        return false;
    };
    fallback.onKeyUp = [](Window&, int keyCode, int) { acted.push_back(300 + keyCode); };
    CommandTable::ControlHandler second;
    second.applies = [](Window&) { return secondOpen; };
    second.onChar = [](Window&, char) {
        acted.push_back(20);
        return true;
    };
    second.onTick = [](Window&, int line, bool) { acted.push_back(200 + line); };
    // Rank 20 is tried before rank 30 although it is added after it.
    table.addControl(Ctl::Liste, 30, fallback);
    table.addControl(Ctl::Liste, 20, second);
    EXPECT_THROW(table.addControl(Ctl::Liste, 20, fallback), std::logic_error);
    // The same rank on another control is accepted.
    table.addControl(Ctl::ListeRec, 20, fallback);  // ranks are per control

    acted.clear();
    secondOpen = false;
    // With the second handler's dialog closed, only the fallback sees the key, and its false
    // answer is what controlChar returns.
    EXPECT_FALSE(table.controlChar(w(), Ctl::Liste, 'a'));
    secondOpen = true;
    // Once the dialog is open, rank 20 takes the key and answers true, and the fallback is not
    // called.
    EXPECT_TRUE(table.controlChar(w(), Ctl::Liste, 'a'));
    // The second handler has no key-up answer, so the fallback gets key 46 and records 300 + 46 =
    // 346.
    table.controlKeyUp(w(), Ctl::Liste, 46, 0);
    // The tick goes to the second handler, which records 200 + 4 = 204.
    table.controlTick(w(), Ctl::Liste, 4, true);
    table.controlTextChanged(w(), Ctl::Liste);                // nobody answers it
    EXPECT_FALSE(table.controlChar(w(), Ctl::TxtDial, 'a'));  // nor this control
    EXPECT_EQ(acted, (std::vector<int>{30, 20, 346, 204}));
}

}  // namespace
}  // namespace zemal::test
