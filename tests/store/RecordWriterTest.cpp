// The pieces of a record file as the writers put them together.
#include "store/RecordWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Files.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

TEST(RecordWriterTest, ACardLosesItsProtectionLinesAndKeepsOrMendsItsLineEnds) {
    // The card text begins with a protection line and mixes LF, CR and CRLF endings.
    const std::string text =
        "\x1C"
        "secret\r\nDupont\nJean\r\x19\r\n42";
    std::string asRead;
    // AsRead copies everything after the protection line as it is, with no line end added after
    // "42".
    appendWithoutProtection(asRead, text, LineEnds::AsRead);
    EXPECT_EQ(asRead, "Dupont\nJean\r\x19\r\n42");
    std::string crlf;
    // CRLF turns each LF or CR into CRLF and ends the last line with CRLF as well.
    appendWithoutProtection(crlf, text, LineEnds::CRLF);
    EXPECT_EQ(crlf, "Dupont\r\nJean\r\n\x19\r\n42\r\n");
}

TEST(RecordWriterTest, LinesAreWrittenInTheProgramsLayout) {
    std::string out;
    // An empty protection line writes nothing, so only the second call adds a line.
    appendProtectionLine(out, "");
    appendProtectionLine(out,
                         "\x1C"
                         "secret");
    // true marks a multi-line field: its value is followed by a character-25 line, which "42" does
    // not get.
    appendFieldLines(out, "Dupont\r\nJean", true);
    appendFieldLines(out, "42", false);
    // An end line is character 30, the status mark and the number: ' ' then 12, or character 29
    // then 3.
    appendCardEndLine(out, ' ', 12);
    appendCardEndLine(out, '\x1D', 3);
    EXPECT_EQ(out,
              "\x1C"
              "secret\r\nDupont\r\nJean\r\n\x19\r\n42\r\n\x1E 12\r\n\x1E\x1D"
              "3\r\n");
}

TEST(RecordWriterTest, OnlyAFirstLineHoldingCharacter28IsTheLeadingProtectionLine) {
    test::TempFolder folder;
    const std::string path = folder.file("BASE.ZEM");
    // The file does not exist yet at this point, and the result is empty.
    EXPECT_EQ(leadingProtectionLine(path), "");
    struct Case {
        std::string bytes;
        std::string line;
    };
    // A first line holding character 28 anywhere, even after "a", is returned up to its CR or LF.
    // A character 28 on a later line gives "".
    for (const Case& c : {Case{"\x1C"
                               "secret\rDupont\r\n\x1E 1\r\n",
                               "\x1C"
                               "secret"},
                          Case{"a\x1C"
                               "b\nDupont\n\x1E 1\n",
                               "a\x1C"
                               "b"},
                          Case{"Dupont\r\n\x1C"
                               "secret\r\n\x1E 1\r\n",
                               ""}}) {
        writeFileAtomic(path, c.bytes);
        EXPECT_EQ(leadingProtectionLine(path), c.line);
    }
}

}  // namespace
}  // namespace zemal
