// Windows for the marks and the copy of marked cards: bases of several fields written by the
// test, one or two of them open.
#pragma once

#include <string>
#include <vector>

#include "trash/TrashFixture.h"

namespace zemal::test {

class SelectionTest : public TrashTest {
  protected:
    // A base whose definition file lists `fields` ("nom|1", "age|3", ...) after its version
    // line, and whose record file holds these cards, each given as its field lines (without
    // line ends), numbered from 1. Returns its path.
    std::string writeCards(const std::string& name, const std::vector<std::string>& fields,
                           const std::vector<std::vector<std::string>>& cards);
    // Starts on these bases, all open.
    void startOnBases(const std::vector<std::string>& bases);
    // Marks the cards of these index texts.
    void mark(const std::vector<std::string>& texts);
    // The working record file of the base of this slot.
    std::string recordOf(int slot) { return state().slot(slot).workingRecordFile; }
    // Record, index and order files of the base of this slot agree.
    void expectSlotFilesAgree(int slot);
};

}  // namespace zemal::test
