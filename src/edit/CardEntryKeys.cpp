// The keyboard of the dialog box txtDial and the clean-up of its text.
#include <algorithm>

#include "app/Modes.h"
#include "app/TextArea.h"
#include "app/Window.h"
#include "edit/CardEntry.h"
#include "edit/LineEditing.h"
#include "store/FieldTypes.h"

namespace zemal {

bool CardEntry::onDialChar(char c) {
    TextBox& box = w_.controls().txtDial;
    switch (c) {
        case 27:
            w_.modes.clickCmdQuitter();
            return true;
        case 13:
            return onDialEnter();
        case ' ':
            // The space itself never reaches the value.
            if (w_.entry.currentFieldType != kLogique || box.locked) return false;
            box.text = ToggleLogicalValue(box.text);
            box.caret = int(box.text.size());
            w_.ShowMessage(box.text);
            return true;
        default:
            return false;
    }
}

// Enter adds a line to an alphanumérique value (the box's own behaviour); in any other field it
// validates the value and goes on, as the button CmdFiche does. Choosing the card of a resolved
// secondary field comes with the linked bases.
bool CardEntry::onDialEnter() {
    const BaseDefinition& def = w_.state.slot().def;
    const int n = w_.entry.currentField;
    if (n >= 1 && n <= def.fieldCount() && def.field(n).linkedFieldNumber >= 1) return true;
    if (w_.entry.currentFieldType == kAlphanumerique) return false;
    keepDialText();
    w_.modes.clickCmdFiche();
    return true;
}

void CardEntry::onDialKeyUp(int keyCode, int modifiers) {
    const bool ctrl = (modifiers & kCtrl) != 0;
    const bool shift = (modifiers & kShift) != 0;
    const TextBox& box = w_.controls().txtDial;
    const bool alphanumerique = w_.entry.currentFieldType == kAlphanumerique;
    switch (keyCode) {
        case key::Up:
            if (ctrl)
                ChampPrecedent();
            else if (alphanumerique && lineNumberAt(box.text, box.caret) == 1)
                UpMultiligne();
            break;
        case key::Down:
            if (ctrl)
                ChampAvant();
            else if (alphanumerique && lineNumberAt(box.text, box.caret) < textLineCount(box.text))
                DownMultiligne();
            break;
        case key::Home:
            if (ctrl) jumpToEdge(false);
            break;
        case key::End:
            if (ctrl) jumpToEdge(true);
            break;
        case key::Backspace:
            if (ctrl) w_.lineEditing.EffaceMotGauche();
            break;
        case key::F10:
            if (shift) w_.lineEditing.Popup();
            break;
        case key::Apps:
            w_.lineEditing.Popup();
            break;
        default:
            break;
    }
}

// Back on the first line of a value: the field is named again.
void CardEntry::UpMultiligne() {
    Window::ProcScope scope(w_, "UpMultiligne");
    const BaseDefinition& def = w_.state.slot().def;
    const int n = w_.entry.currentField;
    if (n < 1 || n > def.fieldCount()) return;
    w_.controls().title = fieldTitle(def.field(n));
    w_.ShowMessage(w_.controls().title);
}

void CardEntry::DownMultiligne() {
    Window::ProcScope scope(w_, "DownMultiligne");
    w_.controls().title.clear();
}

// Values of the types other than alphanumérique and date carry no spaces around them and no
// final line break. The caret stays on the character it was on.
void CardEntry::onDialTextChanged() {
    TextBox& box = w_.controls().txtDial;
    std::string cleaned = cleanupDialText(w_.entry.currentFieldType, box.text);
    if (cleaned == box.text) return;
    const size_t leading = std::min(box.text.find_first_not_of(' '), box.text.size());
    const int caret = box.caret - std::min(box.caret, int(leading));
    box.text = std::move(cleaned);
    box.caret = std::clamp(caret, 0, int(box.text.size()));
}

}  // namespace zemal
