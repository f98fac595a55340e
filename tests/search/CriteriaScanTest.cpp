// The quick road of the criteria search (the record file's bytes looked at directly) against
// the reading of every card's values, on record files with the shapes the reader accepts.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Clock.h"
#include "core/TempFolder.h"
#include "search/CriteriaSearch.h"
#include "store/CriteriaScan.h"
#include "store/RecordFile.h"

namespace zemal {
namespace {

const DateTime kNow{{2026, 12, 5}, {10, 0, 0}};

BaseDefinition threeFields() {
    BaseDefinition def;
    def.fields.resize(3);
    def.fields[0].name = "nom";
    def.fields[1].name = "age";
    def.fields[1].type = kEntier;
    def.fields[2].name = "note";
    return def;
}

// The index in storage order, trash cards left out as the index builder leaves them.
std::vector<IndexLine> indexOf(const std::string& path, const BaseDefinition& def) {
    std::vector<IndexLine> index(1);
    forEachRecord(path, def, kNow, [&](Record& card, const CardPlace& place) {
        if (card.inTrash()) return;
        IndexLine line;
        line.start = std::int32_t(place.start);
        line.positionInFile = place.positionInFile;
        line.cardNumber = card.cardNumber;
        index.push_back(line);
    });
    return index;
}

// The cards found by reading every card's values.
std::vector<int> expected(const std::string& path, const BaseDefinition& def,
                          const CriteriaSet& set, bool hors) {
    std::vector<bool> met(1, false);
    forEachRecord(path, def, kNow, [&](Record& card, const CardPlace&) {
        if (!card.inTrash()) met.push_back(cardMeets(card.values, set, kNow.date.year));
    });
    std::vector<int> found;
    for (size_t i = 1; i < met.size(); ++i)
        if (met[i] != hors) found.push_back(int(i));
    return found;
}

class CriteriaScanTest : public ::testing::Test {
  protected:
    std::string write(const std::string& bytes) {
        const std::string path = folder.path("base.zem");
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    void expectSameCards(const std::string& path, const std::string& criterion, int field = 1) {
        CriteriaSet set;
        set.fields = {field};
        set.types = {def.field(field).type};
        set.texts = {criterion};
        ASSERT_EQ(scanApplies(set), field != 2);
        const std::vector<IndexLine> index = indexOf(path, def);
        for (bool hors : {false, true})
            EXPECT_EQ(searchCards(path, def, index, set, hors, kNow),
                      expected(path, def, set, hors))
                << "[" << criterion << "] hors " << hors;
    }

    test::TempFolder folder;
    BaseDefinition def = threeFields();
};

TEST_F(CriteriaScanTest, FindsTheTextInTheChosenFieldOnly) {
    const std::string path = write(
        "\x1C"
        "dupont\r\n"  // protection line
        "Dupont\r\n\x19\r\n12\r\nvu chez DUPONT\r\n\x19\r\n\x1E 1\r\n"
        "Durand\r\n\x19\r\n3\r\nami de dupont\r\n\x19\r\n\x1E 2\r\n"
        // a value of several lines
        "Le\r\nDUPUIS\r\n\x19\r\n5\r\n\x19\r\n\x1E 3\r\n"
        // in the trash
        "Dupond\r\n\x19\r\n5\r\n\x19\r\n\x1E\x1D"
        "4\r\n"
        // fields missing: note is empty
        "Martin\r\n\x19\r\n\x1E 5\r\n"
        // lines ended by LF alone, a line too many
        "dupuy\n\x19\n7\nx\n\x19\nde trop\n\x1E 6\n"
        // lines after the last card make no card
        "Dupont sans fin\r\n");
    for (const char* criterion :
         {"DUP", "DUPONT", "D", "E", "UIS", "MARTIN", "X", "DE TROP", "1", "LE", "SANS"})
        expectSameCards(path, criterion);
    expectSameCards(path, "DUP", 3);
    expectSameCards(path, "AMI", 3);
}

// Character 30 in a field end line or in the protection line ends no card for the record reader,
// nor for the scan: the card goes on, and its fields with it.
TEST_F(CriteriaScanTest, Character30OutsideACardEndLineEndsNoCard) {
    std::string bytes =
        "\x1C"
        "mot\x1E\r\n"
        "Dupont\r\n\x19\x1E\r\n12\r\nnote de Dupont\r\n\x19\r\n\x1E 1\r\n"
        "Durand\r\n\x19\r\n3\r\nami\r\n\x19\x1E\r\n\x1E 2\r\n";
    // The same cards again, after cards that make the first read block (1 MiB) end just after
    // the field end line that holds character 30.
    const std::string again = bytes.substr(bytes.find("Dupont"));
    const size_t blockEnd = (size_t(1) << 20) - again.find("12");
    for (int n = 3; bytes.size() + 100 < blockEnd; ++n)
        bytes += "x\r\n\x19\r\n1\r\ny\r\n\x19\r\n\x1E " + std::to_string(n) + "\r\n";
    bytes += std::string(blockEnd - bytes.size() - 16, 'x') + "\r\n\x19\r\n1\r\n\x19\r\n\x1E 0\r\n";
    ASSERT_EQ(bytes.size(), blockEnd);
    bytes += again;
    const std::string path = write(bytes);
    for (const char* criterion : {"NOTE", "DUPONT", "AMI", "12", "MOT"})
        for (int field : {1, 3}) expectSameCards(path, criterion, field);
}

TEST_F(CriteriaScanTest, CardsAcrossTheReadBlocks) {
    std::string bytes;
    for (int n = 1; n <= 60000; ++n) {
        bytes += n % 7 == 0 ? "Dupont" : "Durand";
        bytes += std::to_string(n) + "\r\n\x19\r\n" + std::to_string(n % 50) +
                 "\r\nnote DUP\r\n\x19\r\n\x1E " + std::to_string(n) + "\r\n";
    }
    // One card longer than a block.
    bytes +=
        "Dupont long\r\n" + std::string(3u << 20, 'a') + "\r\n\x19\r\n1\r\n\x19\r\n\x1E 60001\r\n";
    const std::string path = write(bytes);
    expectSameCards(path, "DUPONT");
    expectSameCards(path, "AAAA");
    expectSameCards(path, "ND59");
}

TEST_F(CriteriaScanTest, ANumberCriterionReadsTheCards) {
    const std::string path = write("a\r\n\x19\r\n12\r\n\x19\r\n\x1E 1\r\n");
    expectSameCards(path, ">10", 2);
}

TEST(CriteriaScanApplies, OnlyOnePlainTextCriterion) {
    CriteriaSet set{{1}, {kAlphanumerique}, {"DUP"}};
    EXPECT_TRUE(scanApplies(set));
    set.texts = {""};
    EXPECT_FALSE(scanApplies(set));
    set.texts = {
        "A\x1E"
        "B"};
    EXPECT_FALSE(scanApplies(set));
    set.texts = {"A\r\nB"};
    EXPECT_FALSE(scanApplies(set));
    set = {{1, 2}, {kAlphanumerique, kAlphanumerique}, {"A", "B"}};
    EXPECT_FALSE(scanApplies(set));
}

TEST(CriteriaScanFile, AMissingFileIsAnError) {
    EXPECT_ANY_THROW(scanRecordFile("/nonexistent/zemal/base.zem", threeFields(), 1, "DUP"));
}

}  // namespace
}  // namespace zemal
