#include "index/TriPar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/Parallel.h"
#include "index/SortKeys.h"

namespace zemal {

namespace {

// The keys of all lines, kept small: a line's first 16 key bytes (as two big-endian integers, so
// that integer comparisons decide most cases) sit in its entry, and only the bytes beyond them go
// to a buffer, one per part of the lines, found through the line's number.
constexpr std::size_t kPrefixBytes = 16;

struct SortEntry {
    std::uint64_t high;
    std::uint64_t low;
    std::uint32_t line;
    std::uint32_t size;  // of the whole key
};

struct SortKeys {
    std::vector<SortEntry> entries;
    std::vector<std::size_t> restOffset;  // by line, in its part's buffer
    std::string rest[2];
    std::uint32_t secondPart = 0;  // first line of the second part

    const char* restOf(std::uint32_t line) const {
        return (line < secondPart ? rest[0].data() : rest[1].data()) + restOffset[line];
    }

    // Bytes beyond a key's end count as 0 in its prefix, so with equal prefixes a key of 16 bytes
    // or less is a prefix of the other one. Equal keys keep the record file's order.
    bool less(const SortEntry& a, const SortEntry& b) const {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        if (a.size > kPrefixBytes && b.size > kPrefixBytes) {
            int c = std::memcmp(restOf(a.line), restOf(b.line),
                                std::min(a.size, b.size) - kPrefixBytes);
            if (c != 0) return c < 0;
        }
        if (a.size != b.size) return a.size < b.size;
        return a.line < b.line;
    }
};

// Eight key bytes from `from` on, big-endian.
std::uint64_t prefixOf(std::string_view key, std::size_t from) {
    std::uint64_t p = 0;
    for (std::size_t i = from; i < from + 8; ++i)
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

// Computes the keys of the lines [from, to), and turns their "|" into spaces once they are no
// longer needed: right away for single-part keys, after the key for two-part ones.
void buildKeys(std::vector<IndexLine>& lines, std::size_t from, std::size_t to, int t1, int t2,
               int year, SortKeys& keys, std::string& rest) {
    std::string key;
    for (std::size_t i = from; i < to; ++i) {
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
        keys.restOffset[i] = rest.size();
        if (key.size() > kPrefixBytes) rest.append(key, kPrefixBytes);
        keys.entries[i] = {prefixOf(key, 0), prefixOf(key, 8), static_cast<std::uint32_t>(i),
                           static_cast<std::uint32_t>(key.size())};
    }
}

// The keys of all lines, computed in one or two parts at once.
SortKeys buildKeys(std::vector<IndexLine>& lines, int t1, int t2, int parts) {
    int year = (t1 == kDate || t2 == kDate) ? Clock::now().date.year : 0;
    SortKeys keys;
    keys.entries.resize(lines.size());
    keys.restOffset.resize(lines.size());
    keys.secondPart = static_cast<std::uint32_t>(partEnd(lines.size(), parts, 0));
    std::vector<std::function<void()>> tasks;
    for (int k = 0; k < parts; ++k) {
        tasks.emplace_back([&, k] {
            buildKeys(lines, partBegin(lines.size(), parts, k), partEnd(lines.size(), parts, k), t1,
                      t2, year, keys, keys.rest[k]);
        });
    }
    runInParallel(tasks);
    return keys;
}

// The sorted order of the entries, as line numbers. Two halves are sorted at once, then merged
// from both ends at once: one merge takes the smallest entries from the front, the other the
// largest from the back, each filling its own half of the result.
std::vector<std::uint32_t> sortedLines(std::vector<SortEntry>& entries, const SortKeys& keys,
                                       int parts) {
    auto less = [&keys](const SortEntry& a, const SortEntry& b) { return keys.less(a, b); };
    std::vector<std::uint32_t> source(entries.size());
    if (parts == 1) {
        // With the record order as last key, std::sort gives the stable order, faster than
        // std::stable_sort and without its buffer.
        std::sort(entries.begin(), entries.end(), less);
        std::transform(entries.begin(), entries.end(), source.begin(),
                       [](const SortEntry& e) { return e.line; });
        return source;
    }
    const std::size_t n = entries.size();
    const std::size_t mid = n / 2;
    auto half = [&](std::size_t from, std::size_t to) {
        return [&, from, to] {
            std::sort(entries.begin() + static_cast<std::ptrdiff_t>(from),
                      entries.begin() + static_cast<std::ptrdiff_t>(to), less);
        };
    };
    runInParallel({half(0, mid), half(mid, n)});
    const SortEntry* e = entries.data();
    auto front = [&] {
        std::size_t i = 0;
        std::size_t j = mid;
        for (std::size_t out = 0; out < n / 2; ++out) {
            bool right = i == mid || (j < n && less(e[j], e[i]));
            source[out] = right ? e[j++].line : e[i++].line;
        }
    };
    auto back = [&] {
        std::size_t i = mid;  // one past the next left entry
        std::size_t j = n;    // one past the next right entry
        for (std::size_t out = n; out > n / 2; --out) {
            bool left = j == mid || (i > 0 && less(e[j - 1], e[i - 1]));
            source[out - 1] = left ? e[--i].line : e[--j].line;
        }
    };
    runInParallel({front, back});
    return source;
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
    int parts = partsForCards(lines.size());
    SortKeys keys = buildKeys(lines, t1, t2, parts);
    std::vector<SortEntry> entries = std::move(keys.entries);
    std::vector<std::uint32_t> source = sortedLines(entries, keys, parts);
    std::vector<SortEntry>().swap(entries);
    keys = SortKeys{};
    applyOrder(lines, source);
}

}  // namespace zemal
