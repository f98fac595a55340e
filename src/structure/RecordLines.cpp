/*
 * Records the offset of every byte below 31 in a block, sixteen bytes per step with SSE2 where the
 * processor has it, then byte by byte for the bytes left.
 */
#include "structure/RecordLines.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace zemal {

void ControlBytes::find(std::string_view bytes) {
    count_ = 0;
    next_ = 0;
    size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
    // The unsigned minimum with 30 equals the byte only when it is at most 30, so mask bit k marks
    // byte i + k as below 31.
    const __m128i highest = _mm_set1_epi8(30);
    for (; i + 16 <= bytes.size(); i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        auto mask =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(x, highest), x)));
        if (mask == 0) continue;
        makeRoom(16);
        for (; mask != 0; mask &= mask - 1)
            at_[count_++] = static_cast<std::uint32_t>(i + size_t(std::countr_zero(mask)));
    }
#endif
    for (; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 31) continue;
        makeRoom(1);
        at_[count_++] = static_cast<std::uint32_t>(i);
    }
}

void ControlBytes::makeRoom(size_t more) {
    // Doubles the offsets, taking at least 65536 entries, so appending stays cheap.
    if (count_ + more > at_.size()) at_.resize(std::max(2 * at_.size(), size_t(1) << 16));
}

}  // namespace zemal
