// The three views of the text area (index, selected cards, card) and the 30-line window that
// shows them.
#pragma once

#include <string>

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

private:
    Window& w_;
};

}  // namespace zemal
