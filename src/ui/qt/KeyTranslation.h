// Qt's key events as the program knows keys: the character event of a Windows text box, the
// platform's virtual key codes and the Shift/Ctrl/Alt mask.
#pragma once

#include <QKeyEvent>
#include <optional>

namespace zemal::qt {

// The character a key gives to the character event: Enter 13, Escape 27, Backspace 8
// (Ctrl+Backspace 127), Space 32, a printable character in Windows-1252. Nothing for the other
// keys, for characters with Ctrl or Alt held (Ctrl and Alt together are AltGr) and for
// characters that Windows-1252 lacks.
std::optional<char> characterOf(const QKeyEvent& event);

// The virtual key code of a Qt key (key::Up = 38, letters 65-90, digits 48-57, F1-F24
// 112-135, ...), or 0 when the key has none the program could use.
int virtualKeyOf(int qtKey);

// kShift | kCtrl | kAlt.
int modifierMask(Qt::KeyboardModifiers modifiers);

}  // namespace zemal::qt
