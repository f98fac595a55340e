// The pieces every writer of a record file puts together, in the layout the program writes:
// the protection line, first and once; the card end line (character 30, the status, the card
// number); a card's lines without the protection lines it may hold. Whoever writes cards into a
// record file writes them with these, so that the file has one layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemal {

// `protectionLine` (character 28 and what follows it) and CR LF; nothing when it is empty.
void appendProtectionLine(std::string& out, std::string_view protectionLine);

// A card end line of a card in use (`status` a space) or in the trash, and CR LF.
void appendCardEndLine(std::string& out, char status, std::int32_t cardNumber);

// A value already in its stored form, and CR LF; a multi-line (alphanumérique) value is then
// closed by its field end line (character 25, CR LF).
void appendFieldLines(std::string& out, std::string_view storedValue, bool multiLine);

// How the lines of a card are ended when they are copied.
enum class LineEnds { AsRead, CRLF };

// The lines of a card's text, those holding character 28 left out; each keeps its line end, or
// ends with CR LF (a last line without one gets one).
void appendWithoutProtection(std::string& out, std::string_view cardText, LineEnds ends);

// The first line of a record file on disk when it holds character 28 (a protection line),
// whole; empty when it has none, and when there is no such file.
std::string leadingProtectionLine(std::string_view recordFile);

}  // namespace zemal
