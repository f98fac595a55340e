// Qt's key events as the program knows keys: the key strokes of the key model, the platform's
// virtual key codes and the Shift/Ctrl/Alt mask.
#pragma once

#include <QKeyEvent>
#include <optional>

#include "keys/KeyStroke.h"

namespace zemal::qt {

// The key stroke of a key press: its virtual key code, modifiers and the key's own character
// (Windows-1252) as the keyboard typed it, Caps Lock and dead keys included. A character typed
// with Ctrl and Alt together (AltGr on some systems) is typed without them. Nothing for a key
// with neither a code the program knows nor a character (Shift alone, a character that
// Windows-1252 lacks).
std::optional<keys::KeyStroke> keyStrokeOf(const QKeyEvent& event);

// Shift, Ctrl, Alt and the like pressed alone: the program has no use for them.
bool isModifierKey(int qtKey);

// The virtual key code of a Qt key (key::Up = 38, letters 65-90, digits 48-57, F1-F24
// 112-135, ...), or 0 when the key has none the program could use.
int virtualKeyOf(int qtKey);

// kShift | kCtrl | kAlt.
int modifierMask(Qt::KeyboardModifiers modifiers);

}  // namespace zemal::qt
