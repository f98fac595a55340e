#include "store/RestructureCards.h"

#include <algorithm>
#include <future>
#include <limits>

#include "core/Files.h"
#include "core/KeptBuffers.h"
#include "core/Parallel.h"
#include "core/ZemalError.h"
#include "store/RecordLines.h"
#include "store/RecordReshaper.h"

namespace zemal {

std::string_view CardSeen::firstLine(int n) const {
    if (!regular || bytes_ == nullptr || n < 1 || n > fields_) return {};
    return std::string_view(bytes_ + lineBegin_[n], lineEnd_[n] - lineBegin_[n]);
}

namespace {

constexpr size_t kBlockSize = size_t(1) << 20;

// The buffer of the second part's new cards, kept between rewrites.
KeptBuffer<std::string>& keptTail() {
    static KeptBuffer<std::string> kept;
    return kept;
}

// The bytes of the second part are handed to the file writer in slices, which its buffer holds.
constexpr size_t kTailSlice = size_t(1) << 18;

// Below this, a part of the file is rewritten faster than a thread starts.

// The bytes [begin, end) of the record file (`end` < 0: up to its end), read in place, fed to
// `reshaper` a block at a time.
void reshapePart(std::string_view file, const std::string& recordFile, RecordReshaper& reshaper,
                 std::int64_t begin, std::int64_t end) {
    const size_t stop = end < 0 ? file.size() : std::min(file.size(), size_t(end));
    size_t pos = std::min(size_t(begin), stop);
    size_t block = kBlockSize;
    for (;;) {
        const size_t to = std::min(stop, pos + block);
        const bool atEnd = to == stop;
        if (to - pos > std::numeric_limits<std::uint32_t>::max())
            throw ZemalError::badFileFormat(recordFile);
        const size_t used =
            reshaper.take(file.substr(pos, to - pos), atEnd, static_cast<std::int64_t>(pos));
        if (atEnd) break;
        // A card longer than a block is given again with twice the bytes, so that its bytes
        // are cut again only a few times.
        block = used == 0 ? block * 2 : kBlockSize;
        pos += used;
    }
    reshaper.finish();
}

struct Layouts {
    const BaseDefinition& before;
    const BaseDefinition& after;
    const CardPlan& plan;
    const DateTime& now;
};

// The whole file in one part. Returns the number of new bytes written.
std::int64_t reshapeWhole(std::string_view file, const std::string& recordFile, const Layouts& l,
                          AtomicFileWriter& out, CardObserver* observer, std::int32_t& cards) {
    RecordReshaper reshaper(l.before, l.after, l.plan, l.now, PartStart{}, CardOutput(out),
                            observer);
    reshapePart(file, recordFile, reshaper, 0, -1);
    cards = reshaper.cards();
    return reshaper.written();
}

// The two parts, cut at `cut`, are rewritten at once; the second one's new bytes are held in
// memory, given back in `tail`, to follow the first one's. The buffers of the second part are
// made here: what a thread takes stays in its own heap once freed.
std::int64_t reshapeInTwo(std::string_view file, const std::string& recordFile, std::int64_t cut,
                          const Layouts& l, AtomicFileWriter& out, CardObserver* observer,
                          std::int32_t& cards, std::string& tail) {
    const auto length = static_cast<std::int64_t>(file.size());
    std::promise<CardsBefore> firstDone;
    std::future<CardsBefore> firstCards = firstDone.get_future();
    RecordReshaper first(l.before, l.after, l.plan, l.now, PartStart{}, CardOutput(out), observer);
    const auto tailLength = static_cast<size_t>(length - cut);
    RecordReshaper second(l.before, l.after, l.plan, l.now,
                          PartStart{cut, [&firstCards] { return firstCards.get(); }},
                          CardOutput(keptTail().take(), tailLength + tailLength / 4 + kBlockSize),
                          observer != nullptr ? &observer->secondPart() : nullptr);
    second.reserveBlock(2 * kBlockSize);
    runInParallel({[&] {
                       // The second part may wait for what the first one leaves: it is always
                       // told, even of a failure.
                       try {
                           reshapePart(file, recordFile, first, 0, cut);
                           firstDone.set_value({first.cards(), first.protectionWritten()});
                       } catch (...) {
                           firstDone.set_exception(std::current_exception());
                           throw;
                       }
                   },
                   [&] { reshapePart(file, recordFile, second, cut, -1); }});
    tail = second.takeHeld();
    if (observer != nullptr) observer->joinSecondPart(first.cards(), first.written());
    cards = first.cards() + second.cards();
    return first.written() + second.written();
}

}  // namespace

int reshapeRecordFile(const std::string& recordFile, const std::string& tempFile,
                      const BaseDefinition& before, const BaseDefinition& after,
                      const CardPlan& plan, const DateTime& now, CardObserver* observer,
                      const std::function<void(std::int64_t)>& besideFlush, FileSet* placeWith) {
    std::int32_t cards = 0;
    {
        MappedFile mapped(recordFile);
        const std::string_view file = mapped.bytes();
        const auto length = static_cast<std::int64_t>(file.size());
        const std::int64_t cut = partsForRecordBytes(file.size()) == 2
                                     ? cardStartAfter(file, length / 2)
                                     : length;
        const Layouts layouts{before, after, plan, now};
        // The new cards are built in the working temporary file, which then takes the record
        // file's place.
        AtomicFileWriter out(recordFile, tempFile);
        std::string tail;
        const std::int64_t written =
            cut < length ? reshapeInTwo(file, recordFile, cut, layouts, out, observer, cards, tail)
                         : reshapeWhole(file, recordFile, layouts, out, observer, cards);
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
            mapped.checkWhole();
        } catch (...) {
            deleteFile(tempFile);
            // A record file shortened meanwhile is told rather than how the copy failed.
            mapped.checkWhole();
            throw;
        }
        keptTail().give(std::move(tail));
        if (placeWith != nullptr) {
            out.handTo(*placeWith);
        } else {
            out.commit();
        }
        releaseInBackground(std::move(mapped));
    }
    return cards;
}

}  // namespace zemal
