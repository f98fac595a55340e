#include "index/StoredIndex.h"

#include "core/Files.h"
#include "core/ZemalError.h"

namespace zemal {

namespace {

OrdHeader headerOf(const BaseIndex& index, bool sorting) {
    return OrdHeader{static_cast<std::int32_t>(index.lines.size()), index.cardsInFile,
                     index.recordedLength, sorting};
}

std::optional<BaseIndex> readTrusted(const WorkingIndexFiles& files, bool sorting) {
    std::optional<IdxHeader> idx = readIdxHeader(files.index);
    if (!idx || idx->version != '3') return std::nullopt;
    std::optional<OrdHeader> ord = readOrdHeader(files.order);
    if (!ord) return std::nullopt;
    std::int64_t length = fileLength(files.record);
    if (length < 0 || ord->recordedLength != length || ord->sorted != sorting) return std::nullopt;
    // Both files come from the same build of the index; a pair that disagrees is not trusted.
    if (idx->cardsInFile != ord->cardsInFile || idx->recordedLength != ord->recordedLength)
        return std::nullopt;
    std::optional<OrdFile> lines = readOrdFile(files.order, length);
    if (!lines) return std::nullopt;
    // An order file that tells another number of lines than the cards in use is not trusted
    // (its lines, placed wrongly, are met before a card is used).
    const std::optional<std::int64_t> inUse = countCardsInUse(files.index, ord->cardsInFile);
    if (!inUse || *inUse != static_cast<std::int64_t>(lines->lines.size())) return std::nullopt;
    return BaseIndex{std::move(lines->lines), ord->cardsInFile, ord->recordedLength};
}

}  // namespace

void RangeFichierOrdre(std::string_view orderPath, const BaseIndex& index, bool sorting) {
    writeOrdFile(orderPath, headerOf(index, sorting), index.lines, false);
}

std::optional<BaseIndex> loadStoredIndex(const WorkingIndexFiles& files, bool sorting) {
    // A stored index that cannot even be read is rebuilt like a stale one.
    try {
        return readTrusted(files, sorting);
    } catch (const ZemalError&) {
        return std::nullopt;
    }
}

void storeOrder(std::string_view orderPath, const BaseIndex& index, bool sorting) {
    if (index.lines.empty()) return;
    writeOrdFile(orderPath, headerOf(index, sorting), index.lines, true);
}

}  // namespace zemal
