#include "ui/qt/KeyTranslation.h"

#include <string>

#include "app/Window.h"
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

}  // namespace

std::optional<char> characterOf(const QKeyEvent& event) {
    const int mods = modifierMask(event.modifiers());
    const bool ctrl = (mods & kCtrl) != 0;
    const bool alt = (mods & kAlt) != 0;
    // Alt alone makes a key an access key or a menu key, never a typed character.
    if (alt && !ctrl) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return char(13);
        case Qt::Key_Escape:
            return char(27);
        case Qt::Key_Backspace:
            return ctrl && !alt ? char(127) : char(8);
        case Qt::Key_Space:
            return char(32);
        default:
            break;
    }
    if (ctrl != alt) return std::nullopt;
    const QString text = event.text();
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() == 127) return std::nullopt;
    const std::string ch = fromQString(text);
    if (ch.size() != 1 || (ch[0] == '?' && text[0] != QLatin1Char('?'))) return std::nullopt;
    return ch[0];
}

int virtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // Qt and the platform agree on letters and digits
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return key::F1 + (qtKey - Qt::Key_F1);
    for (const KeyCode& k : kKeyCodes)
        if (k.qtKey == qtKey) return k.code;
    return 0;
}

int modifierMask(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= kShift;
    if (modifiers & Qt::ControlModifier) mask |= kCtrl;
    if (modifiers & Qt::AltModifier) mask |= kAlt;
    return mask;
}

}  // namespace zemal::qt
