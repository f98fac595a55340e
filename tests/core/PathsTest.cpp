/*
 * Tests the path helpers, which accept both backslash and slash as separators and treat a
 * drive-letter colon as a boundary.
 */
#include <gtest/gtest.h>

#include "core/Paths.h"

namespace zemal {
namespace {

// One-character string of the native separator, used where the helpers add a separator of their
// own.
const std::string S(1, kSep);

struct PathCase {
    std::string in;
    std::string out;
};

TEST(Paths, WithTrailingBackslash) {
    const PathCase cases[] = {
        {"", S}, {"a", "a" + S}, {"C:", "C:" + S}, {"a\\", "a\\"}, {"a/", "a/"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithTrailingBackslash(c.in), c.out) << c.in;
}

TEST(Paths, WithoutTrailingBackslash) {
    const PathCase cases[] = {
        {"", ""},       {"a", ""},     {"\\", ""},           {"ab", "ab"},
        {"ab\\", "ab"}, {"ab/", "ab"}, {"C:\\B\\", "C:\\B"}, {"a\\\\", "a\\"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutTrailingBackslash(c.in), c.out) << c.in;
}

TEST(Paths, FolderOf) {
    const PathCase cases[] = {
        {"C:\\BASES\\ADRESSE.ZEM", "C:\\BASES\\"},
        {"/home/u/adresse.zem", "/home/u/"},
        {"a/b\\c.zem", "a/b\\"},
        {"C:ADRESSE.ZEM", "C:" + S},
        {"x:y:z", "x:" + S},
        {"adresse.zem", S},
        {"", S},
    };
    for (const auto& c : cases) EXPECT_EQ(FolderOf(c.in), c.out) << c.in;
}

TEST(Paths, FileNameOf) {
    const PathCase cases[] = {
        {"C:\\BASES\\ADRESSE.ZEM", "ADRESSE.ZEM"},
        {"a/b\\c.zem", "c.zem"},
        {"C:X.ZEM", "X.ZEM"},
        {"a\\b:c", "c"},
        {"a:b\\c", "c"},
        {"dir\\", ""},
        {"x", "x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FileNameOf(c.in), c.out) << c.in;
}

TEST(Paths, FullPaths) {
    EXPECT_TRUE(isFullPath("C:\\X"));
    EXPECT_TRUE(isFullPath("C:X"));
    EXPECT_TRUE(isFullPath("\\X"));
    EXPECT_TRUE(isFullPath("/x"));
    EXPECT_FALSE(isFullPath("x/y"));
    EXPECT_FALSE(isFullPath("x"));
    EXPECT_FALSE(isFullPath(""));
}

TEST(Paths, NativeSeparators) {
    EXPECT_EQ(withNativeSeparators("C:\\a/b"), "C:" + S + "a" + S + "b");
}

}  // namespace
}  // namespace zemal

namespace zemal {
namespace {

TEST(Paths, ReadableAndPlausiblePaths) {
    // Bytes 0x01, 0x1F, 0x7F and 0x81 each become '?' while 0xE9 is kept.
    EXPECT_EQ(readablePath("C:\\A\x01\x1F\x7F\x81\xE9"), "C:\\A????\xE9");
    EXPECT_TRUE(plausiblePath("C:\\MES BASES\\"));
    EXPECT_TRUE(plausiblePath("/home/marie/bases \xE9t\xE9/"));
    for (const char* bad : {"", "   ", "C:\\A\x01", "/tmp/\x9D", "/a*b/", "C:\\a|b\\", "a\"b"})
        EXPECT_FALSE(plausiblePath(bad)) << readablePath(bad);
}

}  // namespace
}  // namespace zemal
