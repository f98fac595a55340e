// A stored index that no longer describes its record file: a record file changed elsewhere
// without changing its length, index and order files whose places, positions or counts are
// wrong. No card is shown empty, stored over another, or lost, and the program goes on.
#include <filesystem>
#include <functional>

#include "app/Modes.h"
#include "app/window/StoredIndexFixture.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"
#include "store/IndexFiles.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

// Two cards of the same length as "Martin" (1) and "Dupont" (2), placed otherwise.
const char* kSameLengthRecords =
    "Marti\r\n\x19\r\n\x1E 1\r\n"
    "Duponts\r\n\x19\r\n\x1E 2\r\n";

class StaleIndexTest : public StoredIndexFixture {
  protected:
    IdxFile storedIdx() { return *readIdxFile(home + "a.idx", fileSize()); }
    OrdFile storedOrd() { return *readOrdFile(home + "a.ord", fileSize()); }
    std::int64_t fileSize() { return std::int64_t(std::filesystem::file_size(base)); }
    void writeStored(const IdxFile& idx, const OrdFile& ord) {
        writeIdxFile(home + "a.idx", idx);
        writeOrdFile(home + "a.ord", ord.header, ord.lines, false);
    }
    // Every card place of the stored files moved by `delta` bytes.
    void shiftStored(int delta, bool indexFileToo) {
        IdxFile idx = storedIdx();
        OrdFile ord = storedOrd();
        for (IndexLine& l : ord.lines) l.start += delta, l.numberPosition += delta;
        if (indexFileToo)
            for (IdxRecord& r : idx.records) r.start += delta, r.numberPosition += delta;
        writeStored(idx, ord);
    }
    // The card view of index position k.
    std::string showCard(int k) {
        w().view.setCurrentCard(k);
        w().modes.LitIndex();
        w().click(Ctl::CmdFiche);
        return controls().txt.text;
    }
    // The shown card modified: its value replaced by `value`.
    void modifyShownCard(const std::string& value) {
        w().click(Ctl::CmdDivers);
        controls().txtDial.text = value;
        w().menu("mnuValidationFiche");
    }
    std::string workingRecord() { return state().slot().workingRecordFile; }
    void expectFilesAgree() {
        const std::string record = workingRecord();
        const std::string order = NomCompagnon(record, "ord");
        std::optional<std::string> orderFile;
        if (std::filesystem::exists(order)) orderFile = order;
        EXPECT_EQ(checkBase(record, NomCompagnon(record, "idx"), orderFile),
                  std::vector<std::string>{});
    }
    // Each case of a table on a program folder of its own.
    void freshFolder() {
        TearDown();
        SetUp();
    }
};

TEST_F(StaleIndexTest, RecordFileChangedElsewhereWithItsLengthShowsAndStoresTheRightCard) {
    firstRun();
    writeAll(base, kSameLengthRecords);
    start();
    EXPECT_EQ(showCard(1), "nom: Duponts");
    EXPECT_EQ(message(), "index reconstruit ");
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Duponts", "Marti"}));
    EXPECT_EQ(state().slot().currentIndexPos, 1);
    modifyShownCard("Durand");
    EXPECT_FALSE(w().ended());
    EXPECT_EQ(readAll(workingRecord()), "Marti\r\n\x19\r\n\x1E 1\r\nDurand\r\n\x19\r\n\x1E 2\r\n");
    expectFilesAgree();
    // The base's own index files were made again: the next opening trusts no stale place.
    EXPECT_EQ(storedOrd().lines[0].text, "Duponts");
}

// Each damage of the stored index is met before a card is used: the card under the caret is the
// one shown and the one modified, and the other card stays as it was.
TEST_F(StaleIndexTest, DamagedStoredIndexNeverPutsAValueInTheWrongCard) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const std::vector<Case> cases{
        {"places two bytes on, both files", [&] { shiftStored(2, true); }},
        {"places two bytes on, order file only", [&] { shiftStored(2, false); }},
        {"places two bytes back, both files", [&] { shiftStored(-2, true); }},
        {"order position off by one",
         [&] {
             OrdFile ord = storedOrd();
             for (IndexLine& l : ord.lines)
                 if (l.positionInFile == 1) l.positionInFile = 2;
             writeStored(storedIdx(), ord);
         }},
        {"card numbers of both files off by one",
         [&] {
             IdxFile idx = storedIdx();
             OrdFile ord = storedOrd();
             for (IdxRecord& r : idx.records) r.cardNumber += 1;
             for (IndexLine& l : ord.lines) l.cardNumber += 1;
             writeStored(idx, ord);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshFolder();
        firstRun();
        c.damage();
        start();
        ASSERT_EQ(showCard(2), "nom: Martin");
        modifyShownCard("Marius");
        ASSERT_FALSE(w().ended());
        EXPECT_EQ(readAll(workingRecord()),
                  "Marius\r\n\x19\r\n\x1E 1\r\nDupont\r\n\x19\r\n\x1E 2\r\n");
        EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Marius"}));
        expectFilesAgree();
    }
}

TEST_F(StaleIndexTest, OrderFileCountingOtherLinesThanTheIndexFileIsRebuilt) {
    for (std::int32_t claimed : {0, 1}) {
        SCOPED_TRACE(claimed);
        freshFolder();
        firstRun();
        OrdFile ord = storedOrd();
        ord.header.lineCount = claimed;
        std::string bytes = encodeOrdHeader(ord.header);
        for (const IndexLine& l : ord.lines) bytes += encodeOrdRecord(l, false);
        writeAll(home + "a.ord", bytes);
        start();
        EXPECT_EQ(w().viewState.listHeader, " 2 fiches de A");
        EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin"}));
    }
}

// A base whose cards are all in the trash keeps an order file of no lines: it is trusted.
TEST_F(StaleIndexTest, OrderFileOfNoLinesIsKeptWhenEveryCardIsInTheTrash) {
    writeAll(base,
             "Martin\r\n\x19\r\n\x1E\x1D"
             "1\r\n");
    firstRun();
    const auto before = std::filesystem::last_write_time(home + "a.ord");
    start();
    EXPECT_EQ(state().indexCount(), 0);
    EXPECT_EQ(std::filesystem::last_write_time(home + "a.ord"), before);
}

TEST_F(StaleIndexTest, StaleCardIsPutInTheTrashAfterTheIndexIsRebuilt) {
    firstRun();
    writeAll(base, kSameLengthRecords);
    start();
    w().view.setCurrentCard(1);
    w().modes.LitIndex();
    platform.boxAnswers.push_back(MsgAnswer::Yes);
    w().menu("mnuEffaceFiche");
    ASSERT_FALSE(w().ended());
    EXPECT_EQ(readAll(workingRecord()),
              "Marti\r\n\x19\r\n\x1E 1\r\nDuponts\r\n\x19\r\n\x1E\x1D"
              "2\r\n");
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Marti"});
    EXPECT_EQ(message(), "index reconstruit ");
    expectFilesAgree();
}

// The card shown is where the index puts it, the next one is not: the search among the cards
// does not read it as an empty card.
TEST_F(StaleIndexTest, SearchAmongTheCardsFindsAMisplacedCard) {
    firstRun();
    IdxFile idx = storedIdx();
    OrdFile ord = storedOrd();
    idx.records[0].start += 2, idx.records[0].numberPosition += 2;  // Martin
    ord.lines[1].start += 2, ord.lines[1].numberPosition += 2;
    writeStored(idx, ord);
    start();
    ASSERT_EQ(showCard(1), "nom: Dupont");
    platform.inputAnswers.push_back("tin");
    w().menu("mnuRechercheEntreeavant");
    EXPECT_EQ(controls().txt.text, "nom: Martin");
    EXPECT_EQ(message(), "index reconstruit ");
    EXPECT_EQ(state().slot().currentIndexPos, 2);
}

}  // namespace
}  // namespace zemal::test
