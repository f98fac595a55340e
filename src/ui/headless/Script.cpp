/*
 * Turns script text into Statements. parseScript cuts the text into lines and hands each line to
 * parseLine. parseLine splits the line into words and quoted strings, looks up the first word's
 * Op, and lets parseArguments check and store the rest through an Args view over the tokens.
 * Strings are decoded to Windows-1252 as they are read, so every stored text is already in the
 * program's encoding. A failure is passed back through an error string that the failing step
 * fills, and callers tell a failure from a skipped line by that string not being empty.
 */
#include "ui/headless/Script.h"

#include <cstdlib>

#include "core/Text.h"

namespace zemal::headless {

using keys::parseKeyStroke;

namespace {

// quoted tells a string from a word of the same letters, so that Args can demand one or the other;
// a `cancel` written in quotes is not the word cancel.
struct Token {
    bool quoted = false;
    std::string value;  // a word as written (UTF-8); a string decoded to Windows-1252
};

// UTF-8 to Windows-1252, refusing what has no Windows-1252 form rather than changing it.
bool toCp1252(std::string_view utf8, std::string& out, std::string& error) {
    // Converting back and comparing catches both a character with no Windows-1252 form and bad
    // UTF-8, since neither survives the round trip unchanged.
    std::string cp = fromUtf8(utf8);
    if (toUtf8(cp) != utf8) {
        error = "text with no Windows-1252 form or bad UTF-8: " + std::string(utf8);
        return false;
    }
    // Appends rather than assigns, so readString can build one string from several runs and
    // escapes.
    out += cp;
    return true;
}

// -1 for anything else lets the \x case test both digits with a single check.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the string starting at the quote s[i]; i ends after the closing quote.
bool readString(std::string_view s, std::size_t& i, std::string& out, std::string& error) {
    // Plain text between escapes is kept as a run starting at runStart and converted in one piece
    // by flush, while each escape appends its byte directly, so \xHH can store any byte. For
    // "a\x41b" the run a is flushed at the backslash, \x41 appends one byte, runStart moves past
    // it, and b is flushed at the closing quote.
    std::size_t runStart = ++i;
    auto flush = [&](std::size_t end) {
        return toCp1252(s.substr(runStart, end - runStart), out, error);
    };
    while (i < s.size() && s[i] != '"') {
        if (s[i] != '\\') {
            ++i;
            continue;
        }
        if (!flush(i)) return false;
        if (i + 1 >= s.size()) break;
        const char e = s[i + 1];
        i += 2;
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'n':
                // \n stands for a CR LF pair, the same pair that inQuotes writes back as \n.
                out += "\r\n";
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                int hi = i < s.size() ? hexDigit(s[i]) : -1;
                int lo = i + 1 < s.size() ? hexDigit(s[i + 1]) : -1;
                if (hi < 0 || lo < 0) {
                    error = "\\x needs two hexadecimal digits";
                    return false;
                }
                // Two hexadecimal digits give 0 to 255, stored as that byte without any
                // conversion.
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                error = std::string("unknown escape \\") + e;
                return false;
        }
        // The next plain run starts just after the escape.
        runStart = i;
    }
    // The loop ran off the end without meeting a closing quote.
    if (i >= s.size()) {
        error = "unterminated string";
        return false;
    }
    if (!flush(i)) return false;
    ++i;
    return true;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A token must be followed by a blank or the end of the line, so a word touching a string, or two
// strings touching, is refused rather than split. A word stops at a quote, which is what lets that
// case be seen.
bool tokenize(std::string_view s, std::vector<Token>& tokens, std::string& error) {
    std::size_t i = 0;
    while (true) {
        while (i < s.size() && isBlank(s[i])) ++i;
        if (i >= s.size()) return true;
        Token t;
        if (s[i] == '"') {
            t.quoted = true;
            if (!readString(s, i, t.value, error)) return false;
        } else {
            std::size_t start = i;
            while (i < s.size() && !isBlank(s[i]) && s[i] != '"') ++i;
            t.value = std::string(s.substr(start, i - start));
        }
        if (i < s.size() && !isBlank(s[i])) {
            error = "a space must follow " + std::string(t.quoted ? "a string" : "a word");
            return false;
        }
        tokens.push_back(std::move(t));
    }
}

// The arguments of one statement, checked as they are taken.
class Args {
  public:
    // Token 0 is the statement's word and arguments are numbered from 1, so count() leaves it out
    // and every index check is i <= count().
    Args(const std::vector<Token>& tokens, std::string& error) : t_(tokens), error_(error) {}

    std::size_t count() const { return t_.size() - 1; }
    bool isWord(std::size_t i, std::string_view w) const {
        return i <= count() && !t_[i].quoted && t_[i].value == w;
    }
    bool isString(std::size_t i) const { return i <= count() && t_[i].quoted; }

    // For example, counts(1, 2) on a `menu` line with three arguments fails with "menu: expects 1
    // to 2 arguments".
    bool counts(std::size_t lo, std::size_t hi) {
        if (count() >= lo && count() <= hi) return true;
        return fail(lo == hi ? "expects " + std::to_string(lo) + " argument(s)"
                             : "expects " + std::to_string(lo) + " to " + std::to_string(hi) +
                                   " arguments");
    }
    bool word(std::size_t i, std::string& out) {
        if (i > count() || t_[i].quoted)
            return fail("argument " + std::to_string(i) + " must be a name");
        out = t_[i].value;
        return true;
    }
    bool string(std::size_t i, std::string& out) {
        if (!isString(i))
            return fail("argument " + std::to_string(i) + " must be a string in quotes");
        out = t_[i].value;
        return true;
    }
    // A number is one to nine unquoted digits, so atoi cannot overflow and signs or blanks are
    // refused. A missing argument gives an empty v, which fails the same check. "0" passes only
    // where min is 0, as for a menu index.
    bool number(std::size_t i, int min, int& out) {
        const std::string& v = i <= count() ? t_[i].value : std::string();
        bool digits = !v.empty() && v.size() <= 9 && (i > count() || !t_[i].quoted);
        for (char c : v) digits = digits && c >= '0' && c <= '9';
        if (!digits || std::atoi(v.c_str()) < min)
            return fail("argument " + std::to_string(i) + " must be a number of " +
                        std::to_string(min) + " or more");
        out = std::atoi(v.c_str());
        return true;
    }
    // Always returns false, so callers can write `return a.fail(...)`. The message is prefixed
    // with the statement's word.
    bool fail(const std::string& what) {
        error_ = t_[0].value + ": " + what;
        return false;
    }

  private:
    const std::vector<Token>& t_;
    std::string& error_;
};

// The length of 19 and the separator checks pin each field to its columns of YYYY-MM-DD hh:mm:ss;
// sscanf reads the six numbers, and the range checks reject impossible dates and times.
bool parseClock(const std::string& text, DateTime& out) {
    int y, mo, d, h, mi, s;
    char tail;
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h,
                                         &mi, &s, &tail) != 6)
        return false;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return false;
    if (!isValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return false;
    out.date = {y, mo, d};
    out.time = {h, mi, s};
    return true;
}

// Takes exactly one word and maps it through kAnswers; a quoted "yes" is not a word and is
// refused.
bool parseAnswer(Args& a, Statement& st) {
    static const std::pair<const char*, MsgAnswer> kAnswers[] = {{"yes", MsgAnswer::Yes},
                                                                 {"no", MsgAnswer::No},
                                                                 {"cancel", MsgAnswer::Cancel},
                                                                 {"ok", MsgAnswer::Ok}};
    if (!a.counts(1, 1)) return false;
    for (const auto& [word, answer] : kAnswers) {
        if (a.isWord(1, word)) {
            st.answer = answer;
            return true;
        }
    }
    return a.fail("expects yes, no, cancel or ok");
}

// `input "TEXT"` / `file "PATH"` and their `cancel` forms.
bool parseStringOrCancel(Args& a, Statement& st) {
    if (!a.counts(1, 1)) return false;
    st.cancel = a.isWord(1, "cancel");
    return st.cancel || a.string(1, st.text);
}

bool parseFont(Args& a, Statement& st) {
    // `cancel` counts only as the sole argument. Otherwise the statement takes a quoted name, a
    // size of at least 1 and an optional third word, which may only be bold, so bold is true
    // exactly when there are three arguments.
    st.cancel = a.count() == 1 && a.isWord(1, "cancel");
    if (st.cancel) return true;
    if (!a.counts(2, 3) || !a.string(1, st.text) || !a.number(2, 1, st.number)) return false;
    if (a.count() == 3 && !a.isWord(3, "bold"))
        return a.fail("the third argument can only be bold");
    st.bold = a.count() == 3;
    return true;
}

bool parseArguments(Args& a, Statement& st) {
    switch (st.op) {
        case Op::Clock:
            // The quoted text is kept in st.text as written, and its parsed value goes to st.time.
            if (!a.counts(1, 1) || !a.string(1, st.text)) return false;
            if (!parseClock(st.text, st.time)) return a.fail("expects \"YYYY-MM-DD hh:mm:ss\"");
            return true;
        case Op::Write:
            return a.counts(2, 2) && a.string(1, st.text) && a.string(2, st.text2);
        case Op::Start:
            if (!a.counts(0, 1)) return false;
            // hasText tells `start` with no argument from `start ""` with an empty command line.
            st.hasText = a.count() == 1;
            return !st.hasText || a.string(1, st.text);
        case Op::Menu:
            return a.counts(1, 2) && a.word(1, st.name) &&
                   (a.count() < 2 || a.number(2, 0, st.number));
        case Op::Click:
        case Op::Option:
        case Op::Focus:
            return a.counts(1, 1) && a.word(1, st.name);
        case Op::Key: {
            std::string word, error;
            if (!a.counts(1, 1) || !a.word(1, word)) return false;
            auto k = parseKeyStroke(word, error);
            if (!k) return a.fail(error);
            st.key = *k;
            return true;
        }
        case Op::Type:
        case Op::Clipboard:
            return a.counts(1, 1) && a.string(1, st.text);
        case Op::Caret:
            st.number2 = 1;
            return a.counts(1, 2) && a.number(1, 1, st.number) &&
                   (a.count() < 2 || a.number(2, 1, st.number2));
        case Op::Select:
        case Op::Tick:
        case Op::Untick:
            return a.counts(1, 1) && a.number(1, 0, st.number);
        case Op::Check:
            if (!a.counts(2, 2) || !a.word(1, st.name)) return false;
            if (!a.isWord(2, "on") && !a.isWord(2, "off")) return a.fail("expects on or off");
            st.on = a.isWord(2, "on");
            return true;
        case Op::Fill:
            return a.counts(2, 2) && a.word(1, st.name) && a.string(2, st.text);
        case Op::Dump:
            if (!a.counts(0, 1)) return false;
            if (a.count() == 1 && !a.isWord(1, "menus") && !a.isWord(1, "screen"))
                return a.fail("expects nothing, menus or screen");
            // `dump menus` and `dump screen` are rewritten to their own ops, so the statement
            // needs no argument when it is carried out.
            if (a.count() == 1) st.op = a.isWord(1, "menus") ? Op::DumpMenus : Op::DumpScreen;
            return true;
        case Op::Answer:
            return parseAnswer(a, st);
        case Op::Input:
        case Op::File:
            return parseStringOrCancel(a, st);
        case Op::Font:
            return parseFont(a, st);
        case Op::Printer:
            if (!a.counts(1, 1)) return false;
            if (!a.isWord(1, "ok") && !a.isWord(1, "cancel")) return a.fail("expects ok or cancel");
            st.cancel = a.isWord(1, "cancel");
            return true;
        case Op::RightClick:
        case Op::Close:
            return a.counts(0, 0);
        case Op::CheckBase:
        case Op::CheckProtection:
            if (!a.counts(1, 1)) return false;
            // The word current is stored in name and a quoted path in text, so `checkbase
            // "current"` counts as a path.
            if (a.isWord(1, "current")) return a.word(1, st.name);
            if (!a.isString(1)) return a.fail("expects current or a string in quotes");
            return a.string(1, st.text);
        default:
            return true;
    }
}

// Linear search over the exact lowercase words; any other word, "Menu" included, gives
// Op::Unknown.
Op opOf(std::string_view word) {
    static const std::pair<const char*, Op> kOps[] = {
        {"clock", Op::Clock},         {"write", Op::Write},
        {"start", Op::Start},         {"menu", Op::Menu},
        {"click", Op::Click},         {"key", Op::Key},
        {"type", Op::Type},           {"caret", Op::Caret},
        {"select", Op::Select},       {"tick", Op::Tick},
        {"untick", Op::Untick},       {"option", Op::Option},
        {"check", Op::Check},         {"fill", Op::Fill},
        {"focus", Op::Focus},         {"rightclick", Op::RightClick},
        {"close", Op::Close},         {"dump", Op::Dump},
        {"answer", Op::Answer},       {"input", Op::Input},
        {"file", Op::File},           {"font", Op::Font},
        {"printer", Op::Printer},     {"clipboard", Op::Clipboard},
        {"checkbase", Op::CheckBase}, {"checkprotection", Op::CheckProtection},
    };
    for (const auto& [name, op] : kOps)
        if (word == name) return op;
    return Op::Unknown;
}

}  // namespace

// # starts a comment only as the first non-blank character. Because blank lines are skipped before
// tokenizing, tokens holds at least one token from here on.
std::optional<Statement> parseLine(std::string_view utf8, int lineNumber, std::string& error) {
    std::size_t first = utf8.find_first_not_of(" \t");
    if (first == std::string_view::npos || utf8[first] == '#') return std::nullopt;
    std::vector<Token> tokens;
    if (!tokenize(utf8, tokens, error)) return std::nullopt;
    Statement st;
    st.line = lineNumber;
    if (tokens[0].quoted) {
        error = "a statement starts with a name, not a string";
        return std::nullopt;
    }
    st.op = opOf(tokens[0].value);
    // An unknown word is returned with its arguments unchecked and error left empty, so the line
    // is kept, not refused.
    if (st.op == Op::Unknown) {
        st.name = tokens[0].value;
        return st;
    }
    Args args(tokens, error);
    if (!parseArguments(args, st)) return std::nullopt;
    return st;
}

// Lines are numbered from 1. A CR before each \n is dropped, so CR LF and LF files give the same
// statements.
ParsedScript parseScript(std::string_view utf8) {
    ParsedScript result;
    if (startsWith(utf8, "\xEF\xBB\xBF")) utf8.remove_prefix(3);
    int lineNumber = 0;
    // `<=` makes the text after the last \n a line too; a final \n yields an empty last line,
    // which parseLine skips.
    for (std::size_t pos = 0; pos <= utf8.size();) {
        std::size_t end = utf8.find('\n', pos);
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++lineNumber;
        std::string error;
        auto st = parseLine(line, lineNumber, error);
        // A failure is told by the error text, because nullopt also means a blank or comment line.
        if (!error.empty()) {
            result.error = ScriptError{lineNumber, error};
            // Statements are cleared so that a script with any bad line runs nothing.
            result.statements.clear();
            return result;
        }
        if (st) result.statements.push_back(std::move(*st));
        pos = end + 1;
    }
    return result;
}

}  // namespace zemal::headless
