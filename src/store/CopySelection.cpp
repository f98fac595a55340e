/*
 * Serves the record-file side of copying marked cards: taking each card's text from a source
 * layout, building a target record with those texts appended and numbered, and checking the
 * target's field types. The texts from markedCardTexts are meant to feed recordWithCardsAdded,
 * with one number per card.
 */
#include "store/CopySelection.h"

#include <algorithm>
#include <cstring>

#include "core/Numbers.h"
#include "core/Text.h"
#include "core/ZemalError.h"
#include "store/RecordLines.h"
#include "store/RecordWriter.h"

namespace zemal {

std::vector<std::string> markedCardTexts(const RecordLayout& source,
                                         const std::vector<IndexLine>& marked,
                                         const std::string& indexFile) {
    // Every card is checked at its place before any text is taken.
    placesOf(source, marked, indexFile);
    std::vector<std::string> texts;
    texts.reserve(marked.size());
    for (const IndexLine& card : marked) {
        std::string& text = texts.emplace_back();
        // Only the field lines are kept; the card end line is written later, with the target's
        // number.
        appendWithoutProtection(text, cardText(source, card.positionInFile), LineEnds::CRLF);
    }
    return texts;
}

std::string recordWithCardsAdded(const RecordLayout& target, const std::vector<std::string>& cards,
                                 const std::vector<std::int32_t>& numbers) {
    std::string out;
    if (target.blocks.empty()) {
        appendProtectionLine(out, target.protectionLine);
    } else {
        // Everything past the last card block's end is dropped here.
        out.assign(target.bytes, 0, size_t(target.blocks.back().next));
        // A CRLF is added so the first copied card starts on its own line.
        if (!isLineEnd(out.back())) out.append("\r\n");
    }
    for (size_t i = 0; i < cards.size(); ++i) {
        out.append(cards[i]);
        // at() throws std::out_of_range when there are fewer numbers than cards.
        appendCardEndLine(out, ' ', numbers.at(i));
    }
    return out;
}

std::optional<std::string> fieldTypeMismatch(std::string_view definitionText,
                                             const BaseDefinition& source) {
    const std::vector<std::string> lines = splitLines(definitionText);
    const int compared = std::min(static_cast<int>(lines.size()) - 1, source.fieldCount());
    for (int j = 1; j <= compared; ++j) {
        const std::string& line = lines[size_t(j)];
        const size_t bar = line.find('|');
        const std::optional<long long> type =
            bar == std::string::npos ? std::nullopt : leadingDigits(line.substr(bar + 1));
        const FieldDef& field = source.field(j);
        if (type && *type == field.type) continue;
        return "les 2 fichiers ont un type diff\xE9rent (" + field.name + " , " +
               line.substr(0, bar) + ")";
    }
    return std::nullopt;
}

}  // namespace zemal
