/*
 * Checks the option commands on one open base: the launch count read from an input box, the
 * default storage folder created on request, and the position mode and day name toggles. Each
 * result is checked in the state, in the config record it writes and in its menu caption.
 */
#include <filesystem>

#include "app/ConfigTable.h"
#include "app/window/WindowFixture.h"

namespace zemal::test {
namespace {

class OptionsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeConfig({writeBase("a", {"un"})});
        start();
    }
};

TEST_F(OptionsTest, LaunchCountMustLieBetweenOneAndFifteen) {
    // The cases run in order on the same window, starting from a launch count of 1. 0 and 16 show
    // the range box and keep 1, a cancel (nullopt) or an empty answer changes nothing without a
    // box, and 3 is stored.
    struct Case {
        std::optional<std::string> answer;
        int launchCount;
        std::vector<std::string> boxes;
    } cases[] = {
        {"0", 1, {"le nombre doit \xEAtre compris entre 1 et 15"}},
        {"16", 1, {"le nombre doit \xEAtre compris entre 1 et 15"}},
        {std::nullopt, 1, {}},
        {"", 1, {}},
        {"3", 3, {}},
    };
    for (const Case& c : cases) {
        // The boxes are cleared each round so that only the current case's boxes are compared.
        platform.boxes.clear();
        platform.inputAnswers = {c.answer};
        w().menu("mnuDeuxFichiers");
        EXPECT_EQ(state().launchCount, c.launchCount) << c.answer.value_or("cancel");
        EXPECT_EQ(platform.boxTexts(), c.boxes) << c.answer.value_or("cancel");
    }
    EXPECT_EQ(message(), "avec 3 fichiers au lancement ");
    EXPECT_EQ(state().config.record(kLaunchAndDayName).Nom, "3");
    EXPECT_EQ(menuItem("mnuDeuxFichiers", 0).caption,
              "Nombre de fichier \xE0 ouvrir au lancement : 3");
}

TEST_F(OptionsTest, NewStorageFolderIsCreatedOnRequest) {
    const std::string folder = home + "bases";
    // Both requests give the same new folder. No to the creation question leaves defaultFolder at
    // home, and the second request's Yes creates the folder and stores it with a trailing slash,
    // such as home + "bases/".
    platform.inputAnswers = {folder, folder};
    platform.boxAnswers = {MsgAnswer::No, MsgAnswer::Yes};
    w().menu("mnuDossierStockage");
    EXPECT_EQ(state().defaultFolder, home);
    w().menu("mnuDossierStockage");
    EXPECT_EQ(platform.boxTexts(), (std::vector<std::string>{"Cr\xE9"
                                                             "ation du dossier " +
                                                                 folder,
                                                             "Cr\xE9"
                                                             "ation du dossier " +
                                                                 folder}));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(state().defaultFolder, folder + "/");
    EXPECT_EQ(state().config.record(kFolderAndPosition).Nom, folder + "/");
    EXPECT_EQ(menuItem("mnuDossierStockage", 0).caption,
              "Dossier de stockage des bases par defaut : " + folder + "/");
}

TEST_F(OptionsTest, PositionModeAndDayNameToggle) {
    w().menu("mnuPositionIndex");
    EXPECT_EQ(message(), "position sur initiale ");
    // Each switch is written to kFolderAndPosition.Valeur: 0 after the switch to initial letter,
    // then 1 after the switch back to successive letters.
    EXPECT_EQ(state().config.record(kFolderAndPosition).Valeur, 0);
    // The typed prefix set before switching back to successive letters must be cleared by the
    // switch.
    w().viewState.typedPrefix = "DU";
    w().menu("mnuPositionIndex");
    EXPECT_EQ(message(), "position par lettres succesives ");
    EXPECT_EQ(w().viewState.typedPrefix, "");
    EXPECT_EQ(state().config.record(kFolderAndPosition).Valeur, 1);

    w().menu("mnuNomDuJour");
    EXPECT_TRUE(menuItem("mnuNomDuJour", 0).checked);
    // The day name flag lives in Valeur of kLaunchAndDayName, whose Nom holds the launch count.
    EXPECT_EQ(state().config.record(kLaunchAndDayName).Valeur, 1);
}

}  // namespace
}  // namespace zemal::test
