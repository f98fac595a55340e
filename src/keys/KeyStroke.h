// A key as the script names it ("ctrl+shift+s", "Down", "é") and what it raises: the virtual key
// code and modifiers of the key-release event, and the character of the character event.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zemal::keys {

struct KeyStroke {
    int code = 0;       // virtual key code; 0 for a character that has no key the program knows
    int modifiers = 0;  // kShift | kCtrl | kAlt
    char symbol = 0;    // the key's own character (Windows-1252) for a character key, else 0

    bool ctrl() const;
    bool alt() const;
    bool shift() const;
};

// Parses a KEY of the `key` statement (UTF-8): optional modifiers `ctrl+`, `shift+`, `alt+` in
// any order, then a key name (letter case ignored) or a single character. Sets `error` and
// returns nothing when the text names no key.
std::optional<KeyStroke> parseKeyStroke(std::string_view text, std::string& error);

// Parses a menu shortcut as the menu table writes it ("Ctrl+S", "Shift+F10", "Del", "F1").
std::optional<KeyStroke> parseShortcut(std::string_view text);

// The key that types a character (Windows-1252): letters give their key code (an upper-case
// letter also holds Shift), digits and space theirs, CR and LF Enter, tab Tab, others code 0.
KeyStroke keyForCharacter(char c);

// The character event a key raises, as a Windows text box sees it: a printable character
// (upper case with Shift), Enter 13, Escape 27, Backspace 8, Space 32, Ctrl+Backspace 127.
// With Ctrl or Alt held no other key gives a character.
std::optional<char> characterOf(const KeyStroke& k);

// Two strokes are the same key when code, modifiers and (for a code-less key) character agree.
bool sameKey(const KeyStroke& a, const KeyStroke& b);

}  // namespace zemal::keys
