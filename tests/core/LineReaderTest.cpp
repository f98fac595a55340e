/*
 * Tests LineReader on files written with writeFileAtomic: each line comes back without its end,
 * together with the number of bytes the end took (2 for CR LF, 1 for a lone CR or LF, 0 for a last
 * line without one). The cases cover ends split across 1 MiB chunks, lines longer than a chunk,
 * reading only a byte range that starts and ends on line starts, and a missing file.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/Files.h"
#include "core/ZemalError.h"

namespace zemal {
namespace {

struct Line {
    std::string text;
    // Length of the line end: 0, 1 or 2.
    int endBytes;
    bool operator==(const Line&) const = default;
};

// Lets gtest print a Line in failure messages as text/endBytes.
void PrintTo(const Line& l, std::ostream* os) {
    *os << testing::PrintToString(l.text) << "/" << l.endBytes;
}

std::vector<Line> readAll(const std::string& path) {
    LineReader reader(path);
    std::vector<Line> lines;
    std::string text;
    int endBytes = -1;
    while (reader.next(text, &endBytes)) lines.push_back({text, endBytes});
    // Once next has returned false, it keeps returning false.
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
    // With chunk - 1 bytes before it, the CR is the last byte of the first chunk and the LF the
    // first byte of the next; chunk puts the pair at the start of the second chunk; 2 * chunk - 1
    // splits the pair at the second boundary.
    for (std::size_t before : {chunk - 1, chunk, 2 * chunk - 1}) {
        std::string bytes(before, 'a');
        // The file ends on a lone CR, which must read as an end of 1 rather than wait for an LF.
        bytes += "\r\nb\r";
        writeFileAtomic(tmp.path("f.zem"), bytes);
        std::vector<Line> expected = {{std::string(before, 'a'), 2}, {"b", 1}};
        EXPECT_EQ(readAll(tmp.path("f.zem")), expected) << before;
    }
}

// Lines of many lengths, some longer than a chunk, with every kind of line end, read in place
// and from ranges that start and end on line starts.
TEST(LineReader, LinesInPlaceAndRangesAcrossChunks) {
    const char* ends[] = {"\r\n", "\r", "\n"};
    std::string bytes;
    std::vector<Line> expected;
    std::vector<std::int64_t> starts;
    unsigned seed = 7;
    auto next = [&seed](unsigned bound) {
        // A fixed linear congruential generator, so every run builds the same file.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    while (bytes.size() < (5u << 19)) {
        starts.push_back(static_cast<std::int64_t>(bytes.size()));
        // One line in ten may be up to 1.5 million bytes, which can exceed a chunk; the others are
        // under 40 bytes.
        std::size_t size = next(10) == 0 ? next(1500000) : next(40);
        std::string text(size, static_cast<char>('a' + next(26)));
        std::string end = ends[next(3)];
        // A CR alone followed by an empty line ended by LF would read as one CR LF.
        if (text.empty() && end == "\n" && !bytes.empty() && bytes.back() == '\r') end = "\r\n";
        bytes += text + end;
        expected.push_back({text, static_cast<int>(end.size())});
    }
    // A final start at the end of the file lets a range run through the last line.
    starts.push_back(static_cast<std::int64_t>(bytes.size()));
    test::TempFolder tmp;
    writeFileAtomic(tmp.path("f.zem"), bytes);

    auto readRange = [&](std::size_t first, std::size_t last) {
        // Reads only the bytes from starts[first] up to starts[last].
        LineReader reader(tmp.path("f.zem"), starts[first], starts[last]);
        std::vector<Line> lines;
        std::string_view view;
        int endBytes = -1;
        while (reader.next(view, &endBytes)) lines.push_back({std::string(view), endBytes});
        return lines;
    };
    EXPECT_EQ(readRange(0, expected.size()), expected);
    for (int k = 0; k < 6; ++k) {
        std::size_t first = next(static_cast<unsigned>(expected.size()));
        // last lies between first and the line count, so a range may be empty or may reach the
        // end.
        std::size_t last = first + next(static_cast<unsigned>(expected.size() - first) + 1);
        std::vector<Line> part(expected.begin() + static_cast<std::ptrdiff_t>(first),
                               expected.begin() + static_cast<std::ptrdiff_t>(last));
        EXPECT_EQ(readRange(first, last), part) << first << ".." << last;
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
