// The list of open and recently used bases: opening, closing, switching, the window title and the
// base menus.
#pragma once

#include <optional>
#include <string>

#include "store/FieldDef.h"

namespace zemal {

class Window;

class BaseListOps {
  public:
    explicit BaseListOps(Window& w) : w_(w) {}

    // ConversionRefused: an older-layout base that the user chose not to convert; it is not
    // opened, and the caller puts a new untitled base in its place (newBaseInstead).
    enum class OpenResult { Opened, PasswordPending, NotOpened, ConversionRefused };

    void InsertBaseListEntry(int k);
    void RemoveBaseListEntry(int k);
    void PlaceInCurrentSlot(const std::string& path);
    void RefreshBaseMenus();
    bool AlreadyOpen(const std::string& path);
    OpenResult OpenBaseIntoSlot(const std::string& path);
    void OpenBasesAtLaunch(int first);
    void ShowCurrentBaseAnnounced();
    void PreviousSlot();
    void NextSlot();

    void mnuNouveau();
    void mnuOuvrir();
    void mnuOuvrirSousMenu(int k);
    void mnuFichierPrecedent();
    void mnuFichierSuivant();
    void mnuFermer();
    void mnuEffaceListeFichier();

    // A card entry, a list, a panel, the password box or any dialog with "O&K" or "Annuler" is
    // open: it belongs to the base shown, and no other base may be shown under it.
    bool dialogOpen();

    // Offers to save the base of `slot` when it changed (EnregistrerAvantFermeture); false when
    // the user cancelled: the caller abandons.
    bool offerToSaveBeforeClosing(int slot);

  private:
    bool baseShown();
    // Opening, closing and making a base wait for the dialog to end; true, after a beep, when
    // one is open.
    bool refusedDuringDialog();
    bool tooManyOpen();
    void openIntoNewSlot(const std::string& path);
    void switchTo(bool previous);
    bool resumeStoppedWork(const std::string& path, const std::string& working);
    void copyIntoWorkingFolder(const std::string& path, const std::string& working);
    struct DefinitionOutcome {
        std::optional<BaseDefinition> definition;  // empty: the base is not opened
        bool created = false;
        bool conversionRefused = false;
    };
    DefinitionOutcome readDefinition(const std::string& path, const std::string& working);
    bool newBaseInstead();
    // True, after telling the user, when a base other than `exceptSlot` is the untitled one.
    bool untitledBaseOpen(int exceptSlot);

    Window& w_;
};

}  // namespace zemal
