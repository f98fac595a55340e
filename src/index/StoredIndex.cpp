#include "index/StoredIndex.h"

#include <algorithm>
#include <vector>

#include "core/Files.h"
#include "core/ZemalError.h"
#include "store/CardCheck.h"

namespace zemal {

namespace {

OrdHeader headerOf(const BaseIndex& index, bool sorting) {
    return OrdHeader{static_cast<std::int32_t>(index.lines.size()), index.cardsInFile,
                     index.recordedLength, sorting};
}

// Every card in use of the index file has one line of the order file, at the place, with the
// number, that the index file gives it.
bool agreesWithIndexFile(const std::vector<IndexLine>& lines, const std::string& indexPath,
                         std::int64_t recordLength) {
    std::optional<IdxFile> idx = readIdxFile(indexPath, recordLength);
    if (!idx) return false;
    const auto inUse = std::count_if(idx->records.begin(), idx->records.end(),
                                     [](const IdxRecord& r) { return r.status == ' '; });
    if (inUse != static_cast<std::ptrdiff_t>(lines.size())) return false;
    std::vector<bool> seen(idx->records.size() + 1, false);
    for (const IndexLine& line : lines) {
        if (!indexFilePlaces(*idx, line) || seen[size_t(line.positionInFile)] ||
            idx->records[size_t(line.positionInFile - 1)].status != ' ')
            return false;
        seen[size_t(line.positionInFile)] = true;
    }
    return true;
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
    if (!lines || !agreesWithIndexFile(lines->lines, files.index, length)) return std::nullopt;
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
