/*
 * Turns a Qt key event into the program's KeyStroke. virtualKeyOf gives the platform key code,
 * modifierMask the Shift, Ctrl and Alt bits, and symbolOf the key's own character, taken from the
 * code and from the event's text read as one Windows-1252 character. keyStrokeOf then treats
 * Ctrl+Alt keys that type a printable character as that character alone, and drops events that
 * have neither a code nor a symbol.
 */
#include "ui/qt/KeyTranslation.h"

#include <string>

#include "app/Window.h"
#include "core/Text.h"
#include "ui/qt/TextBridge.h"

namespace zemal::qt {

namespace {

struct KeyCode {
    int qtKey;
    int code;
};

constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, key::Backspace},
    {Qt::Key_Tab, key::Tab},
    {Qt::Key_Backtab, key::Tab},
    {Qt::Key_Return, key::Enter},
    {Qt::Key_Enter, key::Enter},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, key::Space},
    {Qt::Key_PageUp, key::PageUp},
    {Qt::Key_PageDown, key::PageDown},
    {Qt::Key_End, key::End},
    {Qt::Key_Home, key::Home},
    {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},
    {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},
    {Qt::Key_Insert, key::Insert},
    {Qt::Key_Delete, key::Delete},
    {Qt::Key_Menu, key::Apps},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
};

// The text of a key as one Windows-1252 character, control characters included.
std::optional<char> typedCharacter(const QString& text) {
    if (text.size() != 1) return std::nullopt;
    const std::string ch = fromQString(text);
    // A '?' that the text did not contain is taken as a character with no Windows-1252 form, and
    // no character is returned for it.
    if (ch.size() != 1 || (ch[0] == '?' && text[0] != QLatin1Char('?'))) return std::nullopt;
    return ch[0];
}

bool isPrintable(char c) {
    return static_cast<unsigned char>(c) >= 32 && c != '\x7F';
}

// The key's own character: a letter or a digit as typed (its key's when Ctrl makes a control
// character of it), the space bar's space, and for a key without code the character it types.
char symbolOf(int qtKey, int code, std::optional<char> typed) {
    const bool letter = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z;
    if (letter || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        if (typed && isPrintable(*typed)) return *typed;
        // Qt's letter and digit key values are their ASCII capitals and digits, so Ctrl+A, whose
        // text is a control character, gets the symbol 'a'.
        return letter ? lowerChar(static_cast<char>(qtKey)) : static_cast<char>(qtKey);
    }
    if (code == key::Space) return ' ';
    // Only a key that virtualKeyOf does not know takes its typed character as its symbol; any
    // other known key has symbol 0.
    return code == 0 && typed ? *typed : 0;
}

}  // namespace

std::optional<keys::KeyStroke> keyStrokeOf(const QKeyEvent& event) {
    const std::optional<char> typed = typedCharacter(event.text());
    keys::KeyStroke k;
    k.code = virtualKeyOf(event.key());
    k.modifiers = modifierMask(event.modifiers());
    k.symbol = symbolOf(event.key(), k.code, typed);
    // A key typed with both Ctrl and Alt held that still gives a printable character is taken as
    // that character with no modifiers and no code; the space bar keeps its Ctrl+Alt.
    if ((k.modifiers & (kCtrl | kAlt)) == (kCtrl | kAlt) && typed && isPrintable(*typed) &&
        k.code != key::Space) {
        k.modifiers &= ~(kCtrl | kAlt);
        k.code = 0;
        k.symbol = *typed;
    }
    // For example, a key that is not in the table and has no text yields nothing.
    if (k.code == 0 && k.symbol == 0) return std::nullopt;
    return k;
}

bool isModifierKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

int virtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // Qt and the platform agree on letters and digits
    // F-keys are numbered in a row, so Qt::Key_F3 becomes key::F1 + 2.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return key::F1 + (qtKey - Qt::Key_F1);
    for (const KeyCode& k : kKeyCodes)
        if (k.qtKey == qtKey) return k.code;
    // 0 means the key has no platform code, which leaves symbolOf to fall back on the typed
    // character.
    return 0;
}

// Only Shift, Ctrl and Alt are carried; any other Qt modifier, Meta among them, is dropped.
int modifierMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= kShift;
    if (modifiers & Qt::ControlModifier) mask |= kCtrl;
    if (modifiers & Qt::AltModifier) mask |= kAlt;
    return mask;
}

}  // namespace zemal::qt
