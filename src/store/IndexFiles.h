// The two binary files that keep a base's index on disk: the index file (".idx", 13-byte
// records, one per card in storage order) and the order file (".ord", 98-byte records, the
// sorted index lines). Little-endian signed integers; reading checks every length and count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemal {

inline constexpr int kIdxRecordSize = 13;
inline constexpr int kOrdRecordSize = 98;
inline constexpr int kOrdTextSize = 80;

// Control characters of record files.
inline constexpr char kFieldEnd = 25;    // ends an alphanumérique value
inline constexpr char kProtection = 28;  // starts the protection line
inline constexpr char kTrashMark = 29;   // status of a card in the trash
inline constexpr char kCardEnd = 30;     // starts a card end line

struct IdxHeader {
    std::int32_t cardsInFile = 0;     // trash included
    std::int32_t recordedLength = 0;  // record file length when the index was built
    std::int32_t lastCardNumber = 0;  // not read by the program
    char version = '3';
    bool operator==(const IdxHeader&) const = default;
};

struct IdxRecord {
    std::int32_t start = 0;           // byte offset of the card's first line
    std::int32_t numberPosition = 0;  // 1-based position of the first digit of the card number
    std::int32_t cardNumber = 0;
    char status = ' ';  // ' ' in use, 29 in the trash
    bool inTrash() const { return status == kTrashMark; }
    bool operator==(const IdxRecord&) const = default;
};

// One line of the shown index; also one record of the order file.
struct IndexLine {
    std::string text;
    std::int32_t start = 0;
    std::int32_t numberPosition = 0;
    std::int32_t positionInFile = 0;  // 1.. in storage order, trash cards included
    std::int32_t cardNumber = 0;
    bool selected = false;
    bool operator==(const IndexLine&) const = default;
};

struct OrdHeader {
    std::int32_t lineCount = 0;
    std::int32_t cardsInFile = 0;
    std::int32_t recordedLength = 0;
    bool sorted = true;  // stored as -1 (on) or 0 (off)
    bool operator==(const OrdHeader&) const = default;
};

struct IdxFile {
    IdxHeader header;
    std::vector<IdxRecord> records;
    bool operator==(const IdxFile&) const = default;
};

struct OrdFile {
    OrdHeader header;
    std::vector<IndexLine> lines;  // texts trimmed of leading and trailing spaces
    bool operator==(const OrdFile&) const = default;
};

// Encoding of single records (exact byte layouts).
std::string encodeIdxHeader(const IdxHeader& h);
std::string encodeIdxRecord(const IdxRecord& r);
std::string encodeOrdHeader(const OrdHeader& h);
std::string encodeOrdRecord(const IndexLine& line, bool withSelection);

// Whole files, written atomically. The counts of the headers written are those of the records
// given (cardsInFile, lineCount), so a file never announces more than it holds. writeOrdFile
// writes selected flags only when withSelection.
void writeIdxFile(std::string_view path, const IdxFile& f);
void writeOrdFile(std::string_view path, const OrdHeader& h, const std::vector<IndexLine>& lines,
                  bool withSelection);

// An order file no longer to be trusted is renamed aside, which is quick, rather than removed,
// which takes a while for a large file. The copy aside is removed on the background thread
// once the command that set it aside is done (removeOrderFileAside), or when an order file is
// next written in its place (writeOrdFile).
void setOrderFileAside(std::string_view path);
void removeOrderFileAside(std::string_view path);

// Replaces a working record file whose index and order files are built anew after it: the order
// file is set aside first, so that a stop before they are in place leaves no stored index to be
// trusted. The new record file is written in `tempFile`.
void replaceRecordFile(std::string_view recordFile, std::string_view bytes,
                       std::string_view tempFile);

// Reading. The header alone, or nothing when the file is missing or shorter than one record.
std::optional<IdxHeader> readIdxHeader(std::string_view path);
std::optional<OrdHeader> readOrdHeader(std::string_view path);
// The whole file; nothing when it is missing, truncated (fewer records than its header
// announces), announces a negative count (or, for the order file, more lines than cards or a
// position outside 1..cards) or holds records that point outside a record file of
// `recordFileLength` bytes. Bytes after the announced records are ignored.
std::optional<IdxFile> readIdxFile(std::string_view path, std::int64_t recordFileLength);
// The same from the file's bytes.
std::optional<IdxFile> decodeIdxFile(std::string_view bytes, std::int64_t recordFileLength);
std::optional<OrdFile> readOrdFile(std::string_view path, std::int64_t recordFileLength);
// The number of cards in use among the first `cardsInFile` records of the index file; nothing
// when it is missing or shorter. Read in place: it runs each time a stored index is reused.
std::optional<std::int64_t> countCardsInUse(std::string_view idxPath, std::int32_t cardsInFile);

}  // namespace zemal
