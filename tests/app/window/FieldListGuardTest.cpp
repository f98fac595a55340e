// While the field list or a choice of fields is shown, the commands that would open another
// dialog or change the base are refused; Escape leaves the list, from the list or a button.
#include <gtest/gtest.h>

#include <functional>

#include "app/window/WindowFixture.h"

namespace zemal::test {
namespace {

// The exact message line expected from each refused command, trailing space included, as message()
// returns it.
const std::string kRefused = "liste des champs en cours : validez ou tapez Echap ";

// One way to bring up a list. open drives the window there, list names the list box (Liste or
// ListeRec) that must then be shown, and name labels the test instance.
struct OpenCase {
    const char* name;
    std::function<void(Window&, FakePlatform&)> open;
    Ctl list;
};

// TypeChoice queues No for a message box during the CmdDivers click made while the field list is
// shown. Each other case opens its list with a single menu command.
const OpenCase kOpenCases[] = {
    {"FieldList", [](Window& w, FakePlatform&) { w.menu("mnuModifListeChamp"); }, Ctl::Liste},
    {"TypeChoice",
     [](Window& w, FakePlatform& p) {
         w.menu("mnuModifListeChamp");
         p.boxAnswers.push_back(MsgAnswer::No);
         w.click(Ctl::CmdDivers);
     },
     Ctl::Liste},
    {"Renaming", [](Window& w, FakePlatform&) { w.menu("mnuMoDifNomChamp"); }, Ctl::Liste},
    {"IndexChoice", [](Window& w, FakePlatform&) { w.menu("MnuCritereIndex"); }, Ctl::ListeRec},
    {"Swap", [](Window& w, FakePlatform&) { w.menu("mnuPermutationChamp"); }, Ctl::ListeRec},
    {"Merge", [](Window& w, FakePlatform&) { w.menu("mnuFusionChamp"); }, Ctl::ListeRec},
};

class FieldListGuardTest : public WindowTest, public ::testing::WithParamInterface<OpenCase> {
  protected:
    // Base a gets a definition with the fields nom and ville and two cards, and base b gets one
    // card. After the list opens, the working records and the box count are saved so that any
    // later write or new box can be detected.
    void SetUp() override {
        WindowTest::SetUp();
        const std::string a = writeBase("a", {"Dupont", "Martin"});
        writeAll(home + "a.def", "version3|1\r\nnom|1\r\nville|1\r\n");
        writeConfig({a, writeBase("b", {"carte b"})}, 2);
        start();
        GetParam().open(w(), platform);
        // ASSERT stops the test before the snapshots are taken if the list did not open, so no
        // check runs against a wrong baseline.
        ASSERT_TRUE(listShown()) << GetParam().name;
        records = readAll(state().slot().workingRecordFile);
        boxesShown = platform.boxes.size();
    }
    const ListBox& list() {
        return GetParam().list == Ctl::Liste ? controls().liste : controls().listeRec;
    }
    // A list counts as shown only while the main text box is hidden. A list that stays visible
    // behind restored browsing text therefore fails.
    bool listShown() { return list().visible && !controls().txt.visible; }

    std::string records;
    size_t boxesShown = 0;
};

// Every command must still be consumed (menu returns true) but only print kRefused. The caption is
// cleared first, so a kRefused left by the previous command cannot satisfy the check. After the
// loop, nothing else may have changed: no box, no file dialog, the same bases and slot, the same
// sorting flag, key help off, and the working records byte for byte.
TEST_P(FieldListGuardTest, CommandsThatWouldRunUnderTheListAreRefused) {
    const std::vector<std::string> items = list().items;
    const bool sorting = state().sortingOn;
    for (const char* command :
         {"mnuNouveau", "mnuOuvrir", "mnuFermer", "mnuEnregistrer", "mnuCreationFiche",
          "mnuEffaceFiche", "mnuTriAlpha", "mnuAideTouche", "MnuCritereRecherche",
          "mnuModifListeChamp", "mnuPermutationChamp", "mnuReIndexation"}) {
        controls().lblMessage.caption.clear();
        EXPECT_TRUE(w().menu(command)) << command;
        EXPECT_EQ(message(), kRefused) << command;
        EXPECT_TRUE(listShown()) << command;
        EXPECT_EQ(list().items, items) << command;
    }
    EXPECT_EQ(platform.boxes.size(), boxesShown);
    EXPECT_TRUE(platform.openDialogs.empty());
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(state().sortingOn, sorting);
    EXPECT_FALSE(state().keyHelpMode);
    EXPECT_EQ(readAll(state().slot().workingRecordFile), records);
}

// Moving to another open base does nothing while a dialog is open, as everywhere.
TEST_P(FieldListGuardTest, NextBaseDoesNothing) {
    // The check is against the message from before, since these two commands print nothing here,
    // unlike the refused ones.
    const std::string before = message();
    w().menu("mnuFichierSuivant");
    w().menu("mnuFichierPrecedent");
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(message(), before);
    EXPECT_TRUE(listShown());
}

TEST_P(FieldListGuardTest, EscapeOnACommandButtonLeavesTheList) {
    // Focus is placed on CmdFiche before Escape is sent to it. Afterwards, full browsing must be
    // back: txt has focus, the caption reads Fiche, and the index of base a lists both cards.
    controls().focus = "CmdFiche";
    EXPECT_TRUE(w().keyChar(Ctl::CmdFiche, key::Escape));
    EXPECT_FALSE(list().visible);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_EQ(controls().focus, "txt");
    EXPECT_EQ(controls().cmdFiche.caption, "Fiche");
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
    // Back in browsing, the commands run again.
    w().menu("mnuFichierSuivant");
    EXPECT_EQ(state().currentBaseSlot, 2);
}

// Each instance is suffixed with its case name, for example .../Swap, so a failure points at the
// way the list was opened.
INSTANTIATE_TEST_SUITE_P(All, FieldListGuardTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the list would end the card entry under it without storing the card.
TEST_F(WindowTest, TheFieldListDoesNotOpenOverACardEntry) {
    writeConfig({writeBase("a", {"carte a"})});
    start();
    // Both commands run on the same base, so CmdQuitter has to end each card entry before the next
    // round asserts creationOpen again.
    for (const char* command : {"mnuModifListeChamp", "mnuMoDifNomChamp"}) {
        w().menu("mnuCreationFiche");
        ASSERT_TRUE(state().flags.creationOpen);
        w().menu(command);
        EXPECT_FALSE(controls().liste.visible) << command;
        EXPECT_TRUE(controls().txtDial.visible) << command;
        EXPECT_FALSE(state().flags.modeListeChamps || state().flags.modeRenommerChamp) << command;
        w().click(Ctl::CmdQuitter);
    }
}

TEST_F(WindowTest, EscapeOnAButtonInBrowsingDoesNothing) {
    writeConfig({writeBase("a", {"carte a"})});
    start();
    // false means the Escape was not consumed. The CmdDivers caption stays the browsing one.
    EXPECT_FALSE(w().keyChar(Ctl::CmdDivers, key::Escape));
    EXPECT_EQ(controls().cmdDivers.caption,
              "&Cr\xE9"
              "ation fiche");
}

}  // namespace
}  // namespace zemal::test
