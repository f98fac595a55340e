#include "search/ReplaceInCard.h"

#include "search/StringSearchNeedle.h"
#include "store/CardWalker.h"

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

// The fields follow the record reader's walk (CardWalker.h).
bool RemplacerDansFiche(std::string_view cardText, const BaseDefinition& def, int field,
                        const StringSearchNeedle& needle, std::string_view replacement,
                        std::string& out) {
    bool changed = false;
    std::string work;
    forEachCardLine(cardText, def, [&](const CardLine& line) {
        if (line.kind == LineKind::kProtection) return;
        if (line.field != 0 && line.field == field) {
            work.assign(line.text);
            if (replaceInLine(work, needle, replacement)) changed = true;
            out.append(work);
        } else {
            out.append(line.text);
        }
        out.append(line.lineEnd);
    });
    return changed;
}

}  // namespace zemal
