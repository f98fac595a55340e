#include "structure/RestructureCards.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <future>
#include <limits>
#include <memory>

#include "core/Files.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "core/ZemalError.h"
#include "structure/RecordLines.h"
#include "structure/RecordReshaper.h"

namespace zemal {

std::string_view CardSeen::firstLine(int n) const {
    if (!regular || bytes_ == nullptr || n < 1 || n > fields_) return {};
    return std::string_view(bytes_ + lineBegin_[n], lineEnd_[n] - lineBegin_[n]);
}

namespace {

constexpr size_t kBlockSize = size_t(1) << 20;

// The bytes of the second part are handed to the file writer in slices, which its buffer holds.
constexpr size_t kTailSlice = size_t(1) << 18;

// Below this, a part of the file is rewritten faster than a thread starts.
constexpr size_t kMinPartBytes = size_t(1) << 19;

// The bytes of a part being cut: each block is read after what is kept of the one before, into
// room that is not cleared first.
class BlockBuffer {
  public:
    void reserve(size_t bytes) {
        if (bytes <= room_) return;
        std::unique_ptr<char[]> more(new char[bytes]);
        if (size_ > 0) std::memcpy(more.get(), data_.get(), size_);
        data_ = std::move(more);
        room_ = bytes;
    }
    // Drops the first `n` bytes.
    void drop(size_t n) {
        if (n == 0) return;
        std::memmove(data_.get(), data_.get() + n, size_ - n);
        size_ -= n;
    }
    char* end() { return data_.get() + size_; }
    void grow(size_t n) { size_ += n; }
    size_t size() const { return size_; }
    std::string_view view() const { return {data_.get(), size_}; }

  private:
    std::unique_ptr<char[]> data_;
    size_t room_ = 0;
    size_t size_ = 0;
};

// The bytes [begin, end) of the record file (`end` < 0: up to its end) fed to `reshaper` in
// blocks held by `bytes`.
void reshapePart(const std::string& recordFile, RecordReshaper& reshaper, BlockBuffer& bytes,
                 std::int64_t begin, std::int64_t end) {
    std::ifstream in(resolvePath(recordFile), std::ios::binary);
    if (!in) throw ZemalError::fileNotFound(recordFile);
    if (begin > 0 && !in.seekg(begin)) throw ZemalError::pathAccess(recordFile);
    bytes.drop(bytes.size());
    size_t pos = 0;
    std::int64_t offset = begin;
    bool atEof = false;
    while (!atEof) {
        bytes.drop(pos);
        offset += static_cast<std::int64_t>(pos);
        // A card longer than a block is read on in blocks as long as what is held, so that
        // its bytes are cut again only a few times.
        const size_t kept = bytes.size();
        size_t wanted = std::max(kBlockSize, kept);
        const std::int64_t read = offset + static_cast<std::int64_t>(kept);
        if (end >= 0)
            wanted = std::min(wanted, static_cast<size_t>(std::max<std::int64_t>(0, end - read)));
        bytes.reserve(kept + wanted);
        in.read(bytes.end(), static_cast<std::streamsize>(wanted));
        if (in.bad()) throw ZemalError::pathAccess(recordFile);
        const auto got = static_cast<size_t>(in.gcount());
        bytes.grow(got);
        atEof = got < wanted || (end >= 0 && read + static_cast<std::int64_t>(got) >= end);
        if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
            throw ZemalError::badFileFormat(recordFile);
        pos = reshaper.take(bytes.view(), atEof, offset);
    }
    reshaper.finish();
}

// Where the card that follows the offset `from` begins; `length` when none begins within a
// block from there. Cards are short: a window of a few of them is read first.
std::int64_t cardStartAfter(const std::string& recordFile, std::int64_t from, std::int64_t length) {
    std::ifstream in(resolvePath(recordFile), std::ios::binary);
    if (!in || !in.seekg(from)) return length;
    std::string bytes;
    for (size_t window = size_t(1) << 14; window <= kBlockSize; window *= 8) {
        const size_t kept = bytes.size();
        const auto wanted = static_cast<size_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(window - kept),
            std::max<std::int64_t>(0, length - from - static_cast<std::int64_t>(kept))));
        bytes.resize(kept + wanted);
        in.read(bytes.data() + kept, static_cast<std::streamsize>(wanted));
        bytes.resize(kept + static_cast<size_t>(in.gcount()));
        const bool atEof = from + static_cast<std::int64_t>(bytes.size()) >= length || !in;
        const size_t start = cardStartIn(bytes, atEof);
        if (start != 0) return from + static_cast<std::int64_t>(start);
        if (atEof) break;
    }
    return length;
}

struct Layouts {
    const BaseDefinition& before;
    const BaseDefinition& after;
    const CardPlan& plan;
    const DateTime& now;
};

// The whole file in one part. Returns the number of new bytes written.
std::int64_t reshapeWhole(const std::string& recordFile, const Layouts& l, AtomicFileWriter& out,
                          CardObserver* observer, std::int32_t& cards) {
    RecordReshaper reshaper(l.before, l.after, l.plan, l.now, PartStart{}, CardOutput(out),
                            observer);
    BlockBuffer bytes;
    reshapePart(recordFile, reshaper, bytes, 0, -1);
    cards = reshaper.cards();
    return reshaper.written();
}

// The two parts, cut at `cut`, are rewritten at once; the second one's new bytes are held in
// memory, given back in `tail`, to follow the first one's. The buffers of the second part are
// made here: what a thread takes stays in its own heap once freed.
std::int64_t reshapeInTwo(const std::string& recordFile, std::int64_t cut, std::int64_t length,
                          const Layouts& l, AtomicFileWriter& out, CardObserver* observer,
                          std::int32_t& cards, std::string& tail) {
    std::promise<CardsBefore> firstDone;
    std::future<CardsBefore> firstCards = firstDone.get_future();
    RecordReshaper first(l.before, l.after, l.plan, l.now, PartStart{}, CardOutput(out), observer);
    const auto tailLength = static_cast<size_t>(length - cut);
    RecordReshaper second(l.before, l.after, l.plan, l.now,
                          PartStart{cut, [&firstCards] { return firstCards.get(); }},
                          CardOutput(tailLength + tailLength / 4 + kBlockSize),
                          observer != nullptr ? &observer->secondPart() : nullptr);
    second.reserveBlock(2 * kBlockSize);
    BlockBuffer firstBytes;
    BlockBuffer secondBytes;
    secondBytes.reserve(2 * kBlockSize);
    runInParallel({[&] {
                       // The second part may wait for what the first one leaves: it is always
                       // told, even of a failure.
                       try {
                           reshapePart(recordFile, first, firstBytes, 0, cut);
                           firstDone.set_value({first.cards(), first.protectionWritten()});
                       } catch (...) {
                           firstDone.set_exception(std::current_exception());
                           throw;
                       }
                   },
                   [&] { reshapePart(recordFile, second, secondBytes, cut, -1); }});
    tail = second.takeHeld();
    if (observer != nullptr) observer->joinSecondPart(first.cards(), first.written());
    cards = first.cards() + second.cards();
    return first.written() + second.written();
}

}  // namespace

int reshapeRecordFile(const std::string& recordFile, const std::string& tempFile,
                      const BaseDefinition& before, const BaseDefinition& after,
                      const CardPlan& plan, const DateTime& now, CardObserver* observer,
                      const std::function<void(std::int64_t)>& besideFlush) {
    std::int32_t cards = 0;
    {
        const std::int64_t length = fileLength(recordFile);
        if (length < 0) throw ZemalError::fileNotFound(recordFile);
        const std::int64_t cut = parallelParts(static_cast<size_t>(length), kMinPartBytes) == 2
                                     ? cardStartAfter(recordFile, length / 2, length)
                                     : length;
        const Layouts layouts{before, after, plan, now};
        // The new cards are built in the working temporary file, which then takes the record
        // file's place.
        AtomicFileWriter out(recordFile, tempFile);
        std::string tail;
        const std::int64_t written =
            cut < length
                ? reshapeInTwo(recordFile, cut, length, layouts, out, observer, cards, tail)
                : reshapeWhole(recordFile, layouts, out, observer, cards);
        try {
            // The second part's bytes follow the first part's and the file is flushed on a
            // thread of their own: the flush waits on the disk, the work given is done meanwhile.
            runInParallel({[&] {
                               if (besideFlush) besideFlush(written);
                           },
                           [&] {
                               for (size_t at = 0; at < tail.size(); at += kTailSlice)
                                   out.write(std::string_view(tail).substr(at, kTailSlice));
                               out.flush();
                           }});
        } catch (...) {
            deleteFile(tempFile);
            throw;
        }
        // The definition and index files follow in the same folder; their caller syncs it.
        out.commit(AtomicFileWriter::FolderSync::ByCaller);
    }
    return cards;
}

}  // namespace zemal
