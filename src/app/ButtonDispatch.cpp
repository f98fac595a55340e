// The four command buttons act on the caption they show. The dialogs of the editing, search,
// trash, structure, linked-base, envelope, export, colour and password commands add their
// captions here as they come.
#include "app/Captions.h"
#include "app/Modes.h"
#include "app/Window.h"

namespace zemal {

void Modes::clickCmdFiche() {
    const std::string& shown = w_.controls().cmdFiche.caption;
    if (shown == caption::Index) {
        LitIndex();
    } else if (shown == caption::Selection) {
        w_.view.BuildSelectedView();
    } else if (shown == caption::Fiche) {
        w_.view.ShowCard();
    }
}

void Modes::clickCmdDivers() {
    const std::string& shown = w_.controls().cmdDivers.caption;
    if (shown == caption::Index) {
        LitIndex();
    } else if (shown == caption::Selection) {
        w_.view.BuildSelectedView();
    }
}

void Modes::clickCmdSecondaire() {}

void Modes::clickCmdQuitter() {
    const std::string shown = w_.controls().cmdQuitter.caption;
    if (shown == caption::RetourPrimaire) {
        w_.view.ReturnToPrimary();
    } else if (shown == caption::Index) {
        // Only the field renaming list gives "&Index" a meaning here.
    } else if (shown == caption::Annuler) {
        LitIndex();
        w_.controls().focus = "txt";
    } else if (shown == caption::Quitter) {
        w_.life.QuitProgram();
    }
}

}  // namespace zemal
