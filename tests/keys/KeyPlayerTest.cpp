/*
 * Drives KeyPlayer with named key strokes and typed characters on the controls of a Window that
 * was never started, and checks what each control does by itself. The dialog text box edits,
 * pastes and moves its caret; Tab walks the visible controls; lists move and jump by letter; check
 * lists tick; panel options and text boxes respond. press parses a key name and requires KeyPlayer
 * to report no error, and type sends each character through keyForCharacter. The clipboard comes
 * from a platform stub whose text each test sets.
 */
#include "keys/KeyPlayer.h"

#include <gtest/gtest.h>

#include "support/QuietPlatform.h"

namespace zemal::keys {
namespace {

// Keys on controls laid out by the test on a window that was not started: what is checked here
// is what the controls do by themselves, which the program's handlers of these controls leave
// alone.
class KeyPlayerTest : public ::testing::Test {
  protected:
    // A failed parse stops the test; a filled optional from keys.press is error text, so nullopt
    // means the key was taken.
    void press(const char* keyName) {
        std::string error;
        auto k = parseKeyStroke(keyName, error);
        ASSERT_TRUE(k) << error;
        EXPECT_EQ(keys.press(*k), std::nullopt) << keyName;
    }
    void type(const std::string& text) {
        for (char ch : text) EXPECT_EQ(keys.press(keyForCharacter(ch)), std::nullopt);
    }

    // Only clipboard is overridden, so a paste reads whatever the test put in text.
    struct ClipboardPlatform : test::QuietPlatform {
        std::string text;
        std::string clipboard() override { return text; }
    } platform;
    // Members are initialised in declaration order, so platform and w must exist before c refers
    // to w's controls and keys is given w.
    Window w{platform, "/tmp/"};
    Controls& c = w.controls();
    KeyPlayer keys{w};
};

TEST_F(KeyPlayerTest, TheDialogBoxEditsItsText) {
    c.txtDial = {"", 0, true, false};
    c.focus = "txtDial";
    type("Dupont\nJean");
    press("Up");
    press("End");
    press("Backspace");
    press("Delete");
    type("d!");
    EXPECT_EQ(c.txtDial.text, "Dupond!Jean");
    press("alt+z");  // no button has that access key: nothing at all
    // ctrl+s is accepted without error but leaves the text alone.
    press("ctrl+s");
    EXPECT_EQ(c.txtDial.text, "Dupond!Jean");
}

TEST_F(KeyPlayerTest, CtrlVAndShiftInsertPasteTheClipboard) {
    c.txtDial = {"ab", 1, true, false};
    c.focus = "txtDial";
    platform.text = "x";
    // The caret sits between "a" and "b"; ctrl+v and shift+Insert each insert "x", and the copy
    // and cut keys that follow leave "axxb" as it is.
    press("ctrl+v");
    press("shift+Insert");
    press("ctrl+c");
    press("ctrl+x");
    press("shift+Delete");
    EXPECT_EQ(c.txtDial.text, "axxb");
    // Once the box is locked, a paste changes nothing.
    c.txtDial.locked = true;
    press("ctrl+v");
    EXPECT_EQ(c.txtDial.text, "axxb");
}

TEST_F(KeyPlayerTest, ALockedDialogBoxOnlyMovesItsCaret) {
    c.txtDial = {"ab\r\ncd", 0, true, true};
    c.focus = "txtDial";
    // Typing, Enter and Delete are refused, while ctrl+End still moves the caret to 6, the length
    // of "ab\r\ncd".
    type("x\n");
    press("Delete");
    press("ctrl+End");
    EXPECT_EQ(c.txtDial.text, "ab\r\ncd");
    EXPECT_EQ(c.txtDial.caret, 6);
}

TEST_F(KeyPlayerTest, TabWalksTheVisibleControlsBothWays) {
    c.txtDial = {"", 0, true, false};
    c.liste.visible = true;
    c.cmdFiche = {"O&K", true};
    c.cmdQuitter = {"Annuler", true};
    c.focus = "txtDial";
    // The order in which Tab visits the visible controls; the fourth Tab wraps round to txtDial,
    // and shift+Tab then goes back one control.
    const char* forward[] = {"Liste", "CmdFiche", "CmdQuitter", "txtDial"};
    for (const char* name : forward) {
        press("Tab");
        EXPECT_EQ(c.focus, name);
    }
    press("shift+Tab");
    EXPECT_EQ(c.focus, "CmdQuitter");
    EXPECT_EQ(c.txtDial.text, "");
}

TEST_F(KeyPlayerTest, ListsMoveTheirCurrentLineAndJumpByLetter) {
    c.liste = {{"Choisissez", "Paris", "Lyon", "Pau"}, {}, 0, true};
    c.focus = "Liste";
    // Trace: Down to 1; "p" jumps to the next item starting with p after the current one, 3; "P"
    // wraps round to 1; End goes to 3, where Down stays; Home goes to 0, where Up stays; "z"
    // matches no item and changes nothing.
    const std::pair<const char*, int> moves[] = {
        {"Down", 1}, {"p", 3}, {"P", 1}, {"End", 3}, {"Down", 3}, {"Home", 0}, {"Up", 0}, {"z", 0},
    };
    for (const auto& [name, line] : moves) {
        press(name);
        EXPECT_EQ(c.liste.current, line) << name;
    }
}

TEST_F(KeyPlayerTest, SpaceTicksTheCurrentLineOfTheCheckList) {
    c.listeRec = {{"titre", "nom", "ville"}, {}, 1, true};
    c.focus = "ListeRec";
    press("Space");
    ASSERT_EQ(c.listeRec.checked.size(), 3u);
    EXPECT_TRUE(c.listeRec.checked[1]);
    press("Space");
    EXPECT_FALSE(c.listeRec.checked[1]);
}

TEST_F(KeyPlayerTest, PanelControls) {
    Panel& p = c.panels["FrameEnveloppe"];
    p.visible = true;
    // Each control is given as name, kind, caption, value and enabled flag.
    p.controls = {{"OptionPortrait", PanelControl::Kind::Option, "Portrait", true, true},
                  {"OptionPaysage", PanelControl::Kind::Option, "Paysage", false, true},
                  {"txtDebutLigne", PanelControl::Kind::Text, "10", false, true}};
    c.focus = "OptionPaysage";
    // Space on an option sets it and clears the panel's other option.
    press("Space");
    EXPECT_FALSE(p.controls[0].value);
    EXPECT_TRUE(p.controls[1].value);
    press("Tab");
    EXPECT_EQ(c.focus, "txtDebutLigne");
    // Focus by Tab leaves the caret at the end of "10", so Backspace leaves "1" and typing "5"
    // gives "15".
    press("Backspace");
    type("5");
    EXPECT_EQ(p.controls[2].caption, "15");
}

TEST_F(KeyPlayerTest, ArrowsGoFromOptionToOptionOfTheirPanel) {
    Panel& p = c.panels["FrameEnveloppe"];
    p.visible = true;
    p.controls = {{"OptionA", PanelControl::Kind::Option, "A", true, true},
                  {"txtB", PanelControl::Kind::Text, "", false, true},
                  {"OptionC", PanelControl::Kind::Option, "C", false, true},
                  {"OptionD", PanelControl::Kind::Option, "D", false, false}};
    c.focus = "OptionA";
    press("Down");  // over the text box; the disabled option is left out
    EXPECT_EQ(c.focus, "OptionC");
    EXPECT_FALSE(p.controls[0].value);
    EXPECT_TRUE(p.controls[2].value);
    press("Right");  // round to the first
    EXPECT_EQ(c.focus, "OptionA");
    press("Up");
    EXPECT_EQ(c.focus, "OptionC");
    press("Left");
    EXPECT_EQ(c.focus, "OptionA");
    EXPECT_TRUE(p.controls[0].value);
    EXPECT_FALSE(p.controls[2].value);
    EXPECT_FALSE(p.controls[3].value);
}

TEST_F(KeyPlayerTest, KeysNeedAVisibleFocusedControl) {
    // Without a focused control the error text comes back. With the focus on a txtDial that has
    // not been made visible, the key is still refused.
    EXPECT_EQ(keys.press(keyForCharacter('a')), "no control has the focus");
    c.focus = "txtDial";
    EXPECT_NE(keys.press(keyForCharacter('a')), std::nullopt);
    EXPECT_EQ(keys.placeCaret(1, 1), "no text box has the focus");
    c.txtDial = {"abc", 0, true, false};
    // placeCaret takes a 1-based line and column; "abc" has columns 1 to 4, so column 5 is refused
    // with a message naming the box.
    EXPECT_EQ(keys.placeCaret(1, 4), std::nullopt);
    EXPECT_EQ(keys.placeCaret(1, 5), "no line 1 column 5 in txtDial");
}

}  // namespace
}  // namespace zemal::keys
