// A base whose definition has the older layout is not converted. "No" to the question leaves it
// closed and puts a new untitled base in the slot it was to take; its own files stay as they are.
#include <gtest/gtest.h>

#include "app/window/WindowFixture.h"
#include "core/Text.h"
#include "store/BaseNames.h"

namespace zemal::test {
namespace {

// The bases of the launch are named in capitals, as the configuration keeps them.
std::string question(const std::string& name) {
    return "Souhaitez-vous convertir en version 3 la base " + name;
}
const std::string kCreate =
    "voulez vous cr\xE9"
    "er une base";

class OlderLayoutTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        a = writeBase("a", {"carte a"});
        writeAll(home + "a.def", "version3|1\r\nnom|1\r\nville|1\r\n");
        b = writeBase("b", {"carte b"});
        old = home + "vieille.zem";
        writeAll(old, "Dupont\r\nParis\r\n\x1E 1\r\n");
        writeAll(home + "vieille.def", "Nom|1\r\nVille|1\r\n");
        oldFiles = readAll(old) + readAll(home + "vieille.def");
    }
    void expectOldBaseUntouched() {
        EXPECT_EQ(readAll(old) + readAll(home + "vieille.def"), oldFiles);
    }
    std::vector<std::string> fieldNames(int slot) {
        std::vector<std::string> names;
        for (const FieldDef& f : state().slot(slot).def.fields) names.push_back(f.name);
        return names;
    }

    std::string a, b, old, oldFiles;
};

TEST_F(OlderLayoutTest, RefusedFirstBaseOfTheLaunchGivesANewBase) {
    writeConfig({old, a}, 2);
    platform.boxAnswers = {MsgAnswer::No, MsgAnswer::Yes};
    start();
    EXPECT_EQ(platform.boxTexts(), (std::vector<std::string>{question("VIEILLE"), kCreate}));
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_TRUE(state().flags.choixTypeChamp);
    EXPECT_TRUE(controls().liste.visible);
    EXPECT_EQ(controls().title, "SANSTITRE");
    EXPECT_TRUE(isUntitledName(entry(1)));
    EXPECT_EQ(entry(2), upper(old));
    expectOldBaseUntouched();
}

// The new base stands where the refused one was to open; the later bases of the launch stay
// closed, and cancelling the new base leaves the bases opened before it.
TEST_F(OlderLayoutTest, RefusedLaterBaseOfTheLaunchOffersTheFieldsOfTheBaseBefore) {
    writeConfig({a, old, b}, 3);
    platform.boxAnswers = {MsgAnswer::No, MsgAnswer::Cancel};
    start();
    EXPECT_EQ(platform.boxTexts(),
              (std::vector<std::string>{question("VIEILLE"),
                                        "Copier la liste des champs de la base " + upper(a)}));
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_EQ(controls().title, "A");
    EXPECT_EQ(entry(2), upper(old));
    EXPECT_EQ(entry(3), upper(b));
}

TEST_F(OlderLayoutTest, RefusedFromTheFileDialogGivesANewBaseInTheNewSlot) {
    writeConfig({a});
    start();
    platform.fileAnswers = {old};
    platform.boxAnswers = {MsgAnswer::No, MsgAnswer::Yes};
    ASSERT_TRUE(w().menu("mnuOuvrir"));
    EXPECT_EQ(platform.boxTexts(),
              (std::vector<std::string>{question("vieille"),
                                        "Copier la liste des champs de la base " + entry(1)}));
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(state().currentBaseSlot, 2);
    EXPECT_TRUE(isUntitledName(entry(2)));
    EXPECT_EQ(fieldNames(2), (std::vector<std::string>{"nom", "ville"}));
    EXPECT_TRUE(controls().txt.visible);
    expectOldBaseUntouched();
}

// The untitled base made when the program started without a base is the new base: the refusal
// does not ask for another one.
TEST_F(OlderLayoutTest, RefusedInsteadOfCreatingKeepsTheUntitledBase) {
    writeConfig({});
    platform.boxAnswers = {MsgAnswer::No, MsgAnswer::No};
    platform.fileAnswers = {old};
    start();
    EXPECT_EQ(platform.boxTexts(), (std::vector<std::string>{kCreate, question("vieille")}));
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_EQ(controls().title, "SANSTITRE");
    EXPECT_EQ(message(), "nouvelle base SANSTITRE vide ");
}

// A second untitled base would be made over the working files of the first one.
TEST_F(OlderLayoutTest, RefusedWhileTheUntitledBaseIsOpenKeepsItsCards) {
    writeConfig({a});
    start();
    platform.boxAnswers = {MsgAnswer::Yes};
    w().menu("mnuNouveau");
    ASSERT_TRUE(isUntitledName(entry(2)));
    const std::string working = state().slot(2).workingRecordFile;
    const std::string cards = "carte\r\n\x19\r\n\x19\r\n\x1E 1\r\n";
    writeAll(working, cards);
    platform.fileAnswers = {old};
    platform.boxAnswers = {MsgAnswer::No};
    w().menu("mnuOuvrir");
    EXPECT_EQ(platform.boxTexts().back(), "un seul fichier SANSTITRE autoris\xE9");
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(state().currentBaseSlot, 2);
    EXPECT_EQ(readAll(working), cards);
}

}  // namespace
}  // namespace zemal::test
