/*
 * Checks the line helpers over CR LF text: the line number of a position, its line's text, the
 * count of lines and the offset where a line starts, all clamped to the text.
 */
#include <gtest/gtest.h>

#include "app/TextArea.h"

namespace zemal {
namespace {

// "ab" CR LF CR LF "cd": three lines, the second empty.
const std::string kText = "ab\r\n\r\ncd";

// Offsets in kText: CR LF at 2 and 4, "cd" at 6; position 4 is on the empty line, and positions
// past either end clamp to the first or last line.
TEST(TextAreaTest, LineOfAPositionCountsOnlyTheLineBreaksBeforeIt) {
    struct Case {
        int position;
        int line;
        std::string text;
    } cases[] = {
        {0, 1, "ab"}, {2, 1, "ab"},  {4, 2, ""},    {6, 3, "cd"},
        {8, 3, "cd"}, {99, 3, "cd"}, {-1, 1, "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineNumberAt(kText, c.position), c.line) << c.position;
        EXPECT_EQ(lineAt(kText, c.position), c.text) << c.position;
    }
}

TEST(TextAreaTest, LineStartsAreClampedToTheLinesOfTheText) {
    EXPECT_EQ(textLineCount(kText), 3);
    EXPECT_EQ(textLineCount(""), 1);
    EXPECT_EQ(textLineCount("x\r\n"), 2);
    EXPECT_EQ(lineStartOffset(kText, 1), 0);
    EXPECT_EQ(lineStartOffset(kText, 2), 4);
    EXPECT_EQ(lineStartOffset(kText, 3), 6);
    EXPECT_EQ(lineStartOffset(kText, 7), 6);
    EXPECT_EQ(lineStartOffset(kText, 0), 0);
    EXPECT_EQ(lineStartOffset("", 3), 0);
}

}  // namespace
}  // namespace zemal
