// The walk over record file bytes: the field of each line of a card, what a card end line tells,
// and where a file is cut for work in two parts, under every line end the file may use.
#include "store/CardWalker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/RecordFixture.h"

namespace zemal {
namespace {

const std::vector<std::string> kLineEnds = {"\r\n", "\n", "\r"};

std::string joined(const std::vector<std::string>& lines, const std::string& end) {
    std::string out;
    for (const std::string& line : lines) out += line + end;
    return out;
}

TEST(CardWalkerTest, EachLineTakesTheFieldTheRecordReaderGivesIt) {
    // nom and notes are multi-line, age one line, ville a secondary field (one line), ne a date.
    const BaseDefinition def = test::sampleDefinition();
    const std::vector<std::string> lines = {
        "\x1C"
        "secret",
        "Dupont",
        "Jean",
        "\x19",
        "42",
        "\x19",
        "PARIS",
        "01/02/2003",
        "stray"};
    const std::vector<int> fields = {0, 1, 1, 0, 2, 0, 4, 5, 6};
    for (const std::string& end : kLineEnds) {
        SCOPED_TRACE("line end of " + std::to_string(end.size()) + " bytes");
        std::vector<int> seen;
        std::string copy;
        forEachCardLine(joined(lines, end), def, [&](const CardLine& l) {
            seen.push_back(l.field);
            copy.append(l.text).append(l.lineEnd);
            EXPECT_EQ(l.lineEnd, end);
        });
        EXPECT_EQ(seen, fields);
        EXPECT_EQ(copy, joined(lines, end));
    }
}

TEST(CardWalkerTest, AnEndLineTellsItsStatusAndNumberOrIsNumberedByItsPosition) {
    struct Case {
        std::string line;
        char status;
        std::int32_t number;
        bool numbered;
    };
    const std::vector<Case> cases = {
        {"\x1E", ' ', 7, false},
        {"\x1E\x1D", '\x1D', 7, false},
        {"\x1E 12", ' ', 12, true},
        {"\x1E\x1D"
         "5x",
         '\x1D', 5, true},
        {"\x1E  3", ' ', 0, true},  // the number starts at the third character
        {"\x1E 99999999999", ' ', 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const CardEndLine end = readCardEndLine(c.line, 7);
        EXPECT_EQ(end.status, c.status);
        EXPECT_EQ(end.number, c.number);
        EXPECT_EQ(end.numbered, c.numbered);
    }
}

// A record file of the given line end: a protection line, a card whose end line has no number,
// a field end line that also holds character 30 (a field end, not a card end), a card in the
// trash, a value longer than the first window looked at, and lines after the last card.
struct CutFile {
    std::string bytes;
    std::vector<size_t> lineStarts;  // and the file's length last
    std::vector<bool> cardEnd;       // by line
};

CutFile cutFile(const std::string& end) {
    const std::vector<std::pair<std::string, bool>> lines = {{"\x1C"
                                                              "motdepasse",
                                                              false},
                                                             {"Dupont", false},
                                                             {"\x19", false},
                                                             {"42", false},
                                                             {"\x1E", true},
                                                             {"Durand", false},
                                                             {"\x19\x1E", false},
                                                             {"7", false},
                                                             {"\x1E\x1D"
                                                              "2",
                                                              true},
                                                             {std::string(40000, 'x'), false},
                                                             {"\x19", false},
                                                             {"8", false},
                                                             {"\x1E 3", true},
                                                             {"Martin", false},
                                                             {"\x19", false},
                                                             {"9", false},
                                                             {"\x1E 4", true},
                                                             {"reste", false}};
    CutFile f;
    for (const auto& [text, cardEnd] : lines) {
        f.lineStarts.push_back(f.bytes.size());
        f.cardEnd.push_back(cardEnd);
        f.bytes += text + end;
    }
    f.lineStarts.push_back(f.bytes.size());
    return f;
}

// The start of the card after the first card end line that follows the line holding `from`.
std::int64_t expectedCut(const CutFile& f, size_t from) {
    size_t line = 0;
    while (f.lineStarts[line + 1] <= from) ++line;
    for (size_t k = line + 1; k < f.cardEnd.size(); ++k)
        if (f.cardEnd[k]) return static_cast<std::int64_t>(f.lineStarts[k + 1]);
    return static_cast<std::int64_t>(f.bytes.size());
}

TEST(CardWalkerTest, AFileIsCutForTwoPartsOnlyWhereACardBegins) {
    for (const std::string& end : kLineEnds) {
        SCOPED_TRACE("line end of " + std::to_string(end.size()) + " bytes");
        const CutFile f = cutFile(end);
        for (size_t from = 0; from < f.bytes.size(); ++from) {
            // Every offset of the short lines, and a few inside the long value.
            if (from > f.lineStarts[9] + 10 && from + 10 < f.lineStarts[10]) continue;
            ASSERT_EQ(cardStartAfter(f.bytes, static_cast<std::int64_t>(from)),
                      expectedCut(f, from))
                << "from " << from;
        }
        EXPECT_EQ(cardStartAfter(f.bytes, static_cast<std::int64_t>(f.bytes.size())),
                  static_cast<std::int64_t>(f.bytes.size()));
    }
}

}  // namespace
}  // namespace zemal
