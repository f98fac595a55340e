/*
 * Keeps a base stamp, two lengths and two hashes, as one line of four space-separated numbers in a
 * companion file of the working record file; writeStampFile writes it whole and readStampFile
 * parses it back.
 */
#include "store/StampFile.h"

#include <sstream>

#include "core/Files.h"
#include "core/ZemalError.h"
#include "store/BaseNames.h"

namespace zemal {

// A companion of the working copy, as its index and order files are.
std::string stampFileOf(std::string_view workingRecord) {
    return NomCompagnon(workingRecord, "origine");
}

void writeStampFile(std::string_view workingRecord, const BaseStamp& stamp) {
    std::ostringstream text;
    text << stamp.record.length << ' ' << stamp.record.hash << ' ' << stamp.definition.length << ' '
         << stamp.definition.hash << "\r\n";
    try {
        writeFileAtomic(stampFileOf(workingRecord), text.str());
    } catch (const ZemalError&) {
        // A failed write also removes any older stamp, so that one is never read back as current.
        deleteFile(stampFileOf(workingRecord));
    }
}

std::optional<BaseStamp> readStampFile(std::string_view workingRecord) {
    const std::string path = stampFileOf(workingRecord);
    // A negative length, a missing file, or more than 200 bytes gives no stamp without reading.
    if (fileLength(path) < 0 || fileLength(path) > 200) return std::nullopt;
    try {
        std::istringstream text(readFile(path));
        BaseStamp stamp;
        if (text >> stamp.record.length >> stamp.record.hash >> stamp.definition.length >>
            stamp.definition.hash)
            return stamp;
    } catch (const ZemalError&) {
    }
    return std::nullopt;
}

}  // namespace zemal
