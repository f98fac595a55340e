#include "index/TriPar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "index/SortKeys.h"

namespace zemal {

namespace {

// The keys of all lines, kept small: a line's first 8 key bytes (big-endian, so that one integer
// comparison decides most cases) sit in its entry, and only the bytes beyond them go to a shared
// buffer, found through the line's number.
struct SortEntry {
    std::uint64_t prefix;
    std::uint32_t line;
    std::uint32_t size;  // of the whole key
};

struct SortKeys {
    std::vector<SortEntry> entries;
    std::vector<std::size_t> restOffset;  // by line
    std::string rest;

    // Bytes beyond a key's end count as 0 in its prefix, so with equal prefixes a key of 8 bytes
    // or less is a prefix of the other one. Equal keys keep the record file's order.
    bool less(const SortEntry& a, const SortEntry& b) const {
        if (a.prefix != b.prefix) return a.prefix < b.prefix;
        if (a.size > 8 && b.size > 8) {
            int c = std::memcmp(rest.data() + restOffset[a.line], rest.data() + restOffset[b.line],
                                std::min(a.size, b.size) - 8);
            if (c != 0) return c < 0;
        }
        if (a.size != b.size) return a.size < b.size;
        return a.line < b.line;
    }
};

std::uint64_t prefixOf(std::string_view key) {
    std::uint64_t p = 0;
    for (std::size_t i = 0; i < 8; ++i)
        p = (p << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return p;
}

std::string_view firstPart(std::string_view text) {
    return text.substr(0, text.find('|'));
}

std::string_view secondPart(std::string_view text) {
    std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) return {};
    std::string_view rest = text.substr(bar + 1);
    return rest.substr(0, rest.find('|'));
}

void barsToSpaces(std::string& text) {
    std::replace(text.begin(), text.end(), '|', ' ');
}

// Computes every line's key, and turns its "|" into spaces once they are no longer needed: right
// away for single-part keys, after the key for two-part ones.
SortKeys buildKeys(std::vector<IndexLine>& lines, int t1, int t2) {
    int year = (t1 == kDate || t2 == kDate) ? Clock::now().date.year : 0;
    SortKeys keys;
    keys.entries.resize(lines.size());
    keys.restOffset.resize(lines.size());
    std::string key;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& text = lines[i].text;
        key.clear();
        if (t2 == 0) {
            barsToSpaces(text);
            appendSortKey(key, t1, text, year, false);
        } else {
            appendSortKey(key, t1, firstPart(text), year, true);
            appendSortKey(key, t2, secondPart(text), year, false);
            barsToSpaces(text);
        }
        keys.restOffset[i] = keys.rest.size();
        if (key.size() > 8) keys.rest.append(key, 8);
        keys.entries[i] = {prefixOf(key), static_cast<std::uint32_t>(i),
                           static_cast<std::uint32_t>(key.size())};
    }
    return keys;
}

void prefetch([[maybe_unused]] const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#endif
}

// Moves the lines into sorted order in place, following the cycles of the permutation
// (source[j]: the line that goes to position j) so that no second array of lines is needed. The
// walk is bound by memory latency; a scout running ahead on the cycle prefetches the lines that
// are about to move.
void applyOrder(std::vector<IndexLine>& lines, std::vector<std::uint32_t>& source) {
    constexpr int kLookAhead = 8;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == i) continue;
        std::size_t scout = i;
        for (int k = 0; k < kLookAhead && source[scout] != i; ++k) {
            scout = source[scout];
            prefetch(&lines[scout]);
        }
        IndexLine held = std::move(lines[i]);
        std::size_t j = i;
        while (source[j] != i) {
            if (source[scout] != i) {
                scout = source[scout];
                prefetch(&lines[scout]);
            }
            std::size_t from = source[j];
            lines[j] = std::move(lines[from]);
            source[j] = static_cast<std::uint32_t>(j);
            j = from;
        }
        lines[j] = std::move(held);
        source[j] = static_cast<std::uint32_t>(j);
    }
}

}  // namespace

std::pair<int, int> sortPartTypes(const BaseDefinition& def) {
    int t1 = 0;
    int t2 = 0;
    for (int n = 1; n <= def.fieldCount() && t2 == 0; ++n) {
        if (!def.isIndexField(n)) continue;
        int type = def.field(n).type;
        if (t1 == 0)
            t1 = type;
        else if (t1 != kAlphanumerique || type != kAlphanumerique)
            t2 = type;
    }
    return {t1, t2};
}

void TriPar(std::vector<IndexLine>& lines, const BaseDefinition& def, bool sorting) {
    if (!sorting || lines.empty()) return;
    auto [t1, t2] = sortPartTypes(def);
    SortKeys keys = buildKeys(lines, t1, t2);
    std::vector<SortEntry> order = std::move(keys.entries);
    // With the record order as last key, std::sort gives the stable order, faster than
    // std::stable_sort and without its buffer.
    std::sort(order.begin(), order.end(),
              [&keys](const SortEntry& a, const SortEntry& b) { return keys.less(a, b); });
    keys = SortKeys{};
    std::vector<std::uint32_t> source(order.size());
    std::transform(order.begin(), order.end(), source.begin(),
                   [](const SortEntry& e) { return e.line; });
    std::vector<SortEntry>().swap(order);
    applyOrder(lines, source);
}

}  // namespace zemal
