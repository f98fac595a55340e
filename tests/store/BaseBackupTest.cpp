/*
 * Tests of sauvebak, which copies the record and definition files of a base to backups before a
 * save. The flags decide which backups are made, and conversion moves the earlier .bak aside under
 * a .ve2 name. A backup that cannot be written throws BaseFileError and leaves every file as it
 * was.
 */
#include "store/BaseBackup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/Files.h"
#include "store/BaseFileError.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

namespace fs = std::filesystem;

// Maps each entry name in the folder to its content, or to "<dir>" for a folder, so a test
// compares the whole folder at once.
std::map<std::string, std::string> folderContent(const test::TempFolder& t) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(t.folder()))
        files[e.path().filename().string()] =
            e.is_directory() ? "<dir>" : readFile(e.path().string());
    return files;
}

TEST(BaseBackup, EachSaveKeepsTheFilesItIsAboutToReplace) {
    struct Case {
        const char* name;
        bool converted;
        bool definitionChanged;
        bool bakExists;
        std::map<std::string, std::string> after;
    };
    const std::map<std::string, std::string> base = {{"adresse.zem", "cards"},
                                                     {"adresse.def", "fields"}};
    // Expected content: the two base files, which every case leaves in place, plus the backups
    // given.
    auto with = [&](std::map<std::string, std::string> more) {
        more.insert(base.begin(), base.end());
        return more;
    };
    // An ordinary save keeps the record file as .bak, replacing the older one, and a changed
    // definition adds .def.bak. After conversion, the older .bak becomes .bak.ve2, both base files
    // are copied under .ve2 names, and no .bak is written.
    const Case cases[] = {
        {"ordinary save", false, false, true, with({{"adresse.bak", "cards"}})},
        {"definition changed", false, true, false,
         with({{"adresse.bak", "cards"}, {"adresse.def.bak", "fields"}})},
        {"first save after conversion", true, true, true,
         with({{"adresse.bak.ve2", "older cards"},
               {"adresse.zem.ve2", "cards"},
               {"adresse.def.ve2", "fields"}})},
        {"conversion without an earlier backup", true, false, false,
         with({{"adresse.zem.ve2", "cards"}, {"adresse.def.ve2", "fields"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder t;
        for (const auto& [name, content] : base) writeFileAtomic(t.file(name), content);
        // The older backup shows whether a case replaces it or moves it.
        if (c.bakExists) writeFileAtomic(t.file("adresse.bak"), "older cards");
        // The open-base list holds paths in capitals; the backups follow the files on disk.
        sauvebak(t.file("ADRESSE.ZEM"), c.converted, c.definitionChanged);
        EXPECT_EQ(folderContent(t), c.after);
    }
}

TEST(BaseBackup, NothingForABaseNotYetOnDisk) {
    test::TempFolder t;
    writeFileAtomic(t.file("adresse.def"), "fields");
    // With no record file on disk, neither call writes anything, so the folder still holds only
    // the definition file.
    sauvebak(t.file("adresse.zem"), false, true);
    sauvebak(t.file("adresse.zem"), true, true);
    EXPECT_EQ(folderContent(t).size(), 1u);
}

TEST(BaseBackup, ABackupThatCannotBeWrittenNamesItsFileAndTouchesNothing) {
    test::TempFolder t;
    writeFileAtomic(t.file("adresse.zem"), "cards");
    // A folder standing where adresse.bak would go makes the backup write fail.
    fs::create_directory(t.file("adresse.bak"));
    const auto before = folderContent(t);
    try {
        sauvebak(t.file("adresse.zem"), false, false);
        ADD_FAILURE() << "no error";
    } catch (const BaseFileError& e) {
        // The error names the backup file that could not be written.
        EXPECT_EQ(e.path(), t.file("adresse.bak"));
    }
    // The record file and the rest of the folder are left as they were.
    EXPECT_EQ(folderContent(t), before);
}

}  // namespace
}  // namespace zemal
