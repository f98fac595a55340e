/*
 * Tests resolvePath, which turns a path written in any letter case and with either separator into
 * the spelling found on disk, together with sameFile and FichierExiste. Existing folders and files
 * are matched ignoring case, an exact spelling wins, a new file borrows the stem of an existing
 * file beside it, and parts that do not exist are kept as written.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/Text.h"

namespace fs = std::filesystem;

namespace zemal {
namespace {

// Creates or truncates the file with one byte of content.
void touch(const fs::path& p) {
    std::ofstream(p) << "x";
}

// The letter-case matching only runs where names are case-sensitive.
#ifndef _WIN32

class Resolver : public testing::Test {
  protected:
    // Bases holds Adresse.ZEM, paris.zem and the subfolder Sous with note.txt; the tests match
    // against these spellings.
    void SetUp() override {
        fs::create_directories(tmp.root() / "Bases" / "Sous");
        touch(tmp.root() / "Bases" / "Adresse.ZEM");
        touch(tmp.root() / "Bases" / "paris.zem");
        touch(tmp.root() / "Bases" / "Sous" / "note.txt");
    }
    test::TempFolder tmp;
};

TEST_F(Resolver, MatchesExistingFoldersAndFilesLetterCaseAside) {
    const fs::path base = tmp.root() / "Bases";
    struct Case {
        std::string program;
        fs::path expected;
    };
    // Each part is matched on its own, so folder and file spellings are both corrected, and a
    // trailing separator resolves to the folder.
    const Case cases[] = {
        {tmp.path("BASES/ADRESSE.zem"), base / "Adresse.ZEM"},
        {tmp.path("bases\\adresse.zem"), base / "Adresse.ZEM"},
        {tmp.path("BASES\\SOUS\\NOTE.TXT"), base / "Sous" / "note.txt"},
        {tmp.path("Bases/Paris.ZEM"), base / "paris.zem"},
        {tmp.path("BASES/"), base},
    };
    for (const auto& c : cases) EXPECT_EQ(resolvePath(c.program), c.expected) << c.program;
}

TEST_F(Resolver, NewFileTakesTheStemOfItsBase) {
    const fs::path base = tmp.root() / "Bases";
    // ADRESSE.def is new, so it takes the stem spelling of Adresse.ZEM; Nouveau.ZEM has no sibling
    // and stays as written, as does the missing folder Absent.
    EXPECT_EQ(resolvePath(tmp.path("BASES/ADRESSE.def")), base / "Adresse.def");
    EXPECT_EQ(resolvePath(tmp.path("bases/PARIS.idx")), base / "paris.idx");
    EXPECT_EQ(resolvePath(tmp.path("BASES/Nouveau.ZEM")), base / "Nouveau.ZEM");
    EXPECT_EQ(resolvePath(tmp.path("BASES/Absent/X.ZEM")), base / "Absent" / "X.ZEM");
}

TEST_F(Resolver, AFileWithoutExtensionLendsNoStem) {
    touch(tmp.root() / "Bases" / "zemal");
    const fs::path base = tmp.root() / "Bases";
    // The extensionless file zemal lends nothing, so ZEMAL.INI keeps its own spelling.
    EXPECT_EQ(resolvePath(tmp.path("BASES/ZEMAL.INI")), base / "ZEMAL.INI");
}

TEST_F(Resolver, ExactNameWinsOverOtherSpellings) {
    touch(tmp.root() / "Bases" / "ADRESSE.ZEM");
    // With both spellings present, each path resolves to itself.
    EXPECT_EQ(resolvePath(tmp.path("Bases/ADRESSE.ZEM")), tmp.root() / "Bases" / "ADRESSE.ZEM");
    EXPECT_EQ(resolvePath(tmp.path("Bases/Adresse.ZEM")), tmp.root() / "Bases" / "Adresse.ZEM");
}

TEST_F(Resolver, AccentedNamesMatchThroughTheirCapitals) {
    fs::path folder = tmp.root() / fs::path(u8"\u00C9l\u00E8ves");
    fs::create_directories(folder);
    touch(folder / fs::path(u8"\u00E9t\u00E9.zem"));
    // The program-side path is given in capitals, with its accents as single bytes; it still finds
    // the lower-case names on disk, and fromFsPath gives the name back in the program's bytes.
    fs::path resolved = resolvePath(tmp.path("\xC9L\xC8VES/\xC9T\xC9.ZEM"));
    EXPECT_EQ(resolved, folder / fs::path(u8"\u00E9t\u00E9.zem"));
    EXPECT_EQ(fromFsPath(resolved.filename()), "\xE9t\xE9.zem");
}

TEST_F(Resolver, RelativePathsStartFromTheCurrentFolder) {
    fs::path previous = fs::current_path();
    fs::current_path(tmp.root());
    // A relative path resolves to a relative result; the current folder is restored before the
    // checks.
    fs::path resolved = resolvePath("bases\\ADRESSE.ZEM");
    // FichierExiste matches letter case in the same way.
    bool exists = FichierExiste("BASES/adresse.zem");
    fs::current_path(previous);
    EXPECT_EQ(resolved, fs::path("Bases") / "Adresse.ZEM");
    EXPECT_TRUE(exists);
}

// One file reached under several spellings is one file; two files are two, existing or not.
TEST_F(Resolver, SameFileComparesTheFilesPathsResolveTo) {
    const std::string root = tmp.path();
    fs::create_symlink(tmp.root() / "Bases", tmp.root() / "lien");
    fs::path previous = fs::current_path();
    fs::current_path(tmp.root() / "Bases");
    // From inside Bases, a bare name and a dotted path compare equal to absolute paths spelled
    // differently.
    const bool relative = sameFile("ADRESSE.ZEM", root + "Bases/Adresse.ZEM");
    const bool dotted = sameFile("./Sous/../adresse.zem", root + "BASES\\ADRESSE.zem");
    fs::current_path(previous);
    EXPECT_TRUE(relative);
    EXPECT_TRUE(dotted);
    EXPECT_TRUE(sameFile(root + "lien/paris.zem", root + "bases/PARIS.ZEM"));
    // neuf.zem does not exist, yet the two spellings still name one file; neuf.zem and autre.zem
    // below are two.
    EXPECT_TRUE(sameFile(root + "Bases/neuf.zem", root + "Bases/Sous/../neuf.zem"));
    EXPECT_FALSE(sameFile(root + "Bases/Adresse.ZEM", root + "Bases/paris.zem"));
    EXPECT_FALSE(sameFile(root + "Bases/neuf.zem", root + "Bases/autre.zem"));
}

#endif

TEST(FichierExiste, OnlyReadableFiles) {
    test::TempFolder tmp;
    touch(tmp.root() / "a.zem");
    fs::create_directories(tmp.root() / "dossier");
    EXPECT_TRUE(FichierExiste(tmp.path("a.zem")));
    EXPECT_FALSE(FichierExiste(tmp.path("dossier")));
    EXPECT_FALSE(FichierExiste(tmp.path("absent.zem")));
    // A folder, a missing file and the empty path all give false.
    EXPECT_FALSE(FichierExiste(""));
}

}  // namespace
}  // namespace zemal
