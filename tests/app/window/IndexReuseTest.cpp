/*
 * Checks the index stored beside a base. The first showing writes a.idx and a.ord, and a later
 * start reuses them unless the record file's length or the sorting option has changed, in which
 * case they are rebuilt. Each test changes stored files or the config between firstRun and the
 * next start, then reads the index texts shown. Further cases cover a missing working record file,
 * reindexing from the working records, and the sort toggle keeping the current card.
 */
#include <filesystem>

#include "app/ConfigTable.h"
#include "app/window/StoredIndexFixture.h"
#include "store/IndexFiles.h"

namespace zemal::test {
namespace {

using IndexReuseTest = StoredIndexFixture;

TEST_F(IndexReuseTest, FirstShowingBuildsTheIndexAndKeepsItBesideTheBase) {
    start();
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
    EXPECT_TRUE(std::filesystem::exists(home + "a.idx"));
    EXPECT_TRUE(std::filesystem::exists(home + "a.ord"));
    EXPECT_EQ(state().slot().cardsInFile, 2);
    // busyDepth at 0 shows that every setBusy(true) during building was matched by a
    // setBusy(false).
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(IndexReuseTest, StoredIndexIsReusedWhileTheRecordFileKeepsItsLength) {
    firstRun();
    // a.ord is read against the record file's current size. The edited first entry appearing after
    // start proves reuse, since a rebuild would show Dupont again.
    std::optional<OrdFile> ord = readOrdFile(home + "a.ord", std::filesystem::file_size(base));
    ASSERT_TRUE(ord);
    ord->lines[0].text = "Gard\xE9";
    writeOrdFile(home + "a.ord", ord->header, ord->lines, false);
    start();
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Gard\xE9", "Martin"}));
}

TEST_F(IndexReuseTest, ChangedRecordFileRebuildsTheIndex) {
    firstRun();
    // Appending a third card changes the file length. After the rebuild, a.ord holds 4 ×
    // kOrdRecordSize bytes for the three cards.
    writeAll(base, readAll(base) + "Albert\r\n\x19\r\n\x1E 3\r\n");
    start();
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Albert", "Dupont", "Martin"}));
    EXPECT_EQ(std::filesystem::file_size(home + "a.ord"), 4u * kOrdRecordSize);
}

TEST_F(IndexReuseTest, ChangedSortingOptionRebuildsTheIndex) {
    firstRun();
    ConfigTable table("");
    readConfigFile(home + "ZEMAL.INI", table);
    // kBrailleEmptyFields set to 1 in the stored config is the option that mnuTriAlpha toggles.
    // The rebuilt index comes back unsorted, Martin before Dupont.
    table.record(kBrailleEmptyFields).Valeur = 1;
    writeConfigFile(home + "ZEMAL.INI", table);
    start();
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Martin", "Dupont"}));
}

TEST_F(IndexReuseTest, BaseWhoseWorkingRecordFileIsGoneShowsEmpty) {
    writeConfig({base, writeBase("b", {"x"})}, 2);
    start();
    // The working record file of slot 1 is removed after start. Two moves forward through the two
    // open bases bring base A back, and reading it yields one box, an empty index and a count of
    // 0.
    std::filesystem::remove(state().slot(1).workingRecordFile);
    w().menu("mnuFichierSuivant");
    w().menu("mnuFichierSuivant");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"base A vide"});
    EXPECT_EQ(state().indexCount(), 0);
    EXPECT_EQ(controls().txt.text, " 0 fiches de A");
}

TEST_F(IndexReuseTest, ReindexingRebuildsFromTheWorkingRecords) {
    start();
    writeAll(state().slot().workingRecordFile, "Zo\xE9\r\n\x19\r\n\x1E 1\r\n");
    w().menu("mnuReIndexation");
    EXPECT_EQ(message(), "r\xE9indexation ");
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Zo\xE9"});
}

TEST_F(IndexReuseTest, SortingToggleKeepsTheCurrentCard) {
    start();
    // The caret on the first line of the index window: Dupont.
    controls().txt.caret = 1;
    // Turning sorting off while Dupont is current keeps Dupont. In the unsorted order it stands at
    // position 2.
    w().menu("mnuTriAlpha");
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Martin", "Dupont"}));
    EXPECT_EQ(state().slot().currentIndexPos, 2);
    EXPECT_EQ(state().config.record(kBrailleEmptyFields).Valeur, 1);
    EXPECT_EQ(menuItem("mnuTriAlpha", 0).caption, "Avec ou sans tri alphanum\xE9rique : sans");
    EXPECT_FALSE(menuItem("mnuTriAlpha", 0).checked);
    EXPECT_TRUE(state().slot().orderChanged);
}

}  // namespace
}  // namespace zemal::test
