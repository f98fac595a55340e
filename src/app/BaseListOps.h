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

    enum class OpenResult { Opened, PasswordPending, NotOpened };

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

    // Offers to save the base of `slot` when it changed (EnregistrerAvantFermeture); false when
    // the user cancelled: the caller abandons.
    bool offerToSaveBeforeClosing(int slot);

  private:
    bool baseShown();
    bool dialogOpen();
    bool tooManyOpen();
    void openIntoNewSlot(const std::string& path);
    void switchTo(bool previous);
    bool resumeStoppedWork(const std::string& path, const std::string& working);
    void copyIntoWorkingFolder(const std::string& path, const std::string& working);
    std::optional<BaseDefinition> readDefinition(const std::string& path,
                                                 const std::string& working, bool& created);

    Window& w_;
};

}  // namespace zemal
