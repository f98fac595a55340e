// The trash of the current base: cards put in it and taken back, cards deleted for good, the
// trash view, and the return to the previous save. A card in the trash stays in the record file
// with the status character 29 and its own number; it is only left out of the index.
#pragma once

#include <string>
#include <vector>

#include "store/IndexFiles.h"
#include "store/RecordLayout.h"

namespace zemal {

class Window;

class Trash {
  public:
    explicit Trash(Window& w) : w_(w) {}

    // Delete key, mnuEffaceFiche: the card under the caret to the trash; in the trash view,
    // deleted for good.
    void EffaceFiche();
    // Shift+Delete, mnuEffaceFicheDefinitif.
    void EffaceFicheDefinitif();
    void EffaceSelection();

    void mnuCorbeille();
    // "O&K" of the trash panel, or Enter on one of its options.
    void ValidationCorbeille();
    void ValidationFicheCorbeille();
    void RecuperationFicheCorbeille();
    void ValidationBaseCorbeille();
    // The warning before a card is destroyed for good; true to go on.
    bool TestDefinitif();

    bool panelShown() const;
    // "Annuler" or Escape on the panel: closed, and the base shown again from its files.
    void closePanel();
    // The character event of a control of the panel; true when it was taken.
    bool panelKeyChar(const std::string& name, char ch);
    // "Annuler" in the trash view.
    void leaveTrashView();
    // The trash view shows the deleted cards in place of the index, which its order file keeps
    // meanwhile. Before the index is stored (the base left, closed, key-help mode), the view is
    // dropped and the index read back, so that the deleted cards never become the base's index.
    void dropTrashView();
    // Affiche, with the heading of the trash view while it is shown.
    void showList();
    // " N fiches supprimées à sélectionner sur " + the base's name.
    std::string trashHeading() const;

  private:
    int cardUnderCaret();
    bool ask(const std::string& question);
    void announceCaretLine();
    void EffaceFicheCorbeille(const IndexLine& card);
    // The common rewrite of the working record file, then RecordsChanged and InitIndex.
    // `changed`, when given, counts the cards whose status or presence changed.
    void rewrite(std::vector<IndexLine> chosen, CardFate fate, int* changed = nullptr);
    std::vector<IndexLine> markedCards() const;
    void showPanel(const std::string& base, const std::string& backup);
    void restorePreviousSave();

    Window& w_;
    // The base's position in the open-base list when the trash view opened, given back when it
    // closes: the view's own positions are those of deleted cards.
    int savedPosition_ = 0;
};

}  // namespace zemal
