/*
 * Covers the save question put when a changed base is closed or the program quits. It tests Yes,
 * No and Cancel on the current base, failed saves that keep the base open, and each changed base
 * offered in turn at quit. It also tests untitled bases whose file dialog decides whether the quit
 * goes on. CloseTest opens a and b with a current and adds a card to a, so each of its tests
 * starts with one changed base. Box and dialog answers are queued on the platform before the
 * command runs.
 */
#include <filesystem>

#include "app/window/SaveFixture.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

class CloseTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        a = writeBase("a", {"Dupont"});
        b = writeBase("b", {"Martin"});
        writeConfig({a, b}, 2);
        start();
        // before is read first, so it holds a's record file as it was before addCard changed the
        // working copy.
        before = readAll(a);
        addCard("Durand", 2);
    }
    std::string a, b, before;
};

TEST_F(CloseTest, CancelKeepsTheBaseOpenAndUnsaved) {
    platform.boxAnswers = {MsgAnswer::Cancel};
    w().menu("mnuFermer");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "enregistrer sur A ?");
    // The box offers Yes, No and Cancel; Cancel leaves both slots open and a's file untouched.
    EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(readAll(a), before);
}

TEST_F(CloseTest, NoClosesWithoutSaving) {
    platform.boxAnswers = {MsgAnswer::No};
    w().menu("mnuFermer");
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_EQ(readAll(a), before);
    // A backup is made only by saving, so its absence shows No wrote nothing.
    EXPECT_FALSE(exists("a.bak"));
}

TEST_F(CloseTest, YesSavesThenCloses) {
    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuFermer");
    EXPECT_EQ(state().openBaseCount, 1);
    // Yes keeps the old record file as a.bak before the working copy with Durand replaces it, and
    // the saved files must agree.
    EXPECT_EQ(readAll(home + "a.bak"), before);
    EXPECT_NE(readAll(a).find("Durand"), std::string::npos);
    EXPECT_EQ(problemsOf(a), std::vector<std::string>{});
}

// Saving as described would delete the base's own files; they are kept.
TEST_F(CloseTest, AMissingWorkingCopyLeavesTheBaseFilesUntouched) {
    // With the working copy gone, the box after the question reports it. The record, index and
    // definition files keep their contents, and the base still closes.
    fs::remove(state().slot().workingRecordFile);
    const std::string index = readAll(home + "a.idx");
    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuFermer");
    EXPECT_EQ(platform.boxTexts()[1],
              "La copie de travail de la base A est introuvable : ses fichiers n'ont pas \xE9t\xE9 "
              "modifi\xE9s.");
    EXPECT_EQ(readAll(a), before);
    EXPECT_EQ(readAll(home + "a.idx"), index);
    EXPECT_EQ(readAll(home + "a.def"), "version3|1\r\nnom|1\r\n");
    EXPECT_EQ(state().openBaseCount, 1);
}

TEST_F(CloseTest, AFailedSaveKeepsTheBaseOpen) {
    fs::remove(home + "a.idx");
    // A folder named a.idx cannot be replaced, so the save fails; the two boxes are the question
    // and the error, and both slots stay open.
    fs::create_directory(home + "a.idx");
    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuFermer");
    EXPECT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(readAll(a), before);
}

TEST_F(CloseTest, CancelAtQuitStopsTheQuit) {
    platform.boxAnswers = {MsgAnswer::Cancel};
    w().menu("mnuQuitter");
    EXPECT_FALSE(w().ended());
    // The quit stops before the working folder is emptied, so the working copy is still there.
    EXPECT_TRUE(fs::exists(state().slot().workingRecordFile));
}

TEST_F(CloseTest, QuittingOffersEveryChangedBase) {
    // Moving to the next slot makes b current, so the second card goes into b.
    w().menu("mnuFichierSuivant");
    addCard("Bernard", 2);
    platform.boxAnswers = {MsgAnswer::Yes, MsgAnswer::Yes};
    w().menu("mnuQuitter");
    EXPECT_EQ(platform.boxTexts(),
              (std::vector<std::string>{"enregistrer sur A ?", "enregistrer sur B ?"}));
    EXPECT_TRUE(w().ended());
    EXPECT_NE(readAll(a).find("Durand"), std::string::npos);
    EXPECT_NE(readAll(b).find("Bernard"), std::string::npos);
    EXPECT_EQ(problemsOf(a), std::vector<std::string>{});
    EXPECT_EQ(problemsOf(b), std::vector<std::string>{});
}

TEST_F(SaveTest, AChangedOrderAloneIsCopiedWithoutAQuestion) {
    const std::string a = writeBase("a", {"un", "deux"});
    writeConfig({a});
    start();
    w().menu("mnuTriAlpha");
    // This is the path of the working order file, compared with a.ord after the close copies it
    // over.
    const std::string workingOrder = NomCompagnon(state().slot().workingRecordFile, "ord");
    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuFermer");
    // The only question is the new base's, once the closed base has left no open slot.
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"voulez vous cr\xE9" "er une base"});
    EXPECT_EQ(readAll(home + "a.ord"), readAll(workingOrder));
    EXPECT_EQ(problemsOf(a), std::vector<std::string>{});
}

// Saying yes and then cancelling the file dialog must not let the quit empty the working folder.
TEST_F(SaveTest, AnUntitledBaseWhoseDialogIsCancelledStopsTheQuit) {
    writeConfig({writeBase("a", {"Dupont"})});
    start();
    w().menu("mnuNouveau");
    addCard("Brouillon", 1);
    const std::string working = state().slot().workingRecordFile;
    platform.boxAnswers = {MsgAnswer::Yes};
    // The null answer plays a cancelled dialog after the Yes to save the untitled base.
    platform.fileAnswers = {std::nullopt};
    w().menu("mnuQuitter");
    EXPECT_FALSE(w().ended());
    // The draft card is still in the working copy, so the quit did not empty the working folder.
    EXPECT_NE(readAll(working).find("Brouillon"), std::string::npos);
}

// The untitled base is not the shown one: its first card and index are made in its own slot.
TEST_F(SaveTest, QuittingSavesAnUntitledBaseOfAnotherSlot) {
    // With no configuration written, slot 1 holds an untitled base; setting its definition flag
    // makes the quit offer to save it.
    start();
    state().slot().definitionChanged = true;
    platform.fileAnswers = {writeBase("a", {"Dupont"})};
    w().menu("mnuOuvrir");
    // Opening base a puts it in slot 2 and makes it current, so the untitled base is no longer the
    // one shown.
    ASSERT_EQ(state().currentBaseSlot, 2);
    const std::vector<std::string> shown = indexTexts();
    platform.boxAnswers = {MsgAnswer::Yes};
    platform.fileAnswers = {home + "neuf.zem"};
    w().menu("mnuQuitter");
    EXPECT_TRUE(w().ended());
    EXPECT_EQ(readAll(home + "neuf.zem"), "fiche vide\r\n\x19\r\n\x1E 1\r\n");
    EXPECT_EQ(problemsOf(home + "neuf.zem"), std::vector<std::string>{});
    // The first card and index of the untitled base are made in its own slot, leaving the shown
    // index as it was.
    EXPECT_EQ(indexTexts(), shown);
}

TEST_F(SaveTest, ABaseTakenUpAfterAStoppedRunIsOfferedAtQuit) {
    const std::string a = writeBase("a", {"Dupont"});
    writeConfig({a});
    start();
    const std::string working = state().slot().workingRecordFile;
    writeAll(working, readAll(working) + "Nouveau\r\n\x19\r\n\x1E 2\r\n");
    abandon();
    // The first Yes takes up the stopped run's work at start, and the second saves it at quit.
    platform.boxAnswers = {MsgAnswer::Yes, MsgAnswer::Yes};
    start();
    w().menu("mnuQuitter");
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].text, "enregistrer sur A ?");
    EXPECT_TRUE(w().ended());
    EXPECT_NE(readAll(a).find("Nouveau"), std::string::npos);
    EXPECT_EQ(problemsOf(a), std::vector<std::string>{});
}

}  // namespace
}  // namespace zemal::test
