#include "app/FieldListGuard.h"

#include <algorithm>
#include <iterator>

#include "app/Window.h"
#include "structure/FieldListEditor.h"
#include "structure/Restructure.h"

namespace zemal {

namespace {

// Commands that leave the list alone: the quit (which offers to save as usual), the moves to
// another base (they do nothing while a dialog is open) and the speech option.
constexpr std::string_view kAllowed[] = {"mnuQuitter", "mnuFichierPrecedent", "mnuFichierSuivant",
                                         "mnuLectureVocale"};

}  // namespace

bool fieldListShown(Window& w) {
    return w.fieldList.isOpen() || w.restructure.listeRecMode();
}

bool refusedUnderFieldList(Window& w, std::string_view menuName) {
    if (!fieldListShown(w)) return false;
    if (std::find(std::begin(kAllowed), std::end(kAllowed), menuName) != std::end(kAllowed))
        return false;
    w.ShowMessage("liste des champs en cours : validez ou tapez Echap");
    return true;
}

bool leaveFieldListByEscape(Window& w) {
    if (w.fieldList.isOpen()) {
        w.fieldList.QuitterDialogue();
    } else if (w.restructure.listeRecMode()) {
        w.restructure.QuitterListeChoix();
    } else {
        return false;
    }
    return true;
}

}  // namespace zemal
