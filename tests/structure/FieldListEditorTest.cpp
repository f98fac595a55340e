// The field-list editor through the window: a new base and its first fields, fields inserted
// into a base that holds cards, renaming, and the refusals.
#include <gtest/gtest.h>

#include "app/Captions.h"
#include "app/window/WindowFixture.h"
#include "core/Clock.h"
#include "index/IndexBuilder.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"
#include "store/RecordFile.h"

namespace zemal::test {
namespace {

// The text the first message box must show when no base is configured. The literal is split
// because a hex escape takes every hex digit after it, and the next letter is one.
const std::string kCreate =
    "voulez vous cr\xE9"
    "er une base";
// The question about carrying a new field into the cards. The tests expect it when a field is
// added after the last one, and never when the field is inserted before others.
const std::string kAddToCards = "Souhaitez-vous ajouter le champ dans la base";
// The question the CmdDivers click asks first. addField answers No to it, and
// ASecondaryFieldIsNotOfferedYet answers Yes.
const std::string kSecondary = "Champ secondaire li\xE9 \xE0 une autre base ?";

class FieldListTest : public WindowTest {
  protected:
    // The program started without a base, "Yes" to the creation question.
    void startCreating() {
        // With no base in the config, start asks the creation question, so the Yes must be queued
        // before start runs.
        writeConfig({});
        platform.boxAnswers.push_back(MsgAnswer::Yes);
        start();
    }
    // The program started on adresse (field nom) with these cards.
    void startOn(const std::vector<std::string>& cards) {
        base = writeBase("adresse", cards);
        // The config lists the written base, so start opens it instead of asking to create one.
        writeConfig({base});
        start();
    }
    // "Ajout champ" after line `line` of the field list, "No" to the secondary question, then
    // the type of that code and the name.
    void addField(int line, int type, const std::string& name) {
        controls().liste.current = line;
        // Queued before the click because the secondary question is asked during it.
        platform.boxAnswers.push_back(MsgAnswer::No);
        w().click(Ctl::CmdDivers);
        controls().liste.current = type;
        platform.inputAnswers.push_back(name);
        // Enter on the type list validates the type and takes the name from the input queue.
        w().keyChar(Ctl::Liste, '\r');
    }
    // Read from the in-memory definition of the current slot, not from the def file.
    std::vector<std::string> fieldNames() {
        std::vector<std::string> names;
        for (const FieldDef& f : state().slot().def.fields) names.push_back(f.name);
        return names;
    }
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const ShownBox& b : platform.boxes) texts.push_back(b.text);
        return texts;
    }
    // checkBase lists each disagreement between the record, idx and ord files, so an empty list
    // means they agree.
    void expectFilesAgree() {
        const std::string record = state().slot().workingRecordFile;
        EXPECT_EQ(checkBase(record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")),
                  std::vector<std::string>{});
    }
    // The index shown is the one the cards would give if indexed anew.
    void expectIndexCurrent() {
        const std::string record = state().slot().workingRecordFile;
        BaseIndex fresh =
            InitIndex({record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")},
                      state().slot().def, state().sortingOn);
        // The first entry of the shown index is left out; only the lines after it are compared
        // with the rebuilt ones.
        std::vector<IndexLine> shown(state().index.begin() + 1, state().index.end());
        EXPECT_EQ(shown, fresh.lines);
    }
    std::string base;
};

TEST_F(FieldListTest, ANewBaseStartsOnTheTypeListAndKeepsTheFieldsGiven) {
    startCreating();
    EXPECT_EQ(platform.boxes.at(0).text, kCreate);
    EXPECT_EQ(platform.boxes.at(0).buttons, MsgButtons::YesNoCancel);
    const ListBox& list = controls().liste;
    ASSERT_TRUE(list.visible);
    EXPECT_FALSE(controls().txt.visible);
    ASSERT_EQ(list.items.size(), 8u);
    EXPECT_EQ(list.items[0], "Liste des types de champ \xE0 choisir");
    EXPECT_EQ(list.items[5], "date");
    EXPECT_EQ(controls().cmdQuitter.caption, caption::Annuler);
    EXPECT_FALSE(controls().cmdDivers.visible);

    controls().liste.current = 1;
    platform.inputAnswers.push_back("nom");
    w().keyChar(Ctl::Liste, '\r');
    EXPECT_EQ(list.items, (std::vector<std::string>{"Liste des champs pour une cr\xE9"
                                                    "ation d'une base",
                                                    "nom type alphanum\xE9rique"}));
    EXPECT_EQ(controls().cmdDivers.caption, caption::AjoutChamp);
    addField(1, 5, "n\xE9le");  // "Yes" by default to the automatic date
    // CmdFiche closes the editor and shows the card text box.
    w().click(Ctl::CmdFiche);
    EXPECT_FALSE(list.visible);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_EQ(fieldNames(), (std::vector<std::string>{"nom", "n\xE9le"}));
    // The def file holds a header line, then one "name|type" line per field in list order.
    EXPECT_EQ(readAll(NomCompagnon(state().slot().workingRecordFile, "def")),
              "version3|1\r\nnom|1\r\nn\xE9le|5\r\n");
    EXPECT_EQ(controls().title, "SANSTITRE");
}

TEST_F(FieldListTest, TheTitleLineInsertsFirstAndAnEmptyListIsGivenNom) {
    startCreating();
    w().click(Ctl::CmdQuitter);  // the type list left: the base gets the one field nom
    EXPECT_EQ(fieldNames(), std::vector<std::string>{"nom"});
    w().menu("mnuModifListeChamp");
    addField(0, 2, "actif");
    EXPECT_EQ(fieldNames(), (std::vector<std::string>{"actif", "nom"}));
    EXPECT_EQ(controls().liste.items[1], "actif type logique");
}

TEST_F(FieldListTest, ValidatingAnEmptyListForcesTheFieldNom) {
    startCreating();
    w().click(Ctl::CmdFiche);  // O&K on the title line of the type list: no type yet
    // The flag stays set because the type list is still open with no type chosen.
    EXPECT_TRUE(state().flags.choixTypeChamp);
    // Escape leaves the type list; reopening the editor shows that the base got nom anyway.
    w().keyChar(Ctl::Liste, '\x1B');
    w().menu("mnuModifListeChamp");
    EXPECT_EQ(fieldNames(), std::vector<std::string>{"nom"});
}

TEST_F(FieldListTest, ANameInUseInAnyCaseIsRefused) {
    startOn({"Dupont"});
    w().menu("mnuModifListeChamp");
    // The name differs from nom only in case and is still refused.
    addField(1, 1, "NOM");
    EXPECT_EQ(boxTexts().back(), "champ existe d\xE9ja");
    EXPECT_EQ(fieldNames(), std::vector<std::string>{"nom"});
    // A name holding "|", the def file's separator, is refused as well; only the field list is
    // checked here.
    addField(1, 1, "a|b");
    EXPECT_EQ(fieldNames(), std::vector<std::string>{"nom"});
}

TEST_F(FieldListTest, AFieldInsertedBeforeOthersReachesEveryCardWithoutAQuestion) {
    startOn({"Dupont", "Martin"});
    w().menu("mnuModifListeChamp");
    addField(0, 1, "pr\xE9nom");
    for (const std::string& text : boxTexts()) EXPECT_NE(text, kAddToCards);
    // Each card now opens with an empty line and a "\x19" line for the new field, ahead of its old
    // value.
    EXPECT_EQ(readAll(state().slot().workingRecordFile),
              "\r\n\x19\r\nDupont\r\n\x19\r\n\x1E 1\r\n\r\n\x19\r\nMartin\r\n\x19\r\n\x1E 2\r\n");
    EXPECT_TRUE(state().slot().recordsChanged);
    expectFilesAgree();
    // The files are checked both before and after the editor is closed.
    w().click(Ctl::CmdFiche);
    expectFilesAgree();
    EXPECT_EQ(readAll(NomCompagnon(state().slot().workingRecordFile, "def")),
              "version3|1\r\npr\xE9nom|1\r\nnom|1\r\n");
    expectIndexCurrent();
}

TEST_F(FieldListTest, AFieldAddedLastAsksAndNoLeavesTheCards) {
    startOn({"Dupont"});
    const std::string before = readAll(state().slot().workingRecordFile);
    w().menu("mnuModifListeChamp");
    platform.boxAnswers.push_back(MsgAnswer::No);  // after the secondary question
    controls().liste.current = 1;
    // push_front puts this No ahead of the other one, so it answers the secondary question on the
    // click. The No queued earlier answers the question about the cards.
    platform.boxAnswers.push_front(MsgAnswer::No);
    w().click(Ctl::CmdDivers);
    controls().liste.current = 2;
    platform.inputAnswers.push_back("actif");
    w().keyChar(Ctl::Liste, '\r');
    EXPECT_EQ(boxTexts().back(), kAddToCards);
    // Answering No leaves the record file byte for byte as it was.
    EXPECT_EQ(readAll(state().slot().workingRecordFile), before);
    EXPECT_EQ(fieldNames(), (std::vector<std::string>{"nom", "actif"}));

    // A later field inserted before it reaches the cards, which are then written whole: the
    // value declined is the one the card read before, its default.
    addField(2, 2, "vu");
    // Drops any answer still queued so that no later box takes it.
    platform.boxAnswers.clear();
    EXPECT_EQ(readAll(state().slot().workingRecordFile),
              "Dupont\r\n\x19\r\nnon\r\nnon\r\n\x1E 1\r\n");
    w().click(Ctl::CmdFiche);
    expectIndexCurrent();
}

TEST_F(FieldListTest, TheFiftyFirstFieldIsRefused) {
    startOn({});
    std::string def = "version3|1\r\n";
    // Fifty fields of type 3 are written straight into the def file.
    for (int i = 1; i <= 50; ++i) def += "c" + std::to_string(i) + "|3\r\n";
    writeAll(NomCompagnon(state().slot().workingRecordFile, "def"), def);
    w().menu("mnuModifListeChamp");  // the editor reads nothing: reopen through LitChamp
    w().keyChar(Ctl::Liste, '\x1B');
    w().menu("mnuModifListeChamp");
    ASSERT_EQ(state().slot().def.fieldCount(), 50);
    w().click(Ctl::CmdDivers);
    EXPECT_EQ(boxTexts().back(), "Impossible d'ajouter un champ : une base a au plus 50 champs");
    // The flag stays false because the type list was never opened.
    EXPECT_FALSE(state().flags.choixTypeChamp);
}

TEST_F(FieldListTest, ASecondaryFieldIsNotOfferedYet) {
    startOn({"Dupont"});
    w().menu("mnuModifListeChamp");
    // Yes to the secondary question opens nothing: the list keeps its title line and nom.
    platform.boxAnswers.push_back(MsgAnswer::Yes);
    w().click(Ctl::CmdDivers);
    EXPECT_EQ(boxTexts().back(), kSecondary);
    EXPECT_FALSE(state().flags.choixTypeChamp);
    EXPECT_EQ(controls().liste.items.size(), 2u);
}

TEST_F(FieldListTest, RenamingRefusesTheSameNameAndKeepsTheCards) {
    startOn({"Dupont"});
    w().menu("mnuMoDifNomChamp");
    EXPECT_EQ(controls().liste.items[0], "Liste des champs pour modification du nom ");
    EXPECT_EQ(controls().cmdQuitter.caption, caption::Index);
    // NOM differs from nom only in case, so it is refused as in adding, and the list stays open.
    platform.inputAnswers.push_back("NOM");
    w().keyChar(Ctl::Liste, '\r');
    EXPECT_EQ(boxTexts().back(), "champ existe d\xE9ja");
    EXPECT_TRUE(controls().liste.visible);
    platform.inputAnswers.push_back("famille");
    // The click takes the next queued name and leaves the list.
    w().click(Ctl::CmdFiche);
    EXPECT_FALSE(controls().liste.visible);
    EXPECT_EQ(fieldNames(), std::vector<std::string>{"famille"});
    // Renaming does not touch the cards, so the index still shows Dupont.
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Dupont"});
}

TEST_F(FieldListTest, ANewBaseCanTakeTheFieldListOfTheBaseBefore) {
    startOn({"Dupont"});
    w().menu("mnuModifListeChamp");
    addField(1, 3, "\xE2ge");
    w().click(Ctl::CmdFiche);
    // Yes answers the copy question asked by mnuNouveau.
    platform.boxAnswers.push_back(MsgAnswer::Yes);
    // Taken before the new base is added, since the copy question names the base in entry 1.
    const std::string first = entry(1);
    w().menu("mnuNouveau");
    EXPECT_EQ(boxTexts().back(), "Copier la liste des champs de la base " + first);
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(entry(2), std::string(UntitledName));
    EXPECT_EQ(fieldNames(), (std::vector<std::string>{"nom", "\xE2ge"}));
    // The new base has no cards, so its index is empty.
    EXPECT_EQ(state().indexCount(), 0);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_EQ(controls().title, "SANSTITRE");
}

TEST_F(FieldListTest, CancellingTheCopyQuestionGivesTheSlotBack) {
    startOn({"Dupont"});
    // The entries are saved so the test can check that the cancel restores them unchanged.
    const std::vector<std::string> list{entry(1), entry(2), entry(3)};
    platform.boxAnswers.push_back(MsgAnswer::Cancel);
    w().menu("mnuNouveau");
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_EQ((std::vector<std::string>{entry(1), entry(2), entry(3)}), list);
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Dupont"});
}

TEST_F(FieldListTest, CancelOnTheCreationQuestionEndsTheProgram) {
    writeConfig({});
    // Cancel, unlike Yes or No, ends the program at the creation question.
    platform.boxAnswers.push_back(MsgAnswer::Cancel);
    start();
    EXPECT_TRUE(w().ended());
}

}  // namespace
}  // namespace zemal::test
