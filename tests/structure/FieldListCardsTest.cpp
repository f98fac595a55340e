// A new field's value inserted into every card of a record file.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Files.h"
#include "core/Parallel.h"
#include "index/IndexBuilder.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"
#include "store/RecordFile.h"
#include "store/RestructureCards.h"
#include "structure/FieldListCards.h"

namespace zemal {
namespace {

// Builds a field with only its name and type set, so every other member keeps its default.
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
    // indexFields counts from 0, so the indexed field is nom.
    def.indexFields[1] = true;
    return def;
}

// position is 1-based: position 1 puts the new field before prénom, and position 4 puts it after
// âge.
BaseDefinition with(const FieldDef& added, int position) {
    BaseDefinition def = people();
    def.fields.insert(def.fields.begin() + (position - 1), added);
    return def;
}

const DateTime kNow{{2024, 3, 5}, {9, 7, 0}};

TEST(FieldListCards, InitialValuesFollowTheFieldType) {
    FieldDef date = field("n\xE9le", kDate);
    FieldDef lateDate = date;
    lateDate.initOnCreate = false;
    FieldDef linked = field("ville", kEntier);
    linked.linkedBase = "C:\\BASES\\VILLES.ZEM";
    EXPECT_EQ(initialValueOfNewField(field("a", kAlphanumerique), kNow), "");
    // Each value is written in the file's text form: a new logique field holds "non", a flottant
    // "0", a temps "0:0".
    EXPECT_EQ(initialValueOfNewField(field("b", kLogique), kNow), "non");
    EXPECT_EQ(initialValueOfNewField(field("c", kFlottant), kNow), "0");
    // A date that fills itself on creation takes kNow's day, while one with initOnCreate false
    // stays empty.
    EXPECT_EQ(initialValueOfNewField(date, kNow), "05 mars 2024");
    EXPECT_EQ(initialValueOfNewField(lateDate, kNow), "");
    EXPECT_EQ(initialValueOfNewField(field("t", kTemps), kNow), "0:0");
    // A field linked to another base starts at 1 here, whatever its own type.
    EXPECT_EQ(initialValueOfNewField(linked, kNow), "1");
}

class AddFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name holds the random seed and the test name, so each test gets a folder of
        // its own.
        folder =
            (std::filesystem::temp_directory_path() /
             ("zemal-s81-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                .string() +
            "/";
        std::filesystem::create_directories(folder);
        record = folder + "GENS.ZEM";
    }
    void TearDown() override {
        // Background work is waited for before the folder is removed.
        waitForBackground();
        std::filesystem::remove_all(folder);
    }

    // The record file after a field is added at `position` of the layout `after`.
    std::string add(const std::string& bytes, const BaseDefinition& after, int position,
                    const std::string& value) {
        writeFileAtomic(record, bytes);
        // The card is reshaped from the three-field layout to after. The new value is placed at
        // position, and the work file must be gone once this ends.
        reshapeRecordFile(record, folder + "travail.txt", people(), after,
                          AjoutChampFiche(3, position, value), kNow);
        EXPECT_FALSE(std::filesystem::exists(folder + "travail.txt"));
        return readFile(record);
    }

    std::string folder, record;
};

TEST_F(AddFieldTest, TheNewValueGoesAtItsPosition) {
    // Jean and Paul form the two lines of prénom, closed like nom by a character-25 line, and 42
    // is âge.
    const std::string card = "Jean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\x1E 3\r\n";
    const FieldDef notes = field("notes", kAlphanumerique);
    const FieldDef membre = field("membre", kLogique);
    const FieldDef date = field("n\xE9le", kDate);
    const struct {
        FieldDef added;
        int position;
        std::string value;
        std::string expected;
    } cases[] = {
        {notes, 1, "", "\r\n\x19\r\nJean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\x1E 3\r\n"},
        {membre, 2, "non", "Jean\r\nPaul\r\n\x19\r\nnon\r\nMartin\r\n\x19\r\n42\r\n\x1E 3\r\n"},
        {notes, 3, "", "Jean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n\r\n\x19\r\n42\r\n\x1E 3\r\n"},
        {date, 4, "", "Jean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\r\n\x1E 3\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(add(card, with(c.added, c.position), c.position, c.value), c.expected)
            << "position " << c.position;
}

// A card that lacks fields is completed: the new value then lies under its own field, not
// under a field the card was missing.
TEST_F(AddFieldTest, ACardTooShortForThePositionIsCompleted) {
    // The card has only prénom, so nom ("" with its closing line) and âge ("0") are filled in
    // before "non" at position 4.
    EXPECT_EQ(add("Jean\r\n\x19\r\n\x1E 1\r\n", with(field("membre", kLogique), 4), 4, "non"),
              "Jean\r\n\x19\r\n\r\n\x19\r\n0\r\nnon\r\n\x1E 1\r\n");
}

TEST_F(AddFieldTest, EveryCardTrashIncludedGetsTheNewFieldAndKeepsItsNumber) {
    const BaseDefinition after = with(field("ville", kAlphanumerique), 2);
    // The protection line, the trash mark and the numbers 7 and 9 all stay, and each card gets an
    // empty ville line closed by character 25.
    EXPECT_EQ(add("\x1C"
                  "pw\r\nJean\r\nPaul\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\x1E 7\r\n"
                  "Anne\r\n\x19\r\nDurand\r\n\x19\r\n30\r\n\x1E\x1D"
                  "9\r\n",
                  after, 2, ""),
              "\x1C"
              "pw\r\nJean\r\nPaul\r\n\x19\r\n\r\n\x19\r\nMartin\r\n\x19\r\n42\r\n\x1E 7\r\n"
              "Anne\r\n\x19\r\n\r\n\x19\r\nDurand\r\n\x19\r\n30\r\n\x1E\x1D"
              "9\r\n");
    // The index is built for the new layout, and checkBase with both index files must report
    // nothing.
    InitIndex({record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")}, after, true);
    EXPECT_TRUE(
        checkBase(record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")).empty());
    const RecordFileContent read = readRecordFile(record, after, kNow);
    ASSERT_EQ(read.cards.size(), 2u);
    // Read with the new layout, the two lines of prénom stay one value and ville is empty.
    EXPECT_EQ(read.cards[0].values, (std::vector<std::string>{"Jean\r\nPaul", "", "Martin", "42"}));
    EXPECT_EQ(read.cards[1].cardNumber, 9);
    EXPECT_TRUE(read.cards[1].inTrash());
}

}  // namespace
}  // namespace zemal
