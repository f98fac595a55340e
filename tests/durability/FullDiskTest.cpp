// A disk that fills up: the write that fails gives the French message and the files stay as they
// were, with nothing left half-written beside them.
#include <cerrno>

#include "durability/ChildProgram.h"
#include "support/TestFileSystem.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

const char* const kDefinition = "version3|1\r\nNom|1\r\nVille|1\r\n";

std::string cards(int count) {
    std::string records;
    for (int k = 1; k <= count; ++k)
        records += "Nom " + std::to_string(k) + "\r\n\x19\r\nParis\r\n\x19\r\n\x1E " +
                   std::to_string(k) + "\r\n";
    return records;
}

const char* const kStart = "clock \"2026-12-05 10:07:00\"\ninput cancel\nstart\n";
const char* const kCreation =
    "key alt+c\ntype \"Bernard\"\nclick CmdFiche\ntype \"Nantes\"\nkey alt+k\n";

Files everything(const TempFolder& home) {
    Files all = filesIn(home.path(""), [](const std::string& n) { return n != "transcript.txt"; });
    for (auto& [name, bytes] :
         filesIn(home.path("travail"), [](const std::string&) { return true; }))
        all["travail/" + name] = bytes;
    return all;
}

bool holdsTemporaryFile(const Files& files) {
    for (const auto& [name, bytes] : files)
        if (name.find(".tmp-") != std::string::npos || name.find(".avant-") != std::string::npos ||
            name.find(".remplacement-") != std::string::npos)
            return true;
    return false;
}

// Every write of the base's own files (not of their working copies) finds the disk full.
TEST(FullDisk, ASaveOnAFullDiskSaysSoAndKeepsTheBaseAndItsBackups) {
    TempFolder home;
    writeBytes(home.path("adresse.def"), kDefinition);
    writeBytes(home.path("adresse.zem"), cards(3));
    writeBytes(home.path("adresse.bak"), "earlier backup");
    const Files before = filesIn(home.path(""), [](const std::string&) { return true; });
    std::string transcript;
    {
        TestFileSystem disk;
        disk.failWith([](FsCall call, const fs::path& path) {
            const bool own = path.filename().string().rfind("adresse.", 0) == 0;
            return call == FsCall::Write && own ? ENOSPC : 0;
        });
        transcript = play(home.path(""), std::string(kStart) + kCreation +
                                             "menu mnuEnregistrer\nanswer no\nmenu mnuQuitter\n");
    }
    EXPECT_NE(transcript.find("n'a pas \xC3\xA9t\xC3\xA9 enregistr\xC3\xA9"
                              "e : Disque plein"),
              std::string::npos)
        << transcript;
    Files after = filesIn(home.path(""), [](const std::string&) { return true; });
    after.erase("ZEMAL.INI");
    Files expected = before;
    expected.erase("ZEMAL.INI");
    EXPECT_EQ(after, expected);
}

// The second attempt, at quitting, fails as the first did: the backup is still the one the first
// attempt found, every file of the base as before.
TEST(FullDisk, AFailedSaveTriedAgainAtQuittingLeavesTheBackupAlone) {
    TempFolder home;
    writeBytes(home.path("adresse.def"), kDefinition);
    writeBytes(home.path("adresse.zem"), cards(3));
    writeBytes(home.path("adresse.bak"), "earlier backup");
    const std::string record = bytesOf(home.path("adresse.zem"));
    std::string transcript;
    {
        TestFileSystem disk;
        disk.failWith([](FsCall call, const fs::path& path) {
            const std::string name = path.filename().string();
            return call == FsCall::Rename && name == "adresse.ord" ? EACCES : 0;
        });
        transcript = play(home.path(""), std::string(kStart) + kCreation +
                                             "menu mnuEnregistrer\nanswer yes\nmenu mnuQuitter\n");
    }
    EXPECT_NE(transcript.find("n'a pas \xC3\xA9t\xC3\xA9 enregistr\xC3\xA9"
                              "e"),
              std::string::npos)
        << transcript;
    EXPECT_EQ(bytesOf(home.path("adresse.zem")), record);
    EXPECT_EQ(bytesOf(home.path("adresse.bak")), "earlier backup");
    EXPECT_FALSE(holdsTemporaryFile(everything(home)));
}

// A real limit on the size of the files the program may write: the card that takes the record
// file past it is refused with the French message, and the files are as they were.
TEST(FullDisk, ARealLimitOnFileSizesStopsTheCardWithTheFrenchMessage) {
    if (programPath().empty()) GTEST_SKIP() << "ZEMAL_EXE not set";
    TempFolder home;
    writeBytes(home.path("adresse.def"), kDefinition);
    const std::string records = cards(2000);
    writeBytes(home.path("adresse.zem"), records);
    ChildProgram child(home.path(""), std::string(kStart) + kCreation,
                       static_cast<long>(records.size()) + 10);
    EXPECT_EQ(child.wait(), 1);
    const std::string transcript = bytesOf(home.path("transcript.txt"));
    EXPECT_NE(transcript.find("msgbox \"61Disque plein sur"), std::string::npos) << transcript;
    const Files files = everything(home);
    EXPECT_EQ(files.at("adresse.zem"), records);
    EXPECT_FALSE(holdsTemporaryFile(files));
    for (const auto& [name, bytes] : files) {
        if (name.starts_with("travail/") && name.ends_with(".ZEM")) {
            EXPECT_EQ(bytes, records);
        }
    }
}

}  // namespace
}  // namespace zemal::test
