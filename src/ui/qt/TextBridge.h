// The edge between the program's text (Windows-1252 bytes, lines ended by CR LF) and Qt's
// (QString, one '\n' per line break in a document): conversions and caret positions.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zemal::qt {

QString toQString(std::string_view cp1252);
std::string fromQString(const QString& text);

// A text of the program as a document text: every line end (CR LF, lone CR, lone LF) becomes
// one '\n', so that block k of the document is line k of the text.
QString toDocumentText(std::string_view cp1252);

// A caption without its access-key marks ("&Quitter" -> "Quitter", "&&" -> "&"): what a screen
// reader says for a control.
QString withoutAccessKeys(const QString& caption);
// The access-key letter of a caption, in upper case ("&Quitter" -> 'Q'), or a null QChar.
QChar accessKeyOf(const QString& caption);

// A caret as a 0-based line and a column counted in characters of that line.
struct LinePos {
    int line = 0;
    int column = 0;
    bool operator==(const LinePos&) const = default;
};

// The line and column of a 0-based caret offset in the text. An offset inside a CR LF pair
// stands at the end of its line; offsets outside the text are clamped.
LinePos linePosOf(std::string_view text, int caret);

// The caret offset of a line and column, clamped to the text and to the line.
int caretOf(std::string_view text, LinePos pos);

}  // namespace zemal::qt
