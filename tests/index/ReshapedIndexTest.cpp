// The index carried over a rewrite of the cards equals the index built anew from the rewritten
// file, in memory and in its index file; and it is not carried over where a text may change.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/Files.h"
#include "core/Parallel.h"
#include "index/IndexBuilder.h"
#include "index/ReshapedIndex.h"
#include "store/BaseNames.h"
#include "store/RestructureCards.h"

namespace zemal {
namespace {

namespace fs = std::filesystem;

FieldDef field(const std::string& name, std::int16_t type) {
    FieldDef f;
    f.name = name;
    f.type = type;
    return f;
}

// nom (alphanumérique), prénom (alphanumérique), âge (entier), notes (alphanumérique); the
// index on the fields `keys`.
BaseDefinition people(std::initializer_list<int> keys) {
    BaseDefinition def;
    def.fields = {field("nom", kAlphanumerique), field("pr\xE9nom", kAlphanumerique),
                  field("\xE2ge", kEntier), field("notes", kAlphanumerique)};
    for (const int k : keys) def.indexFields[size_t(k - 1)] = true;
    return def;
}

// Cards in the program's layout: values of one to three lines (empty ones, "|" and accents
// among them), cards in the trash, end lines without number, a protection line first.
std::string randomRecords(unsigned seed, int cards) {
    std::mt19937 random(seed);
    auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    static const char* const kWords[] = {"",        "Dupont", "Dupont", "a|b",
                                         "\xC9ric", "eric",   "12",     "9"};
    std::string bytes =
        "\x1C"
        "secret\r\n";
    for (int n = 1; n <= cards; ++n) {
        for (int f = 1; f <= 4; ++f) {
            const int lines = f == 3 ? 1 : pick(1, 3);
            for (int l = 0; l < lines; ++l) bytes += std::string(kWords[pick(0, 7)]) + "\r\n";
            if (f != 3) bytes += "\x19\r\n";
        }
        bytes += std::string("\x1E") + (pick(1, 5) == 1 ? '\x1D' : ' ');
        bytes += (pick(1, 6) == 1 ? "" : std::to_string(n + 100)) + "\r\n";
    }
    return bytes;
}

class ReshapedIndexTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = (fs::temp_directory_path() /
                  ("zemal-reshaped-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string() +
                 "/";
        fs::create_directories(folder);
        files = {folder + "BASE.ZEM", folder + "BASE.idx", folder + "BASE.ord"};
    }
    void TearDown() override {
        forceParallelParts(0);
        waitForBackground();
        fs::remove_all(folder);
    }

    // The shown index of the base as a rebuild leaves it: entry 0 unused.
    std::vector<IndexLine> shownIndex(const BaseDefinition& def, bool sorting,
                                      std::int32_t& cards) {
        BaseIndex built = InitIndex(files, def, sorting);
        cards = built.cardsInFile;
        std::vector<IndexLine> shown(1);
        shown.insert(shown.end(), built.lines.begin(), built.lines.end());
        return shown;
    }

    WorkingIndexFiles files;
    std::string folder;
};

struct Case {
    const char* name;
    BaseDefinition before;
    BaseDefinition after;
    CardPlan plan;
    bool kept;
};

std::vector<Case> cases() {
    BaseDefinition swapped = people({1, 3});
    std::swap(swapped.fields[1], swapped.fields[2]);
    std::swap(swapped.indexFields[1], swapped.indexFields[2]);
    BaseDefinition keysCrossed = people({1, 2});
    std::swap(keysCrossed.fields[0], keysCrossed.fields[1]);
    BaseDefinition added = people({1});
    added.fields.insert(added.fields.begin() + 1, field("ville", kAlphanumerique));
    BaseDefinition merged = people({1});
    merged.fields.erase(merged.fields.begin() + 1);
    BaseDefinition deleted = people({1});
    deleted.fields.erase(deleted.fields.begin() + 2);
    BaseDefinition firstDeleted = people({1});
    firstDeleted.fields.erase(firstDeleted.fields.begin());
    return {
        {"delete a field that is not an index field", people({1}), deleted, effaceChampFiche(4, 3),
         true},
        {"swap an index field with another, the mark following", people({1, 3}), swapped,
         PermutationFiche(4, 2, 3), true},
        {"add a field", people({1}), added, AjoutChampFiche(4, 2, ""), true},
        {"merge fields that are not index fields", people({1}), merged,
         FusionFiche(4, {4, 2}, true), true},
        {"delete the index field", people({1}), firstDeleted, effaceChampFiche(4, 1), false},
        {"swap two index fields", people({1, 2}), keysCrossed, PermutationFiche(4, 1, 2), false},
        {"merge into the index field", people({1}), merged, FusionFiche(4, {1, 2}, true), false},
    };
}

// In two parts, the cards of the second one (trash cards and cards numbered by their position
// among them) take their places after the first one's.
TEST_F(ReshapedIndexTest, ACarriedIndexEqualsTheIndexBuiltAnew) {
    for (const int parts : {1, 2}) {
        forceParallelParts(parts);
        for (const bool sorting : {true, false}) {
            for (const Case& c : cases()) {
                SCOPED_TRACE(std::string(c.name) + (sorting ? ", sorted" : ", in file order") +
                             ", " + std::to_string(parts) + " parts");
                writeFileAtomic(files.record, randomRecords(sorting ? 1 : 2, 300));
                std::int32_t cards = 0;
                std::vector<IndexLine> shown = shownIndex(c.before, sorting, cards);
                ReshapedIndex carried(cards, c.before, c.after, c.plan, sorting);
                reshapeRecordFile(files.record, folder + "travail.txt", c.before, c.after, c.plan,
                                  DateTime{}, &carried);
                ASSERT_EQ(carried.moveLines(shown), c.kept);
                if (!c.kept) continue;
                writeFileAtomic(files.index, carried.indexFile(fileLength(files.record)));
                const std::string carriedIdx = readFile(files.index);
                std::int32_t cardsAfter = 0;
                const std::vector<IndexLine> rebuilt = shownIndex(c.after, sorting, cardsAfter);
                EXPECT_EQ(cardsAfter, cards);
                EXPECT_TRUE(shown == rebuilt);
                EXPECT_TRUE(carriedIdx == readFile(files.index));
            }
        }
    }
}

// Marked cards stay marked: only the places of the lines change.
TEST_F(ReshapedIndexTest, ACarriedIndexKeepsTheMarks) {
    writeFileAtomic(files.record, randomRecords(4, 30));
    const Case c = cases()[0];
    std::int32_t cards = 0;
    std::vector<IndexLine> shown = shownIndex(c.before, true, cards);
    shown[2].selected = true;
    ReshapedIndex carried(cards, c.before, c.after, c.plan, true);
    reshapeRecordFile(files.record, folder + "travail.txt", c.before, c.after, c.plan, DateTime{},
                      &carried);
    ASSERT_TRUE(carried.moveLines(shown));
    std::int32_t cardsAfter = 0;
    std::vector<IndexLine> rebuilt = shownIndex(c.after, true, cardsAfter);
    rebuilt[2].selected = true;
    EXPECT_TRUE(shown == rebuilt);
}

// A card not in the program's layout is written anew, and the index built again from it; in two
// parts, that card opens the second one.
TEST_F(ReshapedIndexTest, ACardOutOfLayoutIsNotCarried) {
    for (const int parts : {1, 2}) {
        forceParallelParts(parts);
        writeFileAtomic(files.record,
                        "Dupont\r\n\x19\r\nJean\r\n\x19\r\n42\r\nx\r\n\x19\r\n\x1E 1\r\n"
                        "Martin\r\n\x19\r\n\x1E 2\r\n");
        const Case c = cases()[0];
        std::int32_t cards = 0;
        std::vector<IndexLine> shown = shownIndex(c.before, true, cards);
        ReshapedIndex carried(cards, c.before, c.after, c.plan, true);
        reshapeRecordFile(files.record, folder + "travail.txt", c.before, c.after, c.plan,
                          DateTime{}, &carried);
        EXPECT_FALSE(carried.moveLines(shown)) << parts << " parts";
    }
}

// An index that no longer describes the file (a card stored since, a key changed without the
// index being built again) is never carried.
// A line changed, moved or missing, or a card named by two lines (in one half of the index or
// one in each half when it is checked in two), leaves the index to be built again.
TEST_F(ReshapedIndexTest, AStaleIndexIsNotCarried) {
    writeFileAtomic(files.record, randomRecords(3, 20));
    const Case c = cases()[0];
    std::int32_t cards = 0;
    const std::vector<IndexLine> fresh = shownIndex(c.before, true, cards);
    for (int parts : {1, 2}) {
        forceParallelParts(parts);
        for (int stale = 0; stale < 5; ++stale) {
            std::vector<IndexLine> shown = fresh;
            if (stale == 0) shown[1].text += "x";
            if (stale == 1) shown[2].start += 1;
            if (stale == 2) shown.pop_back();
            if (stale == 3) shown[2] = shown[1];
            if (stale == 4) shown.back() = shown[1];
            ReshapedIndex carried(cards, c.before, c.after, c.plan, true);
            writeFileAtomic(files.record, randomRecords(3, 20));
            reshapeRecordFile(files.record, folder + "travail.txt", c.before, c.after, c.plan,
                              DateTime{}, &carried);
            EXPECT_FALSE(carried.moveLines(shown))
                << "stale " << stale << ", " << parts << " parts";
        }
    }
}

}  // namespace
}  // namespace zemal
