/*
 * Checks the transcript output. inQuotes quotes a Windows-1252 string with the script's escapes:
 * CR LF becomes \n, lone control characters and bytes with no Windows-1252 character become \xHH,
 * and the rest becomes UTF-8. plain escapes only control characters, and Transcript writes error
 * and ordinary lines to a stream.
 */
#include "ui/headless/Transcript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zemal::headless {
namespace {

TEST(Transcript, QuotesWithTheScriptEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {"adresse", "\"adresse\""},
        {"dit \"oui\"", "\"dit \\\"oui\\\"\""},
        {"C:\\BASES", "\"C:\\\\BASES\""},
        {"a\r\nb", "\"a\\nb\""},
        {"a\rb\nc", "\"a\\x0Db\\x0Ac\""},
        {"\x1E"
         "1",
         "\"\\x1E1\""},
        {"\t", "\"\\x09\""},
        {"Cr\xE9"
         "ation \x80",
         "\"Cr\xC3\xA9"
         "ation \xE2\x82\xAC\""},
        {"\x81\x7F", "\"\\x81\\x7F\""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(inQuotes(in), out);
}

TEST(Transcript, PlainLinesEscapeOnlyControlCharacters) {
    EXPECT_EQ(plain("C:\\a \"b\" \xE9\x1E"), "C:\\a \"b\" \xC3\xA9\\x1E");
}

TEST(Transcript, ErrorLines) {
    std::ostringstream out;
    Transcript t(out);
    t.error(12, "unknown control Foo");
    t.line("exit");
    EXPECT_EQ(out.str(), "error: line 12: unknown control Foo\nexit\n");
}

}  // namespace
}  // namespace zemal::headless
