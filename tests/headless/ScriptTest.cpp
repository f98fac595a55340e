/*
 * Checks the headless script parser. parseLine turns one line into a Statement whose op and fields
 * hold its arguments, or fails with an error message; parseScript splits a whole script into
 * statements numbered by line. Quoted strings take backslash escapes and are converted from UTF-8
 * to Windows-1252. A parse error anywhere leaves no statements at all.
 */
#include "ui/headless/Script.h"

#include <gtest/gtest.h>

namespace zemal::headless {
namespace {

// Expects the line to parse, and falls back to a default Statement so one failing case does not
// stop the remaining checks.
Statement parsed(const std::string& line) {
    std::string error;
    auto st = parseLine(line, 1, error);
    EXPECT_TRUE(st) << line << ": " << error;
    return st.value_or(Statement{});
}

// Expects the line to be rejected and returns the message for substring checks.
std::string parseError(const std::string& line) {
    std::string error;
    auto st = parseLine(line, 1, error);
    EXPECT_FALSE(st) << line;
    return error;
}

TEST(Script, StatementsAndTheirArguments) {
    // \n in a string becomes CR LF, and \x1E gives that single byte.
    Statement s = parsed("write \"bases/a.zem\" \"Dupont\\nJean\\x1E\"");
    EXPECT_EQ(s.op, Op::Write);
    EXPECT_EQ(s.text, "bases/a.zem");
    EXPECT_EQ(s.text2, "Dupont\r\nJean\x1E");

    s = parsed("menu mnuOuvrirSousMenu 4");
    EXPECT_EQ(s.op, Op::Menu);
    EXPECT_EQ(s.name, "mnuOuvrirSousMenu");
    EXPECT_EQ(s.number, 4);
    // Without its number, a menu entry index defaults to 0.
    EXPECT_EQ(parsed("menu mnuCreationFiche").number, 0);

    s = parsed("clock \"2026-12-05 09:30:15\"");
    EXPECT_EQ(s.time.date, (Date{2026, 12, 5}));
    EXPECT_EQ(s.time.time, (TimeOfDay{9, 30, 15}));

    // hasText tells a missing string apart from an empty one.
    EXPECT_FALSE(parsed("start").hasText);
    s = parsed("start \"\"");
    EXPECT_TRUE(s.hasText);
    EXPECT_EQ(s.text, "");

    // The second caret number defaults to 1 when only one is given.
    s = parsed("caret 3");
    EXPECT_EQ(s.number, 3);
    EXPECT_EQ(s.number2, 1);
    EXPECT_EQ(parsed("caret 3 7").number2, 7);
    EXPECT_EQ(parsed("select 0").number, 0);
    EXPECT_TRUE(parsed("check CheckChampsVides on").on);
    EXPECT_FALSE(parsed("check CheckChampsVides off").on);
    EXPECT_EQ(parsed("dump").op, Op::Dump);
    EXPECT_EQ(parsed("dump menus").op, Op::DumpMenus);
    EXPECT_EQ(parsed("dump screen").op, Op::DumpScreen);
    // checkprotection takes the bare word current into name, or a quoted path into text.
    s = parsed("checkprotection current");
    EXPECT_EQ(s.op, Op::CheckProtection);
    EXPECT_EQ(s.name, "current");
    EXPECT_EQ(parsed("checkprotection \"bases/a.zem\"").text, "bases/a.zem");
    // A key can carry a modifier prefix joined by +.
    EXPECT_EQ(parsed("key ctrl+End").key.code, 35);
    // Spaces around a statement are ignored.
    EXPECT_EQ(parsed("  rightclick  ").op, Op::RightClick);
}

TEST(Script, Answers) {
    EXPECT_EQ(parsed("answer yes").answer, MsgAnswer::Yes);
    EXPECT_EQ(parsed("answer cancel").answer, MsgAnswer::Cancel);
    // A bare cancel sets the cancel flag, while the quoted word is ordinary input text.
    EXPECT_TRUE(parsed("input cancel").cancel);
    Statement s = parsed("input \"cancel\"");
    EXPECT_FALSE(s.cancel);
    EXPECT_EQ(s.text, "cancel");
    EXPECT_TRUE(parsed("file cancel").cancel);
    s = parsed("font \"Arial\" 12 bold");
    EXPECT_EQ(s.text, "Arial");
    EXPECT_EQ(s.number, 12);
    EXPECT_TRUE(s.bold);
    EXPECT_TRUE(parsed("font cancel").cancel);
    EXPECT_FALSE(parsed("printer ok").cancel);
    EXPECT_TRUE(parsed("printer cancel").cancel);
}

// UTF-8 é (C3 A9) becomes byte E9, and € (E2 82 AC) becomes 80, their Windows-1252 codes.
TEST(Script, StringsAreWindows1252) {
    EXPECT_EQ(parsed("type \"Cr\xC3\xA9"
                     "ation \xE2\x82\xAC\"")
                  .text,
              "Cr\xE9"
              "ation \x80");
    // Covers escaped quote, backslash and tab, and \x with lower-case hex digits.
    EXPECT_EQ(parsed("type \"a\\\"b\\\\c\\td\\xe9\"").text, "a\"b\\c\td\xE9");
    EXPECT_EQ(parsed("type \"\"").text, "");
}

TEST(Script, LinesThatCannotBeParsed) {
    const std::pair<const char*, const char*> cases[] = {
        {"type \"abc", "unterminated string"},
        {"type \"a\\qb\"", "unknown escape \\q"},
        {"type \"\\x4\"", "two hexadecimal digits"},
        {"type \"\xE4\xB8\xAD\"", "no Windows-1252 form"},
        {"type \"\xC3\"", "no Windows-1252 form"},
        {"type \"a\"b", "a space must follow a string"},
        {"type abc", "must be a string"},
        {"type", "expects 1 argument"},
        {"click", "expects 1 argument"},
        {"click \"CmdFiche\"", "must be a name"},
        {"menu mnuX -1", "must be a number of 0 or more"},
        {"menu mnuX 1 2", "expects 1 to 2 arguments"},
        {"caret 0", "number of 1 or more"},
        {"caret 2 0", "number of 1 or more"},
        {"select x", "must be a number"},
        {"key Foo", "unknown key Foo"},
        {"check CheckChampsVides yes", "expects on or off"},
        {"answer maybe", "expects yes, no, cancel or ok"},
        {"printer yes", "expects ok or cancel"},
        {"font \"Arial\"", "expects 2 to 3 arguments"},
        {"font \"Arial\" 12 italic", "can only be bold"},
        {"clock \"2026-02-30 10:00:00\"", "YYYY-MM-DD hh:mm:ss"},
        {"clock \"2026-02-03 24:00:00\"", "YYYY-MM-DD hh:mm:ss"},
        {"clock \"2026-02-03\"", "YYYY-MM-DD hh:mm:ss"},
        {"dump all", "expects nothing, menus or screen"},
        {"checkprotection now", "expects current or a string in quotes"},
        {"close now", "expects 0 argument"},
        {"\"start\"", "starts with a name"},
    };
    // Messages are matched by substring, so an error may carry more text around the expected
    // words.
    for (const auto& [line, what] : cases) {
        std::string error = parseError(line);
        EXPECT_NE(error.find(what), std::string::npos) << line << " -> " << error;
    }
}

// An unknown statement still parses, as Op::Unknown with its word kept in name.
TEST(Script, UnknownStatementsWaitForTheirTurn) {
    Statement s = parsed("frobnicate 1 2");
    EXPECT_EQ(s.op, Op::Unknown);
    EXPECT_EQ(s.name, "frobnicate");
}

TEST(Script, WholeScript) {
    // A leading UTF-8 byte order mark is dropped, comment and blank lines are skipped, and CR LF
    // and LF both end lines. Numbering still counts the skipped lines, so start, on the fourth
    // line, gets 4.
    ParsedScript p =
        parseScript("\xEF\xBB\xBF# a comment\r\n\r\n  # another\nstart\r\nkey Down\ndump");
    ASSERT_FALSE(p.error);
    ASSERT_EQ(p.statements.size(), 3u);
    EXPECT_EQ(p.statements[0].line, 4);
    EXPECT_EQ(p.statements[1].line, 5);
    EXPECT_EQ(p.statements[2].line, 6);
}

TEST(Script, AParseErrorStopsTheScriptBeforeAnythingRuns) {
    ParsedScript p = parseScript("start\nkey Down\ntype \"x\nkey Up\nclick \"x");
    ASSERT_TRUE(p.error);
    EXPECT_EQ(p.error->line, 3);
    EXPECT_TRUE(p.statements.empty());
}

}  // namespace
}  // namespace zemal::headless
