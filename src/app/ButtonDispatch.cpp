// The four command buttons act on the caption they show. The dialogs of the editing, search,
// trash, structure, linked-base, envelope, export, colour and password commands add their
// captions here as they come.
#include "app/Captions.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Text.h"

namespace zemal {

void Modes::clickCmdFiche() {
    const std::string& shown = w_.controls().cmdFiche.caption;
    if (shown == caption::Index) {
        LitIndex();
    } else if (shown == caption::Selection) {
        w_.view.BuildSelectedView();
    } else if (shown == caption::Fiche) {
        w_.view.ShowCard();
    } else if (startsWith(shown, caption::ChampSuivant)) {
        w_.cardEntry.ChampAvant();
        w_.controls().focus = "txtDial";
    } else if (shown == caption::OK && w_.trash.panelShown()) {
        w_.trash.ValidationCorbeille();
    } else if (shown == caption::OK && w_.state.flags.creationOpen) {
        w_.cardEntry.RetourCreationFiche();
    } else if (shown == caption::OK && w_.state.flags.modificationOpen) {
        w_.cardEntry.SauveFiche();
    }
}

void Modes::clickCmdDivers() {
    const std::string& shown = w_.controls().cmdDivers.caption;
    if (shown == caption::Index) {
        LitIndex();
    } else if (shown == caption::Selection) {
        w_.view.BuildSelectedView();
    } else if (shown == caption::ModifFiche) {
        w_.cardEntry.ModifFiche();
    } else if (shown == caption::CreationFiche) {
        w_.cardEntry.creationFiche();
    } else if (shown == caption::ChampPrecedent) {
        w_.cardEntry.ChampPrecedent();
        w_.controls().focus = "txtDial";
    } else if (shown == caption::Recuperation) {
        w_.trash.RecuperationFicheCorbeille();
        w_.controls().focus = "txt";
    }
}

void Modes::clickCmdSecondaire() {
    const std::string& shown = w_.controls().cmdSecondaire.caption;
    if (shown == caption::OK && w_.state.flags.creationOpen) {
        w_.cardEntry.RetourCreationFiche();
    } else if (shown == caption::OK && w_.state.flags.modificationOpen) {
        w_.cardEntry.SauveFiche();
    }
}

void Modes::clickCmdQuitter() {
    const std::string shown = w_.controls().cmdQuitter.caption;
    if (shown == caption::RetourPrimaire) {
        w_.view.ReturnToPrimary();
    } else if (shown == caption::Index) {
        // Only the field renaming list gives "&Index" a meaning here.
    } else if (shown == caption::Annuler) {
        if (w_.state.flags.trashViewActive)
            w_.trash.leaveTrashView();
        else if (w_.trash.panelShown())
            w_.trash.closePanel();
        else if (w_.cardEntry.isOpen())
            w_.cardEntry.abandon();
        else
            LitIndex();
        w_.controls().focus = "txt";
    } else if (shown == caption::Quitter) {
        w_.life.QuitProgram();
    }
}

}  // namespace zemal
