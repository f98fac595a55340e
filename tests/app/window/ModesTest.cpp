/*
 * Checks the message line and the button captions of browsing on one base with two cards. Captions
 * are recomputed by modes.LitIndex from state flags and returnCaption, so several tests set one of
 * them and call LitIndex directly. The rest drive the CmdFiche and CmdQuitter buttons.
 */
#include "app/Modes.h"
#include "app/window/WindowFixture.h"

namespace zemal::test {
namespace {

class ModesTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeConfig({writeBase("a", {"un", "deux"})});
        start();
    }
};

TEST_F(ModesTest, MessageLineKeepsOneTrailingSpaceAndCountsEveryWrite) {
    // messageSerial goes up on every ShowMessage, even with unchanged text. Trailing spaces become
    // one, so "bonjour   " and "bonjour" both show "bonjour ".
    unsigned serial = controls().messageSerial;
    w().ShowMessage("bonjour   ");
    EXPECT_EQ(message(), "bonjour ");
    EXPECT_EQ(state().lastMessage, "bonjour ");
    w().ShowMessage("bonjour");
    EXPECT_EQ(message(), "bonjour ");
    EXPECT_EQ(controls().messageSerial, serial + 2);
}

TEST_F(ModesTest, BrowsingCaptions) {
    EXPECT_EQ(controls().cmdFiche.caption, "Fiche");
    EXPECT_EQ(controls().cmdDivers.caption,
              "&Cr\xE9"
              "ation fiche");
    EXPECT_EQ(controls().cmdQuitter.caption, "&Quitter");
    EXPECT_FALSE(controls().cmdSecondaire.visible);
    EXPECT_EQ(controls().focus, "txt");
    EXPECT_TRUE(controls().txt.locked);
}

TEST_F(ModesTest, CalledProgramShowsTheReturnButtonInsteadOfQuit) {
    state().returnCaption = "Retour ADRESSE.ZEM";
    // With returnCaption set, LitIndex shows cmdSecondaire with that caption in place of the
    // hidden quit button.
    w().modes.LitIndex();
    EXPECT_TRUE(controls().cmdSecondaire.visible);
    EXPECT_EQ(controls().cmdSecondaire.caption, "Retour ADRESSE.ZEM");
    EXPECT_FALSE(controls().cmdQuitter.visible);
}

TEST_F(ModesTest, SuspendedDialogsChangeTheBrowsingCaptions) {
    state().flags.trashViewActive = true;
    w().modes.LitIndex();
    EXPECT_EQ(controls().cmdDivers.caption,
              "R\xE9"
              "cup\xE9"
              "ration");
    EXPECT_EQ(controls().cmdQuitter.caption, "Annuler");
    state().flags.trashViewActive = false;
    state().flags.appelDepuisModif = true;
    // Each flag gives its own CmdDivers caption, so trashViewActive is cleared before
    // appelDepuisModif is tried.
    w().modes.LitIndex();
    EXPECT_EQ(controls().cmdDivers.caption, "Retour modif");
}

TEST_F(ModesTest, CardButtonShowsTheCardAndIndexButtonComesBack) {
    // Two clicks take viewMode from 1 to 2 and back, with the caption switching between &Index and
    // Fiche.
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(w().viewState.viewMode, 2);
    EXPECT_EQ(controls().cmdFiche.caption, "&Index");
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(w().viewState.viewMode, 1);
    EXPECT_EQ(controls().cmdFiche.caption, "Fiche");
    EXPECT_EQ(message(), "deux ");
}

TEST_F(ModesTest, CancelReturnsToBrowsing) {
    state().flags.criteriaViewActive = true;
    // The criteria view is set up by hand through its flag and the Annuler caption. The CmdQuitter
    // click then cancels it rather than ending the window.
    controls().cmdQuitter.caption = "Annuler";
    w().click(Ctl::CmdQuitter);
    EXPECT_FALSE(state().flags.criteriaViewActive);
    EXPECT_EQ(controls().cmdQuitter.caption, "&Quitter");
    EXPECT_FALSE(w().ended());
}

}  // namespace
}  // namespace zemal::test
