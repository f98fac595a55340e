#include "prefs/Password.h"

#include <algorithm>
#include <iterator>

#include "app/BaseListOps.h"
#include "app/BusyPointer.h"
#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "prefs/DialogOpen.h"
#include "store/BaseNames.h"
#include "store/ProtectionLine.h"
#include "structure/FieldListEditor.h"

namespace zemal {

namespace {

// Commands that leave the password box alone: the moves to another base do nothing while a
// dialog is open, and the speech option only changes how messages are heard.
constexpr std::string_view kAllowedMenus[] = {"mnuFichierPrecedent", "mnuFichierSuivant",
                                              "mnuLectureVocale"};

}  // namespace

std::string Password::baseName() const {
    const AppState& s = w_.state;
    return NomAffiche(s.config.record(s.currentBaseSlot).Nom);
}

bool Password::isShown() const {
    return w_.controls().txtPasse.visible;
}

void Password::mnuCreationPasse() {
    if (!w_.state.slot().password.empty()) {
        w_.ShowMessage("Mot de passe existant");
        return;
    }
    openDialog(Command::Creation);
}

void Password::mnuSuppressionPasse() {
    if (w_.state.slot().password.empty()) {
        w_.ShowMessage("Mot de passe inexistant");
        return;
    }
    openDialog(Command::Removal);
}

void Password::mnuModifPasse() {
    if (w_.state.slot().password.empty()) {
        w_.ShowMessage("Mot de passe inexistant");
        return;
    }
    verifierPasseActuel_ = true;
    openDialog(Command::Change);
}

void Password::askAtOpening(int giveBackCount, int giveBackSlot) {
    giveBackCount_ = giveBackCount;
    giveBackSlot_ = giveBackSlot;
    openDialog(Command::Opening);
}

void Password::openDialog(Command command) {
    if (command != Command::Opening && dialogOpen(w_.controls())) {
        verifierPasseActuel_ = false;
        w_.platform().beep();
        return;
    }
    command_ = command;
    wipeSecret(premiereSaisiePasse_);
    DemanderMotDePasse();
}

// The box has the focus even while the bases of the last run are opened at start-up: a blind
// user must be able to type the password as soon as the question is heard.
void Password::DemanderMotDePasse() {
    Window::ProcScope scope(w_, "DemanderMotDePasse");
    Controls& c = w_.controls();
    w_.ShowMessage(std::string(80, ' '));
    c.cmdFiche = {caption::OK, true};
    c.cmdDivers.visible = false;
    c.cmdSecondaire.visible = false;
    c.cmdQuitter = {caption::Annuler, true};
    c.txt.visible = false;
    c.liste.visible = false;
    c.listeRec.visible = false;
    c.txtDial.visible = false;
    wipeSecret(c.txtPasse.text);
    c.txtPasse.caret = 0;
    c.txtPasse.locked = false;
    c.txtPasse.visible = true;
    const bool current = command_ == Command::Change || command_ == Command::Removal;
    c.lblPasse = {(current ? "Mot de passe actuel sur " : "Mot de passe sur ") + baseName(), true};
    c.focus = "txtPasse";
}

void Password::askAgain(const std::string& label) {
    Controls& c = w_.controls();
    wipeSecret(c.txtPasse.text);
    c.txtPasse.caret = 0;
    if (!label.empty()) c.lblPasse.caption = label;
    c.focus = "txtPasse";
}

void Password::ValiderMotDePasse() {
    Window::ProcScope scope(w_, "ValiderMotDePasse");
    Controls& c = w_.controls();
    // Copied, not moved: a short text moved out would leave its characters where it was.
    std::string typed = c.txtPasse.text;
    wipeSecret(c.txtPasse.text);
    c.txtPasse.caret = 0;
    if (typed.empty()) {
        w_.ShowMessage("mot de passe vide");
        c.focus = "txtPasse";
        return;
    }
    BusyPointer busy(w_.platform());
    if (command_ == Command::Opening || command_ == Command::Removal) {
        validateOpeningOrRemoval(typed);
    } else if (command_ == Command::Change && verifierPasseActuel_) {
        validateCurrentPassword(typed);
    } else {
        validateFirstTyping(typed);
    }
    wipeSecret(typed);
}

void Password::validateOpeningOrRemoval(std::string& typed) {
    if (!passwordMatches(w_.state.slot().password, typed)) {
        w_.ShowMessage("mot de passe invalide");
        askAgain("");
        return;
    }
    if (command_ == Command::Removal) {
        endDialog();
        EcrireLigneProtection();
        return;
    }
    afterOpening(typed);
}

// A change first checks the current password; a wrong one ends the dialog with the old password.
void Password::validateCurrentPassword(std::string& typed) {
    verifierPasseActuel_ = false;
    if (!passwordMatches(w_.state.slot().password, typed)) {
        endDialog();
        w_.modes.LitIndex();
        // After the index, whose top line would otherwise be all the user hears.
        w_.ShowMessage("mot de passe invalide");
        return;
    }
    askAgain("Nouveau mot de passe");
}

// A new password is typed twice. Only a hash of the first typing is kept until the second one.
// A confirmation that differs changes nothing: the base keeps the protection it had, and a new
// base stays unprotected, with no protection line that no typing could match.
void Password::validateFirstTyping(std::string& typed) {
    if (premiereSaisiePasse_.empty()) {
        premiereSaisiePasse_ = hashPassword(typed);
        askAgain("Mot de passe \xE0 confirmer");
        return;
    }
    if (!passwordMatches(premiereSaisiePasse_, typed)) {
        w_.platform().messageBox("mot de passe diff\xE9rent", MsgButtons::Ok, MsgAnswer::Ok);
        endDialog();
        w_.modes.LitIndex();
        return;
    }
    SlotState& slot = w_.state.slot();
    slot.password = premiereSaisiePasse_;
    slot.recordsChanged = true;
    endDialog();
    EcrireLigneProtection();
}

// A password stored in the older form is replaced by a hash in the working copy at once; the
// base is marked changed so that the next save keeps the new form.
void Password::afterOpening(std::string& typed) {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    endDialog();
    if (passwordNeedsUpgrade(slot.password)) {
        slot.password = hashPassword(typed);
        writeProtectionLine(slot.workingRecordFile, s.workingTempFile, slot.password);
        slot.recordsChanged = true;
        w_.indexOps.InitIndex();
    }
    wipeSecret(typed);
    if (s.launchPending) {
        w_.bases.OpenBasesAtLaunch(s.currentBaseSlot + 1);
    } else {
        w_.modes.LitNomCopie();
    }
}

void Password::endDialog() {
    Controls& c = w_.controls();
    wipeSecret(c.txtPasse.text);
    c.txtPasse.caret = 0;
    c.txtPasse.visible = false;
    c.lblPasse.visible = false;
    c.txt.visible = true;
    c.focus = "txt";
    wipeSecret(premiereSaisiePasse_);
}

void Password::EcrireLigneProtection() {
    Window::ProcScope scope(w_, "EcrireLigneProtection");
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    if (command_ == Command::Removal) slot.password.clear();
    command_ = Command::Opening;
    verifierPasseActuel_ = false;
    slot.recordsChanged = true;
    writeProtectionLine(slot.workingRecordFile, s.workingTempFile, slot.password);
    w_.indexOps.InitIndex();
    w_.modes.LitIndex();
}

void Password::AnnulerMotDePasse() {
    Window::ProcScope scope(w_, "AnnulerMotDePasse");
    const Command command = command_;
    command_ = Command::Opening;
    verifierPasseActuel_ = false;
    endDialog();
    if (command == Command::Opening) {
        cancelOpening();
    } else {
        w_.modes.LitIndex();
    }
}

// A base opened from the menu gives its slot back: the bases open before stay open, with their
// unsaved changes. At start-up only base 1 stays, as the bases after it were not opened yet.
void Password::cancelOpening() {
    AppState& s = w_.state;
    const int protectedSlot = s.currentBaseSlot;
    s.launchPending = false;
    if (giveBackCount_ > 0) {
        s.openBaseCount = giveBackCount_;
        s.currentBaseSlot = giveBackSlot_;
        giveBackCount_ = 0;
        w_.modes.LitNomCopie();
        return;
    }
    s.openBaseCount = 1;
    s.currentBaseSlot = 1;
    if (protectedSlot == 1) {
        w_.modes.SetBrowsingCaptions();
        w_.fieldList.NouveauFichier();
    } else {
        w_.modes.LitNomCopie();
    }
}

bool Password::onPasseChar(char ch) {
    if (!isShown()) return false;
    if (ch == '\r') {
        ValiderMotDePasse();
        return true;
    }
    if (ch == '\x1B') {
        AnnulerMotDePasse();
        return true;
    }
    return false;
}

bool Password::refusesMenu(std::string_view menuName) {
    if (!isShown()) return false;
    if (std::find(std::begin(kAllowedMenus), std::end(kAllowedMenus), menuName) !=
        std::end(kAllowedMenus))
        return false;
    w_.ShowMessage("mot de passe en cours : validez ou tapez Echap");
    return true;
}

// The program is about to end: the base that waited stays closed and no other base is shown or
// made in its place; the quit then offers to save the bases that were open before it.
void Password::cancelOpeningBeforeQuit() {
    if (!isShown()) return;
    if (command_ != Command::Opening) {
        AnnulerMotDePasse();
        return;
    }
    AppState& s = w_.state;
    endDialog();
    s.launchPending = false;
    if (giveBackCount_ > 0) {
        s.openBaseCount = giveBackCount_;
        s.currentBaseSlot = giveBackSlot_;
        giveBackCount_ = 0;
    } else if (s.currentBaseSlot > 1) {
        s.openBaseCount = s.currentBaseSlot - 1;
        s.currentBaseSlot = 1;
    }
}

}  // namespace zemal
