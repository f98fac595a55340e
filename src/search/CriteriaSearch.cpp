#include "search/CriteriaSearch.h"

#include <cstdint>

#include "store/CriteriaScan.h"
#include "store/RecordFile.h"

namespace zemal {

bool scanApplies(const CriteriaSet& set) {
    return set.fields.size() == 1 && set.types[0] == kAlphanumerique && scanCanFind(set.texts[0]);
}

std::vector<int> searchCards(const std::string& recordFile, const BaseDefinition& def,
                             const std::vector<IndexLine>& index, const CriteriaSet& set, bool hors,
                             const DateTime& now) {
    std::vector<int> found;
    if (scanApplies(set)) {
        const CardStartSet met = scanRecordFile(recordFile, def, set.fields[0], set.texts[0]);
        for (int i = 1; i < static_cast<int>(index.size()); ++i)
            if (met.has(index[size_t(i)].start) != hors) found.push_back(i);
        return found;
    }
    // metAt[p]: the start of the card at storage position p when it meets the criteria, else -1.
    // The start is kept so that an index line is matched to its own card only.
    std::vector<std::int64_t> metAt(1, -1);
    const int year = now.date.year;
    forEachRecord(recordFile, def, now, [&](Record& card, const CardPlace& place) {
        const size_t p = static_cast<size_t>(place.positionInFile);
        if (metAt.size() <= p) metAt.resize(p + 1, -1);
        if (cardMeets(card.values, set, year)) metAt[p] = place.start;
    });
    for (int i = 1; i < static_cast<int>(index.size()); ++i) {
        const IndexLine& line = index[size_t(i)];
        const size_t p = static_cast<size_t>(line.positionInFile);
        const bool met = line.positionInFile >= 1 && p < metAt.size() && metAt[p] == line.start;
        if (met != hors) found.push_back(i);
    }
    return found;
}

}  // namespace zemal
