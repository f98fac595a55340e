#include "ui/qt/TextBridge.h"

#include <algorithm>
#include <vector>

#include "core/Text.h"

namespace zemal::qt {

namespace {

// Offsets and lengths count bytes of the program's text, and the separator is the line end that
// follows the line.
struct LineSpan {
    int start = 0;
    int length = 0;
    int separator = 0;  // 0 for the last line, else 1 or 2 (CR LF)
};

// Every line of the text, an empty one after a final line end included, as a text box shows it.
std::vector<LineSpan> lineSpans(std::string_view text) {
    std::vector<LineSpan> spans;
    const int size = static_cast<int>(text.size());
    int start = 0;
    // Example: "a\r\nb\n" gives {0,1,2}, then {3,1,1}, then the final empty {5,0,0}, which makes
    // three lines.
    for (int i = 0; i < size; ++i) {
        const char c = text[static_cast<size_t>(i)];
        if (c != kCR && c != kLF) continue;
        const bool pair = c == kCR && i + 1 < size && text[static_cast<size_t>(i) + 1] == kLF;
        spans.push_back({start, i - start, pair ? 2 : 1});
        if (pair) ++i;
        start = i + 1;
    }
    spans.push_back({start, size - start, 0});
    return spans;
}

}  // namespace

QString toQString(std::string_view cp1252) {
    return QString::fromStdString(toUtf8(cp1252));
}

std::string fromQString(const QString& text) {
    return fromUtf8(text.toStdString());
}

QString toDocumentText(std::string_view cp1252) {
    QString out;
    const std::vector<LineSpan> spans = lineSpans(cp1252);
    for (size_t i = 0; i < spans.size(); ++i) {
        if (i > 0) out += QLatin1Char('\n');
        out += toQString(cp1252.substr(static_cast<size_t>(spans[i].start),
                                       static_cast<size_t>(spans[i].length)));
    }
    return out;
}

QString withoutAccessKeys(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an '&' is kept as it stands, so "&&" keeps one '&'; a lone '&' at
        // the very end is kept because no character follows it.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

QChar accessKeyOf(const QString& caption) {
    // An "&&" pair is skipped as a whole: "A&&B&c" gives 'C'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

LinePos linePosOf(std::string_view text, int caret) {
    const std::vector<LineSpan> spans = lineSpans(text);
    caret = std::clamp(caret, 0, static_cast<int>(text.size()));
    for (size_t i = 0; i < spans.size(); ++i) {
        const LineSpan& s = spans[i];
        if (caret < s.start + s.length + s.separator || s.separator == 0)
            return {static_cast<int>(i), std::min(caret - s.start, s.length)};
    }
    return {};
}

int caretOf(std::string_view text, LinePos pos) {
    const std::vector<LineSpan> spans = lineSpans(text);
    // lineSpans always returns at least one span, so the upper bound of the clamp is never
    // negative.
    const int line = std::clamp(pos.line, 0, static_cast<int>(spans.size()) - 1);
    const LineSpan& s = spans[static_cast<size_t>(line)];
    return s.start + std::clamp(pos.column, 0, s.length);
}

}  // namespace zemal::qt
