/*
 * Tests the path helpers used for bases and their working copies. NomCompagnon swaps the file
 * name's extension for a companion's, and NomAffiche gives the file name without its folder or
 * extension. MakeWorkingName flattens a whole base path into one file name inside a working
 * folder. Windows, Unix and drive-letter paths are checked so that a dot in a folder name is never
 * taken for the file's extension.
 */
#include "store/BaseNames.h"

#include <gtest/gtest.h>

#include "core/Paths.h"

namespace zemal {
namespace {

TEST(BaseNames, NomCompagnonReplacesOnlyTheFileNameExtension) {
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    // Worked cases: "C:\\BASES\\ADRESSE" has no extension, so ".ord" is appended;
    // "archive.tar.zem" loses only its last extension; "ADRESSE." has an empty extension, which is
    // replaced; in "A:FICHE" the colon ends the drive part.
    const Case cases[] = {
        {"C:\\BASES\\ADRESSE.ZEM", "def", "C:\\BASES\\ADRESSE.def"},
        {"/home/u/adresse.zem", "idx", "/home/u/adresse.idx"},
        {"C:\\BASES\\ADRESSE", "ord", "C:\\BASES\\ADRESSE.ord"},
        {"ADRESSE", "ZEM", "ADRESSE.ZEM"},
        // A dot in a folder name is no extension of the file.
        {"C:\\MES.BASES\\ADRESSE", "def", "C:\\MES.BASES\\ADRESSE.def"},
        {"/home/u/mes.bases/adresse", "idx", "/home/u/mes.bases/adresse.idx"},
        {"A:FICHE", "def", "A:FICHE.def"},
        {"archive.tar.zem", "bak", "archive.tar.bak"},
        {"ADRESSE.", "def", "ADRESSE.def"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NomCompagnon(c.path, c.extension), c.expected) << c.path;
    }
}

TEST(BaseNames, NomAfficheIsTheFileNameWithoutExtension) {
    EXPECT_EQ(NomAffiche("C:\\BASES\\ADRESSE.ZEM"), "ADRESSE");
    EXPECT_EQ(NomAffiche("/x/mes.bases/fichier"), "fichier");
    EXPECT_EQ(NomAffiche("a.b.zem"), "a.b");
    EXPECT_EQ(NomAffiche("C:ADR.ZEM"), "ADR");
    // An empty path gives an empty name rather than an error.
    EXPECT_EQ(NomAffiche(""), "");
}

TEST(BaseNames, MakeWorkingNameFlattensTheWholePath) {
    // Each ":" and "\\" becomes "_": "C:\\BASES\\ADRESSE.ZEM" turns into "C__BASES_ADRESSE.ZEM".
    // In the next case the surrounding spaces are dropped and each "/" becomes "_".
    EXPECT_EQ(MakeWorkingName("/w/travail/", "C:\\BASES\\ADRESSE.ZEM"),
              "/w/travail/C__BASES_ADRESSE.ZEM");
    EXPECT_EQ(MakeWorkingName("/w/travail/", " /home/u/a.zem "), "/w/travail/_home_u_a.zem");
    // A working folder without a trailing separator gets kSep before the flattened name.
    EXPECT_EQ(MakeWorkingName("/w/travail", "D:a.zem"),
              std::string("/w/travail") + kSep + "D_a.zem");
    EXPECT_EQ(NomCompagnon(MakeWorkingName("", "C:\\BASES\\ADRESSE.ZEM"), "def"),
              "C__BASES_ADRESSE.def");
}

}  // namespace
}  // namespace zemal

namespace zemal {
namespace {

// Bases without an extension in a folder with a dot: each working copy has companions of its
// own, as each base has; other working names are as they were.
TEST(BaseNames, WorkingCompanionsFollowTheBaseFileNameDot) {
    // When the base file name has no dot, the folder's dot is flattened too ("mes.bases" becomes
    // "mes_bases"). NomCompagnon then appends ".def" instead of cutting at the folder's dot. With
    // "A.ZEM" the folder's dot stays, since the file's own dot is the last one.
    const std::string a = MakeWorkingName("/w/", "/home/u/mes.bases/A");
    const std::string b = MakeWorkingName("/w/", "/home/u/mes.bases/B");
    EXPECT_EQ(a, "/w/_home_u_mes_bases_A");
    EXPECT_EQ(NomCompagnon(a, "def"), "/w/_home_u_mes_bases_A.def");
    // Without that flattening, A and B would both lose "bases/A" and "bases/B" and share one index
    // file.
    EXPECT_NE(NomCompagnon(a, "idx"), NomCompagnon(b, "idx"));
    EXPECT_EQ(MakeWorkingName("/w/", "C:\\MES.BASES\\A.ZEM"), "/w/C__MES.BASES_A.ZEM");
    EXPECT_EQ(NomCompagnon(MakeWorkingName("/w/", "C:\\MES.BASES\\A.ZEM"), "def"),
              "/w/C__MES.BASES_A.def");
}

}  // namespace
}  // namespace zemal
