// Cards cut into field blocks and a new field's value inserted into every card of a record file.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Files.h"
#include "core/ZemalError.h"
#include "index/IndexBuilder.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"
#include "store/RecordFile.h"
#include "structure/FieldListCards.h"

namespace zemal {
namespace {

FieldDef field(const std::string& name, std::int16_t type) {
    FieldDef f;
    f.name = name;
    f.type = type;
    return f;
}

// prénom, nom (alphanumérique), âge (entier).
BaseDefinition people() {
    BaseDefinition def;
    def.fields = {field("pr\xE9nom", kAlphanumerique), field("nom", kAlphanumerique),
                  field("\xE2ge", kEntier)};
    def.indexFields[1] = true;
    return def;
}

const DateTime kNow{{2024, 3, 5}, {9, 7, 0}};

TEST(FieldListCards, SplitsACardAsTheRecordReaderReadsIt) {
    const FieldBlocks split = splitFieldBlocks(
        "\x1C"
        "secret\r\nJean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\nextra\r\n",
        people());
    ASSERT_EQ(split.blocks.size(), 3u);
    EXPECT_EQ(split.blocks[0], (std::vector<std::string>{"Jean", "Paul", "\x19"}));
    EXPECT_EQ(split.blocks[1], (std::vector<std::string>{"Martin", "\x19"}));
    EXPECT_EQ(split.blocks[2], (std::vector<std::string>{"42"}));
    EXPECT_EQ(split.stray, (std::vector<std::string>{"extra"}));
}

TEST(FieldListCards, AValueCutShortByTheCardEndGetsItsFieldEndLine) {
    const FieldBlocks split = splitFieldBlocks("Jean\r\n", people());
    ASSERT_EQ(split.blocks.size(), 1u);
    EXPECT_EQ(split.blocks[0], (std::vector<std::string>{"Jean", "\x19"}));
}

TEST(FieldListCards, InitialValuesFollowTheFieldType) {
    FieldDef date = field("n\xE9le", kDate);
    FieldDef lateDate = date;
    lateDate.initOnCreate = false;
    FieldDef linked = field("ville", kEntier);
    linked.linkedBase = "C:\\BASES\\VILLES.ZEM";
    EXPECT_EQ(initialValueOfNewField(field("a", kAlphanumerique), kNow), "\r\n\x19");
    EXPECT_EQ(initialValueOfNewField(field("b", kLogique), kNow), "non");
    EXPECT_EQ(initialValueOfNewField(field("c", kFlottant), kNow), "0");
    EXPECT_EQ(initialValueOfNewField(date, kNow), "05 mars 2024");
    EXPECT_EQ(initialValueOfNewField(lateDate, kNow), "");
    EXPECT_EQ(initialValueOfNewField(field("t", kTemps), kNow), "0:0");
    EXPECT_EQ(initialValueOfNewField(linked, kNow), "1");
}

TEST(FieldListCards, InsertsTheNewValueAtItsPosition) {
    const std::string card = "Jean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n";
    struct Case {
        int position;
        std::string value;
        std::string expected;
    } cases[] = {
        {1, "\r\n\x19", "\r\n\x19\r\nJean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n"},
        {2, "non", "Jean\r\nPaul\r\n\x19\r\nnon\r\nMartin\r\n\x19\r\n42\r\n"},
        {3, "\r\n\x19", "Jean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n\r\n\x19\r\n42\r\n"},
        {4, "", "Jean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AjoutChampFiche(card, people(), c.position, c.value), c.expected)
            << "position " << c.position;
}

TEST(FieldListCards, ACardTooShortForThePositionKeepsItsLines) {
    EXPECT_EQ(AjoutChampFiche("Jean\r\n\x19\r\n", people(), 3, "non"), "Jean\r\n\x19\r\n");
    EXPECT_EQ(AjoutChampFiche("", people(), 1, "non"), "non\r\n");
}

class RewriteCardsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            (std::filesystem::temp_directory_path() /
             ("zemal-s81-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string() +
            "/";
        std::filesystem::create_directories(folder);
        record = folder + "GENS.ZEM";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void index(const BaseDefinition& def) {
        InitIndex({record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")}, def, true);
    }

    std::string folder, record;
};

TEST_F(RewriteCardsTest, EveryCardTrashIncludedGetsTheNewFieldAndKeepsItsNumber) {
    const BaseDefinition before = people();
    writeFileAtomic(record,
                    "\x1C"
                    "pw\r\nJean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\x1E 7\r\n"
                    "Anne\r\n\x19\r\nDurand\r\n\x19\r\n30\r\n\x1E\x1D"
                    "9\r\n");
    index(before);
    BaseDefinition after = before;
    after.fields.insert(after.fields.begin() + 1, field("ville", kAlphanumerique));
    rewriteCards(record, folder + "travail.txt", [&](std::string_view text) {
        return AjoutChampFiche(text, before, 2, "\r\n\x19");
    });
    EXPECT_FALSE(std::filesystem::exists(folder + "travail.txt"));
    EXPECT_EQ(readFile(record),
              "\x1C"
              "pw\r\nJean\r\nPaul\r\n\x19\r\n\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\x1E 7\r\n"
              "Anne\r\n\x19\r\n\r\n\x19\r\nDurand\r\n\x19\r\n30\r\n\x1E\x1D"
              "9\r\n");
    index(after);
    EXPECT_TRUE(
        checkBase(record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")).empty());
    const RecordFileContent read = readRecordFile(record, after, kNow);
    ASSERT_EQ(read.cards.size(), 2u);
    EXPECT_EQ(read.cards[0].values, (std::vector<std::string>{"Jean\r\nPaul", "", "Martin", "42"}));
    EXPECT_EQ(read.cards[1].cardNumber, 9);
    EXPECT_TRUE(read.cards[1].inTrash());
}

TEST_F(RewriteCardsTest, AStaleIndexLeavesTheRecordFileUntouched) {
    writeFileAtomic(record, "Jean\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\x1E 1\r\n");
    index(people());
    const std::string changed = "Jeanne\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\x1E 1\r\n";
    writeFileAtomic(record, changed);
    EXPECT_THROW(rewriteCards(record, folder + "travail.txt",
                              [](std::string_view text) { return std::string(text); }),
                 ZemalError);
    EXPECT_EQ(readFile(record), changed);
}

}  // namespace
}  // namespace zemal
