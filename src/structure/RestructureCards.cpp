#include "structure/RestructureCards.h"

#include <utility>

#include "core/Files.h"
#include "store/RecordParser.h"

namespace zemal {

int reshapeRecordFile(const std::string& recordFile, const std::string& tempFile,
                      const BaseDefinition& oldDef, const BaseDefinition& newDef,
                      const DateTime& now, const CardTransform& transform) {
    int cards = 0;
    {
        AtomicFileWriter out(tempFile);
        RecordParser parser(oldDef, now);
        LineReader reader(recordFile);
        std::string line;
        std::string card;
        int lineEnd = 0;
        bool protectionWritten = false;
        while (reader.next(line, &lineEnd)) {
            const bool ended = parser.feed(line, lineEnd);
            if (!protectionWritten && parser.protectionLine()) {
                out.writeLine(*parser.protectionLine());
                protectionWritten = true;
            }
            if (!ended) continue;
            Record& record = parser.card();
            transform(record.values);
            card.clear();
            appendCard(card, record, newDef);
            out.write(card);
            ++cards;
        }
        out.commit();
    }
    try {
        renameFile(tempFile, recordFile);
    } catch (...) {
        deleteFile(tempFile);
        throw;
    }
    return cards;
}

void effaceChampFiche(std::vector<std::string>& values, int k) {
    if (k >= 1 && k <= static_cast<int>(values.size())) values.erase(values.begin() + (k - 1));
}

void PermutationFiche(std::vector<std::string>& values, int a, int b) {
    const int count = static_cast<int>(values.size());
    if (a >= 1 && b >= 1 && a <= count && b <= count)
        std::swap(values[size_t(a - 1)], values[size_t(b - 1)]);
}

void FusionFiche(std::vector<std::string>& values, const std::vector<int>& chosen, bool multiLine) {
    const int count = static_cast<int>(values.size());
    std::string merged;
    std::vector<bool> dropped(values.size(), false);
    for (size_t i = 0; i < chosen.size(); ++i) {
        const int f = chosen[i];
        if (f < 1 || f > count) continue;
        if (i > 0) {
            merged += multiLine ? "\r\n" : " ";
            dropped[size_t(f - 1)] = true;
        }
        merged += values[size_t(f - 1)];
    }
    if (chosen.empty() || chosen.front() < 1 || chosen.front() > count) return;
    values[size_t(chosen.front() - 1)] = std::move(merged);
    std::vector<std::string> kept;
    kept.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        if (!dropped[i]) kept.push_back(std::move(values[i]));
    values = std::move(kept);
}

}  // namespace zemal
