#include "search/ReplaceInCard.h"

#include "search/StringSearchNeedle.h"
#include "store/IndexFiles.h"
#include "store/RecordLines.h"

namespace zemal {

bool replaceInLine(std::string& line, const StringSearchNeedle& needle,
                   std::string_view replacement) {
    const size_t length = needle.upperText().size();
    if (length == 0) return false;
    bool changed = false;
    size_t from = 0;
    for (size_t at; (at = needle.find(line, from)) != std::string::npos;) {
        line.replace(at, length, replacement);
        from = at + replacement.size();
        changed = true;
    }
    return changed;
}

// The fields follow the record parser's walk: a character 25 line ends a field, a multi-line
// field takes every line up to it, any other field one line.
bool RemplacerDansFiche(std::string_view cardText, const BaseDefinition& def, int field,
                        const StringSearchNeedle& needle, std::string_view replacement,
                        std::string& out) {
    bool changed = false;
    int current = 1;
    size_t pos = 0;
    std::string_view line;
    int lineEndBytes = 0;
    std::string work;
    while (nextLine(cardText, pos, line, lineEndBytes)) {
        const std::string_view lineEnd =
            cardText.substr(pos - size_t(lineEndBytes), size_t(lineEndBytes));
        const LineKind kind = kindOf(line);
        if (kind == LineKind::kProtection) continue;
        if (kind == LineKind::kFieldEnd) {
            ++current;
            out.append(line).append(lineEnd);
            continue;
        }
        if (current == field) {
            work.assign(line);
            if (replaceInLine(work, needle, replacement)) changed = true;
            out.append(work);
        } else {
            out.append(line);
        }
        out.append(lineEnd);
        if (current > def.fieldCount() || !def.field(current).isMultiLine()) ++current;
    }
    return changed;
}

}  // namespace zemal
