// The criteria search: the user ticks fields of the base in ListeRec, types a criterion for each
// in the card entry dialog box (several passes give alternatives), and sees the cards that meet
// every criterion, or those that do not, as an index view of their own. Also the list of the
// base's fields with their types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search/CriteriaMatch.h"

namespace zemal {

class Window;

class Criteria {
  public:
    explicit Criteria(Window& w) : w_(w) {}

    // The menu "Recherche sur plusieurs champs": the field choice in ListeRec.
    void MnuCritereRecherche();
    // "O&K" on the field choice.
    void validationRecherche();
    // "Autre critère".
    void EntreeAutreCritere();
    // "OK sur critère" (hors false) and "OK hors critère" (hors true).
    void RetourRechercheChamp(bool hors);
    // The result view shown again, marks included.
    void AfficheCritere();
    // The menu "informations sur les champs".
    void information();
    // "Annuler" and Escape while the fields are chosen or the criteria typed; false when neither
    // is open.
    bool cancel();

    // Events of ListeRec: Enter validates the choice and Escape leaves it; the heading line
    // cannot be ticked.
    bool onListChar(char c);
    void onListTick(int line);

    const std::vector<std::string>& criteriaTexts() const { return set_.texts; }

  private:
    bool storePass();
    void openDialog();
    void showResult(std::vector<int> positions, bool hors);
    void showList(const std::vector<int>& positions);
    std::vector<int> resultPositions() const;
    void closeEntry();

    Window& w_;
    CriteriaSet set_;
    bool alternativePass_ = false;
    std::string heading_;                      // CriteriaHeading
    std::vector<std::int32_t> resultNumbers_;  // card numbers of the result, sorted
};

}  // namespace zemal
