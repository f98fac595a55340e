// The base password: the question asked when a protected base is opened, and the commands that
// create, change and remove a password. The password lives in the protection line of the base's
// record file (store/ProtectionLine.h); the typed text is kept only while it is checked.
#pragma once

#include <string>
#include <string_view>

namespace zemal {

class Window;

class Password {
  public:
    explicit Password(Window& w) : w_(w) {}

    void mnuCreationPasse();
    void mnuSuppressionPasse();
    void mnuModifPasse();

    // Asks the password of the base just opened in the current slot. `giveBackCount` and
    // `giveBackSlot`, when not 0, are the open bases to return to when the user cancels.
    void askAtOpening(int giveBackCount = 0, int giveBackSlot = 0);

    void DemanderMotDePasse();
    void ValiderMotDePasse();
    void AnnulerMotDePasse();
    void EcrireLigneProtection();

    // The password box is shown.
    bool isShown() const;
    // The character event of txtPasse; true when the character was taken.
    bool onPasseChar(char ch);
    // True when the menu command must wait while the password box is shown; the message line
    // then says how to go on.
    bool refusesMenu(std::string_view menuName);
    // The window is closed while the password box is shown: the dialog is left first.
    void cancelOpeningBeforeQuit();

  private:
    enum class Command { Opening, Creation, Change, Removal };

    void openDialog(Command command);
    void validateFirstTyping(std::string& typed);
    void validateOpeningOrRemoval(std::string& typed);
    void validateCurrentPassword(std::string& typed);
    void endDialog();
    void afterOpening(std::string& typed);
    void cancelOpening();
    void askAgain(const std::string& label);
    std::string baseName() const;

    Window& w_;
    Command command_ = Command::Opening;
    bool verifierPasseActuel_ = false;
    // The hash of the first typing of a new password, waiting for its confirmation.
    std::string premiereSaisiePasse_;
    int giveBackCount_ = 0;
    int giveBackSlot_ = 0;
};

}  // namespace zemal
