// A window started on one small base (adresse: Martin, Durand, Dupont, numbered 1, 2, 3 in
// that storage order, shown sorted), with helpers to point at a card and to read and check the
// working files.
#pragma once

#include <string>
#include <vector>

#include "app/window/WindowFixture.h"

namespace zemal::test {

class TrashTest : public WindowTest {
  protected:
    // Starts the program on adresse with these cards.
    void startOn(const std::vector<std::string>& cards = {"Martin", "Durand", "Dupont"});

    // Puts the caret on the line of index position `pos` of the list shown.
    void caretOnCard(int pos);
    // The index position of the card whose index text is `text`; 0 when none.
    int positionOf(const std::string& text);

    std::string workingRecord() { return state().slot().workingRecordFile; }
    std::string recordBytes();
    // The working record, index and order files agree.
    void expectFilesAgree();
    // The lines of the text area.
    std::vector<std::string> shownLines();
    void answer(MsgAnswer a) { platform.boxAnswers.push_back(a); }

    std::string base;  // path of adresse.zem
};

// The card lines of a record file, as the fixture's bases write them.
std::string cardBytes(const std::string& name, int number, char status = ' ');

}  // namespace zemal::test
