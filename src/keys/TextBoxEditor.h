// What a text box does by itself with a key, as a Windows edit control does: insert and delete
// in an editable box, caret moves by character, word, line and text, Up and Down keeping the
// column. Lines are separated by CR LF; the caret is a character offset and never sits inside a
// CR LF pair.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Controls.h"

namespace zemal::keys {

struct LineCol {
    int line = 1;    // 1-based
    int column = 1;  // 1-based
};

class TextBoxEditor {
  public:
    // A single-line box (the password box) takes no line break.
    explicit TextBoxEditor(bool multiLine) : multiLine_(multiLine) {}

    // The character of a key that the program did not swallow. Returns true when the text
    // changed (only an editable, unlocked box changes).
    bool typeCharacter(TextBox& box, char c);
    // A key without character: arrows, Home, End (with Ctrl: by word, to the text's ends) and
    // Delete. Returns true when the text changed.
    bool pressKey(TextBox& box, int keyCode, int modifiers);
    // Text pasted at the caret of an editable box, its line breaks made CR LF; a single-line box
    // takes its first line only. Returns true when the text changed.
    bool paste(TextBox& box, std::string_view text);
    // The caret put on a line and column (1-based) as a mouse click would; false when there is
    // no such place (a column may be the line's length + 1, its end).
    bool placeCaret(TextBox& box, int line, int column);

    static LineCol caretPosition(const TextBox& box);
    // The lines of a text: split on CR LF, a final CR LF giving a last empty line; the empty text
    // is one empty line.
    static std::vector<std::string> lines(std::string_view text);

  private:
    void moveVertically(TextBox& box, bool down);
    bool erase(TextBox& box, bool before);

    bool multiLine_;
    int wantedColumn_ = -1;  // column kept by Up and Down across shorter lines
    int caretAfterVerticalMove_ = -1;
};

}  // namespace zemal::keys
