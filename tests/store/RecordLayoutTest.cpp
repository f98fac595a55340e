/*
 * Checks that a record file is rewritten from the layout its index gives, one card at a time by
 * its fate. Each card keeps its text and number: it may keep its status, move to or out of the
 * trash, or be dropped. The fixture writes bytes, builds the index files with InitIndex, and after
 * each rewrite rebuilds the index and asks checkBase for an empty list of problems.
 * readRecordLayout must refuse an index that no longer matches the file and leave the file as it
 * was.
 */
#include "store/RecordLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/Files.h"
#include "core/TempFolder.h"
#include "core/ZemalError.h"
#include "index/IndexBuilder.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"
#include "store/FieldDef.h"

namespace zemal::test {
namespace {

// One indexed field is enough for InitIndex to build both index files.
BaseDefinition nameOnly() {
    BaseDefinition def;
    FieldDef nom;
    nom.name = "nom";
    def.fields.push_back(nom);
    def.indexFields[0] = true;
    return def;
}

class RecordLayoutTest : public ::testing::Test {
  protected:
    std::string record() const { return folder.path("BASE.ZEM"); }
    std::string temp() const { return folder.path("travail.txt"); }

    // The record file and the index files that InitIndex builds from it.
    void writeBase(const std::string& bytes) {
        writeFileAtomic(record(), bytes);
        // The index must be rebuilt after each write, or readRecordLayout would compare the file
        // against a stale index.
        InitIndex({record(), NomCompagnon(record(), "idx"), NomCompagnon(record(), "ord")},
                  nameOnly(), true);
    }

    // Rewrites with the fates given by position (Keep elsewhere) and returns the new file,
    // checked against the index rebuilt from it.
    std::string rewrite(const std::map<int, CardFate>& fates) {
        // Fates are looked up by the 1-based card position k, and any card missing from the map is
        // kept.
        rewriteRecordFile(readRecordLayout(record()), record(), temp(),
                          [&](int k, const IdxRecord&) {
                              auto it = fates.find(k);
                              return it == fates.end() ? CardFate::Keep : it->second;
                          });
        EXPECT_FALSE(std::filesystem::exists(temp()));
        const std::string bytes = readFile(record());
        // The new bytes are indexed again, so the check below also proves that the rewritten file
        // is a valid base.
        writeBase(bytes);
        EXPECT_EQ(checkBase(record(), NomCompagnon(record(), "idx"), std::nullopt),
                  std::vector<std::string>{});
        return bytes;
    }

    TempFolder folder;
};

// Card 2, Durand, is already in the trash. Cards 1 and 3 carry the numbers 1 and 7.
const std::string kThree =
    "Martin\r\n\x19\r\n\x1E 1\r\n"
    "Durand\r\nJean\r\n\x19\r\n\x1E\x1D"
    "2\r\n"
    "Dupont\r\n\x19\r\n\x1E 7\r\n";

struct FateCase {
    const char* what;
    std::map<int, CardFate> fates;
    std::string expected;
};

TEST_F(RecordLayoutTest, EachCardKeepsItsTextAndNumberAndTakesTheStatusOfItsFate) {
    const FateCase cases[] = {
        {"nothing changes", {}, kThree},
        {"to the trash",
         {{1, CardFate::ToTrash}},
         "Martin\r\n\x19\r\n\x1E\x1D"
         "1\r\nDurand\r\nJean\r\n\x19\r\n\x1E\x1D"
         "2\r\nDupont\r\n\x19\r\n\x1E 7\r\n"},
        {"back from the trash",
         {{2, CardFate::Restore}},
         "Martin\r\n\x19\r\n\x1E 1\r\nDurand\r\nJean\r\n\x19\r\n\x1E 2\r\nDupont\r\n\x19\r\n\x1E "
         "7\r\n"},
        {"removed",
         {{2, CardFate::Remove}},
         "Martin\r\n\x19\r\n\x1E 1\r\nDupont\r\n\x19\r\n\x1E 7\r\n"},
        {"every card to the trash",
         {{1, CardFate::ToTrash}, {2, CardFate::ToTrash}, {3, CardFate::ToTrash}},
         "Martin\r\n\x19\r\n\x1E\x1D"
         "1\r\nDurand\r\nJean\r\n\x19\r\n\x1E\x1D"
         "2\r\nDupont\r\n\x19\r\n\x1E\x1D"
         "7\r\n"},
        {"every card removed",
         {{1, CardFate::Remove}, {2, CardFate::Remove}, {3, CardFate::Remove}},
         ""},
    };
    for (const FateCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeBase(kThree);
        EXPECT_EQ(rewrite(c.fates), c.expected);
    }
}

TEST_F(RecordLayoutTest, TheProtectionLineStaysOnceAsTheFirstLine) {
    writeBase("\x1Csecret\r\nMartin\r\n\x19\r\n\x1E 1\r\nDurand\r\n\x19\r\n\x1E 2\r\n");
    EXPECT_EQ(rewrite({{1, CardFate::ToTrash}}),
              "\x1Csecret\r\nMartin\r\n\x19\r\n\x1E\x1D"
              "1\r\nDurand\r\n\x19\r\n\x1E 2\r\n");
    EXPECT_EQ(rewrite({{1, CardFate::Remove}}), "\x1Csecret\r\nDurand\r\n\x19\r\n\x1E 2\r\n");
    // After the first removal Durand is card 1, so removing card 1 again leaves only the
    // protection line.
    EXPECT_EQ(rewrite({{1, CardFate::Remove}}), "\x1Csecret\r\n");
}

// A card numbered by its place must keep that number when an earlier card goes.
TEST_F(RecordLayoutTest, AnEndLineWithoutNumberGetsTheNumberTheCardHad) {
    // Both end lines lack numbers, so Durand is 2 by position. After Martin goes, it would read as
    // 1 unless the rewrite writes 2.
    writeBase("Martin\r\n\x19\r\n\x1E \r\nDurand\r\n\x19\r\n\x1E \r\n");
    EXPECT_EQ(rewrite({{1, CardFate::Remove}}), "Durand\r\n\x19\r\n\x1E 2\r\n");
}

TEST_F(RecordLayoutTest, LinesAfterTheLastCardBelongToNoCardAndAreDropped) {
    // "sans fin" follows the last end line and is not written back.
    writeBase("Martin\r\n\x19\r\n\x1E 1\r\nsans fin\r\n");
    EXPECT_EQ(rewrite({{1, CardFate::ToTrash}}),
              "Martin\r\n\x19\r\n\x1E\x1D"
              "1\r\n");
}

TEST_F(RecordLayoutTest, AnIndexThatDoesNotDescribeTheFileIsRefusedAndNothingIsWritten) {
    // Card 1 a byte shorter and card 2 a byte longer: card 2 no longer starts where its
    // record says.
    const std::string other =
        "Marti\r\n\x19\r\n\x1E 1\r\nDurandX\r\nJean\r\n\x19\r\n\x1E\x1D"
        "2\r\nDupont\r\n\x19\r\n\x1E 7\r\n";
    // Equal sizes show that the check looks at content and not only at the file length.
    ASSERT_EQ(other.size(), kThree.size());
    const struct {
        const char* what;
        std::string bytes;
    } stale[] = {
        {"same length, cards moved", other},
        {"same length, another status",
         std::string(kThree).replace(kThree.find("\x1E 7"), 2, "\x1E\x1D")},
        {"a card appended", kThree + "Morel\r\n\x19\r\n\x1E 8\r\n"},
    };
    for (const auto& c : stale) {
        SCOPED_TRACE(c.what);
        writeBase(kThree);
        writeFileAtomic(record(), c.bytes);
        EXPECT_THROW(readRecordLayout(record()), ZemalError);
        // The file must be exactly as it was before the refused read, for example without losing
        // its appended card.
        EXPECT_EQ(readFile(record()), c.bytes);
    }
    // Without the index file there is no layout to read, so reading fails as well.
    std::filesystem::remove(NomCompagnon(record(), "idx"));
    EXPECT_THROW(readRecordLayout(record()), ZemalError);
}

TEST_F(RecordLayoutTest, CardTextRunsUpToTheCardEndLine) {
    writeBase(kThree);
    const RecordLayout layout = readRecordLayout(record());
    ASSERT_EQ(layout.blocks.size(), 3u);
    // Card 2's text runs through its character-25 line and stops just before its end line.
    EXPECT_EQ(cardText(layout, 2), "Durand\r\nJean\r\n\x19\r\n");
}

}  // namespace
}  // namespace zemal::test
