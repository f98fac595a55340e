// Saving bases: saving the current base over its own files after keeping backups, saving under
// a name, the offer to save a changed base before it is closed, and renaming or deleting a base
// on disk. A base's own files are written only here.
#pragma once

#include <optional>
#include <string>

namespace zemal {

class Window;
class BaseFileError;

class SaveOps {
  public:
    explicit SaveOps(Window& w) : w_(w) {}

    void mnuEnregistrer();
    void mnuEnregistrerSous();
    void mnuRenommerBase();
    void mnuEffacerBase();

    // Saves the current base over its own files, after its backups. False when a file error
    // stopped the save: the user has been told, and the base's previous files are whole.
    bool EnregistrerBase();
    // Saves the base of `slot` under the name chosen in the file-save dialog. False when the
    // user cancelled the dialog or the save failed; nothing is then saved and the program goes on.
    bool EnregistrerSous(int slot);
    // Offers to save the base of `slot` when it changed, before it is closed. False when the user
    // cancelled, or when the save he asked for did not happen: the caller abandons its operation.
    bool EnregistrerAvantFermeture(int slot);

  private:
    bool editingCard() const;
    bool saveOverOwnFiles(int slot, const std::string& path);
    bool workingCopyMissing(int slot, const std::string& path);
    void copyIndexAndOrderSilently(int slot);
    std::optional<std::string> askNameToSaveAs(const std::string& current);
    bool openInAnotherSlot(const std::string& path, int slot);
    bool hasNoCard(const std::string& workingRecord) const;
    void writeFirstCard(int slot);
    void rebuildIndex(int slot);
    void takeNameInBaseList(int slot, const std::string& path);
    std::optional<std::string> chooseBaseOnDisk();
    void removeFromRecentEntries(const std::string& path);
    // Before a base's own files are replaced: true when they are as this program last saw them,
    // or when the user agrees to replace what another program saved (BaseChangedElsewhere.cpp).
    bool mayReplaceBase(int slot, const std::string& path);
    bool baseChangedElsewhere(int slot, const std::string& path) const;
    // After this program wrote them.
    void rememberBaseFiles(int slot, const std::string& path);
    void reportFailure(const std::string& what, const std::string& path, const BaseFileError& e);

    Window& w_;
};

}  // namespace zemal
