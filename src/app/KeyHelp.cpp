/*
 * Turns key-help mode on and off. While it is on, announce shows a command's description and tells
 * the caller to stop. Leaving the mode restores the base's name and its browsing view.
 */
#include "app/KeyHelp.h"

#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "store/BaseNames.h"

namespace zemal {

void KeyHelp::mnuAideTouche() {
    AppState& s = w_.state;
    if (!s.keyHelpMode) {
        w_.indexOps.EcritNomCopie();
        TextBox& txt = w_.controls().txt;
        txt.text.clear();
        txt.caret = 0;
        s.keyHelpMode = true;
        w_.ShowMessage("Aide M\xE9moire des touches");
        return;
    }
    // The text area was emptied on entry, so leaving reloads and shows the current base's index.
    s.keyHelpMode = false;
    w_.ShowMessage(NomAffiche(s.config.record(s.currentBaseSlot).Nom));
    w_.modes.showCurrentBase();
}

bool KeyHelp::announce(const std::string& text) {
    if (!w_.state.keyHelpMode) return false;
    w_.ShowMessage(text);
    return true;
}

}  // namespace zemal
