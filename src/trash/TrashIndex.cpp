#include "trash/TrashIndex.h"

#include <algorithm>

#include "core/Text.h"
#include "index/TriPar.h"

namespace zemal {

namespace {

bool holds(const std::string& line, char c) {
    return line.find(c) != std::string::npos;
}

std::string withoutBars(std::string text) {
    std::replace(text.begin(), text.end(), '|', ' ');
    return text;
}

}  // namespace

// Walks the lines as the index builder walks the record file: a field end line closes an
// alphanumérique value, any other field takes one line.
std::string indexKeyOf(std::string_view cardText, const BaseDefinition& def) {
    std::string key;
    int field = 1;
    int lastKeyField = 0;
    auto isAlpha = [&](int n) { return def.field(n).type == kAlphanumerique; };
    for (const std::string& line : splitLines(cardText)) {
        if (holds(line, kProtection)) continue;
        if (holds(line, kFieldEnd)) {
            ++field;
            continue;
        }
        const bool defined = field <= def.fieldCount();
        if (defined && def.isIndexField(field) && field != lastKeyField) {
            if (key.empty()) {
                key = line.empty() ? std::string(" ") : withoutBars(line);
            } else {
                key += isAlpha(lastKeyField) && isAlpha(field) ? ' ' : '|';
                key += withoutBars(line);
            }
            lastKeyField = field;
        }
        if (!defined || !def.field(field).isMultiLine()) ++field;
    }
    return key;
}

std::vector<IndexLine> trashIndexLines(const RecordLayout& layout, const BaseDefinition& def,
                                       bool sorting) {
    std::vector<IndexLine> lines;
    for (size_t i = 0; i < layout.idx.records.size(); ++i) {
        const IdxRecord& r = layout.idx.records[i];
        if (r.status != kTrashMark) continue;
        const int position = static_cast<int>(i + 1);
        lines.push_back(IndexLine{indexKeyOf(cardText(layout, position), def), r.start,
                                  r.numberPosition, position, r.cardNumber, false});
    }
    TriPar(lines, def, sorting);
    return lines;
}

}  // namespace zemal
