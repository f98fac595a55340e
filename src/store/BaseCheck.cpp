/*
 * Checks a base by scanning its record file once into a list of card end positions, then comparing
 * the index file and the optional order file against that list field by field. Every disagreement
 * goes through one Problems collector, which keeps the first lines and counts the rest. checkBase
 * runs the steps in order, reusing the one scan for each file, and stops early only when the
 * record file is missing.
 */
#include "store/BaseCheck.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "core/Files.h"
#include "core/Paths.h"
#include "store/IndexFiles.h"
#include "store/RecordLines.h"

namespace zemal {

namespace {

// A card as its end line places it in the record file.
struct CardEnd {
    std::int64_t start = 0;
    std::int64_t numberPosition = 0;
    std::int32_t number = 0;
    char status = ' ';
};

class Problems {
  public:
    // Counts every problem but keeps only the first kMaxCheckProblems texts: with 25 problems, 20
    // lines are kept and take adds "... and 5 more problems".
    void add(std::string text) {
        if (++count_ <= kMaxCheckProblems) lines_.push_back(std::move(text));
    }
    // Moves the lines out; checkBase calls it once, as its last step.
    std::vector<std::string> take() {
        if (count_ > kMaxCheckProblems)
            lines_.push_back("... and " + std::to_string(count_ - kMaxCheckProblems) +
                             " more problems");
        return std::move(lines_);
    }

  private:
    int count_ = 0;
    std::vector<std::string> lines_;
};

std::string str(std::int64_t n) {
    return std::to_string(n);
}

// Reads four bytes at `at` as a little-endian signed 32-bit integer, lowest byte first; the caller
// must leave four bytes from `at`.
std::int32_t int32At(std::string_view bytes, size_t at) {
    std::uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

// The card end lines of the record file, walked as the index builder walks it: a line holding
// character 28 is the protection line, one holding 25 a field end line, one holding 30 a card end.
struct RecordScan {
    std::int64_t length = 0;
    std::vector<CardEnd> cards;
};

RecordScan scanRecordFile(std::string_view path, Problems& problems) {
    RecordScan scan;
    scan.length = fileLength(path);
    LineReader reader(path);
    std::string line;
    int endBytes = 0;
    CardBoundaries walk;
    // lineNumber counts every line, protection lines too, for the messages; linesSinceCard counts
    // only the other lines since the last card end, so lines left after the final card can be
    // reported.
    int lineNumber = 0, linesSinceCard = 0;
    while (reader.next(line, &endBytes)) {
        ++lineNumber;
        const LineKind kind = walk.take(line, endBytes);
        if (kind == LineKind::kProtection) continue;
        ++linesSinceCard;
        if (kind != LineKind::kCardEnd) continue;
        // A misplaced character 30 is reported, but the card is still recorded.
        if (line[0] != kCardEnd)
            problems.add("record file line " + str(lineNumber) +
                         ": character 30 is not at the start of the line");
        const CardEndLine end =
            readCardEndLine(line, static_cast<std::int32_t>(scan.cards.size() + 1));
        scan.cards.push_back(
            CardEnd{walk.cardStart(), walk.numberPosition(), end.number, end.status});
        linesSinceCard = 0;
    }
    if (linesSinceCard > 0)
        problems.add("record file: " + str(linesSinceCard) +
                     " line(s) after the last card end line belong to no card");
    // The index builder reads nothing of a file this short.
    if (scan.length < 3) scan.cards.clear();
    return scan;
}

void checkCardNumbers(const RecordScan& scan, Problems& problems) {
    std::map<std::int32_t, size_t> seen;
    for (size_t i = 0; i < scan.cards.size(); ++i) {
        // Maps each number to its first 1-based position, and every later use is reported against
        // that first one: number 7 at positions 2, 5 and 9 gives "2 and 5" and "2 and 9".
        auto [it, added] = seen.emplace(scan.cards[i].number, i + 1);
        if (!added)
            problems.add("card number " + str(scan.cards[i].number) + " is used at positions " +
                         str(static_cast<std::int64_t>(it->second)) + " and " +
                         str(static_cast<std::int64_t>(i + 1)));
    }
}

std::int32_t recordedLengthOf(const RecordScan& scan) {
    // Mirrors the clearing in scanRecordFile: a file under 3 bytes records length 0.
    return scan.length < 3 ? 0 : static_cast<std::int32_t>(scan.length);
}

void compare(Problems& problems, const std::string& where, const char* what, std::int64_t found,
             std::int64_t expected) {
    if (found != expected)
        problems.add(where + ": " + what + " " + str(found) + ", the record file's is " +
                     str(expected));
}

void checkIndexFile(std::string_view bytes, const RecordScan& scan, Problems& problems) {
    if (bytes.size() < size_t(kIdxRecordSize)) {
        problems.add("index file: shorter than its header");
        return;
    }
    if (bytes.size() % kIdxRecordSize != 0)
        problems.add("index file: " + str(std::int64_t(bytes.size())) +
                     " bytes, not a whole number of 13-byte records");
    // Record 0 is the header: card count at offset 0, recorded length at 4, layout version at 12.
    // held counts the whole records after it, so trailing bytes are dropped: 40 bytes make 3
    // records, less the header, held 2.
    const std::int32_t announced = int32At(bytes, 0);
    const auto held = static_cast<std::int64_t>(bytes.size() / kIdxRecordSize) - 1;
    const auto cards = static_cast<std::int64_t>(scan.cards.size());
    compare(problems, "index file header", "card count", announced, cards);
    compare(problems, "index file header", "recorded length", int32At(bytes, 4),
            recordedLengthOf(scan));
    if (bytes[12] != '3') problems.add("index file header: layout version is not 3");
    if (held != announced)
        problems.add("index file: holds " + str(held) + " card records, its header announces " +
                     str(announced));
    // Only positions both the file and the scan have are compared; a missing or extra record shows
    // only through the count messages above.
    for (std::int64_t k = 1; k <= std::min(held, cards); ++k) {
        const size_t at = size_t(k) * kIdxRecordSize;
        const CardEnd& card = scan.cards[size_t(k - 1)];
        const std::string where = "index record of the card at position " + str(k);
        compare(problems, where, "start", int32At(bytes, at), card.start);
        compare(problems, where, "number position", int32At(bytes, at + 4), card.numberPosition);
        compare(problems, where, "card number", int32At(bytes, at + 8), card.number);
        compare(problems, where, "status", bytes[at + 12], card.status);
    }
}

void checkOrderLine(std::string_view record, std::int64_t i, const RecordScan& scan,
                    std::vector<int>& named, Problems& problems) {
    const std::string where = "order file line " + str(i);
    // An order record holds the start at 80, the number position at 84, the card's 1-based
    // position at 88 and its number at 92.
    const std::int32_t position = int32At(record, 88);
    // An out-of-range position is reported and not counted, so it never indexes scan.cards.
    if (position < 1 || position > static_cast<std::int64_t>(scan.cards.size())) {
        problems.add(where + ": position " + str(position) + " is outside the record file");
        return;
    }
    const CardEnd& card = scan.cards[size_t(position - 1)];
    if (card.status != ' ')
        problems.add(where + ": the card at position " + str(position) + " is in the trash");
    compare(problems, where, "start", int32At(record, 80), card.start);
    compare(problems, where, "number position", int32At(record, 84), card.numberPosition);
    compare(problems, where, "card number", int32At(record, 92), card.number);
    ++named[size_t(position - 1)];
}

void checkOrderFile(std::string_view bytes, const RecordScan& scan, Problems& problems) {
    if (bytes.size() < size_t(kOrdRecordSize)) {
        problems.add("order file: shorter than its header");
        return;
    }
    std::int64_t live = 0;
    // The header's line count is compared with the cards not in the trash (status ' ').
    for (const CardEnd& c : scan.cards) live += c.status == ' ' ? 1 : 0;
    const std::int32_t announced = int32At(bytes, 80);
    const auto held = static_cast<std::int64_t>(bytes.size() / kOrdRecordSize) - 1;
    compare(problems, "order file header", "line count", announced, live);
    compare(problems, "order file header", "card count", int32At(bytes, 84),
            static_cast<std::int64_t>(scan.cards.size()));
    compare(problems, "order file header", "recorded length", int32At(bytes, 88),
            recordedLengthOf(scan));
    if (held < announced)
        problems.add("order file: holds " + str(held) + " line records, its header announces " +
                     str(announced));
    std::vector<int> named(scan.cards.size(), 0);
    // Only announced lines are walked, and only as many as are held; records beyond the announced
    // count go unchecked.
    for (std::int64_t i = 1; i <= std::min<std::int64_t>(held, announced); ++i)
        checkOrderLine(bytes.substr(size_t(i) * kOrdRecordSize, kOrdRecordSize), i, scan, named,
                       problems);
    for (size_t p = 0; p < scan.cards.size(); ++p) {
        // Trashed cards are skipped here, whatever named holds: naming one was already reported
        // line by line.
        if (scan.cards[p].status != ' ' || named[p] == 1) continue;
        problems.add("order file: the card at position " + str(std::int64_t(p + 1)) +
                     (named[p] == 0 ? " is missing" : " is named " + str(named[p]) + " times"));
    }
}

}  // namespace

std::vector<std::string> checkBase(std::string_view recordFile, std::string_view indexFile,
                                   const std::optional<std::string>& orderFile) {
    Problems problems;
    // Without the record file nothing can be compared, so this is the only problem returned.
    if (!FichierExiste(recordFile)) {
        problems.add("record file missing");
        return problems.take();
    }
    const RecordScan scan = scanRecordFile(recordFile, problems);
    checkCardNumbers(scan, problems);
    if (FichierExiste(indexFile)) {
        checkIndexFile(readFile(indexFile), scan, problems);
    } else {
        // A missing index file does not stop the order file's check.
        problems.add("index file missing");
    }
    // An empty optional skips the order file check entirely.
    if (orderFile) {
        if (FichierExiste(*orderFile)) {
            checkOrderFile(readFile(*orderFile), scan, problems);
        } else {
            problems.add("order file missing");
        }
    }
    return problems.take();
}

}  // namespace zemal
