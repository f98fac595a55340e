/*
 * Drives the main window through its fixture to check the list of open bases and the recently used
 * list. The first openBaseCount entries are the open bases in slot order, and the later ones feed
 * the numbered items of the open submenu. Each test writes a configuration naming the bases, whose
 * second argument matches the number open after start(), then sends menu commands and inspects the
 * state, the controls, the message line and the boxes the platform object recorded. Answers to
 * file dialogs and message boxes are queued on the platform before the command that asks for them.
 */
#include <filesystem>

#include "app/ConfigTable.h"
#include "app/Modes.h"
#include "app/window/WindowFixture.h"
#include "core/Text.h"
#include "edit/CardEntry.h"
#include "prefs/Password.h"
#include "store/BaseNames.h"
#include "store/ProtectionLine.h"

namespace zemal::test {
namespace {

class FourBasesTest : public WindowTest {
  protected:
    // Four bases a to d, each with one card whose text names its base, so the index shows which
    // base is displayed.
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* name : {"a", "b", "c", "d"})
            paths.push_back(writeBase(name, {std::string("carte ") + name}));
    }
    // Display names of the open slots, taken from the first openBaseCount list entries.
    std::vector<std::string> titles() {
        std::vector<std::string> t;
        for (int k = 1; k <= state().openBaseCount; ++k) t.push_back(NomAffiche(entry(k)));
        return t;
    }
    std::vector<std::string> paths;
};

TEST_F(FourBasesTest, ClosingSlotTwoOfFourShiftsTheLaterSlotsDown) {
    writeConfig(paths, 4);
    start();
    // The working record file of slot 3 is kept to check that it moves down with its base.
    const std::string workingC = state().slot(3).workingRecordFile;
    w().menu("mnuFichierSuivant");
    ASSERT_EQ(state().currentBaseSlot, 2);
    // Closing B moves the later slots down one and puts B's entry first among the recent ones,
    // entry 4, whose menu item becomes enabled since B is no longer open.
    w().menu("mnuFermer");
    EXPECT_EQ(state().openBaseCount, 3);
    EXPECT_EQ(state().currentBaseSlot, 2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(NomAffiche(entry(4)), "B");
    EXPECT_EQ(state().slot(2).workingRecordFile, workingC);
    EXPECT_EQ(controls().title, "C");
    EXPECT_EQ(message(), "C ");
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"carte c"});
    EXPECT_TRUE(menuItem("mnuOuvrirSousMenu", 4).enabled);
    EXPECT_EQ(menuItem("mnuOuvrirSousMenu", 4).caption, "4 " + entry(4));
}

TEST_F(FourBasesTest, ClosingTheLastSlotShowsTheOneBefore) {
    writeConfig(paths, 3);
    start();
    w().menu("mnuFichierPrecedent");
    ASSERT_EQ(state().currentBaseSlot, 3);
    // Closing slot 3 of 3 shows slot 2; C's entry stays at 3, now the first recent entry.
    w().menu("mnuFermer");
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(state().currentBaseSlot, 2);
    EXPECT_EQ(controls().title, "B");
    EXPECT_EQ(NomAffiche(entry(3)), "C");
}

TEST_F(FourBasesTest, ClosingTheOnlyBaseLeavesAnUntitledOne) {
    writeConfig(paths, 1);
    start();
    // Closing the only base opens an untitled one, and A moves to entry 2 as the most recent.
    w().menu("mnuFermer");
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_EQ(controls().title, "SANSTITRE");
    EXPECT_EQ(NomAffiche(entry(2)), "A");
}

TEST_F(FourBasesTest, NextAndPreviousWrapAround) {
    writeConfig(paths, 3);
    start();
    // Previous from slot 1 wraps to the last open slot, and next from there wraps back to slot 1.
    w().menu("mnuFichierPrecedent");
    EXPECT_EQ(state().currentBaseSlot, 3);
    EXPECT_EQ(message(), "C ");
    w().menu("mnuFichierSuivant");
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(controls().title, "A");
}

TEST_F(FourBasesTest, NextWithOneBaseSaysSo) {
    writeConfig(paths, 1);
    start();
    w().menu("mnuFichierSuivant");
    EXPECT_EQ(message(), "un seul fichier ");
    EXPECT_EQ(state().currentBaseSlot, 1);
}

TEST_F(FourBasesTest, RecentItemsAreNumberedAfterTheOpenBases) {
    // An untitled entry among the recent ones gets no menu item: item 4 shows entry 5, and with no
    // entry left item 5 is hidden.
    writeConfig({paths[0], paths[1], paths[2], std::string(UntitledName), paths[3]}, 3);
    start();
    for (int k = 1; k <= 3; ++k) {
        // Items of bases already open are shown disabled.
        EXPECT_FALSE(menuItem("mnuOuvrirSousMenu", k).enabled) << k;
        EXPECT_EQ(menuItem("mnuOuvrirSousMenu", k).caption, std::to_string(k) + " " + entry(k));
    }
    EXPECT_EQ(menuItem("mnuOuvrirSousMenu", 4).caption, "4 " + entry(5));
    EXPECT_TRUE(menuItem("mnuOuvrirSousMenu", 4).enabled);
    EXPECT_FALSE(menuItem("mnuOuvrirSousMenu", 5).visible);
    // The compare command names the first two open bases.
    EXPECT_EQ(menuItem("mnuCompareIndex", 0).caption, "liste des index de A diff\xE9rent de B");
}

TEST_F(FourBasesTest, OpeningARecentBaseMovesItsEntryToTheNewSlot) {
    writeConfig(paths, 1);
    start();
    EXPECT_FALSE(menuItem("mnuCompareIndex", 0).enabled);
    ASSERT_EQ(menuItem("mnuOuvrirSousMenu", 3).caption, "3 " + entry(3));
    // The chosen entry leaves position 3 to become the second open slot; B, the first entry after
    // the open bases, moves to 3 and D stays at 4.
    w().menu("mnuOuvrirSousMenu", 3);
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(titles(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(NomAffiche(entry(3)), "B");
    EXPECT_EQ(NomAffiche(entry(4)), "D");
    EXPECT_EQ(controls().title, "C");
}

TEST_F(FourBasesTest, ItemsOfOpenBasesAndMissingFilesDoNotOpen) {
    writeConfig(paths, 2);
    start();
    // The item of an open base is disabled and the command does nothing.
    w().menu("mnuOuvrirSousMenu", 1);
    EXPECT_EQ(state().openBaseCount, 2);
    std::filesystem::remove(paths[2]);
    // An entry whose file is gone stays closed, with a message.
    w().menu("mnuOuvrirSousMenu", 3);
    EXPECT_EQ(message(), "fichier inexistant ");
    EXPECT_EQ(state().openBaseCount, 2);
}

TEST_F(FourBasesTest, ClearingTheListKeepsTheOpenBases) {
    writeConfig(paths, 2);
    start();
    // Entries beyond the open bases are reset to the untitled name and their items hidden; the
    // open bases keep their entries.
    w().menu("mnuEffaceListeFichier");
    EXPECT_EQ(entry(3), std::string(UntitledName));
    EXPECT_EQ(NomAffiche(entry(2)), "B");
    EXPECT_FALSE(menuItem("mnuOuvrirSousMenu", 3).visible);
}

TEST_F(FourBasesTest, OpenWithTheFileDialog) {
    writeConfig(paths, 1);
    start();
    platform.fileAnswers = {paths[1], paths[0]};
    w().menu("mnuOuvrir");
    // The dialog is asked once, with the fixture's home folder followed by .ZEM.
    EXPECT_EQ(platform.openDialogs, std::vector<std::string>{home + ".ZEM"});
    EXPECT_EQ(state().openBaseCount, 2);
    // The entry of the recently used list keeps its own spelling.
    EXPECT_EQ(controls().title, "B");
    // The same base under another letter case is the same base.
    w().menu("mnuOuvrir");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"ad\xE9ja ouvert"});
    EXPECT_EQ(state().openBaseCount, 2);
}

TEST_F(FourBasesTest, CancelledFileDialogDoesNothing) {
    writeConfig(paths, 1);
    start();
    // No file answer is queued, so the dialog is cancelled; no base opens and no box appears.
    w().menu("mnuOuvrir");
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(FourBasesTest, OnlyOneUntitledBase) {
    writeConfig(paths, 1);
    start();
    w().menu("mnuNouveau");
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(controls().title, "SANSTITRE");
    w().keyChar(Ctl::Liste, key::Escape);
    // A second untitled base is refused while the first one is open.
    w().menu("mnuNouveau");
    ASSERT_EQ(platform.boxTexts().size(), 2u);  // the copy question of the new base, then:
    EXPECT_EQ(platform.boxTexts()[1], "un seul fichier SANSTITRE autoris\xE9");
    EXPECT_EQ(state().openBaseCount, 2);
}

TEST_F(WindowTest, FifteenOpenBasesAreTheMost) {
    std::vector<std::string> paths;
    for (int k = 1; k <= 16; ++k) paths.push_back(writeBase("base" + std::to_string(k), {"x"}));
    // Fifteen bases open at launch; the sixteenth written base is the one queued for the dialog.
    writeConfig({paths.begin(), paths.begin() + 15}, 15);
    start();
    ASSERT_EQ(state().openBaseCount, 15);
    platform.fileAnswers = {paths[15]};
    w().menu("mnuOuvrir");
    w().menu("mnuNouveau");
    // Both commands are refused with the same box before any dialog is shown.
    EXPECT_EQ(platform.boxTexts(), (std::vector<std::string>{"Nombre de fichier ouvert maxi",
                                                             "Nombre de fichier ouvert maxi"}));
    EXPECT_TRUE(platform.openDialogs.empty());
}

// A base whose definition cannot be used stays closed; the shown base stays shown.
TEST_F(FourBasesTest, BaseWithABadDefinitionIsNotOpened) {
    writeConfig(paths, 1);
    // b's definition has a field line without a type, and c's lacks the version 3 header, which
    // leads to a conversion question instead of a plain refusal.
    writeAll(home + "b.def", "version3|1\r\nnom sans type\r\n");
    writeAll(home + "c.def", "nom|1\r\n");
    start();
    platform.fileAnswers = {paths[1], paths[2]};
    // Ok closes b's box; Yes accepts c's conversion, which is then refused as not yet possible.
    platform.boxAnswers = {MsgAnswer::Ok, MsgAnswer::Yes};
    w().menu("mnuOuvrir");
    w().menu("mnuOuvrir");
    auto texts = platform.boxTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(startsWith(texts[0],
                           "La base b n'est pas ouverte : d\xE9"
                           "finition"))
        << texts[0];
    EXPECT_EQ(texts[1], "Souhaitez-vous convertir en version 3 la base c");
    EXPECT_EQ(platform.boxes[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(
        texts[2],
        "La base c n'est pas ouverte : la conversion en version 3 n'est pas encore possible.");
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(controls().title, "A");
    // B keeps its list entry 2 though it did not open.
    EXPECT_EQ(NomAffiche(entry(2)), "B");
}

TEST_F(FourBasesTest, BadFirstBaseAtLaunchGivesAnUntitledBase) {
    writeConfig(paths, 2);
    // Index field 99 points past a one-field definition, so the first base at launch is unusable;
    // the second box offers to create a base, and the launch ends with only the untitled base open
    // though two were listed.
    writeAll(home + "a.def", "version3|99\r\nnom|1\r\n");
    start();
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].text,
              "voulez vous cr\xE9"
              "er une base");
    EXPECT_EQ(controls().title, "SANSTITRE");
    EXPECT_EQ(state().openBaseCount, 1);
}

// A definition file that the base lacks is made afresh, not taken from an earlier opening.
TEST_F(FourBasesTest, MissingDefinitionIsCreatedAndMarkedChanged) {
    writeConfig(paths, 1);
    // Without b.def, opening b yields a definition whose first field is named "nom", and the slot
    // is marked as having a changed definition.
    std::filesystem::remove(home + "b.def");
    start();
    platform.fileAnswers = {paths[1]};
    w().menu("mnuOuvrir");
    EXPECT_TRUE(state().slot(2).definitionChanged);
    EXPECT_EQ(state().slot(2).def.field(1).name, "nom");
}

TEST_F(FourBasesTest, ProtectedBaseOpensOnceItsPasswordIsTyped) {
    const std::string legacy = CoderMotDePasse("secret");
    // The base file gets a protection line before its cards: byte 0x1C, the password coded in the
    // legacy form, then CR LF.
    writeAll(paths[0], "\x1C" + legacy + "\r\n" + readAll(paths[0]));
    writeConfig(paths, 1);
    start();
    // At launch the slot holds the legacy coded password, and only the password box is shown and
    // focused.
    EXPECT_EQ(state().slot().password, legacy);
    EXPECT_TRUE(controls().txtPasse.visible);
    EXPECT_FALSE(controls().txt.visible);
    EXPECT_EQ(controls().focus, "txtPasse");
    controls().txtPasse.text = "secret";
    // Typing the right password clears the box, stores the password in hash form and shows the
    // cards.
    w().password.ValiderMotDePasse();
    EXPECT_TRUE(controls().txtPasse.text.empty());
    EXPECT_EQ(passwordFormOf(state().slot().password), PasswordForm::Hash);
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"carte a"});
}

// A card entry belongs to the base shown: the commands that would show another base under it
// are refused, and were another base shown all the same, the entry would end with its own.
TEST_F(FourBasesTest, ACardEntryKeepsItsBaseShown) {
    writeConfig(paths, 2);
    start();
    // Starts a card entry, which shows the entry box.
    w().cardEntry.creationFiche();
    ASSERT_TRUE(controls().txtDial.visible);
    platform.fileAnswers = {paths[2]};
    // Each command is refused while the entry is open; the four give a single message box and no
    // dialog appears.
    for (const char* command : {"mnuOuvrir", "mnuFermer", "mnuNouveau", "mnuCompareIndex"})
        w().menu(command);
    EXPECT_EQ(platform.openDialogs.size(), 0u);
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"mettez vous en index"});
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_TRUE(state().flags.creationOpen);

    // Forcing another slot current puts a different base under the open entry; LitNomCopie then
    // ends the entry and shows slot 2's cards.
    state().currentBaseSlot = 2;
    w().modes.LitNomCopie();
    EXPECT_FALSE(controls().txtDial.visible);
    EXPECT_FALSE(state().flags.creationOpen);
    EXPECT_EQ(controls().cmdQuitter.caption, "&Quitter");
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"carte b"});
}

}  // namespace
}  // namespace zemal::test
