/*
 * Implements the trash fixture's helpers: card bytes as the fixture's bases write them, the index
 * position of a shown text, and reading and cross-checking the working record the window writes
 * to.
 */
#include "trash/TrashFixture.h"

#include "app/TextArea.h"
#include "core/Text.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"
#include "view/Views.h"

namespace zemal::test {

// A card is its name line, a line holding 0x19, then a line of 0x1E, the status byte and the
// number; with the default blank status, cardBytes("Dupont", 3) ends in 0x1E, a space and 3.
std::string cardBytes(const std::string& name, int number, char status) {
    return name + "\r\n\x19\r\n\x1E" + status + std::to_string(number) + "\r\n";
}

void TrashTest::startOn(const std::vector<std::string>& cards) {
    base = writeBase("adresse", cards);
    writeConfig({base});
    start();
}

void TrashTest::caretOnCard(int pos) {
    w().view.setCurrentCard(pos);
    w().view.ShowIndexWindow();
}

int TrashTest::positionOf(const std::string& text) {
    // Index positions count from 1, so the loop runs to indexCount inclusive and 0 stays free to
    // mean none.
    for (int i = 1; i <= state().indexCount(); ++i)
        if (state().index[size_t(i)].text == text) return i;
    return 0;
}

std::string TrashTest::recordBytes() {
    return readAll(workingRecord());
}

void TrashTest::expectFilesAgree() {
    const std::string record = workingRecord();
    // checkBase lists where the record and its idx and ord companions disagree, and an empty list
    // means they agree.
    EXPECT_EQ(checkBase(record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")),
              std::vector<std::string>{});
}

std::vector<std::string> TrashTest::shownLines() {
    return splitLines(controls().txt.text);
}

}  // namespace zemal::test
