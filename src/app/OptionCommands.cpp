// The option commands of the menus whose only effect is a configuration value, and the pop-up
// menu.
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Lifecycle.h"
#include "app/MenuTable.h"
#include "app/Window.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "trash/Trash.h"
#include "view/Views.h"

namespace zemal {

// Offers the current default folder for editing. Cancel or an empty answer changes nothing. A
// missing folder is created only after the user answers yes, and a failed creation is reported and
// leaves the settings as they were. applyDefaultFolder also calls this when the configuration
// names no folder.
void Lifecycle::ChooseDefaultFolder() {
    AppState& s = w_.state;
    Platform& p = w_.platform();
    std::optional<std::string> answer = p.inputBox(
        "Dossier de stockage des bases par d\xE9"
        "faut",
        s.defaultFolder);
    if (!answer || answer->empty()) return;
    if (!folderExists(*answer)) {
        if (p.messageBox("Cr\xE9"
                         "ation du dossier " +
                             *answer,
                         MsgButtons::YesNo, MsgAnswer::Yes) != MsgAnswer::Yes)
            return;
        if (!createFolder(*answer)) {
            p.messageBox(
                "Impossible de cr\xE9"
                "er le dossier " +
                    *answer,
                MsgButtons::Ok, MsgAnswer::Ok);
            return;
        }
    }
    // The folder is stored with a trailing backslash so names can be appended directly, as
    // readConfiguration does for the trash folder.
    s.defaultFolder = WithTrailingBackslash(*answer);
    s.config.record(kFolderAndPosition).Nom = s.defaultFolder;
    changedMenu(w_.controls(), "mnuDossierStockage").caption =
        defaultFolderCaption(s.defaultFolder);
}

void Lifecycle::mnuDossierStockage() {
    ChooseDefaultFolder();
}

// The answer is accepted only if launchCountFromText yields a count. In that case the typed text
// goes into the record's Nom and the menu caption, and the count into launchCount. A rejected
// answer leaves the configuration unchanged.
void Lifecycle::mnuDeuxFichiers() {
    AppState& s = w_.state;
    Controls& c = w_.controls();
    ConfigEntry& launch = s.config.record(kLaunchAndDayName);
    std::optional<std::string> answer =
        w_.platform().inputBox("Nombre De fichier \xE0 ouvrir au lancement", launch.Nom);
    if (!answer || answer->empty()) return;
    std::optional<int> count = launchCountFromText(*answer);
    if (!count) {
        w_.platform().messageBox("le nombre doit \xEAtre compris entre 1 et 15", MsgButtons::Ok,
                                 MsgAnswer::Ok);
        return;
    }
    launch.Nom = *answer;
    s.launchCount = *count;
    w_.ShowMessage("avec " + *answer + " fichiers au lancement");
    changedMenu(c, "mnuDeuxFichiers").caption = launchCountCaption(*answer);
    // Focus returns to the text area only when it is shown.
    if (c.txt.visible) c.focus = "txt";
}

// The card under the caret stays under it when the order changes.
void Lifecycle::mnuTriAlpha() {
    // The trash view holds the deleted cards in place of the index being rebuilt.
    w_.trash.dropTrashView();
    AppState& s = w_.state;
    s.sortingOn = !s.sortingOn;
    // The stored value is inverted: 0 means sorting is on and 1 means it is off.
    s.config.record(kBrailleEmptyFields).Valeur = s.sortingOn ? 0 : 1;
    MenuItem& item = changedMenu(w_.controls(), "mnuTriAlpha");
    item.checked = s.sortingOn;
    item.caption = sortingCaption(s.sortingOn);

    SlotState& slot = s.slot();
    const bool listShown = w_.viewState.viewMode != 2 && !w_.controls().txt.text.empty();
    const int pos = listShown ? w_.view.IndexAbsolu() : slot.currentIndexPos;
    // The card is remembered by its number, not its position, because InitIndex rebuilds and
    // reorders the index. A position outside 1..indexCount gives 0, and then no card is made
    // current.
    const std::int32_t card =
        pos >= 1 && pos <= s.indexCount() ? s.index[size_t(pos)].cardNumber : 0;
    w_.indexOps.InitIndex();
    // The loop does not stop at a match. If several entries carry the same card number, the last
    // one becomes current.
    for (int i = 1; i <= s.indexCount(); ++i) {
        if (card != 0 && s.index[size_t(i)].cardNumber == card) w_.view.setCurrentCard(i);
    }
    redrawView();
    slot.orderChanged = true;
}

void Lifecycle::mnuNomDuJour() {
    AppState& s = w_.state;
    s.dayNameOnDates = !s.dayNameOnDates;
    // 1 when day names are shown, 0 when not. The same record's Nom holds the launch-count text.
    s.config.record(kLaunchAndDayName).Valeur = s.dayNameOnDates ? 1 : 0;
    changedMenu(w_.controls(), "mnuNomDuJour").checked = s.dayNameOnDates;
    redrawView();
}

// The current view drawn again; a card keeps the field under the caret.
void Lifecycle::redrawView() {
    // Outside the card view a plain redraw is enough. In view mode 2 the caret's field is saved
    // first. ShowCard then runs with keepField set so it returns to that field. keepField is
    // cleared afterwards so later ShowCard calls start fresh.
    ViewState& v = w_.viewState;
    if (v.viewMode != 2) {
        w_.view.Affiche();
        return;
    }
    v.savedField = w_.view.caretField();
    w_.view.Affiche();
    v.keepField = true;
    w_.view.ShowCard();
    v.keepField = false;
}

// In key-help mode only the description is announced. Switching to successive letters clears any
// typed prefix, so earlier letters do not join the next search. The record's Valeur stores 1 for
// successive letters and 0 for initials.
void Lifecycle::mnuPositionIndex() {
    if (w_.keyHelp.announce("Position sur l'index par lettre succesive/initiale")) return;
    ViewState& v = w_.viewState;
    v.prefixMode = !v.prefixMode;
    w_.state.config.record(kFolderAndPosition).Valeur = v.prefixMode ? 1 : 0;
    if (v.prefixMode) {
        v.typedPrefix.clear();
        w_.ShowMessage("position par lettres succesives");
    } else {
        w_.ShowMessage("position sur initiale");
    }
}

}  // namespace zemal
