/*
 * Converts the program's Windows-1252 texts to UTF-8 one byte at a time and writes the transcript
 * lines. inQuotes uses the same escapes that the script parser reads, while plain escapes only the
 * bytes that have no printable form.
 */
#include "ui/headless/Transcript.h"

#include <cstdio>

#include "core/Text.h"

namespace zemal::headless {

namespace {

bool needsHexEscape(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

std::string hexEscape(unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02X", b);
    return buf;
}

}  // namespace

std::string inQuotes(std::string_view cp1252) {
    std::string out = "\"";
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const char c = cp1252[i];
        const auto b = static_cast<unsigned char>(c);
        if (c == '"') {
            out += "\\\"";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') {
            out += "\\n";
            ++i;
        } else if (needsHexEscape(b)) {
            out += hexEscape(b);
        } else {
            // Each Windows-1252 byte is one character, so converting them one at a time gives the
            // same result as converting the whole text.
            out += toUtf8(std::string_view(&c, 1));
        }
    }
    out += '"';
    return out;
}

std::string plain(std::string_view cp1252) {
    std::string out;
    for (char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        // Quotes, backslashes and CR LF are left as they are here; a CR LF pair comes out as two
        // hex escapes.
        out += needsHexEscape(b) ? hexEscape(b) : toUtf8(std::string_view(&c, 1));
    }
    return out;
}

void Transcript::line(std::string_view utf8) {
    out_ << utf8 << '\n';
    out_.flush();
}

void Transcript::error(int scriptLine, std::string_view what) {
    line("error: line " + std::to_string(scriptLine) + ": " + std::string(what));
}

}  // namespace zemal::headless
