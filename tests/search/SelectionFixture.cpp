/*
 * Helpers behind the selection tests. writeCards lays out a base on disk as a CR LF record file
 * and a definition file, and startOnBases opens those bases. mark sets the selected flag of index
 * entries directly, and expectSlotFilesAgree runs the base check on the files of one slot.
 */
#include "search/SelectionFixture.h"

#include "store/BaseCheck.h"
#include "store/BaseNames.h"

namespace zemal::test {

std::string SelectionTest::writeCards(const std::string& name,
                                      const std::vector<std::string>& fields,
                                      const std::vector<std::vector<std::string>>& cards) {
    const std::string path = home + name + ".zem";
    std::string records;
    int number = 0;
    for (const std::vector<std::string>& card : cards) {
        for (const std::string& line : card) records += line + "\r\n";
        // Each card closes with its own end line: the end mark, a space and the card's number,
        // counting 1, 2, 3 in the order given.
        records += "\x1E " + std::to_string(++number) + "\r\n";
    }
    writeAll(path, records);
    std::string definition = "version3|1\r\n";
    for (const std::string& field : fields) definition += field + "\r\n";
    writeAll(home + name + ".def", definition);
    return path;
}

void SelectionTest::startOnBases(const std::vector<std::string>& bases) {
    // The count passed equals the number of bases, so every base is open.
    writeConfig(bases, static_cast<int>(bases.size()));
    start();
}

void SelectionTest::mark(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const int pos = positionOf(text);
        // A position of 0 would be the heading, not a card, so the assertion stops there and names
        // the text that was not found.
        ASSERT_NE(pos, 0) << text;
        state().index[size_t(pos)].selected = true;
    }
}

void SelectionTest::expectSlotFilesAgree(int slot) {
    const std::string record = recordOf(slot);
    // An empty problem list means the three files agree, and the record path is printed on
    // failure.
    EXPECT_EQ(checkBase(record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")),
              std::vector<std::string>{})
        << record;
}

}  // namespace zemal::test
