#include "core/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "core/FileLock.h"
#include "core/TempFolder.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace zemal {
namespace {

using Outcome = FolderLock::Outcome;

TEST(FolderLock, OneHolderAtATimeUntilReleased) {
    test::TempFolder tmp;
    FolderLock first, second;
    ASSERT_EQ(first.take(tmp.path()), Outcome::Taken);
    EXPECT_TRUE(first.held());
    EXPECT_EQ(second.take(tmp.path()), Outcome::HeldElsewhere);
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_EQ(second.take(tmp.path()), Outcome::Taken);
    EXPECT_EQ(FolderLock().take(tmp.path("missing")), Outcome::Unavailable);
}

#ifndef _WIN32
// A file lock waits for its holder as long as its patience lasts; a missing file gives none.
TEST(FileLock, WaitsForTheHolderThenHoldsTheFile) {
    test::TempFolder tmp;
    const std::string file = tmp.path("a.zem");
    std::ofstream(file) << "x";
    auto first = std::make_unique<FileLock>(file, std::chrono::milliseconds(0));
    ASSERT_TRUE(first->held());
    EXPECT_FALSE(FileLock(file, std::chrono::milliseconds(20)).held());
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        first.reset();
    });
    FileLock second(file, std::chrono::seconds(10));
    releaser.join();
    EXPECT_TRUE(second.held());
    EXPECT_FALSE(FileLock(tmp.path("absent.zem"), std::chrono::milliseconds(0)).held());
}

// The system lets go of a dead program's lock: a crash never leaves the folder locked. The child
// shares the lock taken before it was made, never releases it, and is killed.
TEST(FolderLock, EndsWithItsProgram) {
    test::TempFolder tmp;
    auto parentCopy = std::make_unique<FolderLock>();
    ASSERT_EQ(parentCopy->take(tmp.path()), Outcome::Taken);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        pause();
        _exit(0);
    }
    parentCopy.reset();
    FolderLock mine;
    EXPECT_EQ(mine.take(tmp.path()), Outcome::HeldElsewhere);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(mine.take(tmp.path()), Outcome::Taken);
}
#endif

}  // namespace
}  // namespace zemal
