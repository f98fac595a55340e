// The marks: cards marked in the index (the selected flag of their index lines) and fields
// marked in the card view. A mark reads " sélectionné" at the end of its lines. Marked fields
// are copied to the clipboard, marked cards into a base (CopySelection.h), and the marks also
// show the cards of a base whose index line another base lacks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/FieldDef.h"
#include "store/RecordLayout.h"

namespace zemal {

class Window;

class Selection {
  public:
    explicit Selection(Window& w) : w_(w) {}

    // Shift+Up, Shift+Down in the index.
    void MnuSelection();
    // Ctrl+Space.
    void MnuDeSelection();
    // Space in the card view.
    void MnuSelectionChamp();
    void MnuCopieSelectionChamp();
    void MnuSelectionTout();
    void MnuDeSelectionTout();

    // Copy of the marked cards into an open base (CopySelection.cpp).
    void MnuCopieSelection();
    // "&Copie" while the target base is chosen.
    void CopierSelections();
    // Enter in the list of target bases copies, Escape leaves it; true when the key was taken.
    bool onListeChar(char c);
    // "&Index" while the target base is chosen: back to the index, the base read again.
    void leaveBaseChoice();
    // The type check of a copy into the base of `targetSlot`; false (and a message box) when a
    // field of its definition file has another type than the same field here.
    bool testAutreChamp(int targetSlot);

    // The cards of the current base whose index line the other base lacks (CompareIndex.cpp).
    void mnuCompareIndex();

    bool fieldSelected(int field);

  private:
    int cardUnderCaret();
    // The text area filled again from the view lines, the caret on the line and column it was.
    void redrawKeepingCaret();
    // The field marks belong to the base they were set on.
    std::array<bool, kMaxFields>& fieldMarks();
    void markFieldLines(int field, bool marked);
    void markAllFields();
    void unmarkAllFields();
    void markCriteriaResult();
    void copyInto(int targetSlot);
    RecordLayout targetLayout();
    void unmarkIndex();

    Window& w_;
    std::array<bool, kMaxFields> fieldMarks_{};
    std::string fieldMarksBase_;
};

}  // namespace zemal
