#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "core/Files.h"
#include "core/Parallel.h"

namespace zemal {
namespace {

// Background tasks run one after the other in the order given; a failing one does not stop the
// ones after it, and waiting returns once all have run.
TEST(Background, TasksRunInOrderAndAFailureIsDropped) {
    std::vector<int> ran;
    for (int k = 0; k < 50; ++k) {
        runInBackground([&ran, k] {
            if (k == 10) throw std::runtime_error("dropped");
            ran.push_back(k);
        });
    }
    waitForBackground();
    ASSERT_EQ(ran.size(), 49u);
    for (size_t i = 1; i < ran.size(); ++i) EXPECT_LT(ran[i - 1], ran[i]);
    waitForBackground();  // nothing left: returns at once
}

// A mapped file let go in the background keeps its bytes readable until then, the file having
// been replaced meanwhile; nothing is left of it afterwards.
TEST(Background, AMappedFileIsLetGoInTheBackground) {
    test::TempFolder tmp;
    const std::string path = tmp.path("base.zem");
    writeFileAtomic(path, std::string(1 << 20, 'a'));
    MappedFile mapped(path);
    writeFileAtomic(path, "nouveau");
    EXPECT_EQ(mapped.bytes().size(), size_t(1) << 20);
    releaseInBackground(std::move(mapped));
    EXPECT_TRUE(mapped.bytes().empty());
    waitForBackground();
    EXPECT_EQ(readFile(path), "nouveau");
}

}  // namespace
}  // namespace zemal
