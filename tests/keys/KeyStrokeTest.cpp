/*
 * Checks parseKeyStroke, which reads names such as "ctrl+shift+s" into a key code and modifier
 * bits, and characterOf, which gives the character event a stroke produces, if any. It also checks
 * parseShortcut and sameKey, which match menu shortcut text against parsed strokes, and
 * keyForCharacter, which turns a typed character into a stroke.
 */
#include "keys/KeyStroke.h"

#include <gtest/gtest.h>

#include "app/Window.h"

namespace zemal::keys {
namespace {

// One row per key name; code 0 means the stroke has no key code of its own.
struct KeyCase {
    const char* text;
    int code;
    int modifiers;
    int character;  // -1: no character event
};

TEST(KeyStroke, NamesModifiersAndTheCharacterEvent) {
    // A capital letter implies shift, modifiers can come in any order, and names ignore case
    // ("pageup"). With ctrl, letters, Space and Enter give no character, while Backspace gives
    // 127; shift+Enter still gives 13.
    const KeyCase cases[] = {
        {"Down", key::Down, 0, -1},
        {"ctrl+PageUp", key::PageUp, kCtrl, -1},
        {"shift+Delete", key::Delete, kShift, -1},
        {"ctrl+shift+s", 'S', kCtrl | kShift, -1},
        {"shift+ctrl+s", 'S', kCtrl | kShift, -1},
        {"ctrl+S", 'S', kCtrl | kShift, -1},
        {"alt+c", 'C', kAlt, -1},
        {"m", 'M', 0, 'm'},
        {"M", 'M', kShift, 'M'},
        {"shift+m", 'M', kShift, 'M'},
        {"7", '7', 0, '7'},
        {"+", 0, 0, '+'},
        {"ctrl++", 0, kCtrl, -1},
        {"\xC3\xA9", 0, 0, 0xE9},             // é
        {"shift+\xC3\xA9", 0, kShift, 0xC9},  // É
        {"Enter", key::Enter, 0, 13},
        {"shift+Enter", key::Enter, kShift, 13},
        {"ctrl+Enter", key::Enter, kCtrl, -1},
        {"Escape", key::Escape, 0, 27},
        {"Backspace", key::Backspace, 0, 8},
        {"ctrl+Backspace", key::Backspace, kCtrl, 127},
        {"Space", key::Space, 0, 32},
        {"ctrl+Space", key::Space, kCtrl, -1},
        {"Tab", key::Tab, 0, -1},
        {"Apps", key::Apps, 0, -1},
        {"F1", key::F1, 0, -1},
        {"shift+F10", key::F10, kShift, -1},
        {"F12", key::F12, 0, -1},
        {"pageup", key::PageUp, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto k = parseKeyStroke(c.text, error);
        ASSERT_TRUE(k) << error;
        EXPECT_EQ(k->code, c.code);
        EXPECT_EQ(k->modifiers, c.modifiers);
        auto ch = characterOf(*k);
        // Casting to unsigned char keeps byte values above 127 positive, so they match the table.
        EXPECT_EQ(ch ? static_cast<unsigned char>(*ch) : -1, c.character);
    }
}

// Unknown names, a modifier with no key, function keys outside F1 to F12, two-character texts and
// the two multi-byte texts are all refused with an "unknown key" error.
TEST(KeyStroke, RefusesWhatNamesNoKey) {
    for (const char* text :
         {"Foo", "ctrl+", "F13", "F0", "ab", "ctrl+Foo", "\xE2\x82\xACx", "\xE4\xB8\xAD"}) {
        std::string error;
        EXPECT_FALSE(parseKeyStroke(text, error)) << text;
        EXPECT_NE(error.find("unknown key"), std::string::npos);
    }
}

// "Ctrl+S" matches ctrl+s only, not with shift added or with ctrl left out; "Del" matches the key
// named "Delete".
TEST(KeyStroke, MenuShortcutsMatchTheKeysThatGiveThem) {
    std::string error;
    auto ctrlS = parseShortcut("Ctrl+S");
    ASSERT_TRUE(ctrlS);
    EXPECT_TRUE(sameKey(*ctrlS, *parseKeyStroke("ctrl+s", error)));
    EXPECT_FALSE(sameKey(*ctrlS, *parseKeyStroke("ctrl+shift+s", error)));
    EXPECT_FALSE(sameKey(*ctrlS, *parseKeyStroke("s", error)));
    EXPECT_TRUE(sameKey(*parseShortcut("Del"), *parseKeyStroke("Delete", error)));
    EXPECT_TRUE(sameKey(*parseShortcut("Shift+F10"), *parseKeyStroke("shift+F10", error)));
}

TEST(KeyStroke, TypedCharacters) {
    // Return and line feed both become Enter, and tab becomes Tab; a control character with no key
    // keeps code 0 and is carried as its character.
    EXPECT_EQ(keyForCharacter('\r').code, key::Enter);
    EXPECT_EQ(keyForCharacter('\n').code, key::Enter);
    EXPECT_EQ(keyForCharacter('\t').code, key::Tab);
    KeyStroke rs = keyForCharacter('\x1E');
    EXPECT_EQ(rs.code, 0);
    EXPECT_EQ(characterOf(rs), '\x1E');
}

}  // namespace
}  // namespace zemal::keys
