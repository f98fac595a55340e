// The string search of the menu "Recherche": forwards or backwards from the caret, among the
// lines of the index (or of the list shown) or among the lines of the cards. A search never
// wraps around; the last string is kept for the whole run and shared by every base.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace zemal {

class Window;
class StringSearchNeedle;

class StringSearch {
  public:
    explicit StringSearch(Window& w) : w_(w) {}

    // The menu commands.
    void mnuRechercheEntreeavant();
    void mnuRechercheEntreeArriere();
    void mnuRechercheSuivante();
    void mnuRecherchePrecedente();

    // Asks the string; false when the answer is empty or cancelled.
    bool DemanderChaineRecherche(bool forward);
    void RechercheAvantIndex();
    void RechercheArriereIndex();
    void RechercheAvantChamps();
    void RechercheArriereChamps();

    // SearchString: the last string asked, in capitals.
    const std::string& searchString() const { return searchString_; }
    void setSearchString(std::string upperText) { searchString_ = std::move(upperText); }

  private:
    bool textAreaShown();
    void search(bool forward);
    void searchIndex(int step);
    void searchCards(int step);
    int findListLine(const StringSearchNeedle& needle, int from, int to, int step) const;
    // The first equal line and the first holding line of [from, to) in the order of `step`
    // (0 for none); stops at an equal line, or when `stop` is raised.
    struct ListMatch {
        int equal = 0;
        int holding = 0;
    };
    ListMatch scanListLines(const StringSearchNeedle& needle, int from, int to, int step,
                            const std::atomic<bool>* stop) const;
    std::string_view listLineText(int k, std::string& scratch) const;
    void prefetchListLine(int k) const;
    void showListLine(int k);
    void examined();
    void showCardLine(int indexPos, int line);

    Window& w_;
    std::string searchString_;
    int examinedLines_ = 0;
};

}  // namespace zemal
