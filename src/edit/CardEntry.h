// The card entry dialog: a card created or modified one field at a time in the dialog box
// txtDial, each value checked by its type before the dialog leaves it, then stored in the
// base's working record file. Fields with a linked base are skipped in a creation and shown
// locked in a modification: choosing their linked card comes with the linked bases.
#pragma once

#include <optional>
#include <string>

#include "store/IndexFiles.h"

namespace zemal {

class Window;
struct FieldDef;

class CardEntry {
  public:
    explicit CardEntry(Window& w) : w_(w) {}

    bool isOpen() const;

    void creationFiche();
    // The "&Modif Fiche" button; mnuModifFiche first checks that a card is shown.
    void ModifFiche();
    void mnuModifFiche();
    void RangeTxtDial();
    void ChampAvant();
    void ChampPrecedent();
    std::string NextFieldName() const;
    void DialChamp();
    bool TestChamp(bool focusOnReject);
    void rangeModifChamp();
    void RetourCreationFiche();
    void SauveFiche();
    // "Annuler" and Escape: the card is not stored; the base is read again and its index shown.
    void abandon();
    void mnuValidationFiche();
    void mnuChampSuivant();
    void mnuChampPrecedent();

    // Events of the dialog box.
    bool onDialChar(char c);  // true: the character is swallowed
    void onDialKeyUp(int keyCode, int modifiers);
    void onDialTextChanged();

  private:
    bool entryCommandsAllowed() const;
    void openDialog();
    void setEntryButtons();
    int stepField(int from, int direction) const;
    int stepCriteriaField(int from, int direction) const;
    int edgeField(bool last) const;
    bool keepDialText();
    void moveTo(int field);
    void moveField(int direction);
    void jumpToEdge(bool last);
    void showField(int caret);
    std::string fieldTitle(const FieldDef& field) const;
    int dialCaretOffset() const;
    bool onDialEnter();
    void UpMultiligne();
    void DownMultiligne();
    void rebuildBeforeStore();
    int storeCard(bool creation);
    void showAfterModification();

    Window& w_;
    // The card under the caret when the dialog opened: a new card is stored after it, a
    // modified card is this one.
    std::optional<IndexLine> startCard_;
    std::string cardText_;  // CardText, with its last line end
};

}  // namespace zemal
