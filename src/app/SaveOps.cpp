#include "app/SaveOps.h"

#include <memory>

#include "app/BaseListOps.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "core/FileLock.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "index/IndexBuilder.h"
#include "store/BaseBackup.h"
#include "store/BaseFileError.h"
#include "store/BaseFileMoves.h"
#include "store/BaseNames.h"
#include "store/FieldTypes.h"
#include "store/FileReplacement.h"
#include "store/IndexFiles.h"
#include "store/RecordFile.h"
#include "store/RecordWriter.h"
#include "view/Views.h"

namespace zemal {

namespace {

constexpr const char* kBaseFilter = "Fichiers Zemal (*.ZEM)|*.ZEM|tous fichiers (*.*)|*.*";
constexpr const char* kNotSaved =
    "enregistr\xE9"
    "e";

}  // namespace

// A card being entered or a card open for editing is not saved half-way.
bool SaveOps::editingCard() const {
    const DialogFlags& f = w_.state.flags;
    return f.creationOpen || f.modificationOpen ||
           (w_.viewState.viewMode == 2 && !w_.controls().txt.locked);
}

void SaveOps::mnuEnregistrer() {
    AppState& s = w_.state;
    if (w_.keyHelp.announce("enregistrer un fichier")) return;
    if (editingCard()) {
        w_.ShowMessage("mettez vous en index");
        return;
    }
    if (isUntitledName(s.config.record(s.currentBaseSlot).Nom)) {
        if (!EnregistrerSous(s.currentBaseSlot)) return;
        w_.view.Affiche();
        w_.bases.RefreshBaseMenus();
    } else if (!EnregistrerBase()) {
        return;
    }
    w_.ShowMessage("enregistrer");
}

void SaveOps::mnuEnregistrerSous() {
    if (w_.keyHelp.announce("enregistrer sous un autre nom")) return;
    if (editingCard()) {
        w_.ShowMessage("mettez vous en index");
        return;
    }
    if (EnregistrerSous(w_.state.currentBaseSlot)) w_.view.Affiche();
}

bool SaveOps::EnregistrerBase() {
    Window::ProcScope scope(w_, "EnregistrerBase");
    AppState& s = w_.state;
    ConfigEntry& entry = s.config.record(s.currentBaseSlot);
    const std::string cut = cutLongExtension(entry.Nom);
    if (cut != entry.Nom) {
        entry.Nom = cut;
        w_.bases.RefreshBaseMenus();
    }
    w_.indexOps.EcritNomCopie();
    return saveOverOwnFiles(s.currentBaseSlot, entry.Nom);
}

// Backups first, then the working files over the base's own, all together: a save that fails
// leaves the base's files and their backups as they were. The working copy is never touched, so
// the changes stay there to be saved again.
bool SaveOps::saveOverOwnFiles(int slot, const std::string& path) {
    SlotState& sl = w_.state.slot(slot);
    if (workingCopyMissing(slot, path)) return false;
    // Held from the comparison to the end of the replacement: another program saving the same
    // base at the same moment waits, then sees this save. It is let go while the user answers,
    // and what he agreed to replace is compared again once it is held.
    auto saving = std::make_unique<FileLock>(path, std::chrono::seconds(30));
    while (baseChangedElsewhere(slot, path)) {
        saving.reset();
        if (!mayReplaceBase(slot, path)) return false;
        saving = std::make_unique<FileLock>(path, std::chrono::seconds(30));
    }
    try {
        std::vector<FileCopy> copies =
            backupCopies(path, sl.convertedFromVersion2, sl.definitionChanged);
        for (FileCopy& c : workingOverBase(sl.workingRecordFile, path, sl.definitionChanged))
            copies.push_back(std::move(c));
        replaceFiles(copies);
    } catch (const BaseFileError& e) {
        reportFailure(kNotSaved, path, e);
        return false;
    }
    rememberBaseFiles(slot, path);
    sl.definitionChanged = false;
    sl.recordsChanged = false;
    sl.convertedFromVersion2 = false;
    return true;
}

bool SaveOps::EnregistrerAvantFermeture(int slot) {
    Window::ProcScope scope(w_, "EnregistrerAvantFermeture");
    AppState& s = w_.state;
    SlotState& sl = s.slot(slot);
    ConfigEntry& entry = s.config.record(slot);
    if (!sl.recordsChanged && !sl.definitionChanged) {
        if (sl.orderChanged && !isUntitledName(entry.Nom)) copyIndexAndOrderSilently(slot);
        return true;
    }
    const MsgAnswer answer = w_.platform().messageBox(
        "enregistrer sur " + NomAffiche(entry.Nom) + " ?", MsgButtons::YesNoCancel, MsgAnswer::Yes);
    if (answer == MsgAnswer::Cancel) return false;
    if (answer == MsgAnswer::No) return true;
    if (isUntitledName(entry.Nom)) return EnregistrerSous(slot);
    entry.Nom = cutLongExtension(entry.Nom);
    // Without its working copy there is nothing to save: the base's own files are kept as they
    // are, and closing goes on.
    if (workingCopyMissing(slot, entry.Nom)) return true;
    return saveOverOwnFiles(slot, entry.Nom);
}

bool SaveOps::workingCopyMissing(int slot, const std::string& path) {
    if (FichierExiste(w_.state.slot(slot).workingRecordFile)) return false;
    w_.platform().messageBox("La copie de travail de la base " + NomAffiche(path) +
                                 " est introuvable : ses fichiers n'ont pas \xE9t\xE9 modifi\xE9s.",
                             MsgButtons::Ok, MsgAnswer::Ok);
    return true;
}

// The index and order files only shorten the next opening, which checks them anyway. They
// describe this program's record file: beside a record file saved by someone else they
// would be wrong.
void SaveOps::copyIndexAndOrderSilently(int slot) {
    const std::string& working = w_.state.slot(slot).workingRecordFile;
    const std::string& path = w_.state.config.record(slot).Nom;
    if (baseChangedElsewhere(slot, path)) return;
    try {
        replaceFiles({{NomCompagnon(working, "idx"), NomCompagnon(path, "idx"), false},
                      {NomCompagnon(working, "ord"), NomCompagnon(path, "ord"), false}});
    } catch (const BaseFileError&) {
    }
}

void SaveOps::reportFailure(const std::string& what, const std::string& path,
                            const BaseFileError& e) {
    w_.platform().messageBox("La base " + NomAffiche(path) + " n'a pas \xE9t\xE9 " + what + " : " +
                                 e.description() + " (" + e.path() + ").",
                             MsgButtons::Ok, MsgAnswer::Ok);
}

// Before the dialog: backups of the files the base came from, and its order kept. Those backups
// protect files that a save under another name does not touch; when they cannot be made, the
// save goes on unless the name chosen is the base's own.
bool SaveOps::EnregistrerSous(int slot) {
    Window::ProcScope scope(w_, "EnregistrerSous");
    AppState& s = w_.state;
    SlotState& sl = s.slot(slot);
    const std::string current = s.config.record(slot).Nom;
    std::optional<BaseFileError> backupFailure;
    if (!isUntitledName(current)) {
        try {
            sauvebak(current, sl.convertedFromVersion2, sl.definitionChanged);
        } catch (const BaseFileError& e) {
            backupFailure = e;
        }
    }
    if (slot == s.currentBaseSlot) w_.indexOps.EcritNomCopie();

    std::optional<std::string> chosen = askNameToSaveAs(current);
    if (!chosen || openInAnotherSlot(*chosen, slot)) return false;
    const bool ownName = !isUntitledName(current) && sameFile(*chosen, current);
    if (backupFailure && ownName) {
        reportFailure(kNotSaved, *chosen, *backupFailure);
        return false;
    }
    if (ownName && !mayReplaceBase(slot, current)) return false;
    const std::string working = MakeWorkingName(s.workingFolder, *chosen);
    try {
        if (hasNoCard(sl.workingRecordFile)) writeFirstCard(slot);
        replaceFiles(workingOverBase(sl.workingRecordFile, *chosen, true));
        renameWorkingFiles(sl.workingRecordFile, working);
    } catch (const BaseFileError& e) {
        reportFailure(kNotSaved, *chosen, e);
        return false;
    }
    sl.workingRecordFile = working;
    rememberBaseFiles(slot, *chosen);
    takeNameInBaseList(slot, *chosen);
    sl.recordsChanged = false;
    sl.convertedFromVersion2 = false;
    w_.bases.RefreshBaseMenus();
    return true;
}

// Cancelling the dialog is the user's choice, not an error: nothing is saved.
std::optional<std::string> SaveOps::askNameToSaveAs(const std::string& current) {
    Platform& p = w_.platform();
    const std::string initial =
        isUntitledName(current) ? w_.state.defaultFolder + std::string(UntitledName) : current;
    for (;;) {
        std::optional<std::string> chosen = p.saveFileDialog(initial, kBaseFilter);
        if (!chosen || trim(*chosen).empty()) return std::nullopt;
        if (upper(FileNameOf(*chosen)) != UntitledName) return chosen;
        p.messageBox("nom avec \"sanstitre\" interdit", MsgButtons::Ok, MsgAnswer::Ok);
    }
}

// Two slots on one base would share one working copy, each save undoing the other's.
bool SaveOps::openInAnotherSlot(const std::string& path, int slot) {
    const AppState& s = w_.state;
    for (int k = 1; k <= s.openBaseCount; ++k) {
        if (k == slot || !sameBase(s.config.record(k).Nom, path)) continue;
        w_.platform().messageBox(NomAffiche(path) + "d\xE9ja ouvert", MsgButtons::Ok,
                                 MsgAnswer::Ok);
        return true;
    }
    return false;
}

bool SaveOps::hasNoCard(const std::string& workingRecord) const {
    return !FichierExiste(workingRecord) || !recordFileHoldsCard(workingRecord);
}

// A base saved without cards gets one card of default values, the first reading "fiche vide"
// when its default is empty; a protection line stays first.
void SaveOps::writeFirstCard(int slot) {
    AppState& s = w_.state;
    SlotState& sl = s.slot(slot);
    std::string content;
    appendProtectionLine(content, leadingProtectionLine(sl.workingRecordFile));
    Record card{defaultValues(sl.def, Clock::now()), ' ', 1};
    if (!card.values.empty() && card.values[0].empty()) card.values[0] = "fiche vide";
    content += formatCard(card, sl.def);
    try {
        replaceRecordFile(sl.workingRecordFile, content, s.workingTempFile);
    } catch (const ZemalError& e) {
        throw BaseFileError(e, sl.workingRecordFile);
    }
    sl.recordsChanged = true;
    rebuildIndex(slot);
}

void SaveOps::rebuildIndex(int slot) {
    AppState& s = w_.state;
    SlotState& sl = s.slot(slot);
    s.config.record(slot).Valeur = 1;
    sl.currentIndexPos = 1;
    if (slot == s.currentBaseSlot) {
        w_.indexOps.InitIndex();
        w_.view.setCurrentCard(1);
        return;
    }
    const std::string& record = sl.workingRecordFile;
    BaseIndex built = InitIndex({record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")},
                                sl.def, s.sortingOn);
    sl.cardsInFile = built.cardsInFile;
    sl.recordedLength = built.recordedLength;
}

// The base's entry takes the chosen path; the name it leaves, when it was a base on disk, heads
// the recently used entries. The open slots keep their entries.
void SaveOps::takeNameInBaseList(int slot, const std::string& path) {
    AppState& s = w_.state;
    const ConfigEntry left = s.config.record(slot);
    removeFromRecentEntries(path);
    s.config.record(slot) = {path, left.Valeur};
    if (isUntitledName(left.Nom) || sameBase(left.Nom, path) || s.openBaseCount >= kMaxBases)
        return;
    s.scratch = left;
    w_.bases.InsertBaseListEntry(s.openBaseCount + 1);
}

void SaveOps::removeFromRecentEntries(const std::string& path) {
    AppState& s = w_.state;
    for (int k = s.openBaseCount + 1; k <= kMaxBases; ++k) {
        if (!sameBase(s.config.record(k).Nom, path)) continue;
        w_.bases.RemoveBaseListEntry(k);
        return;
    }
}

// The base on disk that Rename and Delete act on; nothing when the dialog is cancelled or the
// base is open.
std::optional<std::string> SaveOps::chooseBaseOnDisk() {
    std::optional<std::string> chosen =
        w_.platform().openFileDialog(w_.state.defaultFolder + ".ZEM", kBaseFilter);
    if (!chosen || chosen->empty()) return std::nullopt;
    std::string path = *chosen;
    if (path.size() >= 3 && path[1] == ':' && path[2] == '.') path.erase(2, 1);
    if (!FichierExiste(path)) {
        w_.platform().messageBox("fichier " + path + " inexistant", MsgButtons::Ok, MsgAnswer::Ok);
        return std::nullopt;
    }
    if (w_.bases.AlreadyOpen(path)) return std::nullopt;
    return path;
}

// A new name typed without a folder stays in the base's folder.
void SaveOps::mnuRenommerBase() {
    AppState& s = w_.state;
    Platform& p = w_.platform();
    std::optional<std::string> old = chooseBaseOnDisk();
    if (!old) return;
    if (p.messageBox("Renommer la base " + NomAffiche(*old) + " ?", MsgButtons::YesNo,
                     MsgAnswer::Yes) != MsgAnswer::Yes)
        return;
    std::optional<std::string> answer = p.inputBox("nouveau nom", *old);
    if (!answer || trim(*answer).empty()) return;
    std::string path = trim(*answer);
    if (!isFullPath(path)) path = FolderOf(*old) + path;
    if (w_.bases.AlreadyOpen(path)) return;
    if (FichierExiste(path)) {
        p.messageBox("la base " + path + " existe deja", MsgButtons::Ok, MsgAnswer::Ok);
        return;
    }
    try {
        renameBaseFiles(*old, path);
    } catch (const BaseFileError& e) {
        reportFailure(
            "renomm\xE9"
            "e",
            *old, e);
        return;
    }
    for (int k = s.openBaseCount + 1; k <= kMaxBases; ++k) {
        if (!sameBase(s.config.record(k).Nom, *old)) continue;
        s.config.record(k).Nom = path;
        break;
    }
    w_.bases.RefreshBaseMenus();
}

// No is the default answer: a hurried Enter does not destroy a base.
void SaveOps::mnuEffacerBase() {
    std::optional<std::string> path = chooseBaseOnDisk();
    if (!path) return;
    if (w_.platform().messageBox("effacer d\xE9"
                                 "finitivement la base " +
                                     NomAffiche(*path) + " ?",
                                 MsgButtons::YesNo, MsgAnswer::No) != MsgAnswer::Yes)
        return;
    try {
        deleteBaseFiles(*path);
    } catch (const BaseFileError& e) {
        reportFailure(
            "effac\xE9"
            "e",
            *path, e);
        return;
    }
    removeFromRecentEntries(*path);
    w_.bases.RefreshBaseMenus();
}

}  // namespace zemal
