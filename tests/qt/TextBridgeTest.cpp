/*
 * Checks the conversions between the program's text (Windows-1252, line ends CR LF, LF or CR) and
 * Qt's document text (one break per line). It covers caret offsets to line and column and back,
 * clamping, byte conversion in both directions, and the access keys removed from spoken captions.
 */
#include <gtest/gtest.h>

#include "ui/qt/TextBridge.h"

namespace zemal::qt {
namespace {

// Each case must hold both ways: linePosOf maps caret to pos and caretOf maps pos back to caret. A
// caret between CR and LF therefore cannot appear here.
struct CaretCase {
    const char* text;
    int caret;
    LinePos pos;
};

// Offsets count CR LF as two characters; the document has one character per line break.
TEST(TextBridge, CaretOffsetsAndLinesAgreeBothWays) {
    const CaretCase cases[] = {
        {"", 0, {0, 0}},           {"abc", 3, {0, 3}},       {"ab\r\ncd", 2, {0, 2}},
        {"ab\r\ncd", 4, {1, 0}},   {"ab\r\ncd", 6, {1, 2}},  {"ab\r\n", 4, {1, 0}},
        {"ab\ncd\ref", 6, {2, 0}}, {"\r\n\r\nx", 4, {2, 0}}, {"\xE9t\xE9\r\n\xE0", 5, {1, 0}},
    };
    for (const CaretCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(linePosOf(c.text, c.caret), c.pos);
        EXPECT_EQ(caretOf(c.text, c.pos), c.caret);
    }
}

TEST(TextBridge, CaretOutsideTheTextIsClamped) {
    EXPECT_EQ(linePosOf("ab\r\ncd", 99), (LinePos{1, 2}));
    EXPECT_EQ(linePosOf("ab\r\ncd", -5), (LinePos{0, 0}));
    // A caret between CR and LF stands at the end of its line.
    EXPECT_EQ(linePosOf("ab\r\ncd", 3), (LinePos{0, 2}));
    EXPECT_EQ(caretOf("ab\r\ncd", {7, 0}), 4);
    EXPECT_EQ(caretOf("ab\r\ncd", {0, 9}), 2);
}

TEST(TextBridge, DocumentTextHasOneBreakPerLineEnd) {
    EXPECT_EQ(toDocumentText("a\r\nb\nc\rd"), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(toDocumentText("a\r\n"), QStringLiteral("a\n"));
    EXPECT_EQ(toDocumentText("\xE9l\xE8ve \x80"), QStringLiteral("élève €"));
}

TEST(TextBridge, TextCrossesTheEdgeInWindows1252) {
    EXPECT_EQ(fromQString(QStringLiteral("Création œuvre")),
              "Cr\xE9"
              "ation \x9C"
              "uvre");
    // Characters that Windows-1252 lacks become '?'.
    EXPECT_EQ(fromQString(QStringLiteral("a\u4E2Db")), "a?b");
}

// A single '&' marks the next character and is dropped, while "&&" stands for one literal '&'.
// accessKeyOf gives the marked character in capitals, or a null QChar when there is none.
TEST(TextBridge, AccessKeysAreLeftOutOfWhatIsSpoken) {
    EXPECT_EQ(withoutAccessKeys(QStringLiteral("&Quitter")), QStringLiteral("Quitter"));
    EXPECT_EQ(withoutAccessKeys(QStringLiteral("O&K")), QStringLiteral("OK"));
    EXPECT_EQ(withoutAccessKeys(QStringLiteral("Noir && blanc")), QStringLiteral("Noir & blanc"));
    EXPECT_EQ(accessKeyOf(QStringLiteral("Champ &suivant")), QLatin1Char('S'));
    EXPECT_EQ(accessKeyOf(QStringLiteral("Noir && &blanc")), QLatin1Char('B'));
    EXPECT_TRUE(accessKeyOf(QStringLiteral("Fiche")).isNull());
}

}  // namespace
}  // namespace zemal::qt
