/*
 * Exercises save-as and the first save of an untitled base, with the file dialog's answer queued
 * on the platform; std::nullopt plays a cancelled dialog. A successful save writes the record file
 * and points the current entry at the new path. It also moves the slot's working copy to the name
 * MakeWorkingName gives for that path, while the other slots keep their entries. A cancelled
 * dialog, another open base as target, the untitled name or a path that cannot be written each
 * leave the base files, the entry and the changed flag as they were.
 */
#include <filesystem>

#include "app/window/SaveFixture.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

TEST_F(SaveTest, CancellingTheSaveAsDialogSavesNothingAndTheProgramGoesOn) {
    const std::string base = writeBase("a", {"Dupont"});
    writeConfig({base});
    start();
    const std::string before = readAll(base);
    // addCard sets recordsChanged, so the test can show that a cancel keeps the base unsaved.
    addCard("Martin", 2);
    platform.fileAnswers = {std::nullopt};
    // Releasing Ctrl+Shift+S opens the save-as dialog; the emptied answer queue shows the dialog
    // was shown and took the null answer.
    w().keyUp(Ctl::Txt, 'S', kCtrl | kShift);
    EXPECT_TRUE(platform.fileAnswers.empty());
    EXPECT_FALSE(w().ended());
    EXPECT_EQ(readAll(base), before);
    EXPECT_EQ(entry(1), upper(base));
    EXPECT_TRUE(state().slot().recordsChanged);
}

TEST_F(SaveTest, SavingTheUntitledBaseRefusesItsNameAndWritesAFirstCard) {
    writeConfig({writeBase("a", {"Dupont"})});
    start();
    // The new base takes the field list of a: one alphanumérique field, no card.
    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuNouveau");
    const std::string untitledWorking = state().slot().workingRecordFile;
    platform.boxes.clear();
    // The first answer uses the forbidden untitled name, written here in another case, so the
    // dialog is shown again within the same command and takes neuf.zem.
    platform.fileAnswers = {home + "SansTitre.zem", home + "neuf.zem"};
    w().menu("mnuEnregistrer");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"nom avec \"sanstitre\" interdit"});
    EXPECT_FALSE(exists("SansTitre.zem"));
    // A base with no card gets a first card written, so its record, index and order files agree.
    EXPECT_EQ(readAll(home + "neuf.zem"), "fiche vide\r\n\x19\r\n\x1E 1\r\n");
    EXPECT_EQ(problemsOf(home + "neuf.zem"), std::vector<std::string>{});
    EXPECT_EQ(entry(2), home + "neuf.zem");
    EXPECT_EQ(state().slot().workingRecordFile,
              MakeWorkingName(workingFolder(), home + "neuf.zem"));
    // The untitled working copy is removed once the slot moves to the working name of neuf.zem.
    EXPECT_FALSE(fs::exists(untitledWorking));
    EXPECT_EQ(controls().title, "neuf");
    EXPECT_EQ(message(), "enregistrer ");
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"fiche vide"});
}

TEST_F(SaveTest, CancellingTheDialogOfAnUntitledBaseSavesNothing) {
    writeConfig({writeBase("a", {"Dupont"})});
    start();
    w().menu("mnuNouveau");
    // With no answer queued, the dialog gives no file, so the entry stays untitled and no save
    // message appears.
    w().menu("mnuEnregistrer");
    EXPECT_TRUE(isUntitledName(entry(2)));
    EXPECT_NE(message(), "enregistrer ");
    EXPECT_FALSE(w().ended());
}

// The open slots keep their entries: a slot paired with another base's entry would save its
// cards over that base's files.
TEST_F(SaveTest, SavingAsFromAMiddleSlotKeepsTheOtherSlotsOnTheirBases) {
    std::vector<std::string> paths;
    for (const char* name : {"a", "b", "c"}) paths.push_back(writeBase(name, {name}));
    writeConfig(paths, 3);
    start();
    // Three bases are open with slot 1, base a, current.
    ASSERT_EQ(state().currentBaseSlot, 1);
    platform.fileAnswers = {home + "copie.zem"};
    w().menu("mnuEnregistrerSous");
    EXPECT_EQ(entry(1), home + "copie.zem");
    EXPECT_EQ(NomAffiche(entry(2)), "B");
    EXPECT_EQ(NomAffiche(entry(3)), "C");
    // Entry 1 now names the copy, slots 2 and 3 keep B and C, and A moves down to entry 4.
    EXPECT_EQ(NomAffiche(entry(4)), "A");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(state().slot(k).workingRecordFile, MakeWorkingName(workingFolder(), entry(k)));
    // Nothing had changed, so the copy equals a's record file byte for byte.
    EXPECT_EQ(readAll(home + "copie.zem"), readAll(paths[0]));
    EXPECT_EQ(problemsOf(home + "copie.zem"), std::vector<std::string>{});
}

TEST_F(SaveTest, SavingAsAnotherOpenBaseIsRefused) {
    const std::string a = writeBase("a", {"Dupont"});
    const std::string b = writeBase("b", {"Martin"});
    writeConfig({a, b}, 2);
    start();
    const std::string before = readAll(b);
    platform.fileAnswers = {b};
    w().menu("mnuEnregistrerSous");
    // The refusal is shown before anything is written, so b's file and entry 1 stay as they were.
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"bd\xE9ja ouvert"});
    EXPECT_EQ(readAll(b), before);
    EXPECT_EQ(NomAffiche(entry(1)), "A");
}

TEST_F(SaveTest, SavingAsIntoAFolderThatCannotBeWrittenChangesNothing) {
    const std::string base = writeBase("a", {"Dupont"});
    writeConfig({base});
    start();
    // A plain file takes the place of a folder in the chosen path, so writing the new base fails.
    writeAll(home + "fichier", "un fichier, pas un dossier");
    addCard("Martin", 2);
    const std::string working = state().slot().workingRecordFile;
    const std::string changes = readAll(working);
    platform.fileAnswers = {home + "fichier/neuf.zem"};
    w().menu("mnuEnregistrerSous");
    EXPECT_EQ(platform.boxTexts(),
              std::vector<std::string>{"La base neuf n'a pas \xE9t\xE9 enregistr\xE9"
                                       "e : Erreur d'acc\xE8s au chemin/fichier (" +
                                       home + "fichier/neuf.zem)."});
    // After the failure the entry, the working file and its contents, and the changed flag are all
    // unchanged.
    EXPECT_EQ(entry(1), upper(base));
    EXPECT_EQ(state().slot().workingRecordFile, working);
    EXPECT_EQ(readAll(working), changes);
    EXPECT_TRUE(state().slot().recordsChanged);
    EXPECT_FALSE(w().ended());
}

}  // namespace
}  // namespace zemal::test
