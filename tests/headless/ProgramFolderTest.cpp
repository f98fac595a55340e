/*
 * Checks how ProgramFolder picks the folder the program works in and fills it with samples, and
 * how seedFolder copies them. Each test starts from a temporary tree with an executable folder and
 * a source share holding adresse.zem and adresse.def. Which folder wins depends on which of
 * zemalHome, an installed share and a ZEMAL.INI beside the executable exist. Returned folders end
 * with a slash.
 */
#include "app/ProgramFolder.h"

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/Paths.h"
#include "core/TempFolder.h"

namespace zemal {
namespace {

class ProgramFolderTest : public ::testing::Test {
  protected:
    // The installed share is named but not created here, so unless install() runs, the layout
    // looks like a build tree beside its source share.
    void SetUp() override {
        createFolder(tmp.path("prefix/bin"));
        createFolder(tmp.path("source/share"));
        writeFileAtomic(tmp.path("source/share/adresse.zem"), "source sample");
        writeFileAtomic(tmp.path("source/share/adresse.def"), "definition");
        s.executableFolder = tmp.path("prefix/bin");
        s.installedShare = tmp.path("prefix/share/zemal");
        s.sourceShare = tmp.path("source/share");
        s.userDataFolder = tmp.path("data/zemal");
    }
    void install() {
        createFolder(s.installedShare);
        // Only the .zem sample is installed, so the installed case can show that the source
        // share's adresse.def is not copied.
        writeFileAtomic(s.installedShare + "/adresse.zem", "installed sample");
    }
    test::TempFolder tmp;
    ProgramFolderSources s;
};

TEST_F(ProgramFolderTest, ZemalHomeIsTakenAsItIsAndCreated) {
    s.zemalHome = tmp.path("home");
    EXPECT_EQ(ProgramFolder(s), tmp.path("home/"));
    EXPECT_TRUE(folderExists(tmp.path("home")));
    EXPECT_TRUE(listFiles(tmp.path("home")).empty());
}

TEST_F(ProgramFolderTest, ABuildTreeIsItsOwnProgramFolderWithTheSamples) {
    EXPECT_EQ(ProgramFolder(s), tmp.path("prefix/bin/"));
    EXPECT_EQ(readFile(tmp.path("prefix/bin/adresse.zem")), "source sample");
    EXPECT_TRUE(FichierExiste(tmp.path("prefix/bin/adresse.def")));
    // A build tree is seeded in place and leaves the user data folder uncreated.
    EXPECT_FALSE(folderExists(s.userDataFolder));
}

TEST_F(ProgramFolderTest, AnInstalledProgramUsesTheUserDataFolder) {
    install();
    EXPECT_EQ(ProgramFolder(s), tmp.path("data/zemal/"));
    EXPECT_EQ(readFile(tmp.path("data/zemal/adresse.zem")), "installed sample");
    EXPECT_FALSE(FichierExiste(tmp.path("data/zemal/adresse.def")));
    EXPECT_FALSE(FichierExiste(tmp.path("prefix/bin/adresse.zem")));
}

TEST_F(ProgramFolderTest, AConfigurationBesideTheExecutableMakesItPortable) {
    install();
    // Even with the installed share present, a ZEMAL.INI beside the executable keeps the
    // executable folder.
    writeFileAtomic(tmp.path("prefix/bin/ZEMAL.INI"), std::string(7770, ' '));
    EXPECT_EQ(ProgramFolder(s), tmp.path("prefix/bin/"));
}

TEST_F(ProgramFolderTest, SeedingNeverReplacesTheUsersFiles) {
    createFolder(s.userDataFolder);
    writeFileAtomic(s.userDataFolder + "/ADRESSE.ZEM", "my own cards");
    // Only adresse.def is copied, because the user's ADRESSE.ZEM stands for adresse.zem despite
    // the case and is left untouched. The result counts copied files, so a second run and a
    // missing source both give 0.
    EXPECT_EQ(seedFolder(s.userDataFolder, s.sourceShare), 1);
    EXPECT_EQ(readFile(s.userDataFolder + "/ADRESSE.ZEM"), "my own cards");
    EXPECT_EQ(listFiles(s.userDataFolder).size(), 2u);
    EXPECT_EQ(seedFolder(s.userDataFolder, s.sourceShare), 0);
    EXPECT_EQ(seedFolder(s.userDataFolder, tmp.path("nowhere")), 0);
}

}  // namespace
}  // namespace zemal
