// The deletions of the dialog box and the context menu.
#include "app/MenuTable.h"
#include "edit/EntryFixture.h"

namespace zemal::test {
namespace {

// Each test starts in a creation on Nom. The base holds one card, Durand with Ville 17, and in the
// modification tests that Ville value is locked.
class LineEditingTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        startOn("version3|1\nNom|1\nVille|1|VILLES.ZEM|NOM\n", "Durand\n\x19\n17\n\x1E 1\n");
        w().click(Ctl::CmdDivers);  // a creation, on Nom
    }
    int beeps() { return platform.beeps; }
    // Reads the enabled flag that changedMenu gives for the context paste entry.
    bool pasteEnabled() { return changedMenu(controls(), "mnucollerContexte").enabled; }
};

// line and column place the caret (both 1-based), after is the text expected, and caretColumn is
// the column expected afterwards.
struct Deletion {
    const char* text;
    int line;
    int column;
    const char* after;
    const char* said;  // empty: a beep and nothing changed
    int caretColumn;
};

TEST_F(LineEditingTest, CtrlBackspaceDeletesTheLettersLeftOfTheCaret) {
    // Caret at column 8 of "rue des lilas" (just after "des") deletes "des" and leaves "rue
    // lilas" with the caret at column 5. At column 1 there is nothing to delete, so the window
    // only beeps.
    const Deletion cases[] = {
        {"rue des lilas", 1, 14, "rue des ", "lilas enlev\xE9", 9},
        {"rue des lilas", 1, 8, "rue  lilas", "des enlev\xE9", 5},
        {"rue des  lilas", 1, 9, "rue  lilas", "des  enlev\xE9", 5},
        {"rue des lilas", 1, 9, "rue des lilas", " enlev\xE9", 9},
        {"rue des lilas", 1, 1, "rue des lilas", "", 1},
        {"un\r\nd\xE9j\xE0 vu", 2, 5, "un\r\n vu", "d\xE9j\xE0 enlev\xE9", 1},
        {"a, b", 1, 3, " b", "a, enlev\xE9", 1},
        {"   x", 1, 3, " x", "   enlev\xE9", 1},
    };
    for (const Deletion& c : cases) {
        dial().text = c.text;
        caretAt(c.line, c.column);
        // A known message is set first, so a case that announces nothing leaves "avant" showing.
        w().ShowMessage("avant");
        const int beepsBefore = beeps();
        type("\x7F");
        EXPECT_EQ(dial().text, c.after) << c.text << " column " << c.column;
        EXPECT_EQ(said(), *c.said ? c.said : "avant") << c.text;
        EXPECT_EQ(beeps() - beepsBefore, *c.said ? 0 : 1) << c.text;
        EXPECT_EQ(dial().caret - (c.line == 2 ? 4 : 0), c.caretColumn - 1) << c.text;
    }
}

// The entry is called directly on text that holds byte 127. Afterwards neither "ab" nor that byte
// remains, and the message names only "ab".
TEST_F(LineEditingTest, TheTypedCharacterOfCtrlBackspaceNeverStays) {
    dial().text =
        "ab\x7F"
        "cd";
    dial().caret = 5;
    w().menu("mnuEffaceMotGauche");
    EXPECT_EQ(dial().text, "cd");
    EXPECT_EQ(said(), "ab enlev\xE9");
}

// Column 4 of "rue des lilas" is the space after "rue", which starts no word, so the entry beeps.
TEST_F(LineEditingTest, WordUnderTheCursorIsDeletedWithTheSpacesAfterIt) {
    const Deletion cases[] = {
        {"rue des lilas", 1, 2, "des lilas", "rue enlev\xE9", 1},
        {"rue des lilas", 1, 6, "rue lilas", "des enlev\xE9", 5},
        {"rue des   lilas", 1, 5, "rue lilas", "des enlev\xE9", 5},
        {"rue des lilas", 1, 14, "rue des ", "lilas enlev\xE9", 9},
        {"rue des lilas", 1, 4, "rue des lilas", "", 4},
        {"\xE9t\xE9 chaud", 1, 2, "chaud", "\xE9t\xE9 enlev\xE9", 1},
        {"un\r\ndeux trois", 2, 7, "un\r\ndeux ", "trois enlev\xE9", 6},
    };
    for (const Deletion& c : cases) {
        dial().text = c.text;
        caretAt(c.line, c.column);
        w().ShowMessage("avant");
        const int beepsBefore = beeps();
        EXPECT_TRUE(w().menu("mnuEffaceMot"));
        EXPECT_EQ(dial().text, c.after) << c.text << " column " << c.column;
        EXPECT_EQ(said(), *c.said ? c.said : "avant") << c.text;
        EXPECT_EQ(beeps() - beepsBefore, *c.said ? 0 : 1) << c.text;
    }
}

// Quit, Fiche, then Divers opens a modification of Durand on the locked Ville. None of the three
// entries changes "17".
TEST_F(LineEditingTest, LockedValueIsNotTouched) {
    w().click(Ctl::CmdQuitter);
    w().click(Ctl::CmdFiche);
    w().click(Ctl::CmdDivers);  // modification, on Ville: locked
    ASSERT_TRUE(dial().locked);
    dial().caret = 2;
    w().menu("mnuEffaceMot");
    w().menu("mnuEffaceMotGauche");
    w().menu("mnucollerContexte");
    EXPECT_EQ(dial().text, "17");
}

// During a creation a right click asks for the popup with paste disabled. A modification on Nom
// opened with Shift+F10 enables paste.
TEST_F(LineEditingTest, ContextMenuPastesOnlyIntoAModification) {
    w().rightClick();
    EXPECT_TRUE(controls().popupRequested);
    EXPECT_FALSE(pasteEnabled());
    w().click(Ctl::CmdQuitter);
    w().click(Ctl::CmdFiche);
    w().click(Ctl::CmdDivers);  // modification of Durand, on Ville
    w().click(Ctl::CmdFiche);   // on Nom
    controls().popupRequested = false;
    press(key::F10, kShift);
    EXPECT_TRUE(controls().popupRequested);
    EXPECT_TRUE(pasteEnabled());

    platform.setClipboard("ard-");
    dial().caret = 3;
    w().menu("mnucollerContexte");
    // "ard-" inserted at offset 3 of "Durand" gives "Dur" + "ard-" + "and", with the caret at 3 +
    // 4 = 7.
    EXPECT_EQ(dial().text, "Durard-and");
    EXPECT_EQ(dial().caret, 7);
}

TEST_F(LineEditingTest, ContextMenuCopiesTheCaretLineAndEmptiesTheClipboard) {
    w().click(Ctl::CmdQuitter);  // the index, caret on Durand
    controls().popupRequested = false;
    // In the index, the Apps key also asks for the popup; copy takes the caret's line and vider
    // empties the clipboard.
    press(key::Apps);
    EXPECT_TRUE(controls().popupRequested);
    w().menu("mnucopierContexte");
    EXPECT_EQ(platform.clipboard(), "Durand");
    w().menu("mnuviderContexte");
    EXPECT_EQ(platform.clipboard(), "");
}

}  // namespace
}  // namespace zemal::test
