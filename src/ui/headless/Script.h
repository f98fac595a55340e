// A headless script as statements: the parser of the script language (one statement a line,
// words and double-quoted strings). A line that cannot be parsed stops the whole script before
// anything runs; a well-formed line naming an unknown statement is kept and reported when its
// turn comes, as a statement that cannot be carried out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Platform.h"
#include "core/FrenchDate.h"
#include "keys/KeyStroke.h"

namespace zemal::headless {

using keys::KeyStroke;

enum class Op {
    Clock,
    Write,
    Start,
    Menu,
    Click,
    Key,
    Type,
    Caret,
    Select,
    Tick,
    Untick,
    Option,
    Check,
    Fill,
    Focus,
    RightClick,
    Close,
    Dump,
    DumpMenus,
    DumpScreen,
    Answer,
    Input,
    File,
    Font,
    Printer,
    Clipboard,
    CheckBase,
    CheckProtection,
    Unknown,
};

struct Statement {
    Op op = Op::Unknown;
    int line = 0;
    std::string name;      // control or menu name; the word of an unknown statement; `current`
    std::string text;      // the (first) string, Windows-1252
    std::string text2;     // the second string of `write`
    int number = 0;        // menu index, caret line, list line, font size
    int number2 = 0;       // caret column
    bool hasText = false;  // `start` with a command line
    bool cancel = false;   // `input cancel`, `file cancel`, `font cancel`, `printer cancel`
    bool on = false;       // `check NAME on`
    bool bold = false;     // `font "NAME" SIZE bold`
    MsgAnswer answer = MsgAnswer::Ok;
    KeyStroke key;
    DateTime time;
};

struct ScriptError {
    int line = 0;
    std::string what;
};

struct ParsedScript {
    std::vector<Statement> statements;
    std::optional<ScriptError> error;  // the first line that could not be parsed
};

// Parses a whole script (UTF-8; a byte-order mark and CR LF line ends are accepted).
ParsedScript parseScript(std::string_view utf8);

// Parses one line; nothing for a blank or comment line.
std::optional<Statement> parseLine(std::string_view utf8, int lineNumber, std::string& error);

}  // namespace zemal::headless
