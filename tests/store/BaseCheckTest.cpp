/*
 * Tests of checkBase, which compares a record file with the index and order files built from it
 * and returns one line per disagreement. The fixture writes the records and builds the other two
 * files with InitIndex. Each case then breaks one file, by rewriting the records or patching a
 * 32-bit value at a fixed byte offset, and looks for its problem line.
 */
#include "store/BaseCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Files.h"
#include "index/IndexBuilder.h"
#include "store/IndexFiles.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

namespace fs = std::filesystem;

// Three cards of one alphanumérique field, the second in the trash, the third numbered by its
// place (an end line without number).
const std::string kRecords =
    "Dupont\r\n\x19\r\n\x1E 7\r\n"
    "Martin\r\n\x19\r\n\x1E\x1D"
    "5\r\n"
    "Durand\r\n\x19\r\n\x1E \r\n";

// One alphanumérique field, marked as indexed, so that InitIndex has a field to build from.
BaseDefinition oneField() {
    BaseDefinition def;
    FieldDef nom;
    nom.name = "nom";
    def.fields.push_back(nom);
    def.indexFields[0] = true;
    return def;
}

// Writes v lowest byte first over the four bytes at `at`.
void putInt32(std::string& bytes, size_t at, std::int32_t v) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Public: the rows of the case table below reach into it.
class BaseCheckTest : public ::testing::Test {
  public:
    std::string record() const { return t.file("base.zem"); }
    std::string index() const { return t.file("base.idx"); }
    std::string order() const { return t.file("base.ord"); }

    // The record file and the index and order files built from it.
    void build(const std::string& records) {
        writeFileAtomic(record(), records);
        // Builds the index and order files from the record file, using the one-field definition.
        InitIndex({record(), index(), order()}, oneField(), true);
    }
    std::vector<std::string> check() { return checkBase(record(), index(), order()); }
    // Reads the whole file, overwrites four bytes and writes it all back.
    void patch(const std::string& path, size_t at, std::int32_t v) {
        std::string bytes = readFile(path);
        putInt32(bytes, at, v);
        writeFileAtomic(path, bytes);
    }

    // The temporary folder holding the three files, one per test.
    test::TempFolder t;
};

TEST_F(BaseCheckTest, FilesBuiltTogetherAgree) {
    // Also checks a base opening with a protection line, and an empty base.
    for (const std::string& records :
         {kRecords, std::string("\x1C") + "secret\r\n" + kRecords, std::string()}) {
        build(records);
        EXPECT_EQ(check(), std::vector<std::string>{});
    }
}

// Each row breaks the fixture in one way; the problem lines must name it.
TEST_F(BaseCheckTest, EachDisagreementIsNamed) {
    struct Case {
        const char* name;
        void (*breakIt)(BaseCheckTest&);
        const char* expected;
    };
    // Index records are 13 bytes, with the one for position k at k*13. Within a record the start
    // is at +0, the number position at +4, the card number at +8 and the status at +12. The Dupont
    // card takes 16 bytes, so the card at position 2 starts at 16. The third card, numbered by its
    // place, has number 3.
    const Case cases[] = {
        {"a card added after the index was built",
         [](BaseCheckTest& f) {
             // A fourth card is appended while the index header still counts 3.
             writeFileAtomic(f.record(), kRecords + "Nouveau\r\n\x19\r\n\x1E 8\r\n");
         },
         "index file header: card count 3, the record file's is 4"},
        {"a card changed after the index was built",
         [](BaseCheckTest& f) { writeFileAtomic(f.record(), "Dupond" + kRecords.substr(6) + "x"); },
         "index file header: recorded length"},
        {"a start shifted", [](BaseCheckTest& f) { f.patch(f.index(), 2 * 13, 20); },
         "index record of the card at position 2: start 20, the record file's is 16"},
        {"a number position shifted", [](BaseCheckTest& f) { f.patch(f.index(), 13 + 4, 15); },
         "index record of the card at position 1: number position 15, the record file's is 14"},
        {"a card number changed", [](BaseCheckTest& f) { f.patch(f.index(), 3 * 13 + 8, 9); },
         "index record of the card at position 3: card number 9, the record file's is 3"},
        {"a status changed",
         [](BaseCheckTest& f) {
             std::string bytes = readFile(f.index());
             // The status byte of position 1 gets the trash mark, which that card does not carry
             // in the record file.
             bytes[13 + 12] = kTrashMark;
             writeFileAtomic(f.index(), bytes);
         },
         "index record of the card at position 1: status 29, the record file's is 32"},
        {"an index cut short",
         [](BaseCheckTest& f) {
             const std::string bytes = readFile(f.index());
             // Dropping the last 13-byte record leaves 2 records under a header that still
             // announces 3.
             writeFileAtomic(f.index(), bytes.substr(0, bytes.size() - 13));
         },
         "index file: holds 2 card records, its header announces 3"},
        {"no index file", [](BaseCheckTest& f) { fs::remove(f.index()); }, "index file missing"},
        {"no order file", [](BaseCheckTest& f) { fs::remove(f.order()); }, "order file missing"},
        {"an order line on a card in the trash",
         [](BaseCheckTest& f) { f.patch(f.order(), 98 + 88, 2); },
         "order file line 1: the card at position 2 is in the trash"},
        {"a card named twice in the order file",
         [](BaseCheckTest& f) {
             std::string bytes = readFile(f.order());
             bytes.replace(2 * 98, 98, bytes.substr(98, 98));
             writeFileAtomic(f.order(), bytes);
         },
         " is named 2 times"},
        {"an order line outside the file", [](BaseCheckTest& f) { f.patch(f.order(), 98 + 88, 4); },
         "order file line 1: position 4 is outside the record file"},
        {"an order header counting a card in the trash",
         [](BaseCheckTest& f) { f.patch(f.order(), 80, 3); },
         "order file header: line count 3, the record file's is 2"},
        {"two cards with one number",
         [](BaseCheckTest& f) { f.build(kRecords + "Autre\r\n\x19\r\n\x1E 7\r\n"); },
         "card number 7 is used at positions 1 and 4"},
        {"lines after the last card",
         [](BaseCheckTest& f) { f.build(kRecords + "orphelin\r\n\x19\r\n"); },
         "record file: 2 line(s) after the last card end line belong to no card"},
        {"a card end mark inside a line",
         [](BaseCheckTest& f) { f.build("Dupont\r\n\x19\r\nx\x1E 7\r\n"); },
         "record file line 3: character 30 is not at the start of the line"},
    };
    // Each row starts from files freshly built from kRecords. Rows that call build again replace
    // them, so their index and order files match their own records and only the record problem
    // remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(kRecords);
        c.breakIt(*this);
        const std::vector<std::string> problems = check();
        bool found = false;
        // A row passes when its expected text is part of any problem line, so " is named 2 times"
        // matches whichever card it names.
        for (const std::string& p : problems)
            found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << ::testing::PrintToString(problems);
    }
}

TEST_F(BaseCheckTest, TheListStopsAfterTwentyProblems) {
    std::string records;
    // Thirty cards all numbered 1 give 29 duplicate-number problems.
    for (int i = 1; i <= 30; ++i) records += "carte\r\n\x19\r\n\x1E 1\r\n";
    build(records);
    const std::vector<std::string> problems = check();
    // The list holds kMaxCheckProblems lines plus one summary line. With 20, the 29 problems leave
    // "... and 9 more problems".
    ASSERT_EQ(problems.size(), size_t(kMaxCheckProblems) + 1);
    EXPECT_EQ(problems[0], "card number 1 is used at positions 1 and 2");
    EXPECT_EQ(problems.back(), "... and 9 more problems");
}

}  // namespace
}  // namespace zemal
