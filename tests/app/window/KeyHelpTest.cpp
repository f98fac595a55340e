/*
 * Checks the key help mode that mnuAideTouche toggles. While it is on, the listed commands and the
 * quit button only print their own description, option commands still act, and switching the mode
 * off shows the index again at the caret's line. SetUp opens a three-card base a and base b and
 * saves ZEMAL.INI, so a test can show that the config was not rewritten.
 */
#include "app/ConfigTable.h"
#include "app/window/WindowFixture.h"

namespace zemal::test {
namespace {

class KeyHelpTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeConfig({writeBase("a", {"un", "deux", "trois"}), writeBase("b", {"autre"})}, 2);
        start();
        before = readAll(home + "ZEMAL.INI");
    }
    std::string before;
};

TEST_F(KeyHelpTest, CommandsOfTheTableOnlyAnnounceThemselves) {
    w().menu("mnuAideTouche");
    EXPECT_EQ(message(), "Aide M\xE9moire des touches ");
    EXPECT_EQ(controls().txt.text, "");
    struct Case {
        const char* menu;
        std::string text;
    } cases[] = {
        {"mnuNouveau", "nouveau fichier"},
        {"mnuOuvrir", "ouvrir un fichier"},
        {"mnuFichierPrecedent",
         "Lecture du fichier ouvert pr\xE9"
         "c\xE9"
         "dent"},
        {"mnuFichierSuivant", "Lecture du fichier ouvert suivant"},
        {"mnuFermer", "fermer une base"},
        {"mnuQuitter", "quitter zemal"},
        {"mnuPositionIndex", "Position sur l'index par lettre succesive/initiale"},
    };
    // prefixMode is saved so the test can show that announcing mnuPositionIndex left it unchanged.
    const bool prefixMode = w().viewState.prefixMode;
    for (const Case& c : cases) {
        EXPECT_TRUE(w().menu(c.menu));
        EXPECT_EQ(message(), c.text + " ") << c.menu;
    }
    // The quit button is also only announced: the window must not end, and both bases stay open
    // with slot 1 current.
    w().click(Ctl::CmdQuitter);
    EXPECT_EQ(message(), "quitter zemal ");
    EXPECT_FALSE(w().ended());
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(w().viewState.prefixMode, prefixMode);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(platform.openDialogs.empty());
    EXPECT_EQ(readAll(home + "ZEMAL.INI"), before);
}

TEST_F(KeyHelpTest, OptionCommandsStillAct) {
    w().menu("mnuAideTouche");
    w().menu("mnuTriAlpha");
    EXPECT_FALSE(state().sortingOn);
}

TEST_F(KeyHelpTest, SwitchingOffShowsTheIndexAgainAtTheSavedPosition) {
    TextBox& txt = controls().txt;
    // currentIndexPos 2 after the mode is switched on and off shows that the caret's line survives
    // the key help mode.
    txt.caret = static_cast<int>(txt.text.find('\n')) + 2;  // second line: "trois"
    w().menu("mnuAideTouche");
    w().menu("mnuAideTouche");
    EXPECT_FALSE(state().keyHelpMode);
    EXPECT_EQ(message(), "A ");
    EXPECT_EQ(state().slot().currentIndexPos, 2);
    EXPECT_EQ(controls().cmdFiche.caption, "Fiche");
    EXPECT_NE(controls().txt.text, "");
}

}  // namespace
}  // namespace zemal::test
