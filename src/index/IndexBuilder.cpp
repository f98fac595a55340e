#include "index/IndexBuilder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Files.h"
#include "core/Numbers.h"
#include "core/ZemalError.h"
#include "index/StoredIndex.h"
#include "index/TriPar.h"

namespace zemal {

namespace {

// What a line of the record file is, told by the control characters it holds, in this order
// of precedence: protection line, field end line, card end line, else a value line.
enum class LineKind { kValue, kProtection, kFieldEnd, kCardEnd };

LineKind kindOf(const std::string& line) {
    bool fieldEnd = false;
    bool cardEnd = false;
    for (char c : line) {
        if (static_cast<unsigned char>(c) > kCardEnd) continue;
        if (c == kProtection) return LineKind::kProtection;
        fieldEnd = fieldEnd || c == kFieldEnd;
        cardEnd = cardEnd || c == kCardEnd;
    }
    if (fieldEnd) return LineKind::kFieldEnd;
    return cardEnd ? LineKind::kCardEnd : LineKind::kValue;
}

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

std::int32_t cardNumberOf(const std::string& endLine) {
    std::optional<long long> n = leadingDigits(std::string_view(endLine).substr(2));
    if (!n || *n > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(*n);
}

// The cards read before the index arrays are sized for the whole file.
constexpr std::int32_t kSampleCards = 1000;

// Walks the record file line by line, as a card is read: field lines, field end lines of
// alphanumérique values, then the card end line that registers the card.
class IndexBuilder {
  public:
    IndexBuilder(const BaseDefinition& def, const SecondaryLine& secondaryLine,
                 const std::string& indexPath, std::int64_t fileLength)
        : fields_(fieldInfos(def)),
          secondaryLine_(secondaryLine),
          indexPath_(indexPath),
          fileLength_(fileLength) {
        indexBytes_ = encodeIdxHeader(IdxHeader{});
    }

    void readLine(std::string& line, int lineEndBytes) {
        std::int64_t lineStart = byteCount_;
        byteCount_ += static_cast<std::int64_t>(line.size()) + lineEndBytes;
        switch (kindOf(line)) {
            case LineKind::kProtection:
                return;
            case LineKind::kFieldEnd:
                ++field_;
                return;
            case LineKind::kCardEnd:
                endCard(line, lineStart);
                return;
            case LineKind::kValue:
                break;
        }
        const FieldInfo& f = info(field_);
        if (f.index) addToKey(line);
        if (!f.multiLine) ++field_;
    }

    // Writes the index file and hands over the index lines, in record order.
    BaseIndex finish(std::int32_t recordedLength) {
        IdxHeader header{index_.cardsInFile, recordedLength, lastCardNumber_, '3'};
        indexBytes_.replace(0, kIdxRecordSize, encodeIdxHeader(header));
        writeFileAtomic(indexPath_, indexBytes_);
        index_.recordedLength = recordedLength;
        return std::move(index_);
    }

  private:
    const FieldInfo& info(int n) const {
        static const FieldInfo kBeyondDefinition;
        return n < static_cast<int>(fields_.size()) ? fields_[n] : kBeyondDefinition;
    }

    // Only the first line of a value enters the key; parts of two alphanumérique fields are
    // joined by a space, others by "|", which the sort uses to tell the parts apart.
    void addToKey(std::string& line) {
        if (info(field_).showsLinkedText && secondaryLine_) line = secondaryLine_(field_, line);
        if (key_.empty()) {
            key_.assign(line.empty() ? std::string_view(" ") : std::string_view(line));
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
    void endCard(const std::string& line, std::int64_t lineStart) {
        char status = line.size() >= 2 ? line[1] : ' ';
        std::int32_t number = line.size() >= 3 ? cardNumberOf(line) : index_.cardsInFile + 1;
        auto numberPosition = static_cast<std::int32_t>(lineStart + 3);
        RangeInitIndex(numberPosition, number, status);
        start_ = byteCount_;
        key_.clear();
        field_ = 1;
        lastKeyField_ = 0;
    }

    // Sizes the arrays once from the first cards, rather than letting them grow by copies whose
    // freed blocks would stay in the heap beside the texts.
    void reserveFromSample() {
        auto expected = static_cast<std::size_t>(fileLength_ * kSampleCards / byteCount_ * 21 / 20);
        index_.lines.reserve(expected);
        indexBytes_.reserve((expected + 1) * kIdxRecordSize);
    }

    void RangeInitIndex(std::int32_t numberPosition, std::int32_t cardNumber, char status) {
        std::int32_t k = ++index_.cardsInFile;
        if (k == kSampleCards) reserveFromSample();
        auto start = static_cast<std::int32_t>(start_);
        indexBytes_ += encodeIdxRecord(IdxRecord{start, numberPosition, cardNumber, status});
        lastCardNumber_ = cardNumber;
        if (status == ' ')
            index_.lines.push_back(IndexLine{key_, start, numberPosition, k, cardNumber, false});
    }

    std::vector<FieldInfo> fields_;
    const SecondaryLine& secondaryLine_;
    const std::string& indexPath_;
    std::int64_t fileLength_;
    std::string indexBytes_;  // the index file, its header written last
    BaseIndex index_;
    std::int64_t byteCount_ = 0;
    std::int64_t start_ = 0;
    int field_ = 1;
    int lastKeyField_ = 0;
    std::string key_;
    std::int32_t lastCardNumber_ = 0;
};

// Offsets in the index file are signed 32-bit; the end line's number position may lie 3 bytes
// beyond the last offset.
constexpr std::int64_t kLongestRecordFile = std::numeric_limits<std::int32_t>::max() - 3;

BaseIndex emptyIndex(const WorkingIndexFiles& files) {
    writeFileAtomic(files.index, encodeIdxHeader(IdxHeader{}));
    return BaseIndex{};
}

}  // namespace

BaseIndex InitIndex(const WorkingIndexFiles& files, const BaseDefinition& def, bool sorting,
                    const SecondaryLine& secondaryLine) {
    // Gone first, so that a build that fails leaves no stale index to be trusted later.
    deleteFile(files.index);
    deleteFile(files.order);
    std::int64_t length = fileLength(files.record);
    if (length > kLongestRecordFile) throw ZemalError::badFileFormat(files.record);
    BaseIndex index;
    if (length < 3) {
        index = emptyIndex(files);
    } else {
        IndexBuilder builder(def, secondaryLine, files.index, length);
        LineReader reader(files.record);
        std::string line;
        int lineEndBytes = 0;
        while (reader.next(line, &lineEndBytes)) builder.readLine(line, lineEndBytes);
        index = builder.finish(static_cast<std::int32_t>(length));
    }
    TriPar(index.lines, def, sorting);
    RangeFichierOrdre(files.order, index, sorting);
    return index;
}

}  // namespace zemal
