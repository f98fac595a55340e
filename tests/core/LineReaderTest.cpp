#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/Files.h"
#include "core/ZemalError.h"

namespace zemal {
namespace {

struct Line {
    std::string text;
    int endBytes;
    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& l, std::ostream* os) {
    *os << testing::PrintToString(l.text) << "/" << l.endBytes;
}

std::vector<Line> readAll(const std::string& path) {
    LineReader reader(path);
    std::vector<Line> lines;
    std::string text;
    int endBytes = -1;
    while (reader.next(text, &endBytes)) lines.push_back({text, endBytes});
    EXPECT_FALSE(reader.next(text, &endBytes));
    return lines;
}

TEST(LineReader, LineEndsAndTheirLengths) {
    struct Case {
        std::string bytes;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {{"a", 0}}},
        {"a\r\nb\rc\nd", {{"a", 2}, {"b", 1}, {"c", 1}, {"d", 0}}},
        {"\r\n", {{"", 2}}},
        {"a\n\n", {{"a", 1}, {"", 1}}},
        {"\r\r\n\n\r", {{"", 1}, {"", 2}, {"", 1}, {"", 1}}},
        {std::string("\x1E 12\r\n", 6), {{"\x1E 12", 2}}},
    };
    test::TempFolder tmp;
    for (const auto& c : cases) {
        writeFileAtomic(tmp.path("f.zem"), c.bytes);
        EXPECT_EQ(readAll(tmp.path("f.zem")), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST(LineReader, CrLfSplitAcrossChunks) {
    test::TempFolder tmp;
    const std::size_t chunk = 1 << 20;
    for (std::size_t before : {chunk - 1, chunk, 2 * chunk - 1}) {
        std::string bytes(before, 'a');
        bytes += "\r\nb\r";
        writeFileAtomic(tmp.path("f.zem"), bytes);
        std::vector<Line> expected = {{std::string(before, 'a'), 2}, {"b", 1}};
        EXPECT_EQ(readAll(tmp.path("f.zem")), expected) << before;
    }
}

TEST(LineReader, MissingFileIsError53) {
    test::TempFolder tmp;
    try {
        LineReader reader(tmp.path("absent.zem"));
        FAIL() << "no error";
    } catch (const ZemalError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

}  // namespace
}  // namespace zemal
