/*
 * Marks the bytes below 31 in a block as a bitmap and uses it to find card boundaries, so a record
 * file can be cut into parts. ControlBytes::find fills one bit per byte and resets the walk that
 * cutLine drives through peek and skip. cardStartIn cuts lines over that bitmap, and
 * cardStartAfter calls it on growing windows from an offset.
 */
#include "store/RecordLines.h"

#include <limits>
#include <optional>

#include "core/Numbers.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace zemal {

namespace {

// How far from the cut a card start is looked for.
constexpr size_t kCardSearchBytes = size_t(1) << 20;

}  // namespace

void ControlBytes::find(std::string_view bytes) {
    words_ = (bytes.size() + 63) / 64;
    reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t w = 0;
#if defined(__SSE2__) || defined(_M_X64)
    // min(x, 30) equals x exactly when the unsigned byte is at most 30, matching the scalar test
    // p[i] < 31 below.
    const __m128i highest = _mm_set1_epi8(30);
    // Only full 64-byte words go through this loop; the scalar loop finishes the partial last
    // word. Example: 130 bytes give 3 words, the first two here and bytes 128 and 129 below.
    for (; (w + 1) * 64 <= bytes.size(); ++w) {
        std::uint64_t bits = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i x =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + w * 64 + size_t(k) * 16));
            const auto mask = static_cast<std::uint16_t>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, highest), x)));
            bits |= std::uint64_t(mask) << (16 * k);
        }
        at_[w] = bits;
    }
#endif
    for (; w < words_; ++w) {
        std::uint64_t bits = 0;
        for (size_t i = w * 64; i < bytes.size() && i < (w + 1) * 64; ++i)
            if (p[i] < 31) bits |= std::uint64_t(1) << (i - w * 64);
        at_[w] = bits;
    }
    // load() advances word_ before it reads, so bits_ must already hold word 0 for the walk to
    // start at the first byte.
    word_ = 0;
    bits_ = words_ > 0 ? at_[0] : 0;
}

void ControlBytes::reserve(size_t bytes) {
    const size_t words = (bytes + 63) / 64;
    // Memory only grows. Old contents are dropped, since find rewrites every word it uses.
    if (words <= room_) return;
    at_.reset(new std::uint64_t[words]);
    room_ = words;
}

size_t cardStartIn(std::string_view bytes, bool atEof) {
    ControlBytes controls;
    controls.find(bytes);
    Line line;
    // The first line is skipped without checking its kind, since the bytes may begin mid-line.
    if (!cutLine(bytes, controls, 0, atEof, line)) return 0;
    while (line.next < bytes.size()) {
        if (!cutLine(bytes, controls, line.next, atEof, line)) return 0;
        // line.next lies past the first line, so it is never 0, and 0 can mean none.
        if (line.kind == LineKind::kCardEnd) return line.next;
    }
    return 0;
}

std::int32_t indexedCardNumber(std::string_view endLine) {
    if (endLine.size() < 3) return 0;
    const std::optional<long long> n = leadingDigits(endLine.substr(2));
    // Numbers above the int32 range read as 0, as missing ones do.
    if (!n || *n > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(*n);
}

std::int64_t cardStartAfter(std::string_view file, std::int64_t from) {
    const auto length = static_cast<std::int64_t>(file.size());
    if (from >= length) return length;
    // Windows of 16 KiB, 128 KiB and 1 MiB are tried in turn; the next one, 8 MiB, exceeds
    // kCardSearchBytes.
    for (size_t window = size_t(1) << 14; window <= kCardSearchBytes; window *= 8) {
        const std::string_view bytes = file.substr(size_t(from), window);
        const bool atEof = from + static_cast<std::int64_t>(bytes.size()) >= length;
        const size_t start = cardStartIn(bytes, atEof);
        if (start != 0) return from + static_cast<std::int64_t>(start);
        // Once a window reaches the file end, no larger window can see more bytes.
        if (atEof) break;
    }
    return length;
}

}  // namespace zemal
