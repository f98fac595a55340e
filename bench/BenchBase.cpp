/*
 * Generates a repeatable benchmark base. A seeded Mersenne Twister builds names from the syllable
 * table and dates in a fixed range. writeBenchBase draws a pool of 2,000 town names first, then
 * writes each card to the record file and its "date|nom" key to the keys file. benchDefinition
 * declares the three fields and marks the first two as index fields.
 */
#include "BenchBase.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FrenchDate.h"
#include "core/Parallel.h"

namespace zemal::bench {

namespace {

// ZEMAL_BENCH_PARTS=1 (or 2) runs every step in that many parts, whatever its size, so that a
// two-part path can be timed against its one-part form on the same base.
const bool partsForced = [] {
    const char* parts = std::getenv("ZEMAL_BENCH_PARTS");
    if (parts != nullptr && *parts != '\0') forceParallelParts(std::atoi(parts));
    // The value is only there so the lambda can initialize a namespace-scope constant, which makes
    // the part count set before main runs.
    return true;
}();

// Syllables, a few accented (Windows-1252), so that names are varied and folding has work.
constexpr std::array<std::string_view, 32> kSyllables = {
    "ber", "mar", "du",  "pon", "la", "ro",  "ch\xE9", "ti",  "van",    "le", "gr\xE9",
    "mou", "tin", "sa",  "val", "fo", "ri",  "b\xE8",  "nou", "ca",     "st", "\xE9mi",
    "lou", "det", "gau", "mi",  "ch", "rel", "pi",     "ois", "tr\xE2", "ne"};

class Generator {
  public:
    explicit Generator(int seed) : random_(static_cast<unsigned>(seed)) {}

    std::string word(int minSyllables, int maxSyllables) {
        int count = pick(minSyllables, maxSyllables);
        std::string w;
        for (int i = 0; i < count; ++i) w += kSyllables[pick(0, kSyllables.size() - 1)];
        // Only an ASCII lowercase first byte is raised to upper case, so a name that starts with
        // an accented syllable such as "\xE9mi" is left as drawn.
        if (w[0] >= 'a' && w[0] <= 'z') w[0] = static_cast<char>(w[0] - 'a' + 'A');
        return w;
    }

    std::string date() {
        // Days stop at 28, so every month and year drawn gives a valid date without any
        // month-length check.
        Date d{pick(1930, 2025), pick(1, 12), pick(1, 28)};
        return formatDate(d);
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    std::mt19937 random_;
};

}  // namespace

BaseDefinition benchDefinition() {
    BaseDefinition def;
    for (auto [name, type] : {std::pair{"date", kDate}, std::pair{"nom", kAlphanumerique},
                              std::pair{"ville", kAlphanumerique}}) {
        FieldDef f;
        f.name = name;
        f.type = type;
        def.fields.push_back(f);
    }
    def.indexFields[0] = def.indexFields[1] = true;
    return def;
}

std::int64_t writeBenchBase(int cards, const std::string& recordPath, const std::string& keysPath) {
    std::ofstream records(recordPath, std::ios::binary);
    std::ofstream keys(keysPath, std::ios::binary);
    // Seeding with the card count means a base of 200 cards is a different sequence, not the
    // 100-card base with more cards added.
    Generator g(cards);
    std::vector<std::string> towns;
    for (int i = 0; i < 2000; ++i) towns.push_back(g.word(2, 4));
    for (int n = 1; n <= cards; ++n) {
        std::string date = g.date();
        std::string nom = g.word(2, 4);
        const std::string& ville = towns[g.pick(0, static_cast<int>(towns.size()) - 1)];
        records << date << "\r\n"
                << nom << "\r\n\x19\r\n"
                << ville << "\r\n\x19\r\n\x1e " << n << "\r\n";
        keys << date << '|' << nom << '\n';
    }
    records.close();
    keys.close();
    // The check comes after close, so a failure while flushing the last buffered bytes also
    // throws.
    if (!records || !keys) throw std::runtime_error("cannot write the benchmark base");
    // Opening at the end makes tellg return the file's length in bytes.
    return static_cast<std::int64_t>(
        std::ifstream(recordPath, std::ios::ate | std::ios::binary).tellg());
}

}  // namespace zemal::bench
