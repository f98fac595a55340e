#include "store/CriteriaScan.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/Text.h"
#include "core/ZemalError.h"
#include "store/CardWalker.h"
#include "store/IndexFiles.h"
#include "store/RecordLines.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZEMAL_SCAN_SSE2 1
#endif

namespace zemal {

void CardStartSet::add(std::int64_t start) {
    const size_t word = static_cast<size_t>(start) / 64;
    if (bits_.size() <= word) bits_.resize(word + 1, 0);
    bits_[word] |= std::uint64_t(1) << (start % 64);
}

bool CardStartSet::has(std::int64_t start) const {
    if (start < 0) return false;
    const size_t word = static_cast<size_t>(start) / 64;
    return word < bits_.size() && (bits_[word] >> (start % 64) & 1) != 0;
}

namespace {

constexpr size_t kBlock = size_t(1) << 20;

// The bytes that read as `upperByte` once put in capitals.
std::vector<char> variantsOf(char upperByte) {
    std::vector<char> out;
    for (int b = 0; b < 256; ++b)
        if (upperChar(static_cast<char>(b)) == upperByte) out.push_back(static_cast<char>(b));
    return out;
}

// The spellings of the criterion's first two characters: a candidate is a place whose byte is
// one of first[] and whose next byte one of second[] (both pairs hold the same byte twice when
// a character has one spelling only).
struct LeadPair {
    char first[2];
    char second[2];
};

bool leadsAt(const char* p, const LeadPair& lead) {
    return (p[0] == lead.first[0] || p[0] == lead.first[1]) &&
           (p[1] == lead.second[0] || p[1] == lead.second[1]);
}

// The first place of [p, end - 1) where the lead pair stands.
const char* findLead(const char* p, const char* end, const LeadPair& lead) {
#ifdef ZEMAL_SCAN_SSE2
    const __m128i f0 = _mm_set1_epi8(lead.first[0]), f1 = _mm_set1_epi8(lead.first[1]);
    const __m128i s0 = _mm_set1_epi8(lead.second[0]), s1 = _mm_set1_epi8(lead.second[1]);
    for (; end - p >= 17; p += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        const __m128i first = _mm_or_si128(_mm_cmpeq_epi8(here, f0), _mm_cmpeq_epi8(here, f1));
        const __m128i second = _mm_or_si128(_mm_cmpeq_epi8(next, s0), _mm_cmpeq_epi8(next, s1));
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(first, second)));
        if (mask != 0) return p + std::countr_zero(mask);
    }
#endif
    for (; end - p >= 2; ++p)
        if (leadsAt(p, lead)) return p;
    return end;
}

// The end of the line at p, line end included; nullptr when it is not whole in [p, end).
const char* afterLine(const char* p, const char* end) {
    while (p < end && !isLineEnd(*p)) ++p;
    if (p == end) return nullptr;
    if (*p == '\n') return p + 1;
    if (p + 1 == end) return nullptr;  // a CR whose LF may be in the next block
    return p + 1 + (p[1] == '\n' ? 1 : 0);
}

const char* lineStartBefore(const char* begin, const char* at) {
    while (at > begin && !isLineEnd(at[-1])) --at;
    return at;
}

// Whether [from, to) holds character 25 or 28: a line holding character 30 is a card end line
// for the record reader only without them.
bool holdsFieldEndOrProtection(const char* from, const char* to) {
    for (; from < to; ++from)
        if (*from == kFieldEnd || *from == kProtection) return true;
    return false;
}

// The end of the last whole card end line of [begin, end), or nullptr.
const char* afterLastCard(const char* begin, const char* end) {
    for (const char* q = end; q > begin;) {
        --q;
        if (*q != kCardEnd) continue;
        const char* after = afterLine(q, end);
        if (after != nullptr && !holdsFieldEndOrProtection(lineStartBefore(begin, q), after))
            return after;
    }
    return nullptr;
}

class Scanner {
  public:
    Scanner(const BaseDefinition& def, int field, const std::string& criterion)
        : def_(def), field_(field), criterion_(criterion) {
        const std::vector<char> first = variantsOf(criterion_[0]);
        const std::vector<char> second =
            criterion_.size() > 1 ? variantsOf(criterion_[1]) : std::vector<char>();
        quick_ = criterion_.size() > 1 && !first.empty() && first.size() <= 2 && !second.empty() &&
                 second.size() <= 2;
        if (quick_) lead_ = {{first.front(), first.back()}, {second.front(), second.back()}};
    }

    // Looks at the whole cards of [begin, end), begin being the start of a card at file offset
    // `base`.
    void scan(const char* begin, const char* end, std::int64_t base, CardStartSet& found) {
        for (const char* p = begin; p < end;) {
            if (quick_) p = findLead(p, end, lead_);
            if (p >= end) break;
            if (!matchesAt(p, end)) {
                ++p;
                continue;
            }
            const char* cardStart = cardStartBefore(begin, p);
            if (fieldAt(cardStart, p) != field_) {
                ++p;
                continue;
            }
            found.add(base + (cardStart - begin));
            // The rest of the card has nothing more to tell.
            const char* cardEnd =
                static_cast<const char*>(std::memchr(p, kCardEnd, size_t(end - p)));
            if (cardEnd == nullptr) break;
            p = cardEnd + 1;
        }
    }

  private:
    bool matchesAt(const char* at, const char* end) const {
        if (size_t(end - at) < criterion_.size()) return false;
        for (size_t i = 0; i < criterion_.size(); ++i)
            if (upperChar(at[i]) != criterion_[i]) return false;
        return true;
    }

    // After the last card end line before the line holding `at`; the block's start when there
    // is none. The last character 30 is looked for first, as it is nearly always in a card end
    // line: only its own line is then looked at.
    static const char* cardStartBefore(const char* begin, const char* at) {
        const char* q = lineStartBefore(begin, at);
        for (;;) {
            while (q > begin && q[-1] != kCardEnd) --q;
            if (q == begin) return begin;
            const char* lineStart = lineStartBefore(begin, q - 1);
            const char* after = afterLine(q - 1, at);
            if (after == nullptr) return begin;
            if (!holdsFieldEndOrProtection(lineStart, after)) return after;
            q = lineStart;
        }
    }

    // The field of the line holding `at`, walking the card's lines as the record reader does;
    // 0 when that line holds no value (a field end, the card end or the protection line). Every
    // line of the block ends with a line end: the block stops after a card end line.
    int fieldAt(const char* cardStart, const char* at) const {
        const char* target = lineStartBefore(cardStart, at);
        FieldWalker walk(def_);
        for (const char* line = cardStart;;) {
            const char* lineEnd = line;
            while (!isLineEnd(*lineEnd)) ++lineEnd;
            const LineKind kind = kindOf(std::string_view(line, size_t(lineEnd - line)));
            const int field = walk.step(kind);
            if (line == target)
                return kind == LineKind::kValue && field <= def_.fieldCount() ? field : 0;
            line = lineEnd + (lineEnd[0] == '\r' && lineEnd[1] == '\n' ? 2 : 1);
        }
    }

    const BaseDefinition& def_;
    int field_;
    std::string criterion_;
    LeadPair lead_{};
    bool quick_ = false;
};

}  // namespace

bool scanCanFind(std::string_view criterion) {
    return !criterion.empty() && std::none_of(criterion.begin(), criterion.end(), [](char ch) {
        return static_cast<unsigned char>(ch) < 32;
    });
}

CardStartSet scanRecordFile(const std::string& path, const BaseDefinition& def, int field,
                            const std::string& criterion) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) throw ZemalError::fileNotFound(path);
    Scanner scanner(def, field, criterion);
    CardStartSet found;
    std::vector<char> block(kBlock);
    size_t carry = 0;
    std::int64_t base = 0;
    for (;;) {
        const size_t got = std::fread(block.data() + carry, 1, block.size() - carry, file.get());
        if (got == 0 && std::ferror(file.get())) throw ZemalError::pathAccess(path);
        const size_t total = carry + got;
        const char* begin = block.data();
        const char* cut = afterLastCard(begin, begin + total);
        if (got == 0) {
            // The lines after the last card end line make no card.
            if (cut != nullptr) scanner.scan(begin, cut, base, found);
            return found;
        }
        if (cut == nullptr) {
            // A card longer than the block: the block grows until it holds it whole.
            if (total == block.size()) block.resize(block.size() * 2);
            carry = total;
            continue;
        }
        scanner.scan(begin, cut, base, found);
        const size_t used = size_t(cut - begin);
        std::memmove(block.data(), cut, total - used);
        carry = total - used;
        base += static_cast<std::int64_t>(used);
    }
}

}  // namespace zemal
