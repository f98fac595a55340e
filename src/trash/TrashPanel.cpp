// The trash menu: the panel that chooses between the deleted cards and the previous save, and
// the return to the previous save.
#include <optional>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "store/BaseNames.h"
#include "store/DefinitionFile.h"
#include "store/IndexFiles.h"
#include "store/RecordFile.h"
#include "trash/BackupDate.h"
#include "trash/Trash.h"

namespace zemal {

namespace {

constexpr const char* kPanel = "FrameCorbeille";
constexpr const char* kOptionFiche = "OptionFiche";
constexpr const char* kOptionBase = "OptionBase";

// The previous save of a base: its record file's "bak" companion. A base never saved has none.
std::string backupOf(const std::string& base) {
    return isUntitledName(base) ? std::string() : NomCompagnon(base, "bak");
}

}  // namespace

// Shows the choice panel only when the base has a previous save on disk. An untitled base, or one
// whose save file is absent, goes straight to the deleted-card list.
void Trash::mnuCorbeille() {
    Window::ProcScope scope(w_, "mnuCorbeille");
    w_.indexOps.EcritNomCopie();
    const std::string base = w_.state.config.record(w_.state.currentBaseSlot).Nom;
    const std::string backup = backupOf(base);
    // The empty test comes first, so FichierExiste is never asked about an empty path.
    if (backup.empty() || !FichierExiste(backup)) {
        ValidationFicheCorbeille();
        return;
    }
    showPanel(base, backup);
}

// Hides both text controls and fills the panel with its two option buttons. The command buttons
// become OK and Cancel, and the focus goes to the deleted-cards option.
void Trash::showPanel(const std::string& base, const std::string& backup) {
    using Kind = PanelControl::Kind;
    Controls& c = w_.controls();
    c.txtDial.visible = false;
    c.txt.visible = false;
    // When no write time is found, the restore caption ends with the base name and a trailing
    // space.
    const std::optional<DateTime> written = fileWriteTime(backup);
    Panel& panel = c.panels[kPanel];
    panel.visible = true;
    // The control list is rebuilt each time the panel opens, so an option chosen the last time is
    // not kept.
    panel.controls = {
        {kOptionFiche, Kind::Option,
         "Fiches supprim\xE9"
         "es",
         true, true},
        {kOptionBase, Kind::Option,
         "Restaurer la base " + NomAffiche(base) + " " +
             (written ? formatBackupDate(*written) : std::string()),
         false, true},
    };
    c.cmdFiche = {caption::OK, true};
    c.cmdDivers.visible = false;
    c.cmdQuitter = {caption::Annuler, true};
    c.focus = kOptionFiche;
}

// Uses find rather than operator[], so asking never creates an empty entry for the panel; a panel
// never opened reads as hidden.
bool Trash::panelShown() const {
    const auto& panels = w_.controls().panels;
    const auto it = panels.find(kPanel);
    return it != panels.end() && it->second.visible;
}

void Trash::closePanel() {
    w_.controls().panels[kPanel].visible = false;
    w_.modes.LitNomCopie();
}

// Hides the panel before acting. A restore is chosen only when the kOptionBase control holds true;
// any other state leads to the deleted-card list.
void Trash::ValidationCorbeille() {
    Panel& panel = w_.controls().panels[kPanel];
    bool restore = false;
    // Should the name appear twice, the last such control decides.
    for (const PanelControl& pc : panel.controls)
        if (pc.name == kOptionBase) restore = pc.value;
    panel.visible = false;
    if (restore)
        ValidationBaseCorbeille();
    else
        ValidationFicheCorbeille();
}

// Returns true only when it consumed the key: Enter validates as OK does, Escape closes as Cancel
// does. Other characters, controls outside the panel, or a hidden panel are left to the caller.
bool Trash::panelKeyChar(const std::string& name, char ch) {
    if (!panelShown() || (name != kOptionFiche && name != kOptionBase)) return false;
    if (ch == '\r') {
        ValidationCorbeille();
        return true;
    }
    if (ch == '\x1B') {
        closePanel();
        return true;
    }
    return false;
}

// The question is asked first; answering no leaves every file untouched, and LitNomCopie runs in
// both cases.
void Trash::ValidationBaseCorbeille() {
    Window::ProcScope scope(w_, "ValidationBaseCorbeille");
    const std::string name = NomAffiche(w_.state.config.record(w_.state.currentBaseSlot).Nom);
    if (ask("Remplacer la base " + name + " par sa sauvegarde ?")) restorePreviousSave();
    w_.modes.LitNomCopie();
}

// The definition backup is read before anything is copied: a backup that cannot be read leaves
// the working copy as it was. Restoring it makes the working definition differ from the base's
// own, so the next save writes it too.
void Trash::restorePreviousSave() {
    AppState& s = w_.state;
    SlotState& slot = s.slot();
    const std::string base = s.config.record(s.currentBaseSlot).Nom;
    // The definition's save is the "def" companion name with ".bak" added.
    const std::string definitionBackup = NomCompagnon(base, "def") + ".bak";
    std::optional<BaseDefinition> definition;
    // Without a definition save, only the record file is copied back and the slot keeps its
    // current definition.
    if (FichierExiste(definitionBackup)) {
        const LinkFolders folders{s.programFolder, s.defaultFolder};
        DefinitionRead read = readDefinitionFile(definitionBackup, &folders);
        // Returning here, before the copy below, is what leaves the working copy unchanged when
        // the definition save is unreadable.
        if (read.status != DefinitionRead::Status::Ok) {
            w_.platform().messageBox("sauvegarde " + definitionBackup + " illisible",
                                     MsgButtons::Ok, MsgAnswer::Ok);
            return;
        }
        definition = std::move(read.definition);
    }
    // The save is copied over the slot's working record file, not over the base itself.
    copyFileAtomic(backupOf(base), slot.workingRecordFile);
    if (definition) {
        copyFileAtomic(definitionBackup, NomCompagnon(slot.workingRecordFile, "def"));
        slot.def = std::move(*definition);
        slot.definitionChanged = true;
    }
    // The password is read again from the restored copy, because the protection it carries comes
    // from the save.
    slot.password = protectionPassword(slot.workingRecordFile);
    slot.recordsChanged = true;
    w_.indexOps.InitIndex();
}

}  // namespace zemal
