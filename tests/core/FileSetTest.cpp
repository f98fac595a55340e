// Several files put in place together: all or nothing after a failure and after a stop, and the
// leftovers of stopped processes removed at the next start.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "core/FilePlacement.h"
#include "core/Files.h"
#include "core/TempFolder.h"
#include "support/TestFileSystem.h"

namespace zemal {
namespace {

namespace fs = std::filesystem;
using test::FsCall;
using test::TempFolder;
using test::TestFileSystem;

void put(const TempFolder& t, const std::string& name, const std::string& bytes) {
    std::ofstream(t.path(name), std::ios::binary) << bytes;
}

std::vector<std::string> namesIn(const TempFolder& t) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(t.root()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The old files a.zem, a.idx, a.ord and the new ones n.zem, n.idx beside them.
void layOut(const TempFolder& t) {
    put(t, "a.zem", "old cards");
    put(t, "a.idx", "old index");
    put(t, "a.ord", "old order");
    put(t, "n.zem", "new cards");
    put(t, "n.idx", "new index");
}

void stage(const TempFolder& t, FileSet& set) {
    set.copy(t.path("n.zem"), t.path("a.zem"));
    set.copy(t.path("n.idx"), t.path("a.idx"));
    set.remove(t.path("a.ord"));
}

TEST(FileSet, EveryFileIsNewOrEveryFileIsAsBefore) {
    TempFolder t;
    layOut(t);
    {
        FileSet set;
        stage(t, set);
        set.commit();
    }
    EXPECT_EQ(readFile(t.path("a.zem")), "new cards");
    EXPECT_EQ(readFile(t.path("a.idx")), "new index");
    EXPECT_EQ(namesIn(t), (std::vector<std::string>{"a.idx", "a.zem", "n.idx", "n.zem"}));

    // Each call of the commit fails in turn: nothing changes, nothing is left beside.
    for (int failing = 1;; ++failing) {
        TempFolder f;
        layOut(f);
        TestFileSystem disk;
        int call = 0;
        disk.failWith([&](FsCall, const fs::path&) { return ++call == failing ? EIO : 0; });
        bool failed = false;
        try {
            FileSet set;
            stage(f, set);
            set.commit();
        } catch (const ZemalError& e) {
            failed = true;
            EXPECT_EQ(e.number(), 75);
        }
        if (!failed) break;
        EXPECT_EQ(readFile(f.path("a.zem")), "old cards") << failing;
        EXPECT_EQ(readFile(f.path("a.idx")), "old index") << failing;
        EXPECT_EQ(readFile(f.path("a.ord")), "old order") << failing;
        EXPECT_EQ(namesIn(f).size(), 5u) << failing << ": " << testing::PrintToString(namesIn(f));
    }
}

// A stop at each call with a power cut: the next start (finishPlacements) finds every file old,
// or completes the renames so that every file is new.
TEST(FileSet, AStopAnywhereIsCompletedOrLeavesNothingBegun) {
    for (int n = 1;; ++n) {
        TempFolder t;
        layOut(t);
        {
            TestFileSystem disk;
            disk.stopAt(n);
            FileSet set;
            stage(t, set);
            set.commit();
            if (!disk.stopped()) break;
            disk.powerCut();
        }
        finishPlacements(t.path(""));
        const bool isNew = readFile(t.path("a.zem")) == "new cards";
        EXPECT_EQ(readFile(t.path("a.idx")), isNew ? "new index" : "old index") << n;
        EXPECT_EQ(fs::exists(t.path("a.ord")), !isNew) << n;
        EXPECT_EQ(namesIn(t).size(), isNew ? 4u : 5u) << n;
    }
}

TEST(FileSet, LeftoversOfProcessesThatAreGoneAreRemoved) {
    TempFolder t;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    const std::string running = std::to_string(getppid());
    put(t, "a.zem", "cards");
    put(t, "a.zem.tmp-" + dead + "-3", "half");
    put(t, "a.zem.tmp-" + running + "-3", "at work");
    put(t, "a.idx.nouveau", "half");
    put(t, "notes.tmp-plan", "not ours");
    finishPlacements(t.path(""));
    EXPECT_EQ(namesIn(t),
              (std::vector<std::string>{"a.zem", "a.zem.tmp-" + running + "-3", "notes.tmp-plan"}));
}

}  // namespace
}  // namespace zemal
