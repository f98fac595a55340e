// Opening bases into slots: at launch, from the file dialog, from the recently used entries, and
// the new untitled base.
#include "app/BaseListOps.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Modes.h"
#include "app/SessionRecovery.h"
#include "app/Window.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "prefs/Password.h"
#include "store/BaseNames.h"
#include "store/DefinitionFile.h"
#include "store/IndexFiles.h"
#include "store/RecordFile.h"
#include "store/StampFile.h"
#include "structure/FieldListEditor.h"

namespace zemal {

namespace {

constexpr const char* kBaseFilter = "Fichiers Zemal (*.ZEM)|*.ZEM|tous fichiers (*.*)|*.*";

// Where the base files that the work of a stopped run started from are not known, no file has
// this length: the first save of that work asks before replacing the base's files.
constexpr BaseStamp kOriginUnknown{FileStamp{-2, 0}, FileStamp{-2, 0}};

}  // namespace

BaseListOps::OpenResult BaseListOps::OpenBaseIntoSlot(const std::string& path) {
    AppState& s = w_.state;
    // A save stopped half-way is completed before the base's files are looked at.
    finishPlacements(FolderOf(path));
    if (!FichierExiste(path)) {
        w_.platform().messageBox("fichier " + path + " inexistant", MsgButtons::Ok, MsgAnswer::Ok);
        return OpenResult::NotOpened;
    }
    const std::string working = MakeWorkingName(s.workingFolder, path);
    // Taken before the copy: a change that comes in between is then seen at saving.
    const BaseStamp stamp = stampBase(path);
    const bool resumed = resumeStoppedWork(path, working);
    if (!resumed) copyIntoWorkingFolder(path, working);
    DefinitionOutcome read = readDefinition(path, working);
    if (read.conversionRefused) return OpenResult::ConversionRefused;
    if (!read.definition) return OpenResult::NotOpened;

    s.scratch = {path, 1};
    PlaceInCurrentSlot(path);
    SlotState& slot = s.slot();
    slot = SlotState{};
    slot.workingRecordFile = working;
    if (resumed) {
        slot.baseStamp = readStampFile(working).value_or(kOriginUnknown);
    } else {
        slot.baseStamp = stamp;
        writeStampFile(working, stamp);
    }
    slot.def = std::move(*read.definition);
    // Resumed work is unsaved work: saving must offer to keep it.
    slot.recordsChanged = resumed;
    slot.definitionChanged = read.created || resumed;
    // The caller asks for the password. A protection line that holds no password protects
    // nothing: no typing could match it.
    slot.password = protectionPassword(working);
    if (!slot.password.empty()) return OpenResult::PasswordPending;
    s.launchPending = false;
    return OpenResult::Opened;
}

bool BaseListOps::resumeStoppedWork(const std::string& path, const std::string& working) {
    AppState& s = w_.state;
    if (!takeLeftover(s.leftoverWorkingFiles, working) || !workingCopyDiffers(path, working))
        return false;
    return w_.platform().messageBox(recoveryQuestion(NomAffiche(path)), MsgButtons::YesNo,
                                    MsgAnswer::Yes) == MsgAnswer::Yes;
}

// A companion that the base lacks must not be taken from an earlier opening's working copy.
void BaseListOps::copyIntoWorkingFolder(const std::string& path, const std::string& working) {
    copyFileAtomic(path, working);
    for (const char* ext : {"idx", "ord", "def"}) {
        const std::string own = NomCompagnon(path, ext);
        const std::string copy = NomCompagnon(working, ext);
        if (FichierExiste(own)) {
            copyFileAtomic(own, copy);
        } else {
            deleteFile(copy);
        }
    }
}

// LitChamp for the base being opened. A definition that cannot be read keeps the base closed.
// Converting the older layout is not done: "no" to the question gives way to a new base, and
// "yes" is told that the base cannot be opened.
BaseListOps::DefinitionOutcome BaseListOps::readDefinition(const std::string& path,
                                                           const std::string& working) {
    Window::ProcScope scope(w_, "LitChamp");
    AppState& s = w_.state;
    Platform& p = w_.platform();
    const LinkFolders folders{s.programFolder, s.defaultFolder};
    DefinitionRead read = readDefinitionFile(NomCompagnon(working, "def"), &folders);
    const std::string name = NomAffiche(path);
    DefinitionOutcome outcome;
    switch (read.status) {
        case DefinitionRead::Status::Ok:
            outcome.created = read.created;
            outcome.definition = std::move(read.definition);
            break;
        case DefinitionRead::Status::OlderLayout:
            if (p.messageBox(conversionQuestion(name), MsgButtons::YesNo, MsgAnswer::Yes) ==
                MsgAnswer::No) {
                outcome.conversionRefused = true;
                break;
            }
            p.messageBox(
                "La base " + name +
                    " n'est pas ouverte : la conversion en version 3 n'est pas encore possible.",
                MsgButtons::Ok, MsgAnswer::Ok);
            break;
        case DefinitionRead::Status::Unreadable:
            p.messageBox("La base " + name + " n'est pas ouverte : " + read.message, MsgButtons::Ok,
                         MsgAnswer::Ok);
            break;
    }
    return outcome;
}

// The slot that the refused base was to take gets a new untitled base. A second untitled base
// would work on the same working files as the first and destroy its cards.
bool BaseListOps::newBaseInstead() {
    if (untitledBaseOpen(w_.state.currentBaseSlot)) return false;
    w_.fieldList.NouveauFichier();
    return true;
}

bool BaseListOps::untitledBaseOpen(int exceptSlot) {
    const AppState& s = w_.state;
    for (int k = 1; k <= s.openBaseCount; ++k) {
        if (k != exceptSlot && isUntitledName(s.config.record(k).Nom)) {
            w_.platform().messageBox("un seul fichier SANSTITRE autoris\xE9", MsgButtons::Ok,
                                     MsgAnswer::Ok);
            return true;
        }
    }
    return false;
}

void BaseListOps::OpenBasesAtLaunch(int first) {
    AppState& s = w_.state;
    for (int k = first; k <= s.launchCount; ++k) {
        const std::string path = s.config.record(k).Nom;
        OpenResult result = OpenResult::NotOpened;
        if (!FichierExiste(path)) {
            w_.platform().messageBox("fichier " + path + " inexistant", MsgButtons::Ok,
                                     MsgAnswer::Ok);
        } else {
            s.openBaseCount = k;
            s.currentBaseSlot = k;
            s.launchPending = true;
            result = OpenBaseIntoSlot(path);
        }
        if (result == OpenResult::PasswordPending) {
            w_.password.askAtOpening();
            return;
        }
        // The new base's editor is left open; the later bases of the launch stay closed.
        if (result == OpenResult::ConversionRefused) {
            s.launchPending = false;
            if (newBaseInstead()) return;
            s.openBaseCount = k - 1;
            break;
        }
        if (result == OpenResult::NotOpened) {
            s.launchPending = false;
            if (k == 1) {
                w_.fieldList.NouveauFichier();
                return;
            }
            s.openBaseCount = k - 1;
            break;
        }
    }
    s.currentBaseSlot = 1;
    w_.modes.LitNomCopie();
}

bool BaseListOps::baseShown() {
    return !w_.controls().txt.text.empty();
}

bool BaseListOps::tooManyOpen() {
    if (w_.state.openBaseCount < kMaxBases) return false;
    w_.platform().messageBox("Nombre de fichier ouvert maxi", MsgButtons::Ok, MsgAnswer::Ok);
    return true;
}

// The shown base is left for a new slot; when the base cannot be opened, the slot is given back
// and the shown base stays. With no base shown the slot is reused: it already holds the untitled
// base that a refused conversion would make.
void BaseListOps::openIntoNewSlot(const std::string& path) {
    AppState& s = w_.state;
    const int count = s.openBaseCount;
    const int current = s.currentBaseSlot;
    const bool newSlot = baseShown();
    if (newSlot) {
        w_.indexOps.EcritNomCopie();
        s.openBaseCount = count + 1;
        s.currentBaseSlot = s.openBaseCount;
    }
    OpenResult result = OpenBaseIntoSlot(path);
    if (result == OpenResult::Opened) {
        w_.modes.LitNomCopie();
    } else if (result == OpenResult::ConversionRefused && newSlot && newBaseInstead()) {
        return;
    } else if (result == OpenResult::PasswordPending) {
        w_.password.askAtOpening(newSlot ? count : 0, current);
    } else {
        s.openBaseCount = count;
        s.currentBaseSlot = current;
    }
}

void BaseListOps::mnuNouveau() {
    AppState& s = w_.state;
    if (w_.keyHelp.announce("nouveau fichier") || refusedDuringDialog()) return;
    if (tooManyOpen() || untitledBaseOpen(0)) return;
    w_.indexOps.EcritNomCopie();
    s.openBaseCount += 1;
    s.currentBaseSlot = s.openBaseCount;
    w_.fieldList.NouveauFichier();
}

void BaseListOps::mnuOuvrir() {
    if (w_.keyHelp.announce("ouvrir un fichier") || refusedDuringDialog()) return;
    if (tooManyOpen()) return;
    std::optional<std::string> chosen =
        w_.platform().openFileDialog(w_.state.defaultFolder + ".ZEM", kBaseFilter);
    if (!chosen) return;
    std::string name = *chosen;
    if (name.size() >= 3 && name[1] == ':' && name[2] == '.') name.erase(2, 1);
    if (AlreadyOpen(name)) return;
    openIntoNewSlot(name);
}

// Only the recently used items act; the items of the open bases are there to be read.
void BaseListOps::mnuOuvrirSousMenu(int k) {
    AppState& s = w_.state;
    if (k <= s.openBaseCount || k > kMaxBases || refusedDuringDialog()) return;
    const auto& menus = w_.controls().menus;
    auto it = menus.find({"mnuOuvrirSousMenu", k});
    if (it == menus.end() || !it->second.visible || !it->second.enabled) return;
    const std::string& caption = it->second.caption;
    const std::string path = caption.substr(caption.find(' ') + 1);
    if (!FichierExiste(path)) {
        w_.ShowMessage("fichier inexistant");
        return;
    }
    openIntoNewSlot(path);
}

}  // namespace zemal
