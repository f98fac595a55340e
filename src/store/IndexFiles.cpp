/*
 * Encodes, decodes, reads and writes the two index files of a record file. The idx file holds
 * fixed records (start, number position, card number, status byte) after a header of the same
 * size. The ord file holds order lines, each an 80-byte space-filled text followed by four
 * little-endian 32-bit numbers and a 16-bit selection mark, after a header laid out the same way.
 * Readers return no value when counts or offsets do not fit the record file. Large ord files are
 * written and read in parts on parallel tasks.
 */
#include "store/IndexFiles.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>

#include "core/Files.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/ZemalError.h"
#include "store/BaseNames.h"

namespace zemal {

namespace {

// The name of an order file set aside, after its own.
constexpr const char* kAside = ".ancien";

// Little-endian: 0x01020304 is written as the bytes 04 03 02 01, and getInt32 reads them back from
// the highest byte down.
void putInt32(std::string& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((u >> shift) & 0xFF);
}

void putInt16(std::string& out, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>(u >> 8);
}

// The record of a line at `out`, which holds kOrdRecordSize bytes: the text cut to its place or
// filled with spaces, then the numbers, little-endian.
void putOrdRecord(char* out, const IndexLine& line, bool withSelection) {
    // Texts longer than kOrdTextSize are cut and shorter ones are padded with spaces, so every
    // record has the same size and the numbers start at a fixed offset.
    std::size_t textSize = std::min<std::size_t>(line.text.size(), kOrdTextSize);
    std::memcpy(out, line.text.data(), textSize);
    std::memset(out + textSize, ' ', kOrdTextSize - textSize);
    char* p = out + kOrdTextSize;
    for (std::int32_t v : {line.start, line.numberPosition, line.positionInFile, line.cardNumber}) {
        auto u = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) *p++ = static_cast<char>((u >> shift) & 0xFF);
    }
    // Both bytes of the 16-bit mark are 0xFF, which reads back as -1, or both are 0; readers only
    // test the mark against zero.
    char selected = withSelection && line.selected ? '\xFF' : '\0';
    p[0] = selected;
    p[1] = selected;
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
    // A negative length means the file is missing. A file shorter than count gives no value, while
    // one that exists but cannot be opened throws.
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
    // Offsets follow encodeOrdHeader: 80 spaces, then line count at 80, cards at 84, recorded
    // length at 88, a zero at 92 and the sorted mark at 96.
    return OrdHeader{getInt32(b, 80), getInt32(b, 84), getInt32(b, 88), getInt16(b, 96) != 0};
}

// The record's text without its leading and trailing spaces. Most of an 80-byte text is the
// spaces that fill it, skipped here eight at a time.
std::string_view trimmedOrdText(std::string_view b) {
    std::size_t end = kOrdTextSize;
    constexpr std::uint64_t kSpaces = 0x2020202020202020ull;
    // Example: "DUPONT" and 74 spaces. Whole words are stripped from 80 down to 8, the word at 0
    // holds letters, then two single spaces go, leaving end at 6.
    while (end >= 8) {
        std::uint64_t word;
        std::memcpy(&word, b.data() + end - 8, 8);
        if (word != kSpaces) break;
        end -= 8;
    }
    while (end > 0 && b[end - 1] == ' ') --end;
    std::size_t begin = 0;
    while (begin < end && b[begin] == ' ') ++begin;
    return b.substr(begin, end - begin);
}

// A card lies in the record file: its start inside it, and its end line (which begins two bytes
// before the number position) inside it too.
bool cardFits(std::int32_t start, std::int32_t numberPosition, std::int64_t recordFileLength) {
    // Example: start 0 and number position 10 put the end line at 7, which fits a record file of 8
    // bytes or more; a start past the end line fails.
    const std::int64_t endLine = static_cast<std::int64_t>(numberPosition) - 3;
    return start >= 0 && endLine >= start && endLine < recordFileLength;
}

// How many records of `size` bytes follow the header in a file of `length` bytes.
std::int64_t recordsAfterHeader(size_t length, int size) {
    // Extra bytes after the last whole record are ignored: 5 records and 10 spare bytes give 4
    // after the header.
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
    // Written after the text-sized run of spaces, so the header has the record layout; sorted is
    // stored as -1 or 0.
    putInt32(out, h.lineCount);
    putInt32(out, h.cardsInFile);
    putInt32(out, h.recordedLength);
    putInt32(out, 0);
    putInt16(out, h.sorted ? -1 : 0);
    return out;
}

std::string encodeOrdRecord(const IndexLine& line, bool withSelection) {
    std::string out(kOrdRecordSize, '\0');
    putOrdRecord(out.data(), line, withSelection);
    return out;
}

void writeIdxFile(std::string_view path, const IdxFile& f) {
    IdxHeader header = f.header;
    // The count is taken from the records, so a stale header count is never written.
    header.cardsInFile = static_cast<std::int32_t>(f.records.size());
    AtomicFileWriter out{std::string(path)};
    out.write(encodeIdxHeader(header));
    for (const IdxRecord& r : f.records) out.write(encodeIdxRecord(r));
    out.commit();
}

void writeOrdFile(std::string_view path, const OrdHeader& h, const std::vector<IndexLine>& lines,
                  bool withSelection) {
    OrdHeader header = h;
    // The same is done for lineCount. Records go at (i + 1) record sizes, slot 0 being the header.
    header.lineCount = static_cast<std::int32_t>(lines.size());
    AtomicSectionWriter out{std::string(path)};
    out.writeAt(0, encodeOrdHeader(header));
    // Two halves are encoded and written at once; each goes out in chunks of about 1 MiB.
    constexpr std::size_t kChunkRecords = (1 << 20) / kOrdRecordSize;
    constexpr std::size_t kAhead = 32;
    int parts = partsForCards(lines.size());
    // Sized here rather than by the threads, whose heaps would keep the memory once freed.
    std::vector<std::string> chunks(static_cast<std::size_t>(parts));
    for (std::string& chunk : chunks) chunk.reserve(kChunkRecords * kOrdRecordSize);
    std::vector<std::function<void()>> tasks;
    for (int k = 0; k < parts; ++k) {
        tasks.emplace_back([&, k] {
            // Each task owns a disjoint range and its own chunk string, reused for every chunk,
            // and writes at its own offsets; the tasks share only lines, which they read, and out.
            std::size_t from = partBegin(lines.size(), parts, k);
            std::size_t to = partEnd(lines.size(), parts, k);
            std::string& chunk = chunks[k];
            for (std::size_t i = from; i < to;) {
                std::size_t chunkStart = i;
                std::size_t count = std::min(kChunkRecords, to - i);
                chunk.resize(count * kOrdRecordSize);
                for (; i < chunkStart + count; ++i) {
#if defined(__GNUC__) || defined(__clang__)
                    // After a sort the texts lie all over the heap: fetch the next ones early.
                    if (i + kAhead < to) __builtin_prefetch(lines[i + kAhead].text.data());
#endif
                    putOrdRecord(chunk.data() + (i - chunkStart) * kOrdRecordSize, lines[i],
                                 withSelection);
                }
                out.writeAt(static_cast<std::int64_t>(chunkStart + 1) * kOrdRecordSize, chunk);
            }
        });
    }
    runInParallel(tasks);
    // The set-aside order file is removed only after the new one is committed.
    out.commit();
    removeOrderFileAside(path);
}

void setOrderFileAside(std::string_view path) {
    // Only an existing file is moved, to the same path with ".ancien" appended.
    if (fileLength(path) >= 0) renameFile(path, std::string(path) + kAside);
}

void removeOrderFileAside(std::string_view path) {
    std::string aside = std::string(path) + kAside;
    if (fileLength(aside) >= 0) runInBackground([aside = std::move(aside)] { deleteFile(aside); });
}

void replaceRecordFile(std::string_view recordFile, std::string_view bytes,
                       std::string_view tempFile) {
    // The order file is moved aside before the record file changes, so it is no longer found under
    // its own name beside the new record file.
    setOrderFileAside(NomCompagnon(recordFile, "ord"));
    replaceFilesAtomic({{recordFile, bytes, tempFile}});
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
    if (!bytes) return std::nullopt;
    return decodeIdxFile(*bytes, recordFileLength);
}

std::optional<IdxFile> decodeIdxFile(std::string_view bytes, std::int64_t recordFileLength) {
    // A file too short for the header gives no value. So does a count that is negative or larger
    // than the whole records present, or any record whose card does not fit the record file.
    if (bytes.size() < kIdxRecordSize) return std::nullopt;
    IdxFile f;
    f.header = decodeIdxHeader(bytes);
    const std::int32_t count = f.header.cardsInFile;
    if (count < 0 || count > recordsAfterHeader(bytes.size(), kIdxRecordSize)) return std::nullopt;
    f.records.reserve(static_cast<size_t>(count));
    const std::string_view all(bytes);
    for (std::int32_t k = 1; k <= count; ++k) {
        // Record k lies at k record sizes, slot 0 holding the header.
        const IdxRecord r = decodeIdxRecord(all.substr(static_cast<size_t>(k) * kIdxRecordSize));
        if (!cardFits(r.start, r.numberPosition, recordFileLength)) return std::nullopt;
        f.records.push_back(r);
    }
    return f;
}

namespace {

// Reads the order records [from, to) of the file and hands each one that checks out to `take`
// (record bytes, start, number position, position in file); false when the file ends early or
// a record does not check out.
template <class Take>
bool readOrdRecords(std::string_view path, std::int32_t from, std::int32_t to,
                    std::int64_t recordFileLength, std::int32_t cardsInFile, std::string& chunk,
                    Take take) {
    std::ifstream in(resolvePath(path), std::ios::binary);
    if (!in) throw ZemalError::pathAccess(std::string(path));
    // Skips the header record and the first from records.
    in.seekg(static_cast<std::streamoff>(from + 1) * kOrdRecordSize);
    constexpr std::int32_t kChunkRecords = 10000;
    for (std::int32_t done = from; done < to;) {
        const std::int32_t n = std::min(kChunkRecords, to - done);
        chunk.resize(static_cast<size_t>(n) * kOrdRecordSize);
        if (!in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()))) return false;
        const std::string_view all(chunk);
        for (std::int32_t i = 0; i < n; ++i) {
            std::string_view record = all.substr(static_cast<size_t>(i) * kOrdRecordSize);
            std::int32_t start = getInt32(record, 80);
            std::int32_t numberPosition = getInt32(record, 84);
            std::int32_t position = getInt32(record, 88);
            // The position in file must also lie between 1 and the header's cardsInFile; one bad
            // record fails the whole read.
            if (!cardFits(start, numberPosition, recordFileLength) || position < 1 ||
                position > cardsInFile) {
                return false;
            }
            take(record, start, numberPosition, position);
        }
        done += n;
    }
    return true;
}

// The records of the second half of a large order file, read beside the first half: texts end
// to end in one pool, the strings being made afterwards by the thread that owns the index (memory
// taken by a reading thread would stay with that thread's heap once freed).
struct PooledRecords {
    // textEnd is the end of the record's text in pool: texts "AB" then "C" give pool "ABC" with
    // ends 2 and 3.
    struct Record {
        std::int32_t start, numberPosition, position, cardNumber;
        std::uint32_t textEnd;
        bool selected;
    };
    std::string pool;
    std::vector<Record> records;
    bool complete = false;
};

}  // namespace

std::optional<OrdFile> readOrdFile(std::string_view path, std::int64_t recordFileLength) {
    const std::int64_t length = fileLength(path);
    // A file without a whole header gives no value before any record is read.
    if (length < kOrdRecordSize) return std::nullopt;
    std::optional<OrdHeader> header = readOrdHeader(path);
    if (!header) return std::nullopt;
    OrdFile f;
    f.header = *header;
    const std::int32_t count = f.header.lineCount;
    const std::int32_t cards = f.header.cardsInFile;
    // The line count may not exceed the header's card count or the number of records the file can
    // hold.
    if (count < 0 || count > cards ||
        count > recordsAfterHeader(static_cast<size_t>(length), kOrdRecordSize)) {
        return std::nullopt;
    }
    // Reserved in full, so the first task's push_back never reallocates. The data pointer handed
    // to prefaultPages by the second task therefore stays valid, and the second half is appended
    // afterwards without reallocation.
    f.lines.reserve(static_cast<size_t>(count));
    int parts = partsForCards(static_cast<std::size_t>(count));
    // The first task reads [0, half); when there are two parts, the second reads [half, count).
    auto half = static_cast<std::int32_t>(partEnd(static_cast<std::size_t>(count), parts, 0));
    std::vector<std::string> chunks(static_cast<std::size_t>(parts));
    bool firstComplete = false;
    PooledRecords second;
    std::vector<std::function<void()>> tasks{[&] {
        firstComplete =
            readOrdRecords(path, 0, half, recordFileLength, cards, chunks[0],
                           [&f](std::string_view record, std::int32_t start,
                                std::int32_t numberPosition, std::int32_t position) {
                               f.lines.push_back(IndexLine{
                                   std::string(trimmedOrdText(record)), start, numberPosition,
                                   position, getInt32(record, 92), getInt16(record, 96) != 0});
                           });
    }};
    if (parts == 2) {
        second.pool.reserve(static_cast<std::size_t>(count - half) * kOrdTextSize);
        second.records.reserve(static_cast<std::size_t>(count - half));
        tasks.emplace_back([&] {
            prefaultPages(f.lines.data(), f.lines.capacity() * sizeof(IndexLine));
            second.complete = readOrdRecords(
                path, half, count, recordFileLength, cards, chunks[1],
                [&second](std::string_view record, std::int32_t start, std::int32_t numberPosition,
                          std::int32_t position) {
                    second.pool += trimmedOrdText(record);
                    second.records.push_back({start, numberPosition, position, getInt32(record, 92),
                                              static_cast<std::uint32_t>(second.pool.size()),
                                              getInt16(record, 96) != 0});
                });
        });
    }
    runInParallel(tasks);
    // A short read or a bad record in either half drops the whole file.
    if (!firstComplete || (parts == 2 && !second.complete)) return std::nullopt;
    std::uint32_t textStart = 0;
    // The second half is appended after the first, so lines keep the file's order; each text is
    // the pool slice between the previous end and its own.
    for (const PooledRecords::Record& r : second.records) {
        f.lines.push_back(IndexLine{second.pool.substr(textStart, r.textEnd - textStart), r.start,
                                    r.numberPosition, r.position, r.cardNumber, r.selected});
        textStart = r.textEnd;
    }
    return f;
}

std::optional<std::int64_t> countCardsInUse(std::string_view idxPath, std::int32_t cardsInFile) {
    if (cardsInFile < 0 || fileLength(idxPath) < 0) return std::nullopt;
    const MappedFile file(idxPath);
    const std::string_view bytes = file.bytes();
    const auto cards = static_cast<size_t>(cardsInFile);
    // The file must hold the header and every counted record. Each record whose status byte at
    // offset 12 is a space counts as in use.
    if (bytes.size() < (cards + 1) * kIdxRecordSize) return std::nullopt;
    std::int64_t inUse = 0;
    for (size_t k = 1; k <= cards; ++k) inUse += bytes[k * kIdxRecordSize + 12] == ' ';
    return inUse;
}

}  // namespace zemal
