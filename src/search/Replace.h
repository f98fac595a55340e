// The replacement of a string in one field of the cards shown (menu "Remplacer une chaine dans
// un champ"): the field is chosen in the list box Liste, the string and its replacement are
// asked, the record file is rewritten, and the cards changed are listed.
#pragma once

#include <string>
#include <vector>

namespace zemal {

class Window;

class Replace {
  public:
    explicit Replace(Window& w) : w_(w) {}

    // mnuRemplacerChaine: offers the fields in Liste.
    void RemplacerChaine();
    // "O&K" while ChoixChampRemplacement.
    void ValiderRemplacement();
    // "Annuler" while ChoixChampRemplacement: back to the index, the base read again.
    void cancelFieldChoice();
    // The view of the cards changed by the last replacement ("Remplace" from one of them).
    void AfficheRemplace();

  private:
    std::vector<int> ordinaryFields() const;
    bool askStrings(int field);
    void replaceInShownCards(int field);
    void showChangedCards(bool fromHeading);

    Window& w_;
    std::string replacement_;         // the replacement text, as typed
    std::string heading_;             // the first line of the view of the changed cards
    std::vector<int> changedPlaces_;  // the changed cards, by place in the record file
};

}  // namespace zemal
