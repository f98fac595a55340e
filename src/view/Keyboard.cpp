// The two key events of the text area: the character event and the key release.
#include "view/Keyboard.h"

#include "app/CommandTable.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Text.h"
#include "search/Selection.h"
#include "view/Views.h"

namespace zemal {

namespace {

bool isControlCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
}

}  // namespace

// In card view the space bar marks or unmarks the field of the caret line; any other character
// does nothing there.
bool Keyboard::onTxtChar(char c) {
    ViewState& v = w_.viewState;
    const bool cardView = v.viewMode == 2;
    if (c == 27) {
        onEscape();
        return true;
    }
    if (c == 13) {
        onEnter();
        return true;
    }
    if (c == 8 && !cardView && v.prefixMode) {
        PrefixBackspace();
        return true;
    }
    if (c == ' ' && cardView) {
        w_.selection.MnuSelectionChamp();
        return true;
    }
    // A control character (Backspace in initial mode, Ctrl with a letter) is no letter to jump to.
    if (cardView || isControlCharacter(c)) return false;
    if (v.prefixMode) {
        v.typedPrefix += upperChar(c);
        JumpByPrefix();
    } else {
        JumpByInitial(c);
    }
    return true;
}

// A card entry waiting for a linked base and a linked consultation get their own way back with
// the linked bases; until then neither can be open.
void Keyboard::onEscape() {
    ViewState& v = w_.viewState;
    DialogFlags& f = w_.state.flags;
    // Not from a help text or an empty text area: their lines are no cards.
    if (v.viewMode == 1 && !f.textShown && !w_.controls().txt.text.empty())
        w_.view.setCurrentCard(w_.view.IndexAbsolu());
    if (v.viewMode != 2) {
        w_.modes.LitIndex();
    } else if (f.selectedViewActive) {
        w_.modes.clickCmdFiche();
    } else if (f.criteriaViewActive || f.replaceViewActive) {
        v.viewMode = 1;
        w_.modes.clickCmdQuitter();
    } else {
        w_.modes.LitIndex();
    }
}

// In card view Enter makes the caret's field the current one; opening the linked base of a
// secondary field, or the web or mail address of the line, comes with those commands.
void Keyboard::onEnter() {
    const ViewState& v = w_.viewState;
    const DialogFlags& f = w_.state.flags;
    if (f.criteriaViewActive || f.selectedViewActive) {
        w_.modes.clickCmdFiche();
    } else if (v.viewMode == 1) {
        w_.view.ShowCard();
    } else if (v.viewMode == 2 && !f.appelDepuisCreation && !f.appelDepuisModif &&
               !f.trashViewActive) {
        w_.entry.currentField = w_.view.caretField();
    }
}

void Keyboard::onTxtKeyUp(int keyCode, int modifiers) {
    ViewState& v = w_.viewState;
    const bool cardView = v.viewMode == 2;
    const bool ctrl = (modifiers & kCtrl) != 0;
    const bool shift = (modifiers & kShift) != 0;
    const bool lineOrPage = keyCode == key::Up || keyCode == key::Down || keyCode == key::PageUp ||
                            keyCode == key::PageDown;
    if ((lineOrPage && !cardView) || keyCode == key::Home || keyCode == key::End)
        v.typedPrefix.clear();
    // The keys of the other subsystems first: marking with Shift comes before the move.
    commandTable().textKey(w_, keyCode, modifiers);
    switch (keyCode) {
        case key::Up:
            onUp(cardView, ctrl, shift);
            break;
        case key::Down:
            onDown(cardView, ctrl);
            break;
        case key::PageUp:
            if (!ctrl)
                PageUp();
            else if (cardView)
                FirstCard();
            else
                IndexTop();
            break;
        case key::PageDown:
            if (!ctrl)
                PageDown();
            else if (cardView)
                LastCard();
            else
                IndexBottom();
            break;
        case key::Home:
            if (ctrl) TextTop();
            break;
        case key::End:
            if (ctrl) TextBottom();
            break;
        default:
            break;
    }
}

void Keyboard::onUp(bool cardView, bool ctrl, bool shift) {
    if (cardView && ctrl)
        PreviousCard(true);
    else if (cardView && shift)
        PreviousCard(false);
    else
        OnLineUp();
}

void Keyboard::onDown(bool cardView, bool ctrl) {
    if (cardView && ctrl)
        NextCard(true);
    else
        OnLineDown();
}

}  // namespace zemal
