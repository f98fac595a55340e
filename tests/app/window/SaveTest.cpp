/*
 * Checks the ordinary save of the current base. The previous record and definition files become
 * backups, then the working files are copied over. The first save after a version-2 conversion
 * keeps version-2 copies instead. A long extension is cut to three letters. Some tests cover
 * commands that refuse or only announce themselves, and a save that fails half-way. After a save
 * the base's files must agree, the changed flags are cleared, and no .nouveau or .tmp- files
 * remain.
 */
#include <filesystem>

#include "app/window/SaveFixture.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

// Only the start of the failure text is fixed, since the path follows it; the literal is split so
// the e after a hex escape is not read into it.
const std::string kSaveFailed =
    "La base A n'a pas \xE9t\xE9 enregistr\xE9"
    "e : Erreur d'acc\xE8s au chemin/fichier (";

TEST_F(SaveTest, SavingKeepsThePreviousRecordFileThenCopiesTheWorkingFiles) {
    const std::string base = writeBase("a", {"Dupont"});
    writeConfig({base});
    start();
    const std::string before = readAll(base);
    addCard("Martin", 2);
    EXPECT_TRUE(w().menu("mnuEnregistrer"));
    EXPECT_EQ(message(), "enregistrer ");
    EXPECT_EQ(readAll(home + "a.bak"), before);
    // The definition was not changed, so it gets no backup.
    EXPECT_FALSE(exists("a.def.bak"));
    EXPECT_EQ(readAll(base), readAll(state().slot().workingRecordFile));
    EXPECT_EQ(problemsOf(base), std::vector<std::string>{});
    EXPECT_FALSE(state().slot().recordsChanged);
    // filesWith waits for background work first, so leftover temporary files would show up.
    EXPECT_EQ(filesWith(".nouveau"), std::vector<std::string>{});
}

TEST_F(SaveTest, AChangedDefinitionIsSavedAfterItsBackup) {
    writeConfig({writeBase("a", {"Dupont"})});
    start();
    SlotState& slot = state().slot();
    writeAll(NomCompagnon(slot.workingRecordFile, "def"), "version3|1\r\nnom famille|1\r\n");
    // The changed flag makes the save back up the old a.def as a.def.bak before the working
    // definition replaces it.
    slot.definitionChanged = true;
    w().menu("mnuEnregistrer");
    EXPECT_EQ(readAll(home + "a.def.bak"), "version3|1\r\nnom|1\r\n");
    EXPECT_EQ(readAll(home + "a.def"), "version3|1\r\nnom famille|1\r\n");
    EXPECT_FALSE(slot.definitionChanged);
}

TEST_F(SaveTest, TheFirstSaveAfterAConversionKeepsTheVersion2Files) {
    const std::string base = writeBase("a", {"Dupont"});
    writeAll(home + "a.bak", "earlier backup");
    writeConfig({base});
    start();
    const std::string version2 = readAll(base);
    SlotState& slot = state().slot();
    // Marking the slot as converted makes the next save keep the version-2 files.
    slot.convertedFromVersion2 = true;
    slot.definitionChanged = true;
    addCard("Martin", 2);
    w().menu("mnuEnregistrer");
    EXPECT_EQ(readAll(home + "a.zem.ve2"), version2);
    EXPECT_EQ(readAll(home + "a.def.ve2"), "version3|1\r\nnom|1\r\n");
    EXPECT_EQ(readAll(home + "a.bak.ve2"), "earlier backup");
    // The earlier a.bak became a.bak.ve2, and this save makes no ordinary backup.
    EXPECT_FALSE(exists("a.bak"));
    EXPECT_FALSE(exists("a.def.bak"));
    EXPECT_FALSE(slot.convertedFromVersion2);

    // Later saves keep ordinary backups; the version-2 copies stay as they were.
    const std::string firstSave = readAll(base);
    addCard("Durand", 3);
    slot.definitionChanged = true;
    w().menu("mnuEnregistrer");
    // The flag was cleared, so this save backs up the first save's record file as usual, while
    // a.zem.ve2 stays as it was.
    EXPECT_EQ(readAll(home + "a.bak"), firstSave);
    EXPECT_TRUE(exists("a.def.bak"));
    EXPECT_EQ(readAll(home + "a.zem.ve2"), version2);
}

TEST_F(SaveTest, ALongExtensionIsCutToThreeLetters) {
    writeConfig({writeBase("a", {"Dupont"})});
    start();
    writeAll(home + "b.zemxyz", "Martin\r\n\x19\r\n\x1E 1\r\n");
    writeAll(home + "b.def", "version3|1\r\nnom|1\r\n");
    platform.fileAnswers = {home + "b.zemxyz"};
    w().menu("mnuOuvrir");
    ASSERT_EQ(state().currentBaseSlot, 2);
    addCard("Durand", 2);
    w().menu("mnuEnregistrer");
    // Saving base b.zemxyz writes b.zem and points entry 2 there, and the original file keeps its
    // contents.
    EXPECT_EQ(entry(2), home + "b.zem");
    EXPECT_EQ(readAll(home + "b.zem"), readAll(state().slot().workingRecordFile));
    EXPECT_EQ(readAll(home + "b.zemxyz"), "Martin\r\n\x19\r\n\x1E 1\r\n");
}

TEST_F(SaveTest, InKeyHelpModeTheSaveCommandsOnlyAnnounceThemselves) {
    writeConfig({writeBase("a", {"Dupont"})});
    start();
    addCard("Martin", 2);
    // In key help mode each command only shows its description.
    w().menu("mnuAideTouche");
    platform.fileAnswers = {home + "b.zem"};
    w().menu("mnuEnregistrer");
    EXPECT_EQ(message(), "enregistrer un fichier ");
    w().menu("mnuEnregistrerSous");
    EXPECT_EQ(message(), "enregistrer sous un autre nom ");
    EXPECT_FALSE(exists("a.bak"));
    // The queued file answer is still there, so no dialog was opened and nothing was saved.
    EXPECT_EQ(platform.fileAnswers.size(), 1u);
}

TEST_F(SaveTest, NothingIsSavedWhileACardIsBeingEdited) {
    writeConfig({writeBase("a", {"Dupont"})});
    start();
    addCard("Martin", 2);
    state().flags.modificationOpen = true;
    // An open card modification together with view mode 2 makes the save refuse with a message.
    w().viewState.viewMode = 2;
    w().menu("mnuEnregistrer");
    EXPECT_EQ(message(), "mettez vous en index ");
    EXPECT_FALSE(exists("a.bak"));
}

// A folder stands where the base's order file should be: nothing can replace it.
TEST_F(SaveTest, ASaveThatFailsHalfWayLeavesTheBaseFilesWholeAndTheProgramGoesOn) {
    const std::string base = writeBase("a", {"Dupont"});
    writeConfig({base});
    start();
    const std::string before = readAll(base);
    fs::remove(home + "a.ord");
    fs::create_directory(home + "a.ord");
    addCard("Martin", 2);
    w().menu("mnuEnregistrer");
    ASSERT_EQ(platform.boxes.size(), 1u);
    // rfind from position 0 returns 0 only when the text starts with the failure prefix.
    EXPECT_EQ(platform.boxes[0].text.rfind(kSaveFailed, 0), 0u) << platform.boxes[0].text;
    EXPECT_EQ(readAll(base), before);
    EXPECT_TRUE(state().slot().recordsChanged);
    EXPECT_FALSE(w().ended());
    EXPECT_NE(message(), "enregistrer ");
    // The failed save leaves neither new nor temporary files in the program folder.
    EXPECT_EQ(filesWith(".nouveau"), std::vector<std::string>{});
    EXPECT_EQ(filesWith(".tmp-"), std::vector<std::string>{});
}

}  // namespace
}  // namespace zemal::test
