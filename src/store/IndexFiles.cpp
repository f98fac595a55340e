#include "store/IndexFiles.h"

#include <algorithm>
#include <fstream>

#include "core/Files.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/ZemalError.h"

namespace zemal {

namespace {

void putInt32(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((u >> shift) & 0xFF);
}

void putInt16(std::string& out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
}

std::int32_t getInt32(std::string_view bytes, size_t at) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(u);
}

std::int16_t getInt16(std::string_view bytes, size_t at) {
    const auto u = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                              static_cast<unsigned char>(bytes[at + 1]) << 8);
    return static_cast<std::int16_t>(u);
}

// The first `count` bytes of a file; nothing when it is missing or shorter.
std::optional<std::string> readPrefix(std::string_view path, size_t count) {
    const std::int64_t length = fileLength(path);
    if (length < 0 || static_cast<std::uint64_t>(length) < count) return std::nullopt;
    std::ifstream in(resolvePath(path), std::ios::binary);
    if (!in) throw ZemalError::pathAccess(std::string(path));
    std::string bytes(count, '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(count))) return std::nullopt;
    return bytes;
}

// The whole file; nothing when it is missing.
std::optional<std::string> readWhole(std::string_view path) {
    if (fileLength(path) < 0) return std::nullopt;
    return readFile(path);
}

IdxHeader decodeIdxHeader(std::string_view b) {
    return IdxHeader{getInt32(b, 0), getInt32(b, 4), getInt32(b, 8), b[12]};
}

IdxRecord decodeIdxRecord(std::string_view b) {
    return IdxRecord{getInt32(b, 0), getInt32(b, 4), getInt32(b, 8), b[12]};
}

OrdHeader decodeOrdHeader(std::string_view b) {
    return OrdHeader{getInt32(b, 80), getInt32(b, 84), getInt32(b, 88), getInt16(b, 96) != 0};
}

IndexLine decodeOrdRecord(std::string_view b) {
    IndexLine line;
    line.text = trim(b.substr(0, kOrdTextSize));
    line.start = getInt32(b, 80);
    line.numberPosition = getInt32(b, 84);
    line.positionInFile = getInt32(b, 88);
    line.cardNumber = getInt32(b, 92);
    line.selected = getInt16(b, 96) != 0;
    return line;
}

// A card lies in the record file: its start inside it, and its end line (which begins two bytes
// before the number position) inside it too.
bool cardFits(std::int32_t start, std::int32_t numberPosition, std::int64_t recordFileLength) {
    const std::int64_t endLine = static_cast<std::int64_t>(numberPosition) - 3;
    return start >= 0 && endLine >= start && endLine < recordFileLength;
}

// How many records of `size` bytes follow the header in a file of `length` bytes.
std::int64_t recordsAfterHeader(size_t length, int size) {
    return static_cast<std::int64_t>(length / size) - 1;
}

}  // namespace

std::string encodeIdxHeader(const IdxHeader& h) {
    std::string out;
    putInt32(out, h.cardsInFile);
    putInt32(out, h.recordedLength);
    putInt32(out, h.lastCardNumber);
    out += h.version;
    return out;
}

std::string encodeIdxRecord(const IdxRecord& r) {
    std::string out;
    putInt32(out, r.start);
    putInt32(out, r.numberPosition);
    putInt32(out, r.cardNumber);
    out += r.status;
    return out;
}

std::string encodeOrdHeader(const OrdHeader& h) {
    std::string out(kOrdTextSize, ' ');
    putInt32(out, h.lineCount);
    putInt32(out, h.cardsInFile);
    putInt32(out, h.recordedLength);
    putInt32(out, 0);
    putInt16(out, h.sorted ? -1 : 0);
    return out;
}

std::string encodeOrdRecord(const IndexLine& line, bool withSelection) {
    std::string out;
    out.reserve(kOrdRecordSize);
    out.append(line.text, 0, kOrdTextSize);
    out.resize(kOrdTextSize, ' ');
    putInt32(out, line.start);
    putInt32(out, line.numberPosition);
    putInt32(out, line.positionInFile);
    putInt32(out, line.cardNumber);
    putInt16(out, withSelection && line.selected ? -1 : 0);
    return out;
}

void writeIdxFile(std::string_view path, const IdxFile& f) {
    IdxHeader header = f.header;
    header.cardsInFile = static_cast<std::int32_t>(f.records.size());
    AtomicFileWriter out{std::string(path)};
    out.write(encodeIdxHeader(header));
    for (const IdxRecord& r : f.records) out.write(encodeIdxRecord(r));
    out.commit();
}

void writeOrdFile(std::string_view path, const OrdHeader& h, const std::vector<IndexLine>& lines,
                  bool withSelection) {
    OrdHeader header = h;
    header.lineCount = static_cast<std::int32_t>(lines.size());
    AtomicFileWriter out{std::string(path)};
    out.write(encodeOrdHeader(header));
    std::string record;
    record.reserve(kOrdRecordSize);
    for (size_t i = 0; i < lines.size(); ++i) {
#if defined(__GNUC__) || defined(__clang__)
        // After a sort the texts lie all over the heap: fetch the next ones early.
        if (i + 8 < lines.size()) __builtin_prefetch(lines[i + 8].text.data());
#endif
        const IndexLine& line = lines[i];
        record.assign(line.text, 0, kOrdTextSize);
        record.resize(kOrdTextSize, ' ');
        putInt32(record, line.start);
        putInt32(record, line.numberPosition);
        putInt32(record, line.positionInFile);
        putInt32(record, line.cardNumber);
        putInt16(record, withSelection && line.selected ? -1 : 0);
        out.write(record);
    }
    out.commit();
}

std::optional<IdxHeader> readIdxHeader(std::string_view path) {
    const auto bytes = readPrefix(path, kIdxRecordSize);
    if (!bytes) return std::nullopt;
    return decodeIdxHeader(*bytes);
}

std::optional<OrdHeader> readOrdHeader(std::string_view path) {
    const auto bytes = readPrefix(path, kOrdRecordSize);
    if (!bytes) return std::nullopt;
    return decodeOrdHeader(*bytes);
}

std::optional<IdxFile> readIdxFile(std::string_view path, std::int64_t recordFileLength) {
    const auto bytes = readWhole(path);
    if (!bytes || bytes->size() < kIdxRecordSize) return std::nullopt;
    IdxFile f;
    f.header = decodeIdxHeader(*bytes);
    const std::int32_t count = f.header.cardsInFile;
    if (count < 0 || count > recordsAfterHeader(bytes->size(), kIdxRecordSize)) return std::nullopt;
    f.records.reserve(static_cast<size_t>(count));
    const std::string_view all(*bytes);
    for (std::int32_t k = 1; k <= count; ++k) {
        const IdxRecord r = decodeIdxRecord(all.substr(static_cast<size_t>(k) * kIdxRecordSize));
        if (!cardFits(r.start, r.numberPosition, recordFileLength)) return std::nullopt;
        f.records.push_back(r);
    }
    return f;
}

std::optional<OrdFile> readOrdFile(std::string_view path, std::int64_t recordFileLength) {
    const std::int64_t length = fileLength(path);
    if (length < kOrdRecordSize) return std::nullopt;
    std::ifstream in(resolvePath(path), std::ios::binary);
    if (!in) throw ZemalError::pathAccess(std::string(path));
    std::string chunk(kOrdRecordSize, '\0');
    if (!in.read(chunk.data(), kOrdRecordSize)) return std::nullopt;
    OrdFile f;
    f.header = decodeOrdHeader(chunk);
    const std::int32_t count = f.header.lineCount;
    if (count < 0 || count > f.header.cardsInFile ||
        count > recordsAfterHeader(static_cast<size_t>(length), kOrdRecordSize)) {
        return std::nullopt;
    }
    f.lines.reserve(static_cast<size_t>(count));
    constexpr std::int32_t kChunkRecords = 10000;
    for (std::int32_t done = 0; done < count;) {
        const std::int32_t n = std::min(kChunkRecords, count - done);
        chunk.resize(static_cast<size_t>(n) * kOrdRecordSize);
        if (!in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()))) return std::nullopt;
        const std::string_view all(chunk);
        for (std::int32_t i = 0; i < n; ++i) {
            IndexLine line = decodeOrdRecord(all.substr(static_cast<size_t>(i) * kOrdRecordSize));
            if (!cardFits(line.start, line.numberPosition, recordFileLength) ||
                line.positionInFile < 1 || line.positionInFile > f.header.cardsInFile) {
                return std::nullopt;
            }
            f.lines.push_back(std::move(line));
        }
        done += n;
    }
    return f;
}

}  // namespace zemal
