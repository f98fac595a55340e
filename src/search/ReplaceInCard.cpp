/*
 * Replaces a string in the lines of one field of a card: replaceInLine edits a single line, and
 * RemplacerDansFiche hands it to editFieldLines as the edit to make on each line of that field.
 */
#include "search/ReplaceInCard.h"

#include "search/StringSearchNeedle.h"
#include "store/CardText.h"

namespace zemal {

bool replaceInLine(std::string& line, const StringSearchNeedle& needle,
                   std::string_view replacement) {
    const size_t length = needle.upperText().size();
    if (length == 0) return false;
    bool changed = false;
    size_t from = 0;
    for (size_t at; (at = needle.find(line, from)) != std::string::npos;) {
        line.replace(at, length, replacement);
        // The search goes on after the inserted text: replacing "A" by "AB" in "AA" gives "ABA",
        // then "ABAB", and ends there.
        from = at + replacement.size();
        changed = true;
    }
    return changed;
}

bool RemplacerDansFiche(std::string_view cardText, const BaseDefinition& def, int field,
                        const StringSearchNeedle& needle, std::string_view replacement,
                        std::string& out) {
    return editFieldLines(
        cardText, def, field,
        [&](std::string& line) { return replaceInLine(line, needle, replacement); }, out);
}

}  // namespace zemal
