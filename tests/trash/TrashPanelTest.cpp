// The trash menu when the base has a previous save: the panel, its options and the return to
// that save.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/Captions.h"
#include "store/BaseNames.h"
#include "trash/BackupDate.h"
#include "trash/Trash.h"
#include "trash/TrashFixture.h"

namespace zemal::test {
namespace {

class TrashPanelTest : public TrashTest {
  protected:
    // Each test starts on adresse and then writes a bak companion holding two cards. Because that
    // previous save exists, the trash menu shows a panel instead of going straight to the trash
    // view.
    void SetUp() override {
        TrashTest::SetUp();
        startOn();
        writeAll(NomCompagnon(base, "bak"), cardBytes("Ancien", 1) + cardBytes("Vieux", 2));
    }
    const Panel& panel() { return controls().panels["FrameCorbeille"]; }
    // Throws when no control has this name, so a misspelt option fails the test instead of reading
    // a default.
    const PanelControl& option(const std::string& name) {
        for (const PanelControl& pc : panel().controls)
            if (pc.name == name) return pc;
        throw std::runtime_error("no option " + name);
    }
};

TEST_F(TrashPanelTest, ThePreviousSaveIsOfferedBesideTheDeletedCards) {
    const std::string backup = NomCompagnon(base, "bak");
    w().menu("mnuCorbeille");
    ASSERT_TRUE(panel().visible);
    EXPECT_FALSE(controls().txt.visible);
    EXPECT_EQ(option("OptionFiche").caption,
              "Fiches supprim\xE9"
              "es");
    EXPECT_TRUE(option("OptionFiche").value);
    EXPECT_FALSE(option("OptionBase").value);
    EXPECT_EQ(option("OptionBase").caption,
              "Restaurer la base ADRESSE " + formatBackupDate(*fileWriteTime(backup)));
    EXPECT_EQ(controls().focus, "OptionFiche");
    EXPECT_EQ(controls().cmdFiche.caption, caption::OK);
    EXPECT_FALSE(controls().cmdDivers.visible);
    EXPECT_EQ(controls().cmdQuitter.caption, caption::Annuler);
}

TEST_F(TrashPanelTest, EscapeOrAnnulerGoesBackToTheIndex) {
    // Both exits run in turn on the same window, so the second pass also shows that the panel
    // opens again after being closed.
    for (bool escape : {true, false}) {
        w().menu("mnuCorbeille");
        if (escape)
            EXPECT_TRUE(w().panelKeyChar("OptionFiche", '\x1B'));
        else
            w().click(Ctl::CmdQuitter);
        EXPECT_FALSE(panel().visible);
        EXPECT_TRUE(controls().txt.visible);
        EXPECT_EQ(controls().focus, "txt");
        EXPECT_EQ(controls().cmdQuitter.caption, caption::Quitter);
        EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Durand", "Martin"}));
    }
}

TEST_F(TrashPanelTest, EnterOrOkOnTheDeletedCardsOpensTheTrash) {
    // Durand is sent to the trash first, so the trash view has a card to list.
    caretOnCard(positionOf("Durand"));
    answer(MsgAnswer::Yes);
    w().trash.EffaceFiche();
    w().menu("mnuCorbeille");
    EXPECT_TRUE(w().panelKeyChar("OptionFiche", '\r'));
    EXPECT_FALSE(panel().visible);
    EXPECT_TRUE(state().flags.trashViewActive);
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Durand"});
    EXPECT_EQ(controls().focus, "txt");
    // Once the panel is hidden, Enter on its option is no longer handled and the call returns
    // false.
    EXPECT_FALSE(w().panelKeyChar("OptionFiche", '\r'));
}

TEST_F(TrashPanelTest, ThePreviousSaveReplacesTheWorkingCopyAfterTheQuestion) {
    const std::string ownRecord = readAll(base);
    // The definition backup sits at the def companion's name with .bak added.
    writeAll(NomCompagnon(base, "def") + ".bak", "version3|1\r\nancien nom|1\r\n");
    w().menu("mnuCorbeille");
    w().panelOption("OptionBase");
    EXPECT_TRUE(option("OptionBase").value);
    EXPECT_FALSE(option("OptionFiche").value);
    // Answering No to the question leaves the index and the records-changed flag as they were.
    answer(MsgAnswer::No);
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(platform.boxTexts(),
              std::vector<std::string>{"Remplacer la base ADRESSE par sa sauvegarde ?"});
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Durand", "Martin"}));
    EXPECT_FALSE(state().slot().recordsChanged);

    w().menu("mnuCorbeille");
    w().panelOption("OptionBase");
    answer(MsgAnswer::Yes);
    // Answering Yes and pressing Enter replaces the working record with the backup's cards and the
    // definition with the one read from its backup, and marks both as changed. The base file
    // itself keeps its bytes.
    EXPECT_TRUE(w().panelKeyChar("OptionBase", '\r'));
    EXPECT_EQ(recordBytes(), cardBytes("Ancien", 1) + cardBytes("Vieux", 2));
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Ancien", "Vieux"}));
    EXPECT_EQ(state().slot().def.field(1).name, "ancien nom");
    EXPECT_EQ(readAll(NomCompagnon(workingRecord(), "def")), "version3|1\r\nancien nom|1\r\n");
    EXPECT_TRUE(state().slot().recordsChanged);
    EXPECT_TRUE(state().slot().definitionChanged);
    EXPECT_EQ(readAll(base), ownRecord);
    EXPECT_EQ(controls().cmdDivers.caption, caption::CreationFiche);
    expectFilesAgree();
}

TEST_F(TrashPanelTest, AnUnreadableDefinitionBackupRestoresNothing) {
    // A field line without a type makes the definition backup unreadable.
    writeAll(NomCompagnon(base, "def") + ".bak", "version3|1\r\nsans type\r\n");
    w().menu("mnuCorbeille");
    w().panelOption("OptionBase");
    answer(MsgAnswer::Yes);
    w().click(Ctl::CmdFiche);
    // Two boxes appear: the replace question, then the message naming the unreadable definition
    // backup.
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxTexts()[1],
              "sauvegarde " + NomCompagnon(entry(1), "def") + ".bak illisible");
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Durand", "Martin"}));
    EXPECT_FALSE(state().slot().recordsChanged);
    expectFilesAgree();
}

}  // namespace
}  // namespace zemal::test
