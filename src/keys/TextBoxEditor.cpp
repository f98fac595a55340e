/*
 * Edits a TextBox's text and caret the way a Windows edit control does. Free helpers find CR LF
 * breaks, line bounds and word bounds in the raw text. The member methods first make the caret
 * valid through validCaret, then change the text or the caret. Up and Down set wantedColumn_ and
 * caretAfterVerticalMove_, while every other edit or move resets wantedColumn_ to -1, so the next
 * vertical move measures the column afresh. Moves and erases cross a CR LF as one unit, which
 * keeps the caret off its LF.
 */
#include "keys/TextBoxEditor.h"

#include <algorithm>

#include "app/Window.h"

namespace zemal::keys {

namespace {

using Pos = std::size_t;

// True only when a CR LF pair starts at p; at the last character it is false, so t[p + 1] is never
// read out of range.
bool breakAt(const std::string& t, Pos p) {
    return p + 1 < t.size() && t[p] == '\r' && t[p + 1] == '\n';
}

// Start of the line holding p.
Pos lineStart(const std::string& t, Pos p) {
    while (p > 0 && !(p >= 2 && breakAt(t, p - 2))) --p;
    // The walk stops at 0 or just after a CR LF: in "ab\r\ncd" with p = 5 it steps back to 4,
    // where t[2..3] is the break.
    return p;
}

// End of the line holding p (the CR of its line break, or the text's end).
Pos lineEnd(const std::string& t, Pos p) {
    while (p < t.size() && !breakAt(t, p)) ++p;
    // In "ab\r\ncd" with p = 0 this stops at 2, the CR; on the last line it stops at size().
    return p;
}

// Only space and tab separate words; line breaks are handled by the callers.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The caret as the program may have left it, made valid: inside the text, not inside CR LF.
Pos validCaret(const TextBox& box) {
    const Pos size = box.text.size();
    // A negative caret becomes 0 and one past the end becomes size().
    Pos p = box.caret < 0 ? 0 : std::min<Pos>(static_cast<Pos>(box.caret), size);
    // A caret between CR and LF moves back onto the CR: caret 3 in "ab\r\ncd" becomes 2.
    if (p > 0 && breakAt(box.text, p - 1)) --p;
    return p;
}

// At a break it crosses only the CR LF; otherwise it skips the rest of the word, then the blanks,
// and stops before a break: "ab cd" from 0 gives 3.
Pos wordRight(const std::string& t, Pos p) {
    if (breakAt(t, p)) return p + 2;
    while (p < t.size() && !isBlank(t[p]) && !breakAt(t, p)) ++p;
    while (p < t.size() && isBlank(t[p])) ++p;
    return p;
}

// Just after a break it steps back over the CR LF only; otherwise it skips blanks, then the word,
// and never crosses a line start: "ab cd" from 5 gives 3, and from 3 it gives 0.
Pos wordLeft(const std::string& t, Pos p) {
    if (p >= 2 && breakAt(t, p - 2)) return p - 2;
    while (p > 0 && isBlank(t[p - 1])) --p;
    while (p > 0 && !isBlank(t[p - 1]) && !(p >= 2 && breakAt(t, p - 2))) --p;
    return p;
}

}  // namespace

bool TextBoxEditor::typeCharacter(TextBox& box, char c) {
    if (box.locked) return false;
    Pos p = validCaret(box);
    // Any typed character ends an Up/Down run, so the kept column is dropped.
    wantedColumn_ = -1;
    if (c == '\b') {
        // erase reads box.caret directly, so the valid caret is written back first.
        box.caret = static_cast<int>(p);
        return erase(box, true);
    }
    std::string insert;
    if (c == '\r') {
        if (!multiLine_) return false;
        insert = "\r\n";
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != '\x7F') {
        insert = std::string(1, c);
    } else {
        return false;
    }
    box.text.insert(p, insert);
    box.caret = static_cast<int>(p + insert.size());
    return true;
}

// Expects a valid caret. Backspace just after a CR LF removes both bytes: "ab\r\n" with caret 4
// becomes "ab" with caret 2. Delete on a CR also removes two bytes and leaves the caret where it
// is.
bool TextBoxEditor::erase(TextBox& box, bool before) {
    Pos p = static_cast<Pos>(box.caret);
    std::string& t = box.text;
    if (before) {
        if (p == 0) return false;
        Pos n = p >= 2 && breakAt(t, p - 2) ? 2 : 1;
        t.erase(p - n, n);
        box.caret = static_cast<int>(p - n);
    } else {
        if (p >= t.size()) return false;
        t.erase(p, breakAt(t, p) ? 2 : 1);
    }
    return true;
}

bool TextBoxEditor::pressKey(TextBox& box, int keyCode, int modifiers) {
    const std::string& t = box.text;
    Pos p = validCaret(box);
    // Written back first so that moveVertically and erase, which read box.caret unchecked, see a
    // valid offset.
    box.caret = static_cast<int>(p);
    const bool ctrl = (modifiers & kCtrl) != 0;
    // Returns before wantedColumn_ is reset, so repeated Up/Down keep the column. Moves change no
    // text, hence false.
    if (keyCode == key::Up || keyCode == key::Down) {
        moveVertically(box, keyCode == key::Down);
        return false;
    }
    wantedColumn_ = -1;
    switch (keyCode) {
        case key::Left:
            if (ctrl)
                p = wordLeft(t, p);
            else if (p > 0)
                p -= p >= 2 && breakAt(t, p - 2) ? 2 : 1;
            break;
        case key::Right:
            if (ctrl)
                p = wordRight(t, p);
            else if (p < t.size())
                p += breakAt(t, p) ? 2 : 1;
            break;
        case key::Home:
            p = ctrl ? 0 : lineStart(t, p);
            break;
        case key::End:
            p = ctrl ? t.size() : lineEnd(t, p);
            break;
        case key::Delete:
            // Shift+Delete is "cut", which takes nothing without a selection.
            if ((modifiers & kShift) != 0 || box.locked) return false;
            return erase(box, false);
        default:
            return false;
    }
    box.caret = static_cast<int>(p);
    return false;
}

// wantedColumn_ is measured again when none is kept or when the caret has moved since the last
// vertical move. Example: column 5, a line of length 2 puts the caret at its end, and the next
// Down onto a long line gives column 5 again.
void TextBoxEditor::moveVertically(TextBox& box, bool down) {
    const std::string& t = box.text;
    Pos p = static_cast<Pos>(box.caret);
    Pos start = lineStart(t, p);
    if (wantedColumn_ < 0 || caretAfterVerticalMove_ != box.caret)
        wantedColumn_ = static_cast<int>(p - start);
    Pos target;
    if (down) {
        Pos end = lineEnd(t, p);
        if (end >= t.size()) return;  // the last line: the caret stays
        target = end + 2;
    } else {
        if (start == 0) return;  // the first line: the caret stays
        // start - 2 is the CR that ends the line above, so lineStart returns that line's start.
        target = lineStart(t, start - 2);
    }
    Pos length = lineEnd(t, target) - target;
    box.caret = static_cast<int>(target + std::min<Pos>(length, static_cast<Pos>(wantedColumn_)));
    caretAfterVerticalMove_ = box.caret;
}

bool TextBoxEditor::paste(TextBox& box, std::string_view text) {
    if (box.locked) return false;
    std::string insert;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            insert += text[i];
            continue;
        }
        // A single-line box keeps only the text before the first break.
        if (!multiLine_) break;
        insert += "\r\n";
        // CR LF counts as one break, and a lone CR or LF each becomes CR LF: "a\nb" inserts
        // "a\r\nb".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    // An empty insert, for example a single-line paste that starts with a break, changes nothing.
    if (insert.empty()) return false;
    const Pos p = validCaret(box);
    box.text.insert(p, insert);
    box.caret = static_cast<int>(p + insert.size());
    wantedColumn_ = -1;
    return true;
}

bool TextBoxEditor::placeCaret(TextBox& box, int line, int column) {
    std::vector<std::string> ls = lines(box.text);
    if (line < 1 || line > static_cast<int>(ls.size())) return false;
    const std::string& l = ls[static_cast<std::size_t>(line - 1)];
    if (column < 1 || column > static_cast<int>(l.size()) + 1) return false;
    Pos p = 0;
    for (int i = 0; i < line - 1; ++i) p += ls[static_cast<std::size_t>(i)].size() + 2;
    box.caret = static_cast<int>(p) + column - 1;
    wantedColumn_ = -1;
    return true;
}

LineCol TextBoxEditor::caretPosition(const TextBox& box) {
    Pos p = validCaret(box);
    LineCol lc;
    Pos start = 0;
    for (Pos i = 0; i + 2 <= p; ++i) {
        if (breakAt(box.text, i)) {
            ++lc.line;
            start = i + 2;
            ++i;
        }
    }
    lc.column = static_cast<int>(p - start) + 1;
    return lc;
}

// "a\r\n" gives {"a", ""}, and "" gives {""}.
std::vector<std::string> TextBoxEditor::lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t hit; (hit = text.find("\r\n", start)) != std::string_view::npos;
         start = hit + 2)
        out.emplace_back(text.substr(start, hit - start));
    out.emplace_back(text.substr(start));
    return out;
}

}  // namespace zemal::keys
