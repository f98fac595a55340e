// The field-list editor: a new base and its first fields, the insertion and renaming of fields,
// all in the list box Liste, which takes the place of the text area while the editor is open.
#pragma once

#include <optional>
#include <string>

#include "store/FieldDef.h"

namespace zemal {

class Window;

// The most fields a base holds.
inline constexpr int kFieldListMax = kMaxFields;

class FieldListEditor {
  public:
    explicit FieldListEditor(Window& w) : w_(w) {}

    // A new untitled base in the current slot, which the caller has just made; the editor opens
    // on the list of field types (NewBase.cpp).
    void NouveauFichier();

    void EditerListeChamps();
    void EditerNomsChamps();
    void AfficheChamp();
    void CreationChamp();
    // The name of a new field, as typed; nothing when the answer is empty or already a field's.
    std::optional<std::string> DemanderNomChamp(bool secondary);
    void AjoutChamp();
    void AjoutChampBase(bool secondary);
    void RenommerChamp();
    void RetourModifChamp();
    void QuitterDialogue();

    // "O&K" while the editor is open: the field of the chosen type, the renaming, or the list.
    void clickOK();
    // True while the field list, the type list or the renaming list is shown.
    bool isOpen() const;
    // The character event of Liste; true when the character was taken.
    bool onListeChar(char ch);

    // The line of a field in the lists: name, " type ", type name, and " sur " and the linked
    // base's short name for a secondary field.
    static std::string fieldLine(const FieldDef& field);

  private:
    bool mayOpen();
    void showTypeList();
    void openFieldList();
    void setListCaptions();
    void setChoiceCaptions();
    void showList();
    void LitChamp();
    void saveDefinition();
    bool nameTaken(const std::string& name);
    bool nameRefused(const std::string& name);
    bool roomForAField();
    void insertField(FieldDef field);
    void askInitOnCreate(FieldDef& field);
    // NouveauFichier's answers.
    void makeUntitledSlot();
    void openInsteadOfCreating();
    void copyPreviousFieldList();
    void giveSlotBack();
    void startTypeChoice();

    Window& w_;
    bool creationBase_ = false;
    int currentField_ = 1;             // where the next field is inserted, 1..50
    BaseDefinition champsAvantAjout_;  // the layout of the cards before an insertion
};

}  // namespace zemal
