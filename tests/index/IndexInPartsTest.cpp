// Large bases are indexed in two parts at once (read, sort keys, sort, order file, reuse). The
// work cut in two must give exactly what the work done in one part gives: the same index lines,
// the same index and order files, the same index read back. Random bases put every kind of card
// around the cut: cards in the trash, end lines without a number, multi-line values, values
// holding "|", every line end, a protection line.
#include <gtest/gtest.h>

#include <random>

#include "core/Files.h"
#include "core/Parallel.h"
#include "index/IndexBuilder.h"
#include "index/IndexFixture.h"
#include "index/StoredIndex.h"

namespace zemal {
namespace {

using test::BaseFiles;
using test::makeDefinition;

class RandomBase {
  public:
    explicit RandomBase(unsigned seed) : random_(seed) {}

    std::string recordText(int cards) {
        std::string text;
        if (pick(4) == 0) text += "\x1c protection" + lineEnd();
        for (int n = 1; n <= cards; ++n) {
            for (unsigned line = 0; line < 1 + pick(2); ++line) text += value() + lineEnd();
            text += "\x19" + lineEnd();  // nom, an alphanumérique value of one or two lines
            text += std::to_string(1 + pick(31)) + "/0" + std::to_string(1 + pick(9)) + "/19" +
                    std::to_string(10 + pick(90)) + lineEnd();                        // date
            text += std::to_string(static_cast<int>(pick(2000)) - 1000) + lineEnd();  // entier
            text += value() + lineEnd() + "\x19" + lineEnd();                         // ville
            text += endLine(n) + lineEnd();
        }
        return text;
    }

  private:
    unsigned pick(unsigned bound) { return random_() % bound; }

    std::string lineEnd() {
        unsigned k = pick(10);
        return k < 7 ? "\r\n" : k < 9 ? "\n" : "\r";
    }

    std::string value() {
        static const char* kWords[] = {"Dupont", "dupont", "\xC9lise", "Ma|rie", "",
                                       "Zo\xE9", "martin", "Martin",   "O'Neil", "  Luc  "};
        return kWords[pick(10)];
    }

    // Mostly numbered and in use; some in the trash, some without a number.
    std::string endLine(int n) {
        std::string line = "\x1e";
        line += pick(6) == 0 ? '\x1d' : ' ';
        unsigned k = pick(12);
        if (k == 0) return line;
        if (k == 1) return "\x1e";
        return line + std::to_string(k == 2 ? n * 3 : n);
    }

    std::mt19937 random_;
};

struct Built {
    BaseIndex index;
    std::string indexFile;
    std::string orderFile;
    std::optional<BaseIndex> reused;
};

Built build(const std::string& records, const BaseDefinition& def, bool sorting, int parts) {
    forceParallelParts(parts);
    BaseFiles base;
    base.writeRecords(records);
    Built b;
    b.index = InitIndex(base.files, def, sorting);
    b.indexFile = readFile(base.files.index);
    b.orderFile = readFile(base.files.order);
    b.reused = loadStoredIndex(base.files, sorting);
    forceParallelParts(0);
    return b;
}

TEST(IndexInParts, TwoPartsGiveWhatOnePartGives) {
    const BaseDefinition defs[] = {
        makeDefinition({{"nom", kAlphanumerique},
                        {"date", kDate},
                        {"entier", kEntier},
                        {"ville", kAlphanumerique}},
                       {1}),
        makeDefinition({{"nom", kAlphanumerique},
                        {"date", kDate},
                        {"entier", kEntier},
                        {"ville", kAlphanumerique}},
                       {2, 1}),
        makeDefinition({{"nom", kAlphanumerique},
                        {"date", kDate},
                        {"entier", kEntier},
                        {"ville", kAlphanumerique}},
                       {3, 4}),
        makeDefinition({{"nom", kAlphanumerique},
                        {"date", kDate},
                        {"entier", kEntier},
                        {"ville", kAlphanumerique}},
                       {1, 4}),
    };
    for (unsigned seed = 1; seed <= 24; ++seed) {
        RandomBase random(seed);
        std::string records = random.recordText(seed % 3 == 0 ? 2 : 40 + 37 * seed);
        const BaseDefinition& def = defs[seed % 4];
        bool sorting = seed % 5 != 0;
        Built one = build(records, def, sorting, 1);
        Built two = build(records, def, sorting, 2);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(two.index.lines, one.index.lines);
        EXPECT_EQ(two.index.cardsInFile, one.index.cardsInFile);
        EXPECT_EQ(two.index.recordedLength, one.index.recordedLength);
        EXPECT_EQ(two.indexFile, one.indexFile);
        EXPECT_EQ(two.orderFile, one.orderFile);
        ASSERT_TRUE(one.reused && two.reused);
        EXPECT_EQ(two.reused->lines, one.reused->lines);
    }
}

}  // namespace
}  // namespace zemal
