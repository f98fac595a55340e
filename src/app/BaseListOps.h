// The list of open and recently used bases: opening, closing, switching, the window title and the
// base menus.
#pragma once

#include <string>

namespace zemal {

class Window;

class BaseListOps {
public:
    explicit BaseListOps(Window& w) : w_(w) {}

    void InsertBaseListEntry(int k);
    void RemoveBaseListEntry(int k);
    void PlaceInCurrentSlot(const std::string& path);
    void RefreshBaseMenus();
    bool AlreadyOpen(const std::string& path);
    bool OpenBaseIntoSlot(const std::string& path);  // true: a password is pending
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

private:
    Window& w_;
};

}  // namespace zemal
