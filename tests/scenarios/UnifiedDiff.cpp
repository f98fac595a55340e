/*
 * Produces a unified diff of expected against actual transcript lines, and an empty string when
 * they agree. splitTextLines cuts text at LF. editScript lines the two lists up as kept, removed
 * and added lines, and unifiedDiff groups the changes into hunks with surrounding context lines.
 */
#include "UnifiedDiff.h"

#include <algorithm>
#include <cstdint>

namespace zemal::test {

namespace {

struct Edit {
    char op;           // ' ', '-' or '+'
    std::size_t a, b;  // line numbers (0-based) in expected and actual before this edit
    // Points into the input vectors, so the edits must not outlive them.
    const std::string* text;
};

using Lines = std::vector<std::string>;

// The edit script by a longest common subsequence over the part between the common head and
// tail; a middle too large for the table is shown as removed then added.
std::vector<Edit> editScript(const Lines& x, const Lines& y) {
    std::size_t head = 0;
    while (head < x.size() && head < y.size() && x[head] == y[head]) ++head;
    std::size_t tail = 0;
    // The bound uses size() - head, so the tail never overlaps the head. For x = {a, b} and y =
    // {a, b, b}, head is 2 and tail stays 0, so n = 0, m = 1 and one '+' follows.
    while (tail < x.size() - head && tail < y.size() - head &&
           x[x.size() - 1 - tail] == y[y.size() - 1 - tail])
        ++tail;
    const std::size_t n = x.size() - head - tail, m = y.size() - head - tail;
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < head; ++i) edits.push_back({' ', i, i, &x[i]});
    std::vector<std::uint32_t> lcs;
    // The table holds (n + 1)(m + 1) 32-bit counts. Past 20 million cells none is built, and every
    // middle line of expected is removed before every actual one is added.
    const bool small = n * m <= 20'000'000;
    if (small) lcs.assign((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return lcs[i * (m + 1) + j]; };
    // Filled from the bottom right, so at(i, j) is the longest common subsequence of the suffixes
    // from i and j. Row n and column m stay 0.
    if (small)
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = x[head + i] == y[head + j] ? at(i + 1, j + 1) + 1
                                                      : std::max(at(i + 1, j), at(i, j + 1));
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        const std::size_t a = head + i, b = head + j;
        if (small && i < n && j < m && x[a] == y[b]) {
            edits.push_back({' ', a, b, &x[a]});
            ++i, ++j;
        } else if (i < n && (j == m || !small || at(i + 1, j) >= at(i, j + 1))) {
            edits.push_back({'-', a, b, &x[a]});
            ++i;
        } else {
            edits.push_back({'+', a, b, &y[b]});
            ++j;
        }
    }
    for (std::size_t k = 0; k < tail; ++k)
        edits.push_back({' ', head + n + k, head + m + k, &x[head + n + k]});
    return edits;
}

std::string range(std::size_t start, std::size_t count) {
    // Ranges are 1-based, but an empty range names the line before it: start 3 with count 2 gives
    // "4,2", and start 3 with count 0 gives "3,0".
    return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

}  // namespace

Lines splitTextLines(const std::string& text) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    // A last piece with no LF gets a marker, so a missing final line end shows in the diff. CRs
    // stay inside the lines.
    if (start < text.size()) lines.push_back(text.substr(start) + "  (no line end)");
    return lines;
}

std::string unifiedDiff(const Lines& expected, const Lines& actual, int context) {
    const std::vector<Edit> edits = editScript(expected, actual);
    const auto ctx = static_cast<std::size_t>(context);
    std::string out;
    std::size_t k = 0;
    while (k < edits.size()) {
        while (k < edits.size() && edits[k].op == ' ') ++k;
        if (k == edits.size()) break;
        // A hunk: from `context` lines before this change to `context` lines after the last
        // change that is no more than 2 * context lines away from the next one.
        std::size_t first = k >= ctx ? k - ctx : 0, last = k;
        // gap counts the unchanged edits since the last change. Changes with up to 2 * context
        // unchanged lines between them share a hunk: with context 3, six unchanged lines merge and
        // seven split.
        for (std::size_t gap = 0, e = k; e < edits.size() && gap <= 2 * ctx; ++e) {
            if (edits[e].op != ' ') {
                last = e;
                gap = 0;
            } else {
                ++gap;
            }
        }
        const std::size_t end = std::min(edits.size(), last + 1 + ctx);
        // Context lines count on both sides, '-' only on the expected side and '+' only on the
        // actual side.
        std::size_t removed = 0, added = 0;
        for (std::size_t e = first; e < end; ++e) {
            removed += edits[e].op != '+';
            added += edits[e].op != '-';
        }
        out +=
            "@@ -" + range(edits[first].a, removed) + " +" + range(edits[first].b, added) + " @@\n";
        for (std::size_t e = first; e < end; ++e)
            out += std::string(1, edits[e].op) + *edits[e].text + "\n";
        k = end;
    }
    // The file header is added only when at least one hunk was written.
    return out.empty() ? out : "--- expected\n+++ actual\n" + out;
}

}  // namespace zemal::test
