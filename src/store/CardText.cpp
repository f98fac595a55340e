/*
 * Reads one card's text out of a record file at the places an index line gives, and works on that
 * text. readCardFromFile reads a small window of the file. It checks the card with cardIsAt and
 * cuts it out with readCardAt, giving both offsets relative to the window. The other functions
 * walk the text line by line with nextLine. Those that need to know a line's field use
 * FieldWalker, the same walk forEachCardLine follows.
 */
#include "store/CardText.h"

#include <algorithm>
#include <fstream>

#include "core/Files.h"
#include "core/Paths.h"
#include "core/ZemalError.h"
#include "store/CardCheck.h"
#include "store/CardWalker.h"
#include "store/RecordParser.h"

namespace zemal {

namespace {

// Enough of the card end line to find its character 30 when the file is read in part.
constexpr std::int64_t kEndLineBytes = 256;

// Callers have already checked that `at` lies inside `bytes`.
bool beginsLine(std::string_view bytes, std::int64_t at) {
    if (at == 0) return true;
    return isLineEnd(bytes[static_cast<size_t>(at - 1)]);
}

bool endLineHoldsCardEnd(std::string_view bytes, size_t at) {
    return lineHolds(bytes.substr(at, lineTextEnd(bytes, at) - at), kCardEnd);
}

// Only one line end is removed, with CR LF counted as one.
std::string withoutFinalLineEnd(std::string_view text) {
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\r') || text.ends_with('\n'))
        text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

std::optional<std::string> readCardAt(std::string_view recordFileBytes, std::int64_t start,
                                      std::int64_t numberPosition) {
    // The number position lies 3 bytes past the start of the end line: numberPosition 103 puts the
    // end line at 100.
    const std::int64_t endLine = numberPosition - 3;
    const auto size = static_cast<std::int64_t>(recordFileBytes.size());
    if (start < 0 || endLine < start || endLine >= size) return std::nullopt;
    if (!beginsLine(recordFileBytes, start) || !beginsLine(recordFileBytes, endLine)) {
        return std::nullopt;
    }
    if (!endLineHoldsCardEnd(recordFileBytes, static_cast<size_t>(endLine))) return std::nullopt;
    const auto from = static_cast<size_t>(start);
    return withoutFinalLineEnd(recordFileBytes.substr(from, static_cast<size_t>(endLine) - from));
}

std::optional<std::string> readCardFromFile(std::string_view path, const IndexLine& card) {
    const std::int64_t start = card.start;
    const std::int64_t numberPosition = card.numberPosition;
    const std::int64_t length = fileLength(path);
    const std::int64_t endLine = numberPosition - 3;
    if (length < 0 || start < 0 || endLine < start || endLine >= length) return std::nullopt;
    // The window runs from the byte before the card to 256 bytes past its end line, cut at the
    // file's end. For example, start 500 and numberPosition 900 read [499, 1153), and the offsets
    // passed down become 1 and 401.
    const std::int64_t from = start > 0 ? start - 1 : 0;  // one byte more to see a line begin
    const std::int64_t to = std::min(length, endLine + kEndLineBytes);
    std::ifstream in(resolvePath(path), std::ios::binary);
    if (!in) throw ZemalError::pathAccess(std::string(path));
    std::string bytes(static_cast<size_t>(to - from), '\0');
    in.seekg(from);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw ZemalError::pastEndOfFile();
    }
    // to == length tells cardIsAt whether a line running to the window's end really ends the file
    // or was only cut by the read.
    if (!cardIsAt(bytes, card, from, to == length)) return std::nullopt;
    return readCardAt(bytes, start - from, numberPosition - from);
}

std::vector<std::string> cardValues(std::string_view cardText, const BaseDefinition& def,
                                    const DateTime& now) {
    RecordParser parser(def, now);
    size_t pos = 0;
    std::string_view line;
    int lineEnd = 0;
    while (nextLine(cardText, pos, line, lineEnd)) parser.feed(line, lineEnd);
    // The text holds its lines joined by line ends: a final line end is followed by an empty line.
    if (lineEnd > 0) parser.feed({}, 0);
    const char end[] = {kCardEnd};
    // The card end line is fed as a line of its own, so the parser ends the card as it would in a
    // record file.
    parser.feed(std::string_view(end, 1), 0);
    return std::move(parser.card().values);
}

std::vector<CardTextLine> cardTextLines(std::string_view cardText) {
    std::vector<CardTextLine> lines;
    size_t pos = 0;
    std::string_view line;
    int lineEnd = 0;
    while (nextLine(cardText, pos, line, lineEnd)) {
        const LineKind kind = kindOf(line);
        if (kind != LineKind::kProtection) lines.push_back({line, kind == LineKind::kFieldEnd});
    }
    // The empty final line matches the one cardValues feeds after a trailing line end.
    if (lineEnd > 0) lines.emplace_back();
    return lines;
}

bool editFieldLines(std::string_view cardText, const BaseDefinition& def, int field,
                    const std::function<bool(std::string&)>& edit, std::string& out) {
    bool changed = false;
    std::string work;
    forEachCardLine(cardText, def, [&](const CardLine& line) {
        // Protection lines are dropped together with their line ends.
        if (line.kind == LineKind::kProtection) return;
        // The line.field != 0 test keeps field end lines out of the edit even when `field` is 0.
        if (line.field != 0 && line.field == field) {
            work.assign(line.text);
            if (edit(work)) changed = true;
            out.append(work);
        } else {
            out.append(line.text);
        }
        out.append(line.lineEnd);
    });
    return changed;
}

size_t linesBeyondFields(std::string_view cardText, const BaseDefinition& def) {
    FieldWalker walk(def);
    size_t pos = 0;
    std::string_view line;
    int lineEnd = 0;
    // lineStart follows pos, so the result is where the first line beyond the fields begins. With
    // two one-line fields, "a\r\nb\r\nc" gives 6.
    for (size_t lineStart = 0; nextLine(cardText, pos, line, lineEnd); lineStart = pos) {
        const LineKind kind = kindOf(line);
        if (kind == LineKind::kProtection) continue;
        if (walk.field() > def.fieldCount()) return lineStart;
        walk.step(kind);
    }
    return cardText.size();
}

}  // namespace zemal
