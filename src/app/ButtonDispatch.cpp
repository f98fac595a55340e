// The four command buttons act on the caption they show. The dialogs of the editing, search,
// trash, structure, linked-base, envelope, export, colour and password commands add their
// captions here as they come.
#include "app/Captions.h"
#include "app/Lifecycle.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Text.h"
#include "edit/CardEntry.h"
#include "prefs/Password.h"
#include "prefs/ScreenPrefs.h"
#include "search/Criteria.h"
#include "search/CriteriaCaptions.h"
#include "search/Replace.h"
#include "search/Selection.h"
#include "structure/FieldListEditor.h"
#include "structure/Restructure.h"
#include "trash/Trash.h"
#include "view/Views.h"

namespace zemal {

void Modes::clickCmdFiche() {
    const std::string& shown = w_.controls().cmdFiche.caption;
    if (w_.password.isShown()) {
        w_.password.ValiderMotDePasse();
    } else if (shown == caption::Index && w_.state.flags.choixBaseCopie) {
        w_.selection.leaveBaseChoice();
    } else if (shown == caption::Index) {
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
    } else if (shown == caption::OK && w_.state.flags.criteriaFieldChoice) {
        w_.criteria.validationRecherche();
    } else if (shown == caption::OK && w_.restructure.listeRecMode()) {
        w_.restructure.confirm();
    } else if (shown == caption::OKSurCritere) {
        w_.criteria.RetourRechercheChamp(false);
    } else if (shown == caption::OK && w_.fieldList.isOpen()) {
        w_.fieldList.clickOK();
    } else if (shown == caption::OK && w_.state.flags.choixChampRemplacement) {
        w_.replace.ValiderRemplacement();
    } else if (shown == caption::OK && w_.screen.colourChoiceOpen()) {
        w_.screen.validateColour();
    } else if (shown == caption::OK && w_.state.flags.creationOpen) {
        w_.cardEntry.RetourCreationFiche();
    } else if (shown == caption::OK && w_.state.flags.modificationOpen) {
        w_.cardEntry.SauveFiche();
    }
}

void Modes::clickCmdDivers() {
    const std::string& shown = w_.controls().cmdDivers.caption;
    if (shown == caption::Critere) {
        w_.criteria.AfficheCritere();
    } else if (shown == caption::OKHorsCritere) {
        w_.criteria.RetourRechercheChamp(true);
    } else if (shown == caption::Index) {
        LitIndex();
    } else if (shown == caption::Selection) {
        w_.view.BuildSelectedView();
    } else if (shown == caption::ModifFiche) {
        w_.cardEntry.ModifFiche();
    } else if (shown == caption::CreationFiche) {
        w_.cardEntry.creationFiche();
    } else if (shown == caption::AjoutChamp && w_.fieldList.isOpen()) {
        w_.fieldList.CreationChamp();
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
    } else if (shown == caption::AutreCritere) {
        w_.criteria.EntreeAutreCritere();
    }
}

void Modes::clickCmdQuitter() {
    const std::string shown = w_.controls().cmdQuitter.caption;
    if (shown == caption::RetourPrimaire) {
        w_.view.ReturnToPrimary();
    } else if (shown == caption::Remplace) {
        w_.replace.AfficheRemplace();
    } else if (shown == caption::Copie) {
        w_.selection.CopierSelections();
    } else if (shown == caption::Critere) {
        w_.criteria.AfficheCritere();
    } else if (shown == caption::Index) {
        // Only the field renaming list gives "&Index" a meaning here.
        if (w_.fieldList.isOpen()) w_.fieldList.QuitterDialogue();
    } else if (shown == caption::Annuler) {
        if (w_.state.flags.trashViewActive)
            w_.trash.leaveTrashView();
        else if (w_.trash.panelShown())
            w_.trash.closePanel();
        else if (w_.password.isShown())
            w_.password.AnnulerMotDePasse();
        else if (w_.cardEntry.isOpen())
            w_.cardEntry.abandon();
        else if (w_.state.flags.choixChampRemplacement)
            w_.replace.cancelFieldChoice();
        else if (w_.fieldList.isOpen())
            w_.fieldList.QuitterDialogue();
        else if (w_.restructure.listeRecMode())
            w_.restructure.QuitterListeChoix();
        else if (!w_.criteria.cancel())
            LitIndex();
        w_.controls().focus = "txt";
    } else if (shown == caption::Quitter) {
        w_.life.QuitProgram();
    }
}

}  // namespace zemal
