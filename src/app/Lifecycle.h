// Start-up, quit and the option commands whose only effect is a configuration value.
#pragma once

#include <string>

#include "core/FolderLock.h"

namespace zemal {

class Window;

class Lifecycle {
  public:
    explicit Lifecycle(Window& w) : w_(w) {}

    void Startup(const std::string& commandLine);
    void QuitProgram();
    void ChooseDefaultFolder();
    void mnuDossierStockage();
    void mnuDeuxFichiers();
    void mnuTriAlpha();
    void mnuNomDuJour();
    void mnuPositionIndex();

  private:
    bool prepareWorkingFolder();  // false: another program works in it
    bool readConfiguration();     // false: the user chose to end the program
    bool applyDefaultFolder();
    std::string takeCommandLine(const std::string& commandLine);
    void setFileCaptions();
    void lookUpCalledCard();
    void emptyWorkingFolder();
    void redrawView();

    Window& w_;
    // Held for the whole run: one working folder serves one running program.
    FolderLock workingFolderLock_;
};

}  // namespace zemal
