/*
 * Covers the question put at start when the previous run stopped without quitting and left unsaved
 * changes in a base's working copy. Yes keeps that working copy and marks the base changed. No
 * replaces the copy from the base's own files. The question is asked once per run. A run stopped
 * with no change, or a normal quit followed by a stray working file, brings no question.
 */
#include <filesystem>

#include "app/window/WindowFixture.h"

namespace zemal::test {
namespace {

// The literal is split after each hex escape because a following e is a hex digit and would
// otherwise be read into the escape.
const std::string kQuestion =
    "La derni\xE8re session de Zemal s'est arr\xEAt\xE9"
    "e sur une erreur. Reprendre les modifications "
    "non enregistr\xE9"
    "es de la base A ?";

class RecoveryTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        base = writeBase("a", {"Dupont"});
        writeConfig({base});
        // Every test begins inside a first run whose working copy it can change or abandon.
        start();
    }
    // Unsaved work in the working copy, then a run that stops without quitting.
    void stopWithUnsavedCard() {
        const std::string working = state().slot().workingRecordFile;
        // The appended card makes the working copy differ from the base, and abandon() ends the
        // run without the quit that would empty the working folder.
        writeAll(working, readAll(working) + "Nouveau\r\n\x19\r\n\x1E 2\r\n");
        abandon();
    }
    std::string base;
};

TEST_F(RecoveryTest, TakingUpTheWorkKeepsTheWorkingCopyAndMarksItUnsaved) {
    stopWithUnsavedCard();
    platform.boxAnswers = {MsgAnswer::Yes};
    start();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, kQuestion);
    EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Nouveau"}));
    EXPECT_TRUE(state().slot().recordsChanged);
    // Both flags are set, so a later close or quit offers to save the recovered work.
    EXPECT_TRUE(state().slot().definitionChanged);
    // The base's own files are left for saving to replace.
    EXPECT_EQ(readAll(base).find("Nouveau"), std::string::npos);
}

TEST_F(RecoveryTest, DecliningReplacesTheWorkingCopyAsUsual) {
    stopWithUnsavedCard();
    platform.boxAnswers = {MsgAnswer::No};
    start();
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Dupont"});
    EXPECT_FALSE(state().slot().recordsChanged);
}

TEST_F(RecoveryTest, TheQuestionIsAskedOncePerRun) {
    stopWithUnsavedCard();
    platform.boxAnswers = {MsgAnswer::No, MsgAnswer::Yes};  // Yes: the new base copies the list
    start();
    w().menu("mnuNouveau");
    w().menu("mnuFichierPrecedent");
    w().menu("mnuFermer");
    platform.fileAnswers = {base};
    w().menu("mnuOuvrir");
    // The two boxes are the recovery question at start and the new base's question; opening base a
    // again later asks nothing more.
    EXPECT_EQ(platform.boxes.size(), 2u);
}

TEST_F(RecoveryTest, NoQuestionWhenTheStoppedRunChangedNothing) {
    // The working copy still equals the base, so the stopped run leaves nothing to recover.
    abandon();
    start();
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(RecoveryTest, NoQuestionAfterANormalQuit) {
    w().menu("mnuQuitter");
    EXPECT_TRUE(std::filesystem::is_empty(workingFolder()));
    // Even with a working copy lying there, nothing marks it as left by a stopped run.
    writeAll(workingFolder() +
                 std::string(std::filesystem::path(state().slot().workingRecordFile).filename()),
             "Autre\r\n\x19\r\n\x1E 1\r\n");
    start();
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Dupont"});
}

}  // namespace
}  // namespace zemal::test
