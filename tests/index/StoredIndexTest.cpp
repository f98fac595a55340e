/*
 * Checks when loadStoredIndex reuses the index and order files written by InitIndex, and when it
 * returns nothing so that the caller must rebuild. Each test builds a three-card base with
 * buildThreeCards, may then damage or rewrite the stored files, and loads again. A loaded index
 * must match the built one line by line. A selection saved with storeOrder must come back, while
 * one written with RangeFichierOrdre does not. The sorting flag given to loading must match the
 * one used to build.
 */
#include "index/StoredIndex.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/Files.h"
#include "index/IndexBuilder.h"
#include "index/IndexFixture.h"

namespace zemal {
namespace {

using test::BaseFiles;
using test::bytesOf;
using test::CardLines;
using test::makeDefinition;
using test::recordText;
using test::textsOf;

// A single alphanumeric field, which is also the only index field.
const BaseDefinition kNom = makeDefinition({{"nom", kAlphanumerique}}, {1});

// The second card ends with '\x1d' instead of the default ending. The unsorted test gets only "Cy"
// and "Bob" back, so that card gives no index line, while cardsInFile still counts all three.
BaseIndex buildThreeCards(const BaseFiles& base, bool sorting = true) {
    base.writeRecords(
        recordText({CardLines().alpha("Cy").end(1), CardLines().alpha("Al").end(2, '\x1d'),
                    CardLines().alpha("Bob").end(3)}));
    return InitIndex(base.files, kNom, sorting);
}

// Replaces bytes in place starting at offset at, so the file keeps its length; tests use this to
// forge single stored values.
void overwrite(const std::string& path, std::size_t at, const std::string& bytes) {
    std::string content = readFile(path);
    content.replace(at, bytes.size(), bytes);
    writeFileAtomic(path, content);
}

// Reuse holds while the record file keeps the length recorded at build time; each line's start,
// number position, position in file and card number must come back unchanged.
TEST(StoredIndex, ReusesTheOrderFileWhileTheRecordFileKeepsItsLength) {
    BaseFiles base;
    BaseIndex built = buildThreeCards(base);
    std::optional<BaseIndex> stored = loadStoredIndex(base.files, true);
    ASSERT_TRUE(stored);
    EXPECT_EQ(textsOf(*stored), textsOf(built));
    EXPECT_EQ(stored->cardsInFile, 3);
    EXPECT_EQ(stored->recordedLength, built.recordedLength);
    for (std::size_t i = 0; i < built.lines.size(); ++i) {
        EXPECT_EQ(stored->lines[i].start, built.lines[i].start);
        EXPECT_EQ(stored->lines[i].numberPosition, built.lines[i].numberPosition);
        EXPECT_EQ(stored->lines[i].positionInFile, built.lines[i].positionInFile);
        EXPECT_EQ(stored->lines[i].cardNumber, built.lines[i].cardNumber);
    }
}

// Each case damages one thing after a clean build, and every case must make loading return
// nothing. The values forged into the order file fall outside what the three-card base allows:
// four lines, a negative count, positions beyond the record file or beyond the card count.
TEST(StoredIndex, UntrustedFilesAskForARebuild) {
    struct Case {
        const char* what;
        std::function<void(const WorkingIndexFiles&)> damage;
        bool sorting = true;
    } cases[] = {
        {"record file length changed",
         [](const WorkingIndexFiles& f) { writeFileAtomic(f.record, readFile(f.record) + "x"); }},
        {"sorting option changed", [](const WorkingIndexFiles&) {}, false},
        {"index file missing", [](const WorkingIndexFiles& f) { deleteFile(f.index); }},
        {"order file missing", [](const WorkingIndexFiles& f) { deleteFile(f.order); }},
        {"record file missing", [](const WorkingIndexFiles& f) { deleteFile(f.record); }},
        {"index layout not 3", [](const WorkingIndexFiles& f) { overwrite(f.index, 12, "2"); }},
        {"order file cut",
         [](const WorkingIndexFiles& f) {
             // The cut lands partway into the file, so a short read must make loading fail instead
             // of giving fewer lines.
             writeFileAtomic(f.order, readFile(f.order).substr(0, 2 * 98 + 50));
         }},
        {"order header only",
         [](const WorkingIndexFiles& f) {
             // Only the leading bytes are kept, which leaves no line entries for the three cards.
             writeFileAtomic(f.order, readFile(f.order).substr(0, 98));
         }},
        {"line count above card count",
         [](const WorkingIndexFiles& f) { overwrite(f.order, 80, bytesOf({4})); }},
        {"negative line count",
         [](const WorkingIndexFiles& f) { overwrite(f.order, 80, "\xff\xff\xff\xff"); }},
        {"start outside the record file",
         [](const WorkingIndexFiles& f) {
             // Writes a start value far beyond the length of the small record file.
             overwrite(f.order, 98 + 80, bytesOf({0, 0, 0, 0x7f}));
         }},
        {"number position outside the record file",
         [](const WorkingIndexFiles& f) { overwrite(f.order, 2 * 98 + 84, "\xff\xff\xff\x7f"); }},
        {"position beyond the cards in the file",
         [](const WorkingIndexFiles& f) { overwrite(f.order, 98 + 88, bytesOf({9})); }},
        {"index and order files from different builds",
         [](const WorkingIndexFiles& f) { overwrite(f.index, 0, bytesOf({5})); }},
    };
    // Each case gets a fresh base, so no damage carries into the next case.
    for (const Case& c : cases) {
        BaseFiles base;
        buildThreeCards(base);
        c.damage(base.files);
        EXPECT_FALSE(loadStoredIndex(base.files, c.sorting)) << c.what;
    }
}

// storeOrder saves the selected flags along with the order, and the next load gives each line its
// flag back.
TEST(StoredIndex, LeavingTheBaseKeepsTheSelectedCards) {
    BaseFiles base;
    BaseIndex index = buildThreeCards(base);
    index.lines[1].selected = true;
    storeOrder(base.files.order, index, true);
    std::optional<BaseIndex> stored = loadStoredIndex(base.files, true);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->lines[0].selected);
    EXPECT_TRUE(stored->lines[1].selected);
}

TEST(StoredIndex, ARebuildForgetsTheSelection) {
    BaseFiles base;
    BaseIndex index = buildThreeCards(base);
    index.lines[0].selected = true;
    RangeFichierOrdre(base.files.order, index, true);
    std::optional<BaseIndex> stored = loadStoredIndex(base.files, true);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->lines[0].selected);
}

// An index built with sorting off is refused when sorting is asked for, and is reused in file
// order when it is not.
TEST(StoredIndex, UnsortedIndexIsReusedOnlyWithSortingOff) {
    BaseFiles base;
    buildThreeCards(base, false);
    EXPECT_FALSE(loadStoredIndex(base.files, true));
    ASSERT_TRUE(loadStoredIndex(base.files, false));
    EXPECT_EQ(textsOf(*loadStoredIndex(base.files, false)),
              (std::vector<std::string>{"Cy", "Bob"}));
}

// An empty record file still gives a loadable index with no lines, and storing that empty order
// keeps it loadable.
TEST(StoredIndex, EmptyRecordFileIsReusedAsAnEmptyIndex) {
    BaseFiles base;
    base.writeRecords("");
    InitIndex(base.files, kNom, true);
    std::optional<BaseIndex> stored = loadStoredIndex(base.files, true);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->lines.empty());
    storeOrder(base.files.order, *stored, true);  // nothing to keep
    EXPECT_TRUE(loadStoredIndex(base.files, true));
}

}  // namespace
}  // namespace zemal
