// A base of two cards, "Martin" (1) and "Dupont" (2), whose first run leaves its own index and
// order files beside it: the ground of the tests on reusing a stored index.
#pragma once

#include <filesystem>
#include <string>

#include "app/window/WindowFixture.h"

namespace zemal::test {

class StoredIndexFixture : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        base = writeBase("a", {"Martin", "Dupont"});
        writeConfig({base});
    }
    void firstRun() {
        start();
        w().menu("mnuQuitter");
        ASSERT_TRUE(std::filesystem::exists(home + "a.idx"));
        ASSERT_TRUE(std::filesystem::exists(home + "a.ord"));
    }
    std::string base;
};

}  // namespace zemal::test
