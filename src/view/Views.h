// The three views of the text area (index, selected cards, card) and the 30-line window that
// shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemal {

class Window;

class Views {
  public:
    explicit Views(Window& w) : w_(w) {}

    void Affiche();
    void BuildSelectedView();
    void ShowCard();
    void RenderCard(int indexPos, bool withNames);
    void FillTextWindow();
    void ShowIndexWindow();
    int IndexAbsolu();
    int CaretLineInWindow(int position) const;
    void PutCaretOnLine(int n);
    std::string LineAtCaret(int position) const;
    void MnuNomChamp();
    void ReturnToPrimary();

    // View line i (1..ViewLineCount) of the current view; the empty text outside.
    std::string ViewLine(int i) const;
    // The first view line of first..last (both within the view) whose text begins with
    // `upperPrefix` once put in capitals; 0 when none. Looks at the index texts themselves, so a
    // base of any size is searched without building its lines.
    int findViewLine(int first, int last, std::string_view upperPrefix) const;
    // The view line of the caret: WindowFirstLine + its line in the text area - 1.
    int caretViewLine() const;
    // The field of the card line under the caret (CardLineField), 1 when there is none.
    int caretField() const;

    // The current card of the current base: its index position (0 for none). Setting it also
    // keeps it in the base's entry of the open-base list, where browsing takes it back from.
    int currentCard() const;
    void setCurrentCard(int indexPos);

  private:
    void setListView(bool wholeIndex, std::vector<int> entries, const std::string& header,
                     bool marksSelected);
    void showCardAt(int indexPos, bool afterModification);
    void setCardButtons();
    int defaultCurrentField() const;
    int viewLineOfCard(int indexPos) const;
    const std::string& listInitials() const;
    bool dayNameRule() const;
    std::string baseDisplayName() const;

    Window& w_;
};

}  // namespace zemal
