// One base reached by more than one program or under more than one name: a second program on
// the program folder, a base saved by another program meanwhile, two spellings of one path, and
// working copies of bases whose names have no extension.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <utility>

#include "app/IndexOps.h"
#include "app/window/SaveFixture.h"
#include "core/FileLock.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
    waitForBackground();
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = readAll(e.path().string());
    return files;
}

TEST_F(SaveTest, ASecondProgramOnTheFolderSaysSoAndTouchesNothing) {
    writeConfig({writeBase("a", {"Dupont"})});
    start();
    addCard("Martin", 2);
    const auto working = filesOf(workingFolder());
    const std::string config = readAll(home + "ZEMAL.INI");

    FakePlatform secondPlatform;
    Window second(secondPlatform, home);
    second.start("");
    EXPECT_EQ(secondPlatform.boxTexts(),
              std::vector<std::string>{"Zemal est d\xE9j\xE0 ouvert sur ce dossier : " + home});
    EXPECT_TRUE(second.ended());
    EXPECT_EQ(second.exitStatus(), 0);
    EXPECT_EQ(filesOf(workingFolder()), working);
    EXPECT_EQ(readAll(home + "ZEMAL.INI"), config);

    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuQuitter");
    ASSERT_TRUE(w().ended());
    FakePlatform thirdPlatform;
    Window third(thirdPlatform, home);
    third.start("");
    EXPECT_FALSE(third.ended());
    EXPECT_EQ(thirdPlatform.boxTexts(), std::vector<std::string>{});
}

// Base a is open here with an unsaved card; another program has saved a card of its own into
// a's files since (same length: only the content tells).
class ChangedElsewhereTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        base = writeBase("a", {"Dupont"});
        writeConfig({base});
        start();
        addCard("Martin", 2);
        theirs = readAll(base);
        theirs.replace(theirs.find("Dupont"), 6, "Durand");
        writeAll(base, theirs);
    }
    const std::string question =
        "La base A a \xE9t\xE9 modifi\xE9"
        "e par un autre programme depuis son ouverture. Remplacer ses fichiers par votre "
        "version ?";
    std::string base, theirs;
};

TEST_F(ChangedElsewhereTest, NoKeepsTheirFilesAndTheWorkingCopy) {
    platform.boxAnswers = {MsgAnswer::No};
    w().menu("mnuEnregistrer");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{question});
    EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(readAll(base), theirs);
    EXPECT_FALSE(exists("a.bak"));
    EXPECT_EQ(message(),
              "A non enregistr\xE9"
              "e : ses fichiers et votre copie de travail sont gard\xE9s ");
    EXPECT_TRUE(state().slot().recordsChanged);
    EXPECT_NE(readAll(state().slot().workingRecordFile).find("Martin"), std::string::npos);
}

TEST_F(ChangedElsewhereTest, YesReplacesThemAndLaterSavesAskNoMore) {
    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuEnregistrer");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{question});
    EXPECT_EQ(readAll(base), readAll(state().slot().workingRecordFile));
    EXPECT_EQ(readAll(home + "a.bak"), theirs);
    addCard("Bernard", 3);
    w().menu("mnuEnregistrer");
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(message(), "enregistrer ");
}

// Closing and quitting go on only once the base is saved or left unsaved by the user's choice.
TEST_F(ChangedElsewhereTest, ClosingStopsWhenTheReplacementIsRefused) {
    platform.boxAnswers = {MsgAnswer::Yes, MsgAnswer::No};
    w().menu("mnuFermer");
    EXPECT_EQ(platform.boxTexts(), (std::vector<std::string>{"enregistrer sur A ?", question}));
    EXPECT_EQ(entry(1), upper(base));
    EXPECT_EQ(readAll(base), theirs);
    platform.boxAnswers = {MsgAnswer::Yes, MsgAnswer::No};
    w().menu("mnuQuitter");
    EXPECT_FALSE(w().ended());
    EXPECT_EQ(readAll(base), theirs);
}

// The index and order files describe this program's record file, not theirs.
TEST_F(ChangedElsewhereTest, TheOrderAloneIsNotCopiedBesideTheirRecordFile) {
    SlotState& slot = state().slot();
    slot.recordsChanged = false;
    slot.orderChanged = true;
    writeAll(home + "a.idx", "theirs");
    writeAll(home + "a.ord", "theirs");
    w().menu("mnuFermer");
    EXPECT_EQ(readAll(home + "a.idx"), "theirs");
    EXPECT_EQ(readAll(home + "a.ord"), "theirs");
}

// Another program saving a's files at the very moment of this save: it holds the base while it
// compares and replaces its files. This save waits for it, then sees its cards.
TEST_F(SaveTest, ASaveWaitsForAnotherProgramSavingTheSameBase) {
    const std::string base = writeBase("a", {"Dupont"});
    writeConfig({base});
    start();
    addCard("Martin", 2);
    auto other = std::make_unique<FileLock>(base, std::chrono::milliseconds(0));
    ASSERT_TRUE(other->held());
    std::thread otherSave([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        writeAll(base, "Durand\r\n\x19\r\n\x1E 1\r\n");
        other.reset();
    });
    w().menu("mnuEnregistrer");
    otherSave.join();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_NE(platform.boxes[0].text.find("modifi\xE9"
                                          "e par un autre programme"),
              std::string::npos);
    EXPECT_EQ(readAll(base), "Durand\r\n\x19\r\n\x1E 1\r\n");
}

// The base is not held while the user answers; what he agreed to replace is compared again, and
// another save made meanwhile is asked about in its turn.
TEST_F(SaveTest, AChangeMadeWhileTheUserAnswersIsAskedAboutAgain) {
    struct ChangingPlatform : FakePlatform {
        std::function<void()> whileAsking;
        MsgAnswer messageBox(const std::string& text, MsgButtons buttons,
                             MsgAnswer defaultAnswer) override {
            if (whileAsking) std::exchange(whileAsking, nullptr)();
            return FakePlatform::messageBox(text, buttons, defaultAnswer);
        }
    };
    const std::string base = writeBase("a", {"Dupont"});
    writeConfig({base});
    ChangingPlatform p;
    Window win(p, home);
    win.start("");
    SlotState& slot = win.state.slot();
    writeAll(slot.workingRecordFile,
             readAll(slot.workingRecordFile) + "Martin\r\n\x19\r\n\x1E 2\r\n");
    win.indexOps.InitIndex();
    slot.recordsChanged = true;
    writeAll(base, "Durand\r\n\x19\r\n\x1E 1\r\n");
    p.whileAsking = [&] { writeAll(base, "Bernard\r\n\x19\r\n\x1E 1\r\n"); };
    p.boxAnswers = {MsgAnswer::Yes, MsgAnswer::No};
    win.menu("mnuEnregistrer");
    EXPECT_EQ(p.boxes.size(), 2u);
    EXPECT_EQ(readAll(base), "Bernard\r\n\x19\r\n\x1E 1\r\n");
    EXPECT_TRUE(slot.recordsChanged);
}

// Work left by a run that stopped, taken up by the next run, started from the base's files as
// they were then: a save made elsewhere since is seen.
TEST_F(SaveTest, WorkTakenUpAfterAStoppedRunSeesASaveMadeElsewhereSince) {
    const std::string base = writeBase("a", {"Dupont"});
    writeConfig({base});
    start();
    addCard("Martin", 2);
    abandon();
    const std::string theirs = "Durand\r\n\x19\r\n\x1E 1\r\n";
    writeAll(base, theirs);
    platform.boxAnswers = {MsgAnswer::Yes, MsgAnswer::No};
    start();
    w().menu("mnuEnregistrer");
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_NE(platform.boxes[1].text.find("par un autre programme"), std::string::npos);
    EXPECT_EQ(readAll(base), theirs);
}

// A base named on the command line relative to the current folder, then chosen by its full path
// in another letter case: one base, one slot, whatever the command.
class TwoSpellingsTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        t = writeBase("t", {"Dupont"});
        b = writeBase("b", {"Martin"});
        writeConfig({b});
        previous = fs::current_path();
        fs::current_path(home);
        start("T.ZEM");
        ASSERT_EQ(entry(1), "T.ZEM");
    }
    void TearDown() override {
        fs::current_path(previous);
        SaveTest::TearDown();
    }
    fs::path previous;
    std::string t, b;
};

TEST_F(TwoSpellingsTest, OpeningRenamingAndDeletingSeeTheOpenBase) {
    const std::string other = home + "./T.zem";
    platform.fileAnswers = {t, other, other};
    w().menu("mnuOuvrir");
    w().menu("mnuRenommerBase");
    w().menu("mnuEffacerBase");
    EXPECT_EQ(platform.boxTexts(),
              (std::vector<std::string>{"td\xE9ja ouvert", "Td\xE9ja ouvert", "Td\xE9ja ouvert"}));
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_TRUE(fs::exists(t));
}

TEST_F(TwoSpellingsTest, SavingAnotherBaseUnderItsOtherSpellingIsRefused) {
    platform.fileAnswers = {b, home + "T.ZEM"};
    w().menu("mnuOuvrir");
    ASSERT_EQ(state().openBaseCount, 2);
    const std::string before = readAll(t);
    w().menu("mnuEnregistrerSous");
    EXPECT_EQ(platform.boxTexts(), std::vector<std::string>{"Td\xE9ja ouvert"});
    EXPECT_EQ(readAll(t), before);
}

// Two bases without extension in a folder with a dot in its name.
TEST_F(SaveTest, BasesWithoutExtensionInADottedFolderKeepTheirOwnCompanions) {
    const std::string folder = home + "mes.bases/";
    fs::create_directory(folder);
    const std::string a = folder + "A", b = folder + "B";
    writeAll(a, "Dupont\r\n\x19\r\n\x1E 1\r\n");
    writeAll(a + ".def", "version3|1\r\nnom|1\r\n");
    writeAll(b, "Louvre\r\n\x19\r\n\x1E 1\r\n");
    writeAll(b + ".def", "version3|1\r\nlieu|1\r\n");
    writeConfig({a, b}, 2);
    start();
    ASSERT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(readAll(NomCompagnon(state().slot(1).workingRecordFile, "def")), readAll(a + ".def"));
    EXPECT_EQ(readAll(NomCompagnon(state().slot(2).workingRecordFile, "def")), readAll(b + ".def"));
    state().slot(1).definitionChanged = true;
    addCard("Martin", 2);
    w().menu("mnuEnregistrer");
    EXPECT_EQ(message(), "enregistrer ");
    EXPECT_EQ(readAll(a + ".def"), "version3|1\r\nnom|1\r\n");
    EXPECT_EQ(readAll(b + ".def"), "version3|1\r\nlieu|1\r\n");
    EXPECT_EQ(problemsOf(a), std::vector<std::string>{});
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
}

}  // namespace
}  // namespace zemal::test
