/*
 * Checks TextBoxEditor directly on TextBox values: caret moves by line, column and word; typing,
 * deleting and pasting; locked and single-line boxes; and placing the caret by line and column.
 * Lines are separated by "\r\n", and caretPosition turns the byte caret into a 1-based line and
 * column, which at prints as "line:column". The constructor flag says whether the box takes
 * several lines.
 */
#include "keys/TextBoxEditor.h"

#include <gtest/gtest.h>

#include "app/Window.h"

namespace zemal::keys {
namespace {

// Every box made here is visible; locked defaults to false.
TextBox box(std::string text, int caret, bool locked = false) {
    TextBox b;
    b.text = std::move(text);
    b.caret = caret;
    b.visible = true;
    b.locked = locked;
    return b;
}

std::string at(const TextBox& b) {
    LineCol lc = TextBoxEditor::caretPosition(b);
    return std::to_string(lc.line) + ":" + std::to_string(lc.column);
}

// Lines "abcdef", "ab", "", "abcdefgh".
const std::string kText = "abcdef\r\nab\r\n\r\nabcdefgh";

TEST(TextBoxEditor, UpAndDownKeepTheColumnAcrossShorterLines) {
    TextBoxEditor e(true);
    // Trace from 1:6: the wanted column stays 6 while passing "ab" (2:3, its end) and the empty
    // line (3:1), and is used again on "abcdefgh" (4:6). Down on the last line and Up on the first
    // stay put.
    TextBox b = box(kText, 5);  // 1:6
    const std::pair<int, const char*> moves[] = {
        {key::Down, "2:3"}, {key::Down, "3:1"}, {key::Down, "4:6"}, {key::Down, "4:6"},
        {key::Up, "3:1"},   {key::Up, "2:3"},   {key::Up, "1:6"},   {key::Up, "1:6"},
    };
    for (const auto& [k, where] : moves) {
        e.pressKey(b, k, 0);
        EXPECT_EQ(at(b), where);
    }
}

TEST(TextBoxEditor, AMoveOfTheProgramResetsTheKeptColumn) {
    TextBoxEditor e(true);
    TextBox b = box(kText, 5);
    e.pressKey(b, key::Down, 0);  // 2:3, column 6 kept
    b.caret = 0;                  // the program puts the caret on 1:1
    // Down from 1:1 lands on 2:1, so the kept column 6 was dropped when the caret changed outside
    // the editor.
    e.pressKey(b, key::Down, 0);
    EXPECT_EQ(at(b), "2:1");
}

TEST(TextBoxEditor, HorizontalMoves) {
    TextBoxEditor e(true);
    struct Case {
        int caret, key, modifiers;
        const char* where;
    };
    // Byte offsets in kText: "abcdef" is 0 to 5 and its break 6 to 7, "ab" is 8 to 9, the breaks
    // are 10 to 13, "abcdefgh" is 14 to 21, and 22 is the end. Left from 8 crosses the break to
    // 1:7, Right from 6 crosses it to 2:1, and PageDown and PageUp leave the caret alone.
    const Case cases[] = {
        {8, key::Left, 0, "1:7"},     {6, key::Right, 0, "2:1"},   {0, key::Left, 0, "1:1"},
        {22, key::Right, 0, "4:9"},   {9, key::Home, 0, "2:1"},    {8, key::End, 0, "2:3"},
        {9, key::Home, kCtrl, "1:1"}, {0, key::End, kCtrl, "4:9"}, {3, key::PageDown, 0, "1:4"},
        {3, key::PageUp, 0, "1:4"},
    };
    for (const Case& c : cases) {
        TextBox b = box(kText, c.caret);
        e.pressKey(b, c.key, c.modifiers);
        EXPECT_EQ(at(b), c.where) << c.caret << " key " << c.key;
    }
}

// Ctrl+Right goes to the start of the next word past all spaces: 0 to 3, then 3 to 9 over two
// spaces, then 9 to 14 at the line's end, then 14 to 16 past the break. Ctrl+Left walks back
// through the same stops.
TEST(TextBoxEditor, WordMoves) {
    TextBoxEditor e(true);
    TextBox b = box("un deux  trois\r\nquatre", 0);
    e.pressKey(b, key::Right, kCtrl);
    EXPECT_EQ(b.caret, 3);
    e.pressKey(b, key::Right, kCtrl);
    EXPECT_EQ(b.caret, 9);
    e.pressKey(b, key::Right, kCtrl);
    EXPECT_EQ(b.caret, 14);
    e.pressKey(b, key::Right, kCtrl);
    EXPECT_EQ(b.caret, 16);
    e.pressKey(b, key::Left, kCtrl);
    EXPECT_EQ(b.caret, 14);
    e.pressKey(b, key::Left, kCtrl);
    EXPECT_EQ(b.caret, 9);
}

TEST(TextBoxEditor, TypingAndDeleting) {
    TextBoxEditor e(true);
    TextBox b = box("ab\r\ncd", 4);  // 2:1
    // Backspace at 2:1 removes the whole "\r\n" pair, and typing "\r" puts the pair back with the
    // caret at 2:1.
    EXPECT_TRUE(e.typeCharacter(b, '\b'));
    EXPECT_EQ(b.text, "abcd");
    EXPECT_EQ(b.caret, 2);
    EXPECT_TRUE(e.typeCharacter(b, '\r'));
    EXPECT_EQ(b.text, "ab\r\ncd");
    EXPECT_EQ(at(b), "2:1");
    EXPECT_TRUE(e.typeCharacter(b, '\xE9'));
    EXPECT_EQ(b.text,
              "ab\r\n\xE9"
              "cd");
    b.caret = 2;
    EXPECT_TRUE(e.pressKey(b, key::Delete, 0));
    EXPECT_EQ(b.text,
              "ab\xE9"
              "cd");
    // Each call returns true only when the text changed: shift+Delete, escape and DEL are refused,
    // as are Backspace at 0 and Delete at 5, the end of the five bytes.
    EXPECT_FALSE(e.pressKey(b, key::Delete, kShift));
    EXPECT_FALSE(e.typeCharacter(b, '\x1B'));
    EXPECT_FALSE(e.typeCharacter(b, '\x7F'));
    b.caret = 0;
    EXPECT_FALSE(e.typeCharacter(b, '\b'));
    b.caret = 5;
    EXPECT_FALSE(e.pressKey(b, key::Delete, 0));
    EXPECT_EQ(b.text,
              "ab\xE9"
              "cd");
}

// A locked box refuses every change, including Enter, but Down still moves its caret.
TEST(TextBoxEditor, ALockedBoxMovesButDoesNotChange) {
    TextBoxEditor e(true);
    TextBox b = box("ab\r\ncd", 0, true);
    EXPECT_FALSE(e.typeCharacter(b, 'x'));
    EXPECT_FALSE(e.typeCharacter(b, '\r'));
    EXPECT_FALSE(e.pressKey(b, key::Delete, 0));
    e.pressKey(b, key::Down, 0);
    EXPECT_EQ(b.text, "ab\r\ncd");
    EXPECT_EQ(at(b), "2:1");
}

TEST(TextBoxEditor, ASingleLineBoxTakesNoLineBreak) {
    TextBoxEditor e(false);
    TextBox b = box("abc", 3);
    EXPECT_FALSE(e.typeCharacter(b, '\r'));
    EXPECT_EQ(b.text, "abc");
}

// "\n", "\r" and "\r\n" in pasted text each become "\r\n", and the caret ends after the pasted
// text, at 4:1 before "b". An empty paste and a paste into a locked box return false. A
// single-line box keeps only the text before the first break, "cd".
TEST(TextBoxEditor, PastingInsertsAtTheCaretWithWindowsLineBreaks) {
    TextBoxEditor e(true);
    TextBox b = box("ab", 1);
    EXPECT_TRUE(e.paste(b, "x\ny\rz\r\n"));
    EXPECT_EQ(b.text, "ax\r\ny\r\nz\r\nb");
    EXPECT_EQ(at(b), "4:1");
    EXPECT_FALSE(e.paste(b, ""));
    TextBox locked = box("ab", 1, true);
    EXPECT_FALSE(e.paste(locked, "x"));
    EXPECT_EQ(locked.text, "ab");
    TextBoxEditor single(false);
    TextBox password = box("ab", 2);
    EXPECT_TRUE(single.paste(password, "cd\r\nef"));
    EXPECT_EQ(password.text, "abcd");
}

TEST(TextBoxEditor, ACaretLeftInsideALineBreakOrPastTheEndIsTakenBack) {
    TextBoxEditor e(true);
    TextBox b = box("ab\r\ncd", 3);
    EXPECT_EQ(at(b), "1:3");
    b.caret = 99;
    EXPECT_EQ(at(b), "2:3");
    EXPECT_TRUE(e.typeCharacter(b, 'x'));
    EXPECT_EQ(b.text, "ab\r\ncdx");
}

// One column past the last character is allowed (4:9 on the eight-letter line); a place that does
// not exist returns false and leaves the caret where it was; an empty box has only 1:1.
TEST(TextBoxEditor, PlacingTheCaret) {
    TextBoxEditor e(true);
    TextBox b = box(kText, 0);
    EXPECT_TRUE(e.placeCaret(b, 4, 9));
    EXPECT_EQ(at(b), "4:9");
    EXPECT_TRUE(e.placeCaret(b, 3, 1));
    EXPECT_EQ(at(b), "3:1");
    EXPECT_FALSE(e.placeCaret(b, 3, 2));
    EXPECT_FALSE(e.placeCaret(b, 5, 1));
    EXPECT_EQ(at(b), "3:1");
    TextBox empty = box("", 0);
    EXPECT_TRUE(e.placeCaret(empty, 1, 1));
}

TEST(TextBoxEditor, Lines) {
    using V = std::vector<std::string>;
    // lines splits only at "\r\n": a trailing break gives a last empty line, and a lone "\n" stays
    // inside its line.
    EXPECT_EQ(TextBoxEditor::lines(""), V{""});
    EXPECT_EQ(TextBoxEditor::lines("a\r\n"), (V{"a", ""}));
    EXPECT_EQ(TextBoxEditor::lines("a\nb\r\nc"), (V{"a\nb", "c"}));
}

}  // namespace
}  // namespace zemal::keys
