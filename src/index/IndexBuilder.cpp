#include "index/IndexBuilder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Files.h"
#include "core/Parallel.h"
#include "core/ZemalError.h"
#include "index/StoredIndex.h"
#include "index/TriPar.h"
#include "store/RecordLines.h"

namespace zemal {

namespace {

// What the walk needs to know of field n, looked up once per base rather than per line.
struct FieldInfo {
    bool index = false;
    bool alpha = false;
    bool multiLine = false;
    bool showsLinkedText = false;
};

std::vector<FieldInfo> fieldInfos(const BaseDefinition& def) {
    std::vector<FieldInfo> infos(static_cast<std::size_t>(def.fieldCount()) + 1);
    for (int n = 1; n <= def.fieldCount(); ++n) {
        const FieldDef& f = def.field(n);
        infos[n] = {def.isIndexField(n), f.type == kAlphanumerique, f.isMultiLine(),
                    f.isSecondary() && f.linkedFieldNumber > 0};
    }
    return infos;
}

// A stretch of the record file that starts right after a card end line (or at the file's
// start), and what reading it gave. Every array is sized by the thread that starts the reading:
// memory taken by a reading thread would stay with that thread's heap once freed.
struct Part {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    std::vector<IndexLine> lines;  // positions in the file counted from the part's first card
    std::int32_t cards = 0;
    std::string records;  // the index file records of the part's cards
    std::int32_t lastCardNumber = 0;
    // Cards whose end line holds no number: numbered by their position in the whole file once
    // the parts before are counted.
    std::vector<std::pair<std::int32_t, IdxRecord>> unnumbered;
    // A part read beside the first one keeps its lines small, their texts end to end in
    // `pool`; they become index lines once the part is joined to the first one.
    struct PooledLine {
        std::int32_t start;
        std::int32_t numberPosition;
        std::int32_t positionInFile;
        std::int32_t cardNumber;
        std::uint32_t textEnd;  // in the pool; the text starts where the previous one ends
    };
    bool pooled = false;
    std::string pool;
    std::vector<PooledLine> pooledLines;
};

// Walks a part of the record file line by line, as a card is read: field lines, field end lines
// of alphanumérique values, then the card end line that registers the card.
class IndexBuilder {
  public:
    IndexBuilder(const std::vector<FieldInfo>& fields, const SecondaryLine& secondaryLine,
                 Part& part)
        : fields_(fields), secondaryLine_(secondaryLine), part_(part), walk_(part.begin) {}

    void readLine(std::string_view line, int lineEndBytes) {
        switch (walk_.take(line, lineEndBytes)) {
            case LineKind::kProtection:
                return;
            case LineKind::kFieldEnd:
                ++field_;
                return;
            case LineKind::kCardEnd:
                endCard(line);
                return;
            case LineKind::kValue:
                break;
        }
        const FieldInfo& f = info(field_);
        if (f.index) addToKey(line);
        if (!f.multiLine) ++field_;
    }

  private:
    const FieldInfo& info(int n) const {
        static const FieldInfo kBeyondDefinition;
        return n < static_cast<int>(fields_.size()) ? fields_[n] : kBeyondDefinition;
    }

    // Only the first line of a value enters the key; parts of two alphanumérique fields are
    // joined by a space, others by "|", which the sort uses to tell the parts apart.
    void addToKey(std::string_view line) {
        std::string linked;
        if (info(field_).showsLinkedText && secondaryLine_) {
            linked = secondaryLine_(field_, std::string(line));
            line = linked;
        }
        if (key_.empty()) {
            key_.assign(line.empty() ? std::string_view(" ") : line);
            std::replace(key_.begin(), key_.end(), '|', ' ');
        } else if (field_ != lastKeyField_) {
            key_ += info(lastKeyField_).alpha && info(field_).alpha ? ' ' : '|';
            std::size_t from = key_.size();
            key_ += line;
            std::replace(key_.begin() + static_cast<std::ptrdiff_t>(from), key_.end(), '|', ' ');
        }
        lastKeyField_ = field_;
    }

    // A card end line: character 30, the status character, the card number. An end line
    // without a number numbers the card by its position in the file.
    void endCard(std::string_view line) {
        const CardEndLine end = readCardEndLine(line, part_.cards + 1);
        auto numberPosition = static_cast<std::int32_t>(walk_.numberPosition());
        RangeInitIndex(numberPosition, end.number, end.status, !end.numbered);
        key_.clear();
        field_ = 1;
        lastKeyField_ = 0;
    }

    void RangeInitIndex(std::int32_t numberPosition, std::int32_t cardNumber, char status,
                        bool unnumbered) {
        std::int32_t k = ++part_.cards;
        auto start = static_cast<std::int32_t>(walk_.cardStart());
        IdxRecord record{start, numberPosition, cardNumber, status};
        part_.records += encodeIdxRecord(record);
        if (unnumbered) part_.unnumbered.emplace_back(k, record);
        part_.lastCardNumber = cardNumber;
        if (status != ' ') return;
        if (part_.pooled) {
            part_.pool += key_;
            auto textEnd = static_cast<std::uint32_t>(part_.pool.size());
            part_.pooledLines.push_back({start, numberPosition, k, cardNumber, textEnd});
        } else {
            part_.lines.push_back(IndexLine{key_, start, numberPosition, k, cardNumber, false});
        }
    }

    const std::vector<FieldInfo>& fields_;
    const SecondaryLine& secondaryLine_;
    Part& part_;
    CardBoundaries walk_;
    int field_ = 1;
    int lastKeyField_ = 0;
    std::string key_;
};

void readPart(const std::string& recordPath, const std::vector<FieldInfo>& fields,
              const SecondaryLine& secondaryLine, Part& part) {
    IndexBuilder builder(fields, secondaryLine, part);
    LineReader reader(recordPath, part.begin, part.end);
    std::string_view line;
    int lineEndBytes = 0;
    while (reader.next(line, &lineEndBytes)) builder.readLine(line, lineEndBytes);
}

// Bytes per card, from the cards of the file's first bytes; 0 when they hold no card.
double bytesPerCard(const std::string& recordPath, std::int64_t length) {
    constexpr std::int64_t kSampleBytes = 1 << 16;
    LineReader reader(recordPath, 0, std::min(length, kSampleBytes));
    std::string_view line;
    int lineEndBytes = 0;
    CardBoundaries walk;
    std::int64_t lastCardEnd = 0;
    int cards = 0;
    while (reader.next(line, &lineEndBytes)) {
        if (walk.take(line, lineEndBytes) == LineKind::kCardEnd) {
            ++cards;
            lastCardEnd = walk.offset();
        }
    }
    return cards == 0 ? 0 : static_cast<double>(lastCardEnd) / cards;
}

// Sizes the arrays of the parts for the cards they should hold, with a margin.
void reserveParts(std::vector<Part>& parts, double perCard, std::int64_t length) {
    if (perCard <= 0) return;
    auto cardsIn = [perCard](std::int64_t bytes) {
        return static_cast<std::size_t>(static_cast<double>(bytes) / perCard * 1.05) + 16;
    };
    parts[0].lines.reserve(cardsIn(length));
    for (Part& part : parts) {
        std::size_t cards = cardsIn(part.end - part.begin);
        part.records.reserve(cards * kIdxRecordSize);
        if (!part.pooled) continue;
        part.pooledLines.reserve(cards);
        part.pool.reserve(static_cast<std::size_t>(part.end - part.begin));
    }
}

// Large files are read in two parts at once, cut after a card end line, where the walk starts
// afresh. A secondary field's text comes from another base, read one card at a time: such an
// index is read in one part.
std::vector<Part> cutIntoParts(const std::string& recordPath, std::int64_t length,
                               const std::vector<FieldInfo>& fields) {
    bool linked = std::any_of(fields.begin(), fields.end(),
                              [](const FieldInfo& f) { return f.index && f.showsLinkedText; });
    int count = linked ? 1 : partsForRecordBytes(static_cast<std::size_t>(length));
    std::vector<Part> parts(1);
    parts[0].end = length;
    if (count == 2) {
        const MappedFile file(recordPath);
        const std::int64_t cut = std::min(cardStartAfter(file.bytes(), length / 2), length);
        if (cut < length) {
            parts[0].end = cut;
            parts.emplace_back().begin = cut;
            parts[1].end = length;
            parts[1].pooled = true;
        }
    }
    return parts;
}

// Appends the later parts to the first: positions in the file follow on, and cards numbered by
// their position take their place in the whole file.
void joinParts(std::vector<Part>& parts) {
    Part& whole = parts[0];
    for (std::size_t p = 1; p < parts.size(); ++p) {
        Part& part = parts[p];
        std::int32_t before = whole.cards;
        for (auto& [k, record] : part.unnumbered) {
            record.cardNumber = k + before;
            part.records.replace(static_cast<std::size_t>(k - 1) * kIdxRecordSize, kIdxRecordSize,
                                 encodeIdxRecord(record));
            auto line = std::lower_bound(
                part.pooledLines.begin(), part.pooledLines.end(), k,
                [](const Part::PooledLine& l, std::int32_t pos) { return l.positionInFile < pos; });
            if (line != part.pooledLines.end() && line->positionInFile == k)
                line->cardNumber = record.cardNumber;
            if (k == part.cards) part.lastCardNumber = record.cardNumber;
        }
        whole.lines.reserve(whole.lines.size() + part.pooledLines.size());
        std::uint32_t textStart = 0;
        for (const Part::PooledLine& line : part.pooledLines) {
            whole.lines.push_back(IndexLine{part.pool.substr(textStart, line.textEnd - textStart),
                                            line.start, line.numberPosition,
                                            line.positionInFile + before, line.cardNumber, false});
            textStart = line.textEnd;
        }
        whole.cards += part.cards;
        if (part.cards > 0) whole.lastCardNumber = part.lastCardNumber;
        std::vector<Part::PooledLine>().swap(part.pooledLines);
        std::string().swap(part.pool);
    }
}

// The index file: its header, then the records of every part at their places.
void writeIndexFile(const std::string& indexPath, std::vector<Part>& parts,
                    std::int32_t recordedLength) {
    const Part& whole = parts[0];
    IdxHeader header{whole.cards, recordedLength, whole.lastCardNumber, '3'};
    AtomicSectionWriter out(indexPath);
    out.writeAt(0, encodeIdxHeader(header));
    std::int64_t at = kIdxRecordSize;
    for (Part& part : parts) {
        out.writeAt(at, part.records);
        at += static_cast<std::int64_t>(part.records.size());
        std::string().swap(part.records);
    }
    out.commit();
}

// Offsets in the index file are signed 32-bit; the end line's number position may lie 3 bytes
// beyond the last offset.
constexpr std::int64_t kLongestRecordFile = std::numeric_limits<std::int32_t>::max() - 3;

}  // namespace

BaseIndex InitIndex(const WorkingIndexFiles& files, const BaseDefinition& def, bool sorting,
                    const SecondaryLine& secondaryLine) {
    // Gone first, so that a build that fails leaves no stale index to be trusted later.
    deleteFile(files.index);
    setOrderFileAside(files.order);
    std::int64_t length = fileLength(files.record);
    if (length > kLongestRecordFile) throw ZemalError::badFileFormat(files.record);
    if (length < 3) {
        writeFileAtomic(files.index, encodeIdxHeader(IdxHeader{}));
        BaseIndex index;
        RangeFichierOrdre(files.order, index, sorting);
        return index;
    }
    std::vector<FieldInfo> fields = fieldInfos(def);
    std::vector<Part> parts = cutIntoParts(files.record, length, fields);
    reserveParts(parts, bytesPerCard(files.record, length), length);
    std::vector<std::function<void()>> reads;
    for (Part& part : parts)
        reads.emplace_back([&, p = &part] { readPart(files.record, fields, secondaryLine, *p); });
    runInParallel(reads);
    joinParts(parts);
    auto recordedLength = static_cast<std::int32_t>(length);
    BaseIndex index{std::move(parts[0].lines), parts[0].cards, recordedLength};
    // The index file goes to the disk while the lines are sorted.
    std::future<void> indexWritten =
        std::async(std::launch::async, [&] { writeIndexFile(files.index, parts, recordedLength); });
    TriPar(index.lines, def, sorting);
    RangeFichierOrdre(files.order, index, sorting);
    indexWritten.get();
    return index;
}

}  // namespace zemal
