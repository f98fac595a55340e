// Text inside the program is Windows-1252: one byte per character, exactly as in the files.
// These helpers work on such bytes; conversion to UTF-8 happens only at the edges.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemal {

inline constexpr char kCR = '\r';
inline constexpr char kLF = '\n';
inline constexpr const char* kCRLF = "\r\n";

// Windows-1252 case mapping (é -> É, œ -> Œ, ÿ -> Ÿ, š -> Š, ž -> Ž); never the C locale.
char upperChar(char c);
char lowerChar(char c);
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// Removes leading and trailing spaces (the space character only, as the program's Trim does).
std::string trim(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trimRight(std::string_view s);

// Splits text into lines ended by CR LF, a lone CR or a lone LF. A final line end does not
// start an empty last line; the empty text gives no line.
std::vector<std::string> splitLines(std::string_view text);

// Joins lines with CR LF between them (no final line end).
std::string joinLines(const std::vector<std::string>& lines);

// Replaces every occurrence of `from` (non-empty) by `to`.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);

bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);

// Case-insensitive equality under the Windows-1252 upper case.
bool equalsNoCase(std::string_view a, std::string_view b);

// Conversions at the edges. Characters with no Windows-1252 form become '?'.
std::string toUtf8(std::string_view cp1252);
std::string fromUtf8(std::string_view utf8);

}  // namespace zemal
