/*
 * Finds line numbers, line starts and whole lines of a CR LF text by scanning its characters;
 * positions given to the lookups are first clamped to 0..size.
 */
#include "app/TextArea.h"

#include <algorithm>

namespace zemal {

namespace {

int clampPosition(std::string_view text, int position) {
    return std::clamp(position, 0, static_cast<int>(text.size()));
}

}  // namespace

int textLineCount(std::string_view text) {
    return lineNumberAt(text, static_cast<int>(text.size()));
}

int lineNumberAt(std::string_view text, int position) {
    const int end = clampPosition(text, position);
    int line = 1;
    for (int i = 0; i + 1 < end; ++i)
        if (text[static_cast<size_t>(i)] == '\r' && text[static_cast<size_t>(i) + 1] == '\n')
            ++line;
    return line;
}

// n of 1 or less stays at 0, and an n past the last line gives the last line's start: in "a\r\nb",
// n 2 skips the LF and gives 3.
int lineStartOffset(std::string_view text, int n) {
    int line = 1;
    size_t start = 0;
    for (size_t i = 0; line < n && i + 1 < text.size(); ++i) {
        if (text[i] == '\r' && text[i + 1] == '\n') {
            ++line;
            ++i;
            start = i + 1;
        }
    }
    return static_cast<int>(start);
}

// The line runs from just after the last LF before the position to the first CR at or after it.
std::string_view lineAt(std::string_view text, int position) {
    const auto at = static_cast<size_t>(clampPosition(text, position));
    const size_t lf = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    const size_t begin = lf == std::string_view::npos ? 0 : lf + 1;
    const size_t cr = text.find('\r', at);
    const size_t end = cr == std::string_view::npos ? text.size() : cr;
    return text.substr(begin, end - begin);
}

}  // namespace zemal
