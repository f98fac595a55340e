/*
 * Converts between key names, characters and KeyStroke values. Script keys and menu shortcuts are
 * parsed by stripping Ctrl+, Shift+ and Alt+ prefixes, then resolving a named key, F1 to F12, or a
 * single character through keyForCharacter. characterOf goes the other way and gives the character
 * a stroke types, and sameKey compares strokes, falling back to the symbol when there is no key
 * code.
 */
#include "keys/KeyStroke.h"

#include <array>

#include "app/Window.h"
#include "core/Text.h"

namespace zemal::keys {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

// The script's key names, then the other spellings a menu shortcut may use.
constexpr std::array<NamedKey, 23> kNamedKeys = {{
    {"Up", key::Up},
    {"Down", key::Down},
    {"Left", key::Left},
    {"Right", key::Right},
    {"PageUp", key::PageUp},
    {"PageDown", key::PageDown},
    {"Home", key::Home},
    {"End", key::End},
    {"Insert", key::Insert},
    {"Delete", key::Delete},
    {"Backspace", key::Backspace},
    {"Enter", key::Enter},
    {"Escape", key::Escape},
    {"Tab", key::Tab},
    {"Space", key::Space},
    {"Apps", key::Apps},
    {"Del", key::Delete},
    {"Ins", key::Insert},
    {"PgUp", key::PageUp},
    {"PgDown", key::PageDown},
    {"Return", key::Enter},
    {"Esc", key::Escape},
    {"Menu", key::Apps},
}};

// Names match without regard to case, so "pgup" finds PageUp; the table is searched before the F
// keys.
std::optional<int> namedKeyCode(std::string_view name) {
    for (const auto& k : kNamedKeys)
        if (equalsNoCase(name, k.name)) return k.code;
    // F1 .. F12
    if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // Example: "F10" gives n = 10 and key::F1 + 9; "F0", "F13" and "F01" are rejected, the
        // last by its leading zero.
        if (n >= 1 && n <= 12 && name[1] != '0') return key::F1 + n - 1;
    }
    return std::nullopt;
}

// A letter is a character whose upper and lower forms differ under upperChar and lowerChar.
bool isLetter(char c) {
    return upperChar(c) != lowerChar(c);
}

// Strips the modifier prefixes off `text` and returns their mask.
int takeModifiers(std::string_view& text) {
    static constexpr std::array<std::pair<std::string_view, int>, 3> kPrefixes = {{
        {"ctrl+", kCtrl},
        {"shift+", kShift},
        {"alt+", kAlt},
    }};
    int modifiers = 0;
    // Passes repeat until one strips nothing, so prefixes may come in any order or repeat:
    // "Shift+Ctrl+A" leaves "A" with both masks. A prefix is stripped only when something follows
    // it, so "Ctrl+" alone stays as the name and fails.
    for (bool found = true; found;) {
        found = false;
        for (const auto& [prefix, mask] : kPrefixes) {
            if (text.size() > prefix.size() &&
                equalsNoCase(text.substr(0, prefix.size()), prefix)) {
                modifiers |= mask;
                text.remove_prefix(prefix.size());
                found = true;
            }
        }
    }
    return modifiers;
}

std::optional<KeyStroke> strokeOf(std::string_view name, int modifiers) {
    if (auto code = namedKeyCode(name)) {
        KeyStroke k{*code, modifiers, 0};
        // The named Space carries the symbol ' ', as keyForCharacter(' ') does.
        if (*code == key::Space) k.symbol = ' ';
        return k;
    }
    std::string cp = fromUtf8(name);
    // Otherwise the name must convert to exactly one character and back unchanged, which rejects
    // longer names.
    if (cp.size() != 1 || toUtf8(cp) != name) return std::nullopt;
    KeyStroke k = keyForCharacter(cp[0]);
    // The given modifiers are added to the Shift that keyForCharacter implies for a capital.
    k.modifiers |= modifiers;
    return k;
}

}  // namespace

bool KeyStroke::ctrl() const {
    return (modifiers & kCtrl) != 0;
}
bool KeyStroke::alt() const {
    return (modifiers & kAlt) != 0;
}
bool KeyStroke::shift() const {
    return (modifiers & kShift) != 0;
}

std::optional<KeyStroke> parseKeyStroke(std::string_view text, std::string& error) {
    std::string_view rest = text;
    int modifiers = takeModifiers(rest);
    auto k = strokeOf(rest, modifiers);
    // error is written only on failure and is otherwise left as it was.
    if (!k) error = "unknown key " + std::string(text);
    return k;
}

std::optional<KeyStroke> parseShortcut(std::string_view text) {
    std::string_view rest = text;
    int modifiers = takeModifiers(rest);
    auto k = strokeOf(rest, modifiers);
    // "Ctrl+S" names the S key, not a capital: no implied Shift.
    if (k && k->symbol != 0 && isLetter(k->symbol) && (modifiers & kShift) == 0) {
        k->modifiers = modifiers;
        k->symbol = lowerChar(k->symbol);
    }
    return k;
}

KeyStroke keyForCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r' || c == '\n') return {key::Enter, 0, 0};
    if (c == '\t') return {key::Tab, 0, 0};
    if (c == ' ') return {key::Space, 0, ' '};
    // A digit's code is its own character value; a letter's code is its capital, and a capital
    // also gets Shift.
    if (c >= '0' && c <= '9') return {u, 0, c};
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return {static_cast<unsigned char>(upperChar(c)), c <= 'Z' ? kShift : 0, c};
    // Other characters get code 0, so sameKey tells them apart by symbol alone.
    int shift = isLetter(c) && upperChar(c) == c ? kShift : 0;
    return {0, shift, c};
}

std::optional<char> characterOf(const KeyStroke& k) {
    // Alt never types a character; with Ctrl only Backspace does, as '\x7F'.
    if (k.alt()) return std::nullopt;
    if (k.ctrl()) {
        if (k.code == key::Backspace) return '\x7F';
        return std::nullopt;
    }
    switch (k.code) {
        case key::Enter:
            return '\r';
        case key::Escape:
            return '\x1B';
        case key::Backspace:
            return '\b';
        case key::Space:
            return ' ';
        default:
            break;
    }
    if (k.symbol == 0) return std::nullopt;
    // Shift gives the capital of the symbol: keyForCharacter('A') has Shift and symbol 'A', and
    // gives 'A'.
    return k.shift() ? upperChar(k.symbol) : k.symbol;
}

bool sameKey(const KeyStroke& a, const KeyStroke& b) {
    if (a.code != b.code || a.modifiers != b.modifiers) return false;
    // With code 0 the symbols must match too; with a code, the symbols are ignored.
    return a.code != 0 || a.symbol == b.symbol;
}

}  // namespace zemal::keys
