/*
 * Reads and writes the lines of a record file. Reading feeds each line and its line-end kind to a
 * RecordParser; whenever feed reports a finished card, that card and its place are taken, and
 * after the last line the protection line and line counts are copied from the parser. Writing
 * builds the whole text in memory card by card through appendCard.
 */
#include "store/RecordFile.h"

#include <algorithm>
#include <array>

#include "core/Clock.h"
#include "core/Files.h"
#include "store/FieldTypes.h"
#include "store/RecordParser.h"
#include "store/RecordWriter.h"

namespace zemal {

namespace {

void keepCard(RecordFileContent& content, RecordParser& parser) {
    // The card is moved out of the parser, so this runs right after feed reports it and before the
    // next line; cards and places grow together, keeping places[i] for cards[i].
    content.cards.push_back(std::move(parser.card()));
    content.places.push_back(parser.place());
}

void finish(RecordFileContent& content, const RecordParser& parser) {
    content.protectionLine = parser.protectionLine();
    content.danglingLines = parser.danglingLines();
    content.strayLines = parser.strayLines();
}

// Characters that a value cannot hold without changing the layout of the file.
struct LayoutBreakers {
    // Multi-line values keep CR and LF because their lines are joined by CR LF; only one-line
    // values have them replaced.
    std::array<bool, 256> inMultiLine{};
    std::array<bool, 256> inOneLine{};
    LayoutBreakers() {
        for (const char c : {kFieldEnd, kProtection, kCardEnd}) {
            inMultiLine[static_cast<unsigned char>(c)] = true;
            inOneLine[static_cast<unsigned char>(c)] = true;
        }
        inOneLine['\r'] = true;
        inOneLine['\n'] = true;
    }
};

void appendValue(std::string& out, std::string_view value, bool multiLine) {
    // Built once and shared by every call; for example a one-line value "a\nb" is written as "a
    // b".
    static const LayoutBreakers breakers;
    const auto& breaks = multiLine ? breakers.inMultiLine : breakers.inOneLine;
    const size_t from = out.size();
    out += value;
    for (size_t i = from; i < out.size(); ++i) {
        if (breaks[static_cast<unsigned char>(out[i])]) out[i] = ' ';
    }
    // The value is made writable in place; its line end and field end line follow it.
    appendFieldLines(out, {}, multiLine);
}

// A status that would make the end line read as another kind of line is written as a space.
char writableStatus(char status) {
    const bool breaks =
        status == '\r' || status == '\n' || status == kFieldEnd || status == kProtection;
    return breaks ? ' ' : status;
}

// Room for the whole file, so that a large one is not copied over and over while it grows.
size_t estimatedSize(const RecordFileContent& content) {
    // A rough allowance per line end and end line: two bytes after the protection line, five per
    // value, sixteen per card, so values "ab" and "c" count 7 + 6 + 16 = 29.
    size_t size = content.protectionLine ? content.protectionLine->size() + 2 : 0;
    for (const Record& card : content.cards) {
        for (const std::string& value : card.values) size += value.size() + 5;
        size += 16;
    }
    return size;
}

}  // namespace

RecordFileContent parseRecordFile(std::string_view bytes, const BaseDefinition& def,
                                  const DateTime& now) {
    RecordFileContent content;
    RecordParser parser(def, now);
    size_t pos = 0;
    std::string_view line;
    int lineEnd = 0;
    while (nextLine(bytes, pos, line, lineEnd)) {
        if (parser.feed(line, lineEnd)) keepCard(content, parser);
    }
    finish(content, parser);
    return content;
}

RecordFileContent readRecordFile(std::string_view path, const BaseDefinition& def,
                                 const DateTime& now) {
    RecordFileContent content;
    RecordParser parser(def, now);
    LineReader reader(path);
    std::string line;
    int lineEnd = 0;
    while (reader.next(line, &lineEnd)) {
        if (parser.feed(line, lineEnd)) keepCard(content, parser);
    }
    finish(content, parser);
    return content;
}

void forEachRecord(std::string_view path, const BaseDefinition& def, const DateTime& now,
                   const std::function<void(Record&, const CardPlace&)>& onCard) {
    RecordParser parser(def, now);
    LineReader reader(path);
    std::string line;
    int lineEnd = 0;
    while (reader.next(line, &lineEnd)) {
        // Unlike the two readers above, the card is only lent to onCard and finish is not run, so
        // no protection line or line counts are gathered.
        if (parser.feed(line, lineEnd)) onCard(parser.card(), parser.place());
    }
}

void appendCard(std::string& out, const Record& card, const BaseDefinition& def) {
    // Values beyond the definition's fields are dropped; when fewer are given, the rest come from
    // CompleteFiche at the present time, so three values in a five-field base add the default
    // lines of fields 4 and 5.
    const size_t known = std::min(card.values.size(), def.fields.size());
    for (size_t i = 0; i < known; ++i) {
        appendValue(out, card.values[i], def.fields[i].isMultiLine());
    }
    if (known < def.fields.size()) {
        const int first = static_cast<int>(known) + 1;
        for (const std::string& line : CompleteFiche(def, first, def.fieldCount(), Clock::now())) {
            out += line;
            // CompleteFiche returns bare lines, field end lines included, so each gets its CR LF
            // here.
            out += "\r\n";
        }
    }
    appendCardEndLine(out, writableStatus(card.status), card.cardNumber);
}

std::string formatCard(const Record& card, const BaseDefinition& def) {
    std::string out;
    appendCard(out, card, def);
    return out;
}

std::string formatRecordFile(const RecordFileContent& content, const BaseDefinition& def) {
    std::string out;
    out.reserve(estimatedSize(content));
    if (content.protectionLine) appendProtectionLine(out, *content.protectionLine);
    for (const Record& card : content.cards) appendCard(out, card, def);
    return out;
}

void writeRecordFile(std::string_view path, const RecordFileContent& content,
                     const BaseDefinition& def) {
    writeFileAtomic(path, formatRecordFile(content, def));
}

std::vector<std::string> CompleteFiche(const BaseDefinition& def, int first, int last,
                                       const DateTime& now) {
    std::vector<std::string> lines;
    // The range is clamped to 1..fieldCount: first 0 and last 9 in a five-field base give fields 1
    // to 5, and first above last gives no lines.
    for (int f = std::max(first, 1); f <= std::min(last, def.fieldCount()); ++f) {
        const FieldDef& field = def.field(f);
        lines.push_back(InitChamp(field, now));
        if (field.isMultiLine()) lines.emplace_back(1, kFieldEnd);
    }
    return lines;
}

bool recordFileHoldsCard(std::string_view path) {
    LineReader reader(path);
    std::string_view line;
    // Stops at the first card end line, so a file with cards is not read to its end.
    while (reader.next(line))
        if (kindOf(line) == LineKind::kCardEnd) return true;
    return false;
}

std::string protectionPassword(std::string_view recordFile) {
    LineReader reader(recordFile);
    std::string line;
    // Only the first line is looked at; character 28 is dropped, so a line holding just that
    // character also gives an empty password.
    if (reader.next(line) && !line.empty() && line[0] == kProtection) return line.substr(1);
    return "";
}

}  // namespace zemal
