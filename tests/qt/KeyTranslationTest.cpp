/*
 * Checks how Qt key events become the program's key strokes. strokeOf builds a QKeyEvent and hands
 * it to keyStrokeOf, and charOf asks the key model which character that stroke raises. The tests
 * expect the characters a Windows text box would get, and no character for navigation keys,
 * control and Alt combinations. They also expect strokes equal to the ones parsed from script
 * names, and the platform's virtual key codes and modifier masks.
 */
#include <gtest/gtest.h>

#include "app/Window.h"
#include "ui/qt/KeyTranslation.h"

namespace zemal::qt {
namespace {

std::optional<keys::KeyStroke> strokeOf(int key, Qt::KeyboardModifiers mods,
                                        const QString& text = {}) {
    const QKeyEvent event(QEvent::KeyPress, key, mods, text);
    return keyStrokeOf(event);
}

// The character event the key model raises for a Qt key.
std::optional<char> charOf(int key, Qt::KeyboardModifiers mods, const QString& text = {}) {
    const std::optional<keys::KeyStroke> k = strokeOf(key, mods, text);
    // A key that yields no stroke yields no character either, so both failures read as nullopt.
    return k ? keys::characterOf(*k) : std::nullopt;
}

TEST(KeyTranslation, KeysGiveTheCharactersOfAWindowsTextBox) {
    EXPECT_EQ(charOf(Qt::Key_Return, Qt::NoModifier, "\r"), char(13));
    EXPECT_EQ(charOf(Qt::Key_Enter, Qt::KeypadModifier, "\r"), char(13));
    EXPECT_EQ(charOf(Qt::Key_Escape, Qt::NoModifier, "\x1b"), char(27));
    EXPECT_EQ(charOf(Qt::Key_Backspace, Qt::NoModifier, "\b"), char(8));
    // The event carries no text here, yet it still gives 127.
    EXPECT_EQ(charOf(Qt::Key_Backspace, Qt::ControlModifier), char(127));
    EXPECT_EQ(charOf(Qt::Key_Space, Qt::NoModifier, " "), char(32));
    EXPECT_EQ(charOf(Qt::Key_M, Qt::NoModifier, "m"), 'm');
    EXPECT_EQ(charOf(Qt::Key_M, Qt::ShiftModifier, "M"), 'M');
    // Caps Lock: the capital comes without Shift.
    EXPECT_EQ(charOf(Qt::Key_M, Qt::NoModifier, "M"), 'M');
    // Non-ASCII characters come as their single Windows-1252 byte: é as 0xE9 here, and the euro
    // sign below as 0x80.
    EXPECT_EQ(charOf(Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é")), '\xE9');
    // AltGr comes as Ctrl+Alt on some systems and still types.
    EXPECT_EQ(charOf(Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("€")),
              '\x80');
}

TEST(KeyTranslation, SomeKeysGiveNoCharacter) {
    EXPECT_FALSE(charOf(Qt::Key_Down, Qt::NoModifier));
    EXPECT_FALSE(charOf(Qt::Key_Tab, Qt::NoModifier, "\t"));
    // Each of these events carries text, even a control character, yet none may raise a character.
    EXPECT_FALSE(charOf(Qt::Key_S, Qt::ControlModifier, "\x13"));
    EXPECT_FALSE(charOf(Qt::Key_Space, Qt::ControlModifier, " "));
    EXPECT_FALSE(charOf(Qt::Key_C, Qt::AltModifier, "c"));
    EXPECT_FALSE(charOf(Qt::Key_Return, Qt::AltModifier, "\r"));
    EXPECT_FALSE(charOf(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("中")));
}

// The strokes are those a script names: the same key does the same in both front ends.
TEST(KeyTranslation, QtKeysAreTheStrokesAScriptNames) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        const char* script;
    };
    const Case cases[] = {
        {Qt::Key_PageUp, Qt::ControlModifier, {}, "ctrl+PageUp"},
        {Qt::Key_Up, Qt::ShiftModifier, {}, "shift+Up"},
        {Qt::Key_F10, Qt::ShiftModifier, {}, "shift+F10"},
        {Qt::Key_Menu, Qt::NoModifier, {}, "Apps"},
        {Qt::Key_Backtab, Qt::ShiftModifier, {}, "shift+Tab"},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "\x13", "ctrl+shift+s"},
        {Qt::Key_C, Qt::AltModifier, "c", "alt+c"},
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"), "é"},
        {Qt::Key_Space, Qt::ControlModifier, " ", "ctrl+Space"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Only the optional result is checked here; the error text is not.
        const std::optional<keys::KeyStroke> want = keys::parseKeyStroke(c.script, error);
        const std::optional<keys::KeyStroke> got = strokeOf(c.key, c.mods, c.text);
        ASSERT_TRUE(want && got) << c.script;
        // Both the key identity and the raised character must match, so the Shift+A event is
        // expected to match the plain script "A".
        EXPECT_TRUE(keys::sameKey(*want, *got)) << c.script;
        EXPECT_EQ(keys::characterOf(*want), keys::characterOf(*got)) << c.script;
    }
    EXPECT_FALSE(strokeOf(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("中")));
    // Shift alone is a modifier key, while the Menu key is a stroke of its own, named "Apps" in
    // scripts.
    EXPECT_TRUE(isModifierKey(Qt::Key_Shift));
    EXPECT_FALSE(isModifierKey(Qt::Key_Menu));
}

TEST(KeyTranslation, VirtualKeyCodesAreThePlatformsOnes) {
    EXPECT_EQ(virtualKeyOf(Qt::Key_Up), key::Up);
    EXPECT_EQ(virtualKeyOf(Qt::Key_Down), key::Down);
    EXPECT_EQ(virtualKeyOf(Qt::Key_PageUp), key::PageUp);
    EXPECT_EQ(virtualKeyOf(Qt::Key_Delete), key::Delete);
    EXPECT_EQ(virtualKeyOf(Qt::Key_Menu), key::Apps);
    EXPECT_EQ(virtualKeyOf(Qt::Key_F1), key::F1);
    EXPECT_EQ(virtualKeyOf(Qt::Key_F10), key::F10);
    EXPECT_EQ(virtualKeyOf(Qt::Key_F12), key::F12);
    // A letter gives the code of its capital and a digit its own code: S is 83, 7 is 55. A key
    // with no platform code, such as é, gives 0.
    EXPECT_EQ(virtualKeyOf(Qt::Key_S), 83);
    EXPECT_EQ(virtualKeyOf(Qt::Key_7), 55);
    EXPECT_EQ(virtualKeyOf(Qt::Key_Enter), key::Enter);
    EXPECT_EQ(virtualKeyOf(Qt::Key_Eacute), 0);
    // The keypad flag adds no bit to the mask.
    EXPECT_EQ(modifierMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier),
              kShift | kCtrl);
    EXPECT_EQ(modifierMask(Qt::AltModifier), kAlt);
}

}  // namespace
}  // namespace zemal::qt
