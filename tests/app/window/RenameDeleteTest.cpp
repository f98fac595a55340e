/*
 * Drives the rename and delete base commands against a base b that is closed on disk, with the
 * file dialog, message box and name input answers queued on the platform beforehand. Renaming asks
 * for confirmation and then a new name. It moves the record file and each companion, then rewrites
 * the recent entry and its menu caption. Deleting needs a Yes, removes the files and empties the
 * entry. Both commands refuse a base that is open, and renaming refuses a target that already
 * exists.
 */
#include <filesystem>

#include "app/window/SaveFixture.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

// Base a is open; base b is on disk with every companion and heads the recently used entries.
class BaseOnDiskTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        a = writeBase("a", {"Dupont"});
        b = writeBase("b", {"Martin"});
        // Each companion holds its own extension as text, so only its presence is checked after a
        // move or a delete.
        for (const char* ext : {"idx", "ord", "env", "bak"}) writeAll(home + "b." + ext, ext);
        // Base a takes entry 1 and is opened; b sits in entry 2 without being opened.
        writeConfig({a, b});
        start();
    }
    std::string a, b;
};

TEST_F(BaseOnDiskTest, RenamingMovesTheBaseAndItsRecentEntry) {
    platform.fileAnswers = {b};
    platform.boxAnswers = {MsgAnswer::Yes};
    // A bare name is placed in the program folder, so "c.zem" ends up as home plus c.zem in entry
    // 2.
    platform.inputAnswers = {std::string("c.zem")};
    w().menu("mnuRenommerBase");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"Renommer la base b ?"});
    EXPECT_EQ(platform.inputPrompts, std::vector<std::string>{"nouveau nom"});
    for (const char* ext : {"zem", "idx", "ord", "def", "env", "bak"}) {
        EXPECT_TRUE(exists(std::string("c.") + ext)) << ext;
        EXPECT_FALSE(exists(std::string("b.") + ext)) << ext;
    }
    EXPECT_EQ(entry(2), home + "c.zem");
    EXPECT_EQ(menuItem("mnuOuvrirSousMenu", 2).caption, "2 " + home + "c.zem");
}

TEST_F(BaseOnDiskTest, RenamingIsRefusedOntoAnExistingFileOrAnOpenBase) {
    writeAll(home + "d.zem", "");
    // The first command picks b, is confirmed and is refused on d.zem. The second picks a and is
    // refused as open before any confirmation, which is why only one Yes is queued.
    platform.fileAnswers = {b, a};
    platform.boxAnswers = {MsgAnswer::Yes};
    platform.inputAnswers = {home + "d.zem"};
    w().menu("mnuRenommerBase");
    w().menu("mnuRenommerBase");
    EXPECT_EQ(
        platform.boxTexts(),
        (std::vector<std::string>{"Renommer la base b ?", "la base " + home + "d.zem existe deja",
                                  "ad\xE9ja ouvert"}));
    EXPECT_TRUE(exists("b.zem"));
    EXPECT_TRUE(exists("a.zem"));
}

TEST_F(BaseOnDiskTest, NoRenameWithoutAConfirmationAndANewName) {
    platform.fileAnswers = {b, b};
    // The No stops the first rename before the name prompt. The second reaches the prompt, but the
    // empty name renames nothing.
    platform.boxAnswers = {MsgAnswer::No, MsgAnswer::Yes};
    platform.inputAnswers = {std::string("")};
    w().menu("mnuRenommerBase");
    w().menu("mnuRenommerBase");
    EXPECT_EQ(platform.inputPrompts.size(), 1u);
    EXPECT_TRUE(exists("b.zem"));
    // The entry keeps the upper-case form it was loaded with.
    EXPECT_EQ(entry(2), upper(b));
}

TEST_F(BaseOnDiskTest, DeletingNeedsAYesAndRemovesTheFilesAndTheRecentEntry) {
    platform.fileAnswers = {b, b};
    // No box answer is queued, so the box does not give a Yes and b stays on disk.
    w().menu("mnuEffacerBase");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"effacer d\xE9"
                                                            "finitivement la base b ?"});
    EXPECT_TRUE(exists("b.zem"));
    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuEffacerBase");
    // filesWith waits for background work first, so files removed there are already gone.
    EXPECT_EQ(filesWith("b."), std::vector<std::string>{});
    EXPECT_TRUE(isUntitledName(entry(2)));
    EXPECT_FALSE(menuItem("mnuOuvrirSousMenu", 2).visible);
}

TEST_F(BaseOnDiskTest, AnOpenOrMissingBaseIsNotDeleted) {
    platform.fileAnswers = {a, home + "b.txt"};
    platform.boxAnswers = {MsgAnswer::Yes, MsgAnswer::Yes};
    // An open base is refused before any file is touched, and a missing file is reported by its
    // full path.
    w().menu("mnuEffacerBase");
    w().menu("mnuEffacerBase");
    EXPECT_EQ(platform.boxTexts(), (std::vector<std::string>{
                                       "ad\xE9ja ouvert", "fichier " + home + "b.txt inexistant"}));
    EXPECT_TRUE(exists("a.zem"));
    EXPECT_TRUE(exists("b.def"));
}

}  // namespace
}  // namespace zemal::test
