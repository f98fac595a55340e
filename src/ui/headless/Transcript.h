// The transcript of a headless run: one line per thing the program shows or does outside
// itself, in UTF-8, with the program's Windows-1252 texts quoted and escaped.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace zemal::headless {

// A text in double quotes with the script's escapes: \" \\ \n (for CR LF) and \xHH for the other
// control characters and the bytes that Windows-1252 leaves undefined; the rest in UTF-8.
std::string inQuotes(std::string_view cp1252);

// A line of a control as the dump shows it, unquoted: UTF-8, with only the control characters
// and the undefined bytes written as \xHH.
std::string plain(std::string_view cp1252);

class Transcript {
  public:
    explicit Transcript(std::ostream& out) : out_(out) {}

    // Writes one line (UTF-8, without its line end) and flushes it, so that a program reading
    // the transcript through a pipe sees each line when it happens.
    void line(std::string_view utf8);
    // "error: line N: WHAT"
    void error(int scriptLine, std::string_view what);

  private:
    std::ostream& out_;
};

}  // namespace zemal::headless
