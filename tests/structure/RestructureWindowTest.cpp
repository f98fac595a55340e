// Swapping, merging, deleting fields and choosing the index fields through the window, on a base
// with multi-line values and a card in the trash; after each change the working files agree and
// every card reads each value under its own field.
#include <gtest/gtest.h>

#include "app/Captions.h"
#include "app/IndexOps.h"
#include "app/window/WindowFixture.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"
#include "store/RecordFile.h"

namespace zemal::test {
namespace {

class RestructureTest : public WindowTest {
  protected:
    // prénom, nom, ville (alphanumérique), âge (entier); index on nom.
    void startOnPeople() {
        base = home + "gens.zem";
        writeAll(home + "gens.def",
                 "version3|2\r\npr\xE9nom|1\r\nnom|1\r\nville|1\r\n\xE2ge|3\r\n");
        writeAll(
            base,
            "Jean\r\nPaul\r\nMarie\r\n\x19\r\nDupont\r\n\x19\r\nParis\r\n\x19\r\n42\r\n\x1E 1\r\n"
            "Luc\r\n\x19\r\nMartin\r\n\x19\r\nLyon\r\n\x19\r\n30\r\n\x1E\x1D"
            "2\r\n"
            "Anne\r\n\x19\r\nAubert\r\n\x19\r\nNice\r\nSud\r\n\x19\r\n25\r\n\x1E 3\r\n");
        writeConfig({base});
        start();
    }
    std::string record() { return state().slot().workingRecordFile; }
    // No file the rewrite made on its way is left beside the base's own, once the shown index is
    // stored as leaving the base does (the old order file set aside goes then); the order file
    // then holds the shown index.
    void expectFilesAgree() {
        EXPECT_FALSE(fileLength(state().workingTempFile) >= 0);
        w().indexOps.EcritNomCopie();
        waitForBackground();
        const std::string stem = record().substr(0, record().rfind('.') + 1);
        for (const std::string& file : listFiles(FolderOf(record()))) {
            if (file.rfind(stem, 0) == 0) {
                EXPECT_EQ(file.find('.', stem.size()), std::string::npos) << file;
            }
        }
        EXPECT_EQ(checkBase(record(), NomCompagnon(record(), "idx"), NomCompagnon(record(), "ord")),
                  std::vector<std::string>{});
    }
    std::vector<Record> cards() {
        return readRecordFile(record(), state().slot().def, Clock::now()).cards;
    }
    std::vector<std::string> fieldNames() {
        std::vector<std::string> names;
        for (const FieldDef& f : state().slot().def.fields) names.push_back(f.name);
        return names;
    }
    void tick(int line) { w().listTick(line, true); }
    std::string definitionFile() { return readAll(NomCompagnon(record(), "def")); }

    std::string base;
};

TEST_F(RestructureTest, SwapMovesValuesAndIndexMarks) {
    startOnPeople();
    ASSERT_TRUE(w().menu("mnuPermutationChamp"));
    EXPECT_TRUE(controls().listeRec.visible);
    EXPECT_EQ(controls().listeRec.items[1], "pr\xE9nom type alphanum\xE9rique");
    tick(1);
    tick(2);
    tick(4);
    platform.boxAnswers.push_back(MsgAnswer::Ok);
    w().keyChar(Ctl::ListeRec, key::Enter);
    EXPECT_TRUE(state().flags.modePermutation);  // three ticks: refused, the choice stays
    w().listTick(4, false);
    w().keyChar(Ctl::ListeRec, key::Enter);
    EXPECT_FALSE(state().flags.modePermutation);
    EXPECT_EQ(fieldNames(), (std::vector<std::string>{"nom", "pr\xE9nom", "ville", "\xE2ge"}));
    EXPECT_EQ(definitionFile(), "version3|1\r\nnom|1\r\npr\xE9nom|1\r\nville|1\r\n\xE2ge|3\r\n");
    const std::vector<Record> read = cards();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].values,
              (std::vector<std::string>{"Dupont", "Jean\r\nPaul\r\nMarie", "Paris", "42"}));
    EXPECT_EQ(read[1].status, kTrashMark);
    EXPECT_EQ(read[2].values, (std::vector<std::string>{"Aubert", "Anne", "Nice\r\nSud", "25"}));
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Aubert", "Dupont"}));
    EXPECT_TRUE(state().slot().recordsChanged);
    expectFilesAgree();
}

TEST_F(RestructureTest, MergeJoinsInTheOrderChosen) {
    startOnPeople();
    ASSERT_TRUE(w().menu("mnuFusionChamp"));
    const size_t shown = platform.boxes.size();
    tick(2);      // prénom
    tick(2 + 3);  // âge: another type
    EXPECT_FALSE(controls().listeRec.checked[5]);
    tick(3);  // nom
    w().listTick(2, false);
    tick(2);  // prénom again
    EXPECT_FALSE(controls().listeRec.checked[2]);
    EXPECT_EQ(controls().listeRec.items[1], "pr\xE9nom+nom");
    EXPECT_EQ(platform.boxes.size(), shown + 2);
    w().keyChar(Ctl::ListeRec, key::Enter);  // Enter does not confirm a merge
    EXPECT_TRUE(state().flags.modeFusion);
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(fieldNames(), (std::vector<std::string>{"pr\xE9nom", "ville", "\xE2ge"}));
    const std::vector<Record> read = cards();
    EXPECT_EQ(read[0].values,
              (std::vector<std::string>{"Jean\r\nPaul\r\nMarie\r\nDupont", "Paris", "42"}));
    EXPECT_EQ(read[1].values, (std::vector<std::string>{"Luc\r\nMartin", "Lyon", "30"}));
    expectFilesAgree();
}

// The shown index follows the new cards while they are flushed: when they cannot take their
// place (the working temporary file's name is held by a folder), the cards stay as they were
// and so does the index shown.
TEST_F(RestructureTest, ARewriteThatFailsLeavesTheShownIndexOnTheCardsThatStay) {
    startOnPeople();
    const std::string before = readAll(record());
    const std::vector<IndexLine> shown = state().index;
    std::filesystem::create_directory(state().workingTempFile);
    ASSERT_TRUE(w().menu("mnuFusionChamp"));
    tick(2);  // prénom
    tick(4);  // ville: the index on nom is carried over
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(readAll(record()), before);
    EXPECT_TRUE(state().index == shown);
    std::filesystem::remove(state().workingTempFile);
    expectFilesAgree();
}

TEST_F(RestructureTest, AMergeThatDropsTheIndexFieldIndexesEveryCardByFieldOne) {
    startOnPeople();
    ASSERT_TRUE(w().menu("mnuFusionChamp"));
    tick(2);  // prénom
    tick(3);  // nom, the index field
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Anne", "Jean"}));
    ASSERT_TRUE(w().menu("MnuCritereIndex"));
    w().listTick(1, false);
    tick(2);  // ville
    w().keyChar(Ctl::ListeRec, key::Enter);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Nice", "Paris"}));
    expectFilesAgree();
}

TEST_F(RestructureTest, MergeNeedsTwoFields) {
    startOnPeople();
    ASSERT_TRUE(w().menu("mnuFusionChamp"));
    tick(1);  // the summary line: a beep
    tick(3);
    platform.boxAnswers.push_back(MsgAnswer::Ok);
    w().click(Ctl::CmdFiche);
    EXPECT_TRUE(state().flags.modeFusion);
    w().click(Ctl::CmdQuitter);
    EXPECT_FALSE(controls().listeRec.visible);
    EXPECT_EQ(fieldNames().size(), 4u);
}

TEST_F(RestructureTest, IndexChoiceWithNoTickGivesFieldOne) {
    startOnPeople();
    ASSERT_TRUE(w().menu("MnuCritereIndex"));
    EXPECT_TRUE(controls().listeRec.checked[2]);
    w().listTick(2, false);
    w().keyChar(Ctl::ListeRec, key::Enter);
    EXPECT_EQ(definitionFile().substr(0, 11), "version3|1\r");
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Anne", "Jean"}));
    expectFilesAgree();
}

TEST_F(RestructureTest, EscapeLeavesWithoutChange) {
    startOnPeople();
    const std::string before = readAll(record());
    ASSERT_TRUE(w().menu("mnuPermutationChamp"));
    tick(1);
    tick(2);
    w().keyChar(Ctl::ListeRec, key::Escape);
    EXPECT_FALSE(controls().listeRec.visible);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_EQ(controls().cmdFiche.caption, caption::Fiche);
    EXPECT_EQ(readAll(record()), before);
}

class DeleteFieldTest : public RestructureTest {
  protected:
    // The field-list editor as it shows the fields; the Delete key on line k.
    void deleteLine(int k) {
        state().flags.modeListeChamps = true;
        controls().liste.items = {"Liste des champs pour modification de la liste"};
        for (const FieldDef& f : state().slot().def.fields)
            controls().liste.items.push_back(f.name);
        controls().liste.visible = true;
        controls().liste.current = k;
        shownBefore = platform.boxes.size();
        w().keyUp(Ctl::Liste, key::Delete, 0);
    }
    size_t asked() const { return platform.boxes.size() - shownBefore; }
    size_t shownBefore = 0;
};

TEST_F(DeleteFieldTest, AFieldBeforeOthersLeavesTheCardsWithoutAsking) {
    startOnPeople();
    platform.boxAnswers.push_back(MsgAnswer::Yes);
    deleteLine(2);
    ASSERT_EQ(asked(), 1u);
    EXPECT_EQ(fieldNames(), (std::vector<std::string>{"pr\xE9nom", "ville", "\xE2ge"}));
    EXPECT_EQ(cards()[2].values, (std::vector<std::string>{"Anne", "Nice\r\nSud", "25"}));
    EXPECT_EQ(controls().liste.current, 2);
    EXPECT_EQ(controls().liste.items[2], "ville");
    expectFilesAgree();
}

TEST_F(DeleteFieldTest, TheLastFieldMayStayInTheCards) {
    startOnPeople();
    const std::string before = readAll(record());
    platform.boxAnswers = {MsgAnswer::Yes, MsgAnswer::No};
    deleteLine(4);
    ASSERT_EQ(asked(), 2u);
    EXPECT_EQ(platform.boxes.back().text,
              "Souhaitez-vous \xE9"
              "ffacer le champ \xE2ge sur la base aussi");
    EXPECT_EQ(readAll(record()), before);
    EXPECT_EQ(fieldNames().size(), 3u);
    EXPECT_EQ(controls().liste.current, 3);
    EXPECT_EQ(cards()[0].values[2], "Paris");
}

TEST_F(DeleteFieldTest, NoToTheFirstQuestionChangesNothing) {
    startOnPeople();
    platform.boxAnswers.push_back(MsgAnswer::No);
    deleteLine(1);
    EXPECT_EQ(fieldNames().size(), 4u);
}

}  // namespace
}  // namespace zemal::test
