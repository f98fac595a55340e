// The card reshaper on a record file with a protection line, multi-line values, a missing value
// and a card in the trash: every card keeps its number and status, and each value lands under
// its own field.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/window/WindowFixture.h"
#include "store/RecordFile.h"
#include "structure/RestructureCards.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

FieldDef field(const std::string& name, std::int16_t type) {
    FieldDef f;
    f.name = name;
    f.type = type;
    return f;
}

// prénom, nom (alphanumérique), âge, rang (entier).
BaseDefinition fourFields() {
    BaseDefinition def;
    def.fields = {field("pr\xE9nom", kAlphanumerique), field("nom", kAlphanumerique),
                  field("\xE2ge", kEntier), field("rang", kEntier)};
    def.indexFields[0] = true;
    return def;
}

BaseDefinition without(BaseDefinition def, std::vector<int> dropped) {
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
        def.fields.erase(def.fields.begin() + (*it - 1));
    return def;
}

const char* const kRecords =
    "\x1Csecret\r\n"
    "Jean\r\nPaul\r\nMarie\r\n\x19\r\nDupont\r\n\x19\r\n42\r\n7\r\n\x1E 1\r\n"
    "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30\r\n\x1E\x1D"
    "5\r\n";

class ReshapeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        folder =
            (fs::temp_directory_path() / ("zemal-reshape-" + std::to_string(random()))).string() +
            "/";
        fs::create_directory(folder);
        record = folder + "base.zem";
        writeAll(record, kRecords);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string reshape(const BaseDefinition& newDef, const CardTransform& t) {
        EXPECT_EQ(
            reshapeRecordFile(record, folder + "travail.txt", fourFields(), newDef, DateTime{}, t),
            2);
        EXPECT_FALSE(fs::exists(folder + "travail.txt"));
        return readAll(record);
    }

    std::string folder;
    std::string record;
};

TEST_F(ReshapeTest, SwapMovesAThreeLineValueAsOneBlock) {
    BaseDefinition def = fourFields();
    std::swap(def.fields[0], def.fields[2]);
    const std::string bytes =
        reshape(def, [](std::vector<std::string>& v) { PermutationFiche(v, 1, 3); });
    EXPECT_EQ(bytes,
              "\x1Csecret\r\n"
              "42\r\nDupont\r\n\x19\r\nJean\r\nPaul\r\nMarie\r\n\x19\r\n7\r\n\x1E 1\r\n"
              "30\r\nMartin\r\n\x19\r\nLuc\r\n\x19\r\n0\r\n\x1E\x1D"
              "5\r\n");
}

TEST_F(ReshapeTest, DeleteLeavesTheOtherValuesUnderTheirFields) {
    const std::string bytes = reshape(without(fourFields(), {2}),
                                      [](std::vector<std::string>& v) { effaceChampFiche(v, 2); });
    EXPECT_EQ(bytes,
              "\x1Csecret\r\n"
              "Jean\r\nPaul\r\nMarie\r\n\x19\r\n42\r\n7\r\n\x1E 1\r\n"
              "Luc\r\n\x19\r\n30\r\n0\r\n\x1E\x1D"
              "5\r\n");
}

TEST_F(ReshapeTest, MergeKeepsTheOrderChosenAndOneFieldEndLine) {
    const std::string bytes = reshape(without(fourFields(), {1}), [](std::vector<std::string>& v) {
        FusionFiche(v, {2, 1}, true);
    });
    EXPECT_EQ(bytes,
              "\x1Csecret\r\n"
              "Dupont\r\nJean\r\nPaul\r\nMarie\r\n\x19\r\n42\r\n7\r\n\x1E 1\r\n"
              "Martin\r\nLuc\r\n\x19\r\n30\r\n0\r\n\x1E\x1D"
              "5\r\n");
}

TEST_F(ReshapeTest, MergedOneLineFieldsStayOnOneLine) {
    const std::string bytes = reshape(without(fourFields(), {4}), [](std::vector<std::string>& v) {
        FusionFiche(v, {3, 4}, false);
    });
    EXPECT_EQ(bytes,
              "\x1Csecret\r\n"
              "Jean\r\nPaul\r\nMarie\r\n\x19\r\nDupont\r\n\x19\r\n42 7\r\n\x1E 1\r\n"
              "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30 0\r\n\x1E\x1D"
              "5\r\n");
}

TEST_F(ReshapeTest, AnEmptyRecordFileStaysEmpty) {
    writeAll(record, "");
    EXPECT_EQ(
        reshapeRecordFile(record, folder + "travail.txt", fourFields(), without(fourFields(), {1}),
                          DateTime{}, [](std::vector<std::string>& v) { effaceChampFiche(v, 1); }),
        0);
    EXPECT_EQ(readAll(record), "");
}

TEST_F(ReshapeTest, AMissingRecordFileFailsAndLeavesNoTemporaryFile) {
    fs::remove(record);
    EXPECT_ANY_THROW(reshapeRecordFile(record, folder + "travail.txt", fourFields(), fourFields(),
                                       DateTime{}, [](std::vector<std::string>&) {}));
    EXPECT_FALSE(fs::exists(folder + "travail.txt"));
}

}  // namespace
}  // namespace zemal::test
