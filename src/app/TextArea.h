// Line arithmetic on the text of a text box: lines separated by CR LF, positions counted in
// characters from 0 (the caret's offset).
#pragma once

#include <string_view>

namespace zemal {

// Number of lines: 1 + the CR LF pairs of the text (the empty text is one empty line).
int textLineCount(std::string_view text);

// The line that holds `position`: 1 + the CR LF pairs that end before it.
int lineNumberAt(std::string_view text, int position);

// Offset of the first character of line n; n is brought into 1..textLineCount.
int lineStartOffset(std::string_view text, int n);

// The whole line that holds `position`: from the character after the LF before it up to the
// next CR at or after it, or the end of the text.
std::string_view lineAt(std::string_view text, int position);

}  // namespace zemal
