/*
 * Start-up of the window, checked through the fake platform. A first run with no configuration
 * asks for the storage folder and opens a sample base, or makes an empty untitled one. A
 * configured run opens its launch bases in order. A missing or implausible storage folder is asked
 * about, and the command line can name bases, set read-only mode or ask for a card's index text.
 * Each test writes bases and ZEMAL.INI before start(), then reads the state, the controls and what
 * the platform recorded.
 */
#include <filesystem>

#include "app/ConfigTable.h"
#include "app/window/WindowFixture.h"
#include "core/Text.h"

namespace zemal::test {
namespace {

// Expected as the only input prompt of a first start, and compared whole.
const std::string kFolderPrompt =
    "Dossier de stockage des bases par d\xE9"
    "faut";

// Program paths written with backslashes: on the command line a '/' starts an option.
std::string commandPath(std::string path) {
    // Every '/' becomes '\', so a path passed to start() is never split into an option.
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return path;
}

// No writeConfig here, so start-up prompts for the folder and ends up in the program folder. Entry
// 2 names code_postal.zem although no such file was written, and paris is written but not opened.
TEST_F(WindowTest, FirstStartAsksForTheStorageFolderAndOpensTheFirstSampleBase) {
    writeBase("adresse", {"Dupont", "Martin"});
    writeBase("paris", {"Louvre"});
    start();
    EXPECT_EQ(platform.inputPrompts, std::vector<std::string>{kFolderPrompt});
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(state().defaultFolder, home);
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_EQ(controls().title, "adresse");
    EXPECT_EQ(entry(2), home + "code_postal.zem");
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
    EXPECT_TRUE(std::filesystem::is_directory(home + "corbeille"));
}

// Neither sample base exists: the untitled base has one field "nom" and no cards, and entry 2
// still names adresse.zem.
TEST_F(WindowTest, FirstStartWithoutTheSampleBaseMakesAnEmptyUntitledBase) {
    start();
    EXPECT_EQ(controls().title, "SANSTITRE");
    EXPECT_EQ(message(), "nouvelle base SANSTITRE vide ");
    EXPECT_EQ(entry(1), std::string(UntitledName));
    EXPECT_EQ(entry(2), home + "adresse.zem");
    EXPECT_EQ(state().indexCount(), 0);
    EXPECT_EQ(state().slot().def.fieldCount(), 1);
    EXPECT_EQ(state().slot().def.field(1).name, "nom");
}

// With launchCount 2 both bases open, slot 1 is the one shown, and the second has a working record
// file.
TEST_F(WindowTest, ConfiguredStartOpensTheLaunchBasesAndShowsTheFirst) {
    std::string a = writeBase("adresse", {"Dupont", "Martin"});
    std::string b = writeBase("paris", {"Louvre"});
    writeConfig({a, b}, 2);
    start();
    EXPECT_TRUE(platform.inputPrompts.empty());
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(controls().title, "ADRESSE");
    EXPECT_EQ(message(), "Dupont ");
    EXPECT_EQ(controls().cmdDivers.caption,
              "&Cr\xE9"
              "ation fiche");
    EXPECT_TRUE(std::filesystem::exists(state().slot(2).workingRecordFile));
}

// The third launch base exists but is not opened: the missing second base stops the opening, so
// one base is open.
TEST_F(WindowTest, MissingLaunchBaseStopsTheOpeningAfterTheOnesBefore) {
    std::string a = writeBase("adresse", {"Dupont"});
    writeConfig({a, home + "absente.zem", writeBase("paris", {"Louvre"})}, 3);
    start();
    EXPECT_EQ(platform.boxTexts(),
              std::vector<std::string>{"fichier " + upper(home) + "ABSENTE.ZEM inexistant"});
    EXPECT_EQ(state().openBaseCount, 1);
    EXPECT_EQ(controls().title, "ADRESSE");
}

// Points the storage folder entry at a folder that is never created, and keeps the file's bytes to
// check later rewrites.
class MissingStorageFolderTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeConfig({writeBase("adresse", {"Dupont"})});
        ConfigTable table(home);
        readConfigFile(home + "ZEMAL.INI", table);
        table.record(kFolderAndPosition).Nom = home + "absent/";
        writeConfigFile(home + "ZEMAL.INI", table);
        before = readAll(home + "ZEMAL.INI");
    }
    std::string question() {
        return "Le dossier de stockage " + home + "absent/ est absent, continuez ?";
    }
    std::string before;
};

// Refusing ends with status 0 before any base is shown, leaving ZEMAL.INI unchanged.
TEST_F(MissingStorageFolderTest, AnswerNoEndsAtOnceWithoutWritingTheConfiguration) {
    platform.boxAnswers = {MsgAnswer::No};
    start();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, question());
    EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(w().ended());
    EXPECT_EQ(w().exitStatus(), 0);
    EXPECT_EQ(controls().title, "");
    EXPECT_EQ(readAll(home + "ZEMAL.INI"), before);
}

// This run uses the program folder while the stored record still names the absent one.
TEST_F(MissingStorageFolderTest, AnswerYesWorksInTheProgramFolderAndKeepsTheRecord) {
    platform.boxAnswers = {MsgAnswer::Yes};
    start();
    EXPECT_FALSE(w().ended());
    EXPECT_EQ(state().defaultFolder, home);
    EXPECT_EQ(state().config.record(kFolderAndPosition).Nom, home + "absent/");
    EXPECT_EQ(menuItem("mnuDossierStockage", 0).caption,
              "Dossier de stockage des bases par defaut : " + home);
    EXPECT_EQ(controls().title, "ADRESSE");
}

// A damaged configuration file: the storage folder read from it holds control characters. Even
// when a folder of that name exists it is no path a user chose: the question shows it readable.
TEST_F(WindowTest, AStorageFolderThatIsNoPlausiblePathIsAskedAboutReadably) {
    writeConfig({writeBase("adresse", {"Dupont"})});
    const std::string damaged = home + "ab\x01\x1B[2Jc\x7F/";
    std::filesystem::create_directory(damaged);
    ConfigTable table(home);
    readConfigFile(home + "ZEMAL.INI", table);
    table.record(kFolderAndPosition).Nom = damaged;
    writeConfigFile(home + "ZEMAL.INI", table);
    platform.boxAnswers = {MsgAnswer::Yes};
    start();
    ASSERT_EQ(platform.boxTexts(), std::vector<std::string>{"Le dossier de stockage " + home +
                                                            "ab??[2Jc?/ est absent, continuez ?"});
    EXPECT_EQ(state().defaultFolder, home);
    EXPECT_EQ(controls().title, "ADRESSE");
}

// The two quoted paths are separated by ';', so launchCount becomes 2 although the configuration
// says 1.
TEST_F(WindowTest, CommandLineInQuotesOpensBothBasesWhateverTheConfiguration) {
    std::string a = writeBase("adresse", {"Dupont"});
    std::string b = writeBase("paris", {"Louvre"});
    writeConfig({}, 1);
    start("\"" + commandPath(a) + ";" + commandPath(b) + "\"");
    EXPECT_EQ(state().launchCount, 2);
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_TRUE(equalsNoCase(entry(2), commandPath(b)));
    EXPECT_EQ(controls().title, "ADRESSE");
}

TEST_F(WindowTest, ReadOnlyOptionHidesTheEditionMenuAndTheCreationButton) {
    std::string a = writeBase("adresse", {"Dupont"});
    writeConfig({a});
    start(commandPath(a) + "/L");
    EXPECT_TRUE(state().readOnlyMode);
    EXPECT_FALSE(menuItem("mnuEdition", 0).visible);
    EXPECT_FALSE(controls().cmdDivers.visible);
}

// An option alone counts as no file, so the configured base is not opened.
TEST_F(WindowTest, OptionsWithoutFileStartOnAnUntitledBase) {
    writeConfig({writeBase("adresse", {"Dupont"})});
    start("/L");
    EXPECT_EQ(state().launchCount, 0);
    EXPECT_EQ(controls().title, "SANSTITRE");
}

// Each case restarts on cards Dupont (1) and Martin (2). MODIF=2 gives Martin's text, MODIF=9
// names no card and gives nothing, and the unknown AUTRE=1 comes back unchanged.
TEST_F(WindowTest, CallerAskingToModifyACardGetsItsIndexText) {
    std::string a = writeBase("adresse", {"Dupont", "Martin"});
    writeConfig({a});
    struct Case {
        std::string option;
        std::string answer;
    } cases[] = {
        {"/I=MODIF=2", "MODIF=Martin"},
        {"/I=MODIFMOTIF=1", "MODIFMOTIF=Dupont"},
        {"/I=MODIF=9", "MODIF="},
        {"/I=AUTRE=1", "AUTRE=1"},
    };
    for (const Case& c : cases) {
        start(commandPath(a) + c.option);
        EXPECT_EQ(state().callArgument, c.answer) << c.option;
    }
}

TEST_F(WindowTest, StoredOptionsReachTheWindow) {
    writeConfig({writeBase("adresse", {"Dupont"})});
    ConfigTable table(home);
    readConfigFile(home + "ZEMAL.INI", table);
    table.record(kLaunchAndDayName) = {"16", 1};
    table.record(kBrailleEmptyFields).Valeur = 1;
    table.record(kScreenFont) = {"Arial", 14};
    writeConfigFile(home + "ZEMAL.INI", table);
    start();
    EXPECT_EQ(state().launchCount, 1);
    EXPECT_EQ(menuItem("mnuDeuxFichiers", 0).caption,
              "Nombre de fichier \xE0 ouvrir au lancement : 1");
    EXPECT_TRUE(menuItem("mnuNomDuJour", 0).checked);
    EXPECT_FALSE(state().sortingOn);
    EXPECT_EQ(menuItem("mnuTriAlpha", 0).caption, "Avec ou sans tri alphanum\xE9rique : sans");
    EXPECT_EQ(controls().fontName, "Arial");
    EXPECT_EQ(controls().fontSize, 14);
    EXPECT_EQ(menuItem("mnuEnregistrerUnite", 0).caption,
              "Enregistrer les bases sur l'unit\xE9: F:");
}

}  // namespace
}  // namespace zemal::test
