/*
 * Checks the replacement of a base's four files (.zem, .idx, .ord, .def) by those of a working
 * copy. workingOverBase builds the list of copies and replaceFiles carries it out. Failures are
 * reported as a BaseFileError naming the file concerned, and they leave every target as it was
 * with no temporary file behind. The fixture writes both sets of files, and folderContent
 * snapshots the folder so the tests can compare before and after. renameWorkingFiles is checked
 * for moving a working copy's files to a new name.
 */
#include "store/FileReplacement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/Files.h"
#include "store/BaseFileError.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

namespace fs = std::filesystem;

// Every file of the folder (sub-folders as "<dir>") with its content.
std::map<std::string, std::string> folderContent(const test::TempFolder& t) {
    // directory_iterator is not recursive, so only the folder's top level is listed. Any staging
    // file left there would show up as an extra entry.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(t.folder())) {
        const std::string name = e.path().filename().string();
        files[name] = e.is_directory() ? "<dir>" : readFile(e.path().string());
    }
    return files;
}

// A working copy (work.*) and the base's own files (base.*), each file holding its own text.
void writeBaseAndWorkingCopy(const test::TempFolder& t) {
    // Eight files in all, whose contents "new …" and "old …" show which side each target came
    // from.
    for (const char* ext : {"zem", "idx", "ord", "def"}) {
        writeFileAtomic(t.file(std::string("work.") + ext), std::string("new ") + ext);
        writeFileAtomic(t.file(std::string("base.") + ext), std::string("old ") + ext);
    }
}

std::vector<FileCopy> saveCopies(const test::TempFolder& t) {
    // true asks for the definition file to be copied as well.
    return workingOverBase(t.file("work.zem"), t.file("base.zem"), true);
}

class FileReplacementTest : public ::testing::Test {
  protected:
    void SetUp() override { writeBaseAndWorkingCopy(t); }
    test::TempFolder t;
};

TEST_F(FileReplacementTest, ASaveReplacesEveryFileAndLeavesNoStagingFile) {
    replaceFiles(saveCopies(t));
    for (const char* ext : {"zem", "idx", "ord", "def"})
        EXPECT_EQ(readFile(t.file(std::string("base.") + ext)), std::string("new ") + ext);
    // Exactly the eight original names remain, so no staging file is left over.
    EXPECT_EQ(folderContent(t).size(), 8u);
}

TEST_F(FileReplacementTest, TheDefinitionIsCopiedOnlyWhenAsked) {
    replaceFiles(workingOverBase(t.file("work.zem"), t.file("base.zem"), false));
    EXPECT_EQ(readFile(t.file("base.def")), "old def");
    EXPECT_EQ(readFile(t.file("base.zem")), "new zem");
}

// A failure after some copies were made: the targets already copied are not touched either.
TEST(FileReplacement, AFailureHalfWayLeavesEveryTargetWholeAndNoTemporaryFile) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*breakIt)(const test::TempFolder&);
        const char* failingFile;
    };
    // The first two cases break a source file and the third breaks a target. In each case the
    // error must name that file.
    const Case cases[] = {
        {"unreadable working order file",
         [](const test::TempFolder& t) {
             fs::remove(t.file("work.ord"));
             fs::create_directory(t.file("work.ord"));
         },
         "work.ord"},
        {"missing working definition",
         [](const test::TempFolder& t) { fs::remove(t.file("work.def")); }, "work.def"},
        {"a folder where the base's definition should be",
         [](const test::TempFolder& t) {
             fs::remove(t.file("base.def"));
             fs::create_directory(t.file("base.def"));
         },
         "base.def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        writeBaseAndWorkingCopy(folder);
        c.breakIt(folder);
        // The snapshot is taken after breaking the folder, so the comparison shows that
        // replaceFiles itself changed nothing.
        const auto before = folderContent(folder);
        try {
            replaceFiles(saveCopies(folder));
            ADD_FAILURE() << "no error";
        } catch (const BaseFileError& e) {
            EXPECT_EQ(e.path(), folder.file(c.failingFile));
        }
        EXPECT_EQ(folderContent(folder), before);
    }
}

TEST_F(FileReplacementTest, ATargetFolderThatCannotBeWrittenChangesNothing) {
    // A regular file is used as the target's folder, so the target path cannot be created. Error
    // number 75 is expected.
    writeFileAtomic(t.file("plainfile"), "x");
    const auto before = folderContent(t);
    const std::string target = t.file("plainfile") + "/base.zem";
    try {
        replaceFiles(workingOverBase(t.file("work.zem"), target, true));
        ADD_FAILURE() << "no error";
    } catch (const BaseFileError& e) {
        EXPECT_EQ(e.path(), target);
        EXPECT_EQ(e.number(), 75);
    }
    EXPECT_EQ(folderContent(t), before);
}

TEST_F(FileReplacementTest, AMissingWorkingIndexLeavesNoStaleIndexBehind) {
    // With no working index, base.idx is deleted rather than kept stale, and the other files are
    // still copied.
    fs::remove(t.file("work.idx"));
    replaceFiles(saveCopies(t));
    EXPECT_FALSE(fs::exists(t.file("base.idx")));
    EXPECT_EQ(readFile(t.file("base.ord")), "new ord");
}

TEST_F(FileReplacementTest, WorkingFilesFollowTheNewWorkingName) {
    // other.ord has no working counterpart once work.ord is removed, so the rename must delete it
    // rather than pair a stale order file with the renamed copy.
    fs::remove(t.file("work.ord"));
    writeFileAtomic(t.file("other.ord"), "stale order of an earlier base");
    renameWorkingFiles(t.file("work.zem"), t.file("other.zem"));
    EXPECT_EQ(readFile(t.file("other.zem")), "new zem");
    EXPECT_EQ(readFile(t.file("other.idx")), "new idx");
    EXPECT_EQ(readFile(t.file("other.def")), "new def");
    EXPECT_FALSE(fs::exists(t.file("other.ord")));
    EXPECT_FALSE(fs::exists(t.file("work.zem")));
}

}  // namespace
}  // namespace zemal
