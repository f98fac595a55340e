/*
 * Tests the file helpers on real temporary folders: atomic replacement of one or several files,
 * the writer that publishes only on commit, copies, memory-mapped reads, and the error numbers
 * ZemalError carries. Each test checks both the content and the folder listing, so a leftover
 * temporary file fails a test as surely as wrong bytes do. errorNumberOf turns a thrown ZemalError
 * into its number, so several failing calls can be checked in a row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TempFolder.h"
#include "core/Files.h"
#include "core/ZemalError.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace zemal {
namespace {

// Returns the number of the ZemalError the action throws, or 0 when it returns normally; other
// exception types pass through.
int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ZemalError& e) {
        return e.number();
    }
    return 0;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Sorted so the expected lists do not depend on the order the directory iterator yields.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    test::TempFolder tmp;
    std::string target = tmp.path("base.zem");
    writeFileAtomic(target, "ancien contenu plus long");
    // The length argument keeps the embedded NUL, which a plain literal would cut off; the 24-byte
    // old content is longer than the 6 new bytes, so a write in place would leave a tail behind.
    writeFileAtomic(target, std::string("neuf\0\xE9", 6));
    EXPECT_EQ(readFile(target), std::string("neuf\0\xE9", 6));
    EXPECT_EQ(fileLength(target), 6);
    // Only the target remains: the temporary used for the write is gone.
    EXPECT_EQ(namesIn(tmp.root()), std::vector<std::string>{"base.zem"});
}

TEST(Files, FailedWriteKeepsTheOldFileWhole) {
    test::TempFolder tmp;
    std::string target = tmp.path("base.zem");
    writeFileAtomic(target, "ancien");
    fs::create_directories(tmp.root() / "dossier");
    // Renaming over a folder fails after the new file has been written in full.
    EXPECT_EQ(errorNumberOf([&] { writeFileAtomic(tmp.path("dossier"), "neuf"); }), 75);
    // A missing parent folder fails too, with the same number as the rename over a folder.
    EXPECT_EQ(errorNumberOf([&] { writeFileAtomic(tmp.path("absent/base.zem"), "neuf"); }), 75);
    EXPECT_EQ(readFile(target), "ancien");
    EXPECT_EQ(namesIn(tmp.root()), (std::vector<std::string>{"base.zem", "dossier"}));
    // Neither failure leaves a temporary in the root or inside the folder.
    EXPECT_TRUE(fs::is_empty(tmp.root() / "dossier"));
}

TEST(Files, SeveralFilesAreReplacedTogetherOrNotAtAll) {
    test::TempFolder tmp;
    std::string record = tmp.path("base.zem");
    std::string index = tmp.path("base.idx");
    writeFileAtomic(record, "ancien");
    writeFileAtomic(index, "ancien index");
    // The first entry carries a third path; the listing below shows that no file is left under
    // that name.
    replaceFilesAtomic({{record, "neuf", tmp.path("travail.txt")}, {index, "nouvel index"}});
    EXPECT_EQ(readFile(record), "neuf");
    EXPECT_EQ(readFile(index), "nouvel index");
    EXPECT_EQ(namesIn(tmp.root()), (std::vector<std::string>{"base.idx", "base.zem"}));

    // The second file cannot be written: the first one is not replaced either.
    EXPECT_EQ(errorNumberOf([&] {
                  // The second target's folder does not exist, so the whole call fails and the
                  // record keeps the content from the first call.
                  replaceFilesAtomic({{record, "autre", tmp.path("travail.txt")},
                                      {tmp.path("absent/base.idx"), "x"}});
              }),
              75);
    EXPECT_EQ(readFile(record), "neuf");
    EXPECT_EQ(namesIn(tmp.root()), (std::vector<std::string>{"base.idx", "base.zem"}));
}

#ifndef _WIN32
TEST(Files, WriteInReadOnlyFolderIsRefused) {
    // Skipped for the superuser, whom permissions do not stop, so the write would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    test::TempFolder tmp;
    std::string target = tmp.path("base.zem");
    writeFileAtomic(target, "ancien");
    fs::permissions(tmp.root(), fs::perms::owner_write, fs::perm_options::remove);
    // Without write access to the folder the error number is 70, not the 75 of the failed rename
    // above.
    EXPECT_EQ(errorNumberOf([&] { writeFileAtomic(target, "neuf"); }), 70);
    // Write access is restored before the content and the listing are checked.
    fs::permissions(tmp.root(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(readFile(target), "ancien");
    EXPECT_EQ(namesIn(tmp.root()), std::vector<std::string>{"base.zem"});
}
#endif

TEST(Files, AtomicFileWriterWritesOnlyOnCommit) {
    test::TempFolder tmp;
    std::string target = tmp.path("base.def");
    writeFileAtomic(target, "ancien");
    {
        // Destroyed without commit: the target keeps its old content.
        AtomicFileWriter w(target);
        w.writeLine("abandon");
    }
    EXPECT_EQ(readFile(target), "ancien");
    AtomicFileWriter w(target);
    w.writeLine("ligne 1");
    w.write("fin");
    w.commit();
    // writeLine ends each line with CR LF; write adds no line end.
    EXPECT_EQ(readFile(target), "ligne 1\r\nfin");
}

// Large bytes given to the writer at once go straight to the file, between smaller ones that
// are gathered first: the file keeps them in their order.
TEST(Files, AtomicFileWriterKeepsTheOrderOfLargeAndSmallWrites) {
    test::TempFolder tmp;
    // 2 MiB plus 5 bytes. The pattern i*13 mod 251 repeats every 251 bytes, a period that never
    // divides a power-of-two block, so a block placed at the wrong offset would compare unequal.
    std::string big(2 * (1 << 20) + 5, 'x');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 13 % 251);
    AtomicFileWriter w(tmp.path("base.zem"), tmp.path("travail.txt"));
    w.write("avant");
    // The large write lands between two small ones, so the gathered small bytes must reach the
    // file before it.
    w.write(big);
    w.write("apr\xE8s");
    // The second large write is exactly 1 MiB.
    w.write(big.substr(0, 1 << 20));
    w.commit();
    EXPECT_EQ(readFile(tmp.path("base.zem")), "avant" + big + "apr\xE8s" + big.substr(0, 1 << 20));
    EXPECT_EQ(namesIn(tmp.root()), std::vector<std::string>{"base.zem"});
}

// A mapped file shows the bytes it was opened with, even once the file has been replaced.
TEST(Files, MappedFileKeepsItsBytesWhenTheFileIsReplaced) {
    test::TempFolder tmp;
    const std::string path = tmp.path("base.zem");
    writeFileAtomic(path, "premier contenu");
    MappedFile mapped(path);
    writeFileAtomic(path, "second");
    EXPECT_EQ(mapped.bytes(), "premier contenu");
    // Moving hands the mapping over; the moved-from object then shows an empty view.
    MappedFile moved = std::move(mapped);
    EXPECT_EQ(moved.bytes(), "premier contenu");
    EXPECT_TRUE(mapped.bytes().empty());
    EXPECT_EQ(MappedFile(path).bytes(), "second");

    // An empty file maps to an empty view rather than failing.
    writeFileAtomic(path, "");
    EXPECT_TRUE(MappedFile(path).bytes().empty());
    // A missing file throws number 53, the same as readFile and copyFileAtomic on a missing path.
    EXPECT_EQ(errorNumberOf([&] { MappedFile absent(tmp.path("absent")); }), 53);
}

#ifndef _WIN32
// Another program shortens a file while it is mapped: reading the bytes past its new end would
// end the program (SIGBUS); they read as zeros instead and the file is then refused.
TEST(Files, AMappedFileShortenedMeanwhileIsRefusedNotFatal) {
    test::TempFolder tmp;
    const std::string path = tmp.path("base.zem");
    // Five 4096-byte blocks plus 123 bytes, 20603 in all, so the shortened file ends well inside
    // the first block and the mapping covers blocks past its new end.
    const std::string bytes(5 * 4096 + 123, 'x');
    writeFileAtomic(path, bytes);
    const MappedFile whole(path);
    MappedFile mapped(path);
    // The file shrinks to 10 bytes while both mappings stay open.
    fs::resize_file(path, 10);
    const std::string_view seen = mapped.bytes();
    // The view keeps its original length; only the bytes past the new end change to zeros.
    ASSERT_EQ(seen.size(), bytes.size());
    EXPECT_EQ(seen[0], 'x');
    EXPECT_EQ(seen[seen.size() - 1], '\0');
    EXPECT_EQ(errorNumberOf([&] { mapped.checkWhole(); }), 62);
    // Bytes copied by the system rather than read fault nowhere: the shortened file is refused
    // all the same.
    EXPECT_EQ(errorNumberOf([&] { whole.checkWhole(); }), 62);
    MappedFile moved = std::move(mapped);
    EXPECT_EQ(errorNumberOf([&] { moved.checkWhole(); }), 62);
    // A fresh mapping of the 10-byte file is whole, so the refusal belongs to the mappings opened
    // before the cut.
    EXPECT_EQ(errorNumberOf([&] { MappedFile(path).checkWhole(); }), 0);
    writeFileAtomic(path, bytes);
    MappedFile replaced(path);
    // Once the file is rewritten at full length, a new mapping reads the last byte and passes the
    // check.
    EXPECT_EQ(replaced.bytes()[bytes.size() - 1], 'x');
    EXPECT_EQ(errorNumberOf([&] { replaced.checkWhole(); }), 0);
}
#endif

TEST(Files, CopyCrossesChunkBoundaries) {
    test::TempFolder tmp;
    // 3 MiB plus 17 bytes, with a pattern of period 251, so a chunk copied to the wrong offset
    // compares unequal.
    std::string big(3 * (1 << 20) + 17, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    writeFileAtomic(tmp.path("source"), big);
    writeFileAtomic(tmp.path("cible"), "ancien");
    copyFileAtomic(tmp.path("source"), tmp.path("cible"));
    EXPECT_EQ(readFile(tmp.path("cible")), big);
    // A missing source throws 53 and leaves the old target untouched.
    EXPECT_EQ(errorNumberOf([&] { copyFileAtomic(tmp.path("absent"), tmp.path("cible")); }), 53);
    EXPECT_EQ(readFile(tmp.path("cible")), big);
    // Neither copy leaves a temporary beside the target.
    EXPECT_EQ(namesIn(tmp.root()), (std::vector<std::string>{"cible", "source"}));
}

TEST(Files, MissingFiles) {
    test::TempFolder tmp;
    EXPECT_EQ(fileLength(tmp.path("absent")), -1);
    // tmp.path() names the folder itself, and a folder has no length either.
    EXPECT_EQ(fileLength(tmp.path()), -1);
    EXPECT_EQ(errorNumberOf([&] { readFile(tmp.path("absent")); }), 53);
    EXPECT_EQ(errorNumberOf([&] { renameFile(tmp.path("absent"), tmp.path("b")); }), 53);
    EXPECT_FALSE(deleteFile(tmp.path("absent")));
}

TEST(Files, RenameDeleteAndFolders) {
    test::TempFolder tmp;
    EXPECT_TRUE(createFolder(tmp.path("a/b")));
    // The backslash form of the same path is accepted as a folder path.
    EXPECT_TRUE(folderExists(tmp.path("a\\b")));
    writeFileAtomic(tmp.path("a/b/un.txt"), "1");
    writeFileAtomic(tmp.path("a/b/deux.txt"), "2");
    // The rename replaces the existing destination.
    renameFile(tmp.path("a/b/un.txt"), tmp.path("a/b/deux.txt"));
    EXPECT_EQ(readFile(tmp.path("a/b/deux.txt")), "1");
    createFolder(tmp.path("a/b/sous"));
    writeFileAtomic(tmp.path("a/b/trois.txt"), "3");
    EXPECT_EQ(listFiles(tmp.path("a/b")),
              (std::vector<std::string>{tmp.path("a/b/deux.txt"), tmp.path("a/b/trois.txt")}));
    // deleteFile refuses a folder and returns false instead of throwing.
    EXPECT_FALSE(deleteFile(tmp.path("a/b/sous")));
    EXPECT_TRUE(deleteFile(tmp.path("a/b/trois.txt")));
    EXPECT_EQ(fileLength(tmp.path("a/b/trois.txt")), -1);
}

TEST(ZemalError, CarriesNumberAndFrenchDescription) {
    ZemalError e = ZemalError::pathAccess("C:\\X");
    EXPECT_EQ(e.number(), 75);
    EXPECT_EQ(e.description(), "Erreur d'acc\xE8s au chemin/fichier");
    // The literal is split after the escape so that the following e is not read as a further hex
    // digit.
    EXPECT_EQ(ZemalError::pastEndOfFile().description(),
              "Entr\xE9"
              "e au-del\xE0 de la fin de fichier");
}

}  // namespace
}  // namespace zemal
