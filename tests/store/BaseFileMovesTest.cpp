/*
 * Tests that renaming or deleting a base carries its companion files along with the record file,
 * inside a temporary folder. writeAll fills the folder and folderContent reads the whole folder
 * back as a name-to-content map. Each test then compares the complete folder after one call to
 * renameBaseFiles or deleteBaseFiles. Any file left behind, lost or wrongly overwritten therefore
 * fails the comparison.
 */
#include "store/BaseFileMoves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/Files.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

namespace fs = std::filesystem;

// Lists only the top level of the folder, keyed by bare file name, so two files can never collide
// and the map compares in name order.
std::map<std::string, std::string> folderContent(const test::TempFolder& t) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(t.folder()))
        files[e.path().filename().string()] = readFile(e.path().string());
    return files;
}

void writeAll(const test::TempFolder& t, const std::map<std::string, std::string>& files) {
    // Each file is written whole through writeFileAtomic, in the map's key order.
    for (const auto& [name, content] : files) writeFileAtomic(t.file(name), content);
}

TEST(BaseFileMoves, RenamingMovesTheCompanionsAndReplacesThoseOfTheNewName) {
    test::TempFolder t;
    // b.def and b.ord belong to the target name before the rename; afterwards b.def holds a's
    // fields and b.ord is gone, so the new name's old companions are replaced or removed, never
    // kept.
    writeAll(t, {{"a.zem", "cards"},
                 {"a.idx", "index"},
                 {"a.def", "fields"},
                 {"a.env", "envelope"},
                 {"a.bak", "backup"},
                 {"b.def", "stray definition"},
                 {"b.ord", "stray order"}});
    renameBaseFiles(t.file("a.zem"), t.file("b.zem"));
    EXPECT_EQ(folderContent(t), (std::map<std::string, std::string>{{"b.zem", "cards"},
                                                                    {"b.idx", "index"},
                                                                    {"b.def", "fields"},
                                                                    {"b.env", "envelope"},
                                                                    {"b.bak", "backup"}}));
}

// adresse.zem and adresse.txt have the same companions: deleting the new name's definition
// would delete the base's own.
TEST(BaseFileMoves, RenamingOnlyTheExtensionKeepsTheSharedCompanions) {
    test::TempFolder t;
    // Here the new name shares its stem with the old one, so its companions are the base's own and
    // must survive untouched.
    writeAll(t, {{"adresse.zem", "cards"}, {"adresse.def", "fields"}, {"adresse.idx", "index"}});
    renameBaseFiles(t.file("adresse.zem"), t.file("adresse.txt"));
    EXPECT_EQ(folderContent(t),
              (std::map<std::string, std::string>{
                  {"adresse.txt", "cards"}, {"adresse.def", "fields"}, {"adresse.idx", "index"}}));
}

TEST(BaseFileMoves, DeletingRemovesTheRecordFileAndItsCompanionsOnly) {
    test::TempFolder t;
    // a.def.bak and ab.zem only begin like a's names: a companion is a plus one extension, so
    // these two stay while a.bak goes.
    writeAll(t, {{"a.zem", "cards"},
                 {"a.ord", "order"},
                 {"a.def", "fields"},
                 {"a.bak", "backup"},
                 {"a.def.bak", "old fields"},
                 {"ab.zem", "another base"}});
    deleteBaseFiles(t.file("a.zem"));
    EXPECT_EQ(folderContent(t), (std::map<std::string, std::string>{{"a.def.bak", "old fields"},
                                                                    {"ab.zem", "another base"}}));
}

}  // namespace
}  // namespace zemal
