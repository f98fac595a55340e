/*
 * Builds one index line per card whose index record is marked as in the trash. Each line gets its
 * 1-based position, the entry text that IndexOrder derives from the card's text, and an unset
 * selected flag. The lines are then ordered by TriPar with the same definition and sorting flag as
 * the index of the cards in use.
 */
#include "trash/TrashIndex.h"

#include "index/IndexOrder.h"
#include "index/TriPar.h"

namespace zemal {

std::vector<IndexLine> trashIndexLines(const RecordLayout& layout, const BaseDefinition& def,
                                       bool sorting) {
    const IndexOrder order(def, sorting);
    std::vector<IndexLine> lines;
    for (size_t i = 0; i < layout.idx.records.size(); ++i) {
        const IdxRecord& r = layout.idx.records[i];
        if (!r.inTrash()) continue;
        const int position = static_cast<int>(i + 1);
        lines.push_back(IndexLine{order.entryText(cardText(layout, position)), r.start,
                                  r.numberPosition, position, r.cardNumber, false});
    }
    TriPar(lines, def, sorting);
    return lines;
}

}  // namespace zemal
