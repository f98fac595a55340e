#include "app/Modes.h"

#include "app/BaseListOps.h"
#include "app/Captions.h"
#include "app/CommandTable.h"
#include "app/IndexOps.h"
#include "app/Window.h"
#include "core/Text.h"
#include "store/BaseNames.h"
#include "view/Views.h"

namespace zemal {

std::string firstLineOf(const std::string& text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// Every write counts, even of the same text, so that a front end can have it spoken again.
void Modes::ShowMessage(const std::string& text) {
    Controls& c = w_.controls();
    c.lblMessage.caption = trimRight(text) + " ";
    w_.state.lastMessage = c.lblMessage.caption;
    ++c.messageSerial;
}

void Modes::SetBrowsingCaptions() {
    Controls& c = w_.controls();
    const AppState& s = w_.state;
    c.cmdFiche = {caption::Fiche, true};
    c.cmdQuitter = {caption::Quitter, true};
    if (s.flags.trashViewActive || s.flags.appelDepuisModif || s.flags.appelDepuisCreation) {
        c.cmdDivers.caption = s.flags.trashViewActive    ? caption::Recuperation
                              : s.flags.appelDepuisModif ? caption::RetourModif
                                                         : caption::RetourCreation;
        c.cmdDivers.visible = true;
        c.cmdQuitter.caption = caption::Annuler;
    } else {
        c.cmdDivers = {caption::CreationFiche, !s.readOnlyMode};
    }
    if (!s.returnCaption.empty()) {
        c.cmdSecondaire = {s.returnCaption, true};
        c.cmdQuitter.visible = false;
    } else {
        c.cmdSecondaire.visible = false;
    }
}

// The views and dialogs that browsing closes. The trash view and a suspended card entry stay:
// the browsing captions offer their way back.
void Modes::clearDialogFlags() {
    DialogFlags& f = w_.state.flags;
    DialogFlags kept;
    kept.creationOpen = f.creationOpen;
    kept.modificationOpen = f.modificationOpen;
    kept.appelDepuisCreation = f.appelDepuisCreation;
    kept.appelDepuisModif = f.appelDepuisModif;
    kept.consultationLiee = f.consultationLiee;
    kept.trashViewActive = f.trashViewActive;
    f = kept;
    commandTable().resetDialogs(w_);
}

void Modes::showTextArea() {
    Controls& c = w_.controls();
    c.txt.visible = true;
    c.txt.locked = true;
    c.focus = "txt";
}

void Modes::announceTopLine() {
    ShowMessage(firstLineOf(w_.controls().txt.text));
}

void Modes::LitIndex() {
    Window::ProcScope scope(w_, "LitIndex");
    Controls& c = w_.controls();
    SetBrowsingCaptions();
    // The criteria entry also types in the dialog box, which must not stay beside the index.
    if (w_.state.flags.criteriaEntry) c.txtDial.visible = false;
    clearDialogFlags();
    c.txtPasse.visible = false;
    c.lblPasse.visible = false;
    c.liste.visible = false;
    c.listeRec.visible = false;
    w_.viewState.viewMode = 1;
    DialogFlags& f = w_.state.flags;
    if (f.creationOpen || f.modificationOpen) {
        f.creationOpen = false;
        f.modificationOpen = false;
        c.txtDial.visible = false;
    }
    showTextArea();
    w_.view.Affiche();
    c.title = NomAffiche(w_.state.config.record(w_.state.currentBaseSlot).Nom);
    announceTopLine();
}

// A card entry or a criteria entry typed in the dialog box belongs to the base that was shown:
// it ends with it, as LitIndex ends it.
void Modes::showCurrentBase() {
    DialogFlags& f = w_.state.flags;
    if (f.creationOpen || f.modificationOpen || f.criteriaEntry) {
        f.creationOpen = false;
        f.modificationOpen = false;
        f.criteriaEntry = false;
        w_.controls().txtDial.visible = false;
    }
    SetBrowsingCaptions();
    w_.viewState.viewMode = 1;
    showTextArea();
    w_.indexOps.LoadOrRebuild();
    w_.bases.RefreshBaseMenus();
}

void Modes::LitNomCopie() {
    Window::ProcScope scope(w_, "LitNomCopie");
    showCurrentBase();
    announceTopLine();
}

}  // namespace zemal
