/*
 * Checks the menu table and the window's menu dispatch. Each named item appears once per name and
 * index, the recent-file list has items 1 to 15, the commands served now are in the table, and
 * Window::menu refuses unknown names, unavailable commands and indexes missing from the table.
 * Right-clicking requests the popup, and its paste item follows modificationOpen.
 */
#include <set>

#include "app/MenuTable.h"
#include "app/window/WindowFixture.h"

namespace zemal::test {
namespace {

TEST(MenuTableTest, EveryItemHasOneEntryAndTheRecentListHasFifteen) {
    std::set<std::pair<std::string, int>> seen;
    for (const MenuEntry& e : menuTable()) {
        // Entries with an empty name are excluded from both the uniqueness and the caption checks.
        if (e.name.empty()) continue;
        EXPECT_TRUE(seen.insert({e.name, e.index}).second) << e.name << " " << e.index;
        EXPECT_FALSE(e.caption.empty()) << e.name;
    }
    // Items 1 to 15 must exist and item 16 must not, so the list has exactly fifteen indexed
    // items.
    for (int k = 1; k <= 15; ++k) EXPECT_NE(findMenu("mnuOuvrirSousMenu", k), nullptr) << k;
    EXPECT_EQ(findMenu("mnuOuvrirSousMenu", 16), nullptr);
    EXPECT_EQ(findMenu("mnuEdition")->level, 0);
    EXPECT_EQ(findMenu(kPopupMenu)->caption, "Menu contextuel");
}

TEST(MenuTableTest, CommandsAvailableNowAreItemsOfTheTable) {
    for (const char* name : {"mnuNouveau",
                             "mnuOuvrir",
                             "mnuOuvrirSousMenu",
                             "mnuFichierPrecedent",
                             "mnuFichierSuivant",
                             "mnuFermer",
                             "mnuEffaceListeFichier",
                             "mnuQuitter",
                             "mnuDossierStockage",
                             "mnuDeuxFichiers",
                             "mnuTriAlpha",
                             "mnuNomDuJour",
                             "mnuPositionIndex",
                             "mnuReIndexation",
                             "mnuAideTouche",
                             "MnuNomChamp",
                             "mnuPremiereFiche",
                             "mnuDerniereFiche",
                             "mnuFichePrecedente",
                             "mnuFichePrecedenteMemeChamp",
                             "mnuFicheSuivanteMemeChamp"}) {
        EXPECT_TRUE(menuAvailable(name)) << name;
        // A command counts as present whether it is found by name alone or as item 1 of an indexed
        // group.
        EXPECT_TRUE(findMenu(name) != nullptr || findMenu(name, 1) != nullptr) << name;
    }
    for (const char* name : {"mnuImprimer", "mnuFichier", "Popup"})
        EXPECT_FALSE(menuAvailable(name)) << name;
}

TEST_F(WindowTest, MenuRefusesUnknownAndLaterCommands) {
    writeConfig({writeBase("a", {"un"})});
    start();
    EXPECT_FALSE(w().menu("mnuInconnu"));
    EXPECT_FALSE(w().menu("mnuImprimer"));
    EXPECT_FALSE(w().menu("mnuOuvrirSousMenu", 16));
    // mnuQuitter has no item 2, so this call is refused and must not end the window, while the
    // plain mnuQuitter that follows does.
    EXPECT_FALSE(w().menu("mnuQuitter", 2));
    EXPECT_FALSE(w().ended());
    EXPECT_TRUE(w().menu("mnuQuitter"));
    EXPECT_TRUE(w().ended());
}

TEST_F(WindowTest, RightClickAsksForThePopupWithPastingDisabledWhileBrowsing) {
    writeConfig({writeBase("a", {"un"})});
    start();
    w().rightClick();
    EXPECT_TRUE(controls().popupRequested);
    EXPECT_FALSE(menuItem("mnucollerContexte", 0).enabled);
    controls().popupRequested = false;
    // The flag is set directly to show that the paste item is re-enabled from modificationOpen at
    // each right-click.
    state().flags.modificationOpen = true;
    w().rightClick();
    EXPECT_TRUE(controls().popupRequested);
    EXPECT_TRUE(menuItem("mnucollerContexte", 0).enabled);
}

}  // namespace
}  // namespace zemal::test
