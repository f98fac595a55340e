// The card writer against the reference it must match: after every card stored, the record
// file, the index file and the shown index are what a rebuild of the index (InitIndex) gives
// for the new record file, and the base check finds nothing wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/Files.h"
#include "core/Parallel.h"
#include "core/TempFolder.h"
#include "core/Text.h"
#include "core/ZemalError.h"
#include "index/IndexBuilder.h"
#include "index/IndexOrder.h"
#include "store/BaseCheck.h"
#include "store/CardFieldLines.h"
#include "store/CardWriter.h"

namespace zemal::test {
namespace {

FieldDef fieldOf(const std::string& name, int type) {
    FieldDef f;
    f.name = name;
    f.type = static_cast<std::int16_t>(type);
    return f;
}

BaseDefinition definition(const std::vector<FieldDef>& fields, const std::vector<int>& index) {
    BaseDefinition def;
    def.fields = fields;
    for (int n : index) def.indexFields[size_t(n - 1)] = true;
    return def;
}

class CardWriterTest : public ::testing::Test {
  protected:
    // Writes the record file, builds its index as showing the base does.
    void setUp(const BaseDefinition& def, const std::string& records, bool sorting = true) {
        def_ = def;
        sorting_ = sorting;
        order_.emplace(def_, sorting_);
        files_ = {folder_.path("BASE.ZEM"), folder_.path("BASE.idx"), folder_.path("BASE.ord"),
                  folder_.path("travail.txt")};
        writeFileAtomic(files_.record, records);
        index_ = shownIndex(InitIndex({files_.record, files_.index, files_.order}, def_, sorting));
    }

    static std::vector<IndexLine> shownIndex(const BaseIndex& built) {
        std::vector<IndexLine> lines{IndexLine{}};
        lines.insert(lines.end(), built.lines.begin(), built.lines.end());
        return lines;
    }

    // The shown index (entry 0 unused) that a rebuild makes of a record file, in a folder of
    // its own so that the files under test stay as they are.
    std::vector<IndexLine> rebuilt(const std::string& record) {
        const std::string copy = reference_.path("REF.ZEM");
        if (record != copy) copyFileAtomic(record, copy);
        return shownIndex(InitIndex({copy, reference_.path("REF.idx"), reference_.path("REF.ord")},
                                    def_, sorting_));
    }

    CardWriter writer() {
        std::optional<CardWriter> w = CardWriter::open(files_, def_, *order_, index_);
        EXPECT_TRUE(w.has_value());
        return std::move(*w);
    }

    std::string fieldLines(std::vector<std::string> values) {
        FieldValues v;
        for (size_t i = 0; i < values.size(); ++i) v[i] = values[i];
        return cardFieldLines(v, FieldValues{}, def_);
    }

    // The files and the shown index are those of a rebuild, and the base check agrees.
    void expectAsRebuilt() {
        const std::vector<IndexLine> expected = rebuilt(files_.record);
        ASSERT_EQ(index_.size(), expected.size());
        for (size_t k = 1; k < expected.size(); ++k) {
            EXPECT_EQ(index_[k].text, expected[k].text) << "position " << k;
            EXPECT_EQ(index_[k].start, expected[k].start) << "position " << k;
            EXPECT_EQ(index_[k].numberPosition, expected[k].numberPosition) << "position " << k;
            EXPECT_EQ(index_[k].positionInFile, expected[k].positionInFile) << "position " << k;
            EXPECT_EQ(index_[k].cardNumber, expected[k].cardNumber) << "position " << k;
        }
        EXPECT_EQ(readFile(files_.index), readFile(reference_.path("REF.idx")));
        EXPECT_FALSE(std::filesystem::exists(files_.order));
        EXPECT_FALSE(std::filesystem::exists(files_.temp));
        EXPECT_EQ(checkBase(files_.record, files_.index, std::nullopt), std::vector<std::string>{});
    }

    TempFolder folder_;
    TempFolder reference_;
    BaseDefinition def_;
    bool sorting_ = true;
    std::optional<IndexOrder> order_;
    CardFiles files_;
    std::vector<IndexLine> index_;
};

const std::string kNames =
    "Durand\r\n\x19\r\nPaul\r\n\x19\r\n30\r\n\x1E 1\r\n"
    "Martin\r\n\x19\r\nLuc\r\n\x19\r\n7\r\n\x1E 2\r\n"
    "Dupont\r\n\x19\r\nJean\r\n\x19\r\n42\r\n\x1E 4\r\n";

BaseDefinition namesDefinition() {
    return definition({fieldOf("nom", kAlphanumerique), fieldOf("prenom", kAlphanumerique),
                       fieldOf("age", kEntier)},
                      {1});
}

TEST_F(CardWriterTest, NewCardFollowsTheCardUnderTheCaretWithTheNextFreeNumber) {
    setUp(namesDefinition(), kNames);
    // Sorted: Dupont (4), Durand (1), Martin (2); Durand is under the caret.
    const IndexLine durand = index_[2];
    const int pos =
        writer().insertAfter(index_, &durand, fieldLines({"Bernard", "Eve", "5"})).value();
    EXPECT_EQ(index_[size_t(pos)].text, "Bernard");
    EXPECT_EQ(index_[size_t(pos)].cardNumber, 5);  // 1, 2 and 4 give 5
    EXPECT_EQ(index_[size_t(pos)].positionInFile, 2);
    EXPECT_TRUE(startsWith(readFile(files_.record),
                           "Durand\r\n\x19\r\nPaul\r\n\x19\r\n30\r\n\x1E 1\r\n"
                           "Bernard\r\n\x19\r\nEve\r\n\x19\r\n5\r\n\x1E 5\r\nMartin"));
    expectAsRebuilt();
}

TEST_F(CardWriterTest, CardNumbersCountTrashCardsAndNeverRepeat) {
    struct Case {
        const char* records;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"", 1},
        {"a\r\n\x19\r\n\x1E 1\r\n", 2},
        {"a\r\n\x19\r\n\x1E 1\r\nb\r\n\x19\r\n\x1E\x1D"
         "2\r\n",
         3},
        {"a\r\n\x19\r\n\x1E 9\r\nb\r\n\x19\r\n\x1E\x1D"
         "12\r\n",
         13},
        // Numbers below the count of cards (cards numbered 0 by an old layout).
        {"a\r\n\x19\r\n\x1E 0\r\nb\r\n\x19\r\n\x1E 1\r\nc\r\n\x19\r\n\x1E 0\r\n", 4},
    };
    for (const Case& c : cases) {
        setUp(definition({fieldOf("nom", kAlphanumerique)}, {1}), c.records);
        const IndexLine* first = index_.size() > 1 ? &index_[1] : nullptr;
        const int pos = writer().insertAfter(index_, first, fieldLines({"neuf"})).value();
        EXPECT_EQ(index_[size_t(pos)].cardNumber, c.expected) << c.records;
        EXPECT_EQ(rebuilt(files_.record), index_);
    }
}

// A card whose end line has no number is numbered by its place: the cards stored before it
// would change its number, and the new card could take it.
TEST_F(CardWriterTest, EndLinesWithoutNumberGetTheirNumberWritten) {
    setUp(definition({fieldOf("nom", kAlphanumerique)}, {1}),
          "a\r\n\x19\r\n\x1E \r\nb\r\n\x19\r\n\x1E\r\nc\r\n\x19\r\n\x1E\x1D\r\n");
    const int pos = writer().insertAfter(index_, &index_[1], fieldLines({"neuf"})).value();
    EXPECT_EQ(index_[size_t(pos)].cardNumber, 4);
    EXPECT_EQ(readFile(files_.record),
              "a\r\n\x19\r\n\x1E 1\r\nneuf\r\n\x19\r\n\x1E 4\r\nb\r\n\x19\r\n\x1E 2\r\n"
              "c\r\n\x19\r\n\x1E\x1D"
              "3\r\n");
    expectAsRebuilt();
}

TEST_F(CardWriterTest, WithoutACardUnderTheCaretTheCardGoesAfterTheLastOne) {
    setUp(namesDefinition(), kNames);
    IndexLine stale = index_[1];
    stale.cardNumber = 99;  // no card of the file
    writer().insertAfter(index_, &stale, fieldLines({"Zola", "", "0"}));
    EXPECT_EQ(readFile(files_.record).substr(kNames.size()),
              "Zola\r\n\x19\r\n\r\n\x19\r\n0\r\n\x1E 5\r\n");
    expectAsRebuilt();
}

TEST_F(CardWriterTest, ProtectionLineStaysFirst) {
    const std::string protectedFile =
        "\x1C"
        "secret\r\nAlain\r\n\x19\r\n\x1E 1\r\n";
    setUp(definition({fieldOf("nom", kAlphanumerique)}, {1}), protectedFile);
    writer().replace(index_, index_[1], fieldLines({"Albert"}));
    EXPECT_EQ(readFile(files_.record),
              "\x1C"
              "secret\r\nAlbert\r\n\x19\r\n\x1E 1\r\n");
    expectAsRebuilt();

    setUp(definition({fieldOf("nom", kAlphanumerique)}, {1}),
          "\x1C"
          "secret\r\n");
    writer().insertAfter(index_, nullptr, fieldLines({"Premier"}));
    EXPECT_EQ(readFile(files_.record),
              "\x1C"
              "secret\r\nPremier\r\n\x19\r\n\x1E 1\r\n");
    expectAsRebuilt();
}

TEST_F(CardWriterTest, LastEndLineWithoutLineEndGetsOne) {
    setUp(definition({fieldOf("nom", kAlphanumerique)}, {1}), "Alain\r\n\x19\r\n\x1E 1");
    writer().insertAfter(index_, &index_[1], fieldLines({"Bruno"}));
    EXPECT_EQ(readFile(files_.record), "Alain\r\n\x19\r\n\x1E 1\r\nBruno\r\n\x19\r\n\x1E 2\r\n");
    expectAsRebuilt();
}

TEST_F(CardWriterTest, ReplacedCardKeepsItsEndLineAndMovesTheCardsAfterIt) {
    setUp(namesDefinition(), kNames);
    const IndexLine durand = index_[2];
    const int pos =
        writer().replace(index_, durand, fieldLines({"Abel", "un\r\ndeux\r\ntrois", "31"})).value();
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(index_[1].cardNumber, 1);
    EXPECT_TRUE(
        startsWith(readFile(files_.record),
                   "Abel\r\n\x19\r\nun\r\ndeux\r\ntrois\r\n\x19\r\n31\r\n\x1E 1\r\nMartin"));
    expectAsRebuilt();
}

// A definition with fewer fields than the cards hold (taken from an older copy): the lines of a
// card beyond the defined fields stay, unchanged and after them, when the card is modified.
TEST_F(CardWriterTest, LinesBeyondTheDefinedFieldsStayWhenTheCardIsModified) {
    struct Case {
        const char* fields;  // the lines of Durand's card before its end line
        const char* kept;    // what follows the new field lines
    };
    const Case cases[] = {
        {"Durand\r\n\x19\r\nPaul\r\n\x19\r\n30\r\n", ""},
        {"Durand\r\n\x19\r\nPaul\r\n\x19\r\n30\r\nParis\r\n", "Paris\r\n"},
        {"Durand\r\n\x19\r\nPaul\r\n\x19\r\n30\r\nrue\r\ndes Lilas\r\n\x19\r\n\r\n",
         "rue\r\ndes Lilas\r\n\x19\r\n\r\n"},
        {"Durand\r\n\x19\r\nPaul\r\n\x19\r\n30\n\x19\rfin\r\n", "\x19\rfin\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string others = "Martin\r\n\x19\r\nLuc\r\n\x19\r\n7\r\n\x1E 2\r\n";
        setUp(namesDefinition(), std::string(c.fields) + "\x1E 1\r\n" + others);
        const IndexLine durand = index_[1];
        ASSERT_EQ(durand.cardNumber, 1);
        writer().replace(index_, durand, fieldLines({"Dupond", "Eve", "31"})).value();
        EXPECT_EQ(readFile(files_.record), "Dupond\r\n\x19\r\nEve\r\n\x19\r\n31\r\n" +
                                               std::string(c.kept) + "\x1E 1\r\n" + others);
        expectAsRebuilt();
    }
}

TEST_F(CardWriterTest, SelectionsOfTheOtherCardsStay) {
    setUp(namesDefinition(), kNames);
    index_[3].selected = true;  // Martin
    writer().insertAfter(index_, &index_[1], fieldLines({"Carl", "", "0"}));
    for (size_t k = 1; k < index_.size(); ++k)
        EXPECT_EQ(index_[k].selected, index_[k].text == "Martin") << index_[k].text;
}

// The record file changed behind the index file is seen when the writer opens; a shown index
// that no longer shows the index file's cards is seen as the card is stored, and nothing is
// stored then.
TEST_F(CardWriterTest, IndexThatNoLongerDescribesTheFileIsRefused) {
    setUp(namesDefinition(), kNames);
    writeFileAtomic(files_.record, kNames + "Zed\r\n\x19\r\n\r\n\x19\r\n1\r\n\x1E 7\r\n");
    EXPECT_FALSE(CardWriter::open(files_, def_, *order_, index_).has_value());

    for (const char* change : {"line missing", "other number", "other place"}) {
        SCOPED_TRACE(change);
        setUp(namesDefinition(), kNames);
        const std::string indexBefore = readFile(files_.index);
        if (std::string(change) == "line missing") index_.pop_back();
        if (std::string(change) == "other number") index_[3].cardNumber = 9;
        if (std::string(change) == "other place") index_[3].start += 1;
        const std::vector<IndexLine> shownBefore = index_;
        std::optional<CardWriter> w = CardWriter::open(files_, def_, *order_, index_);
        if (!w) continue;
        EXPECT_FALSE(w->insertAfter(index_, &index_[1], fieldLines({"Neuf", "", "1"})));
        EXPECT_EQ(readFile(files_.record), kNames);
        EXPECT_EQ(readFile(files_.index), indexBefore);
        EXPECT_EQ(index_, shownBefore);
    }
}

#ifndef _WIN32
// Another program shortens the record file while the writer has it mapped: the card is not
// stored (error 62, the files and the shown index as they were), and the program goes on.
TEST_F(CardWriterTest, ARecordFileShortenedMeanwhileStoresNothing) {
    std::string records;
    for (int n = 1; n <= 3000; ++n)
        records += "Nom" + std::to_string(n) + "\r\n\x19\r\n\r\n\x19\r\n1\r\n\x1E " +
                   std::to_string(n) + "\r\n";
    setUp(namesDefinition(), records);
    const std::string indexBefore = readFile(files_.index);
    const std::vector<IndexLine> shownBefore = index_;
    std::optional<CardWriter> w = CardWriter::open(files_, def_, *order_, index_);
    ASSERT_TRUE(w.has_value());
    std::filesystem::resize_file(files_.record, 100);
    try {
        w->insertAfter(index_, &index_[1], fieldLines({"Neuf", "", "1"}));
        ADD_FAILURE() << "stored";
    } catch (const ZemalError& e) {
        EXPECT_EQ(e.number(), 62);
    }
    EXPECT_EQ(readFile(files_.record), records.substr(0, 100));
    EXPECT_EQ(readFile(files_.index), indexBefore);
    EXPECT_EQ(index_, shownBefore);
    EXPECT_FALSE(std::filesystem::exists(files_.temp));
}
#endif

// The places are checked while the new files are written, in two halves at once in large files:
// a card out of its place is found in either half, nothing is then stored (the files, the shown
// index and the working temporary file as they were), and a file whose cards are all in place
// takes the card.
TEST_F(CardWriterTest, ACardOutOfPlaceIsFoundInEitherHalfAndNothingIsStored) {
    for (int parts : {1, 2}) {
        forceParallelParts(parts);
        for (const char* which : {"none", "first", "last"}) {
            SCOPED_TRACE(std::to_string(parts) + " parts, " + which);
            // Four cards: the halves hold two each.
            std::string bytes = kNames + "Zed\r\n\x19\r\n\r\n\x19\r\n1\r\n\x1E 7\r\n";
            setUp(namesDefinition(), bytes);
            // An end line turned into a value line of the same length: the file keeps its length.
            const size_t endLine = std::string(which) == "first"  ? bytes.find('\x1E')
                                   : std::string(which) == "last" ? bytes.rfind('\x1E')
                                                                  : std::string::npos;
            if (endLine != std::string::npos) bytes[endLine] = 'X';
            writeFileAtomic(files_.record, bytes);
            const std::string indexBefore = readFile(files_.index);
            const std::vector<IndexLine> shownBefore = index_;
            for (bool creation : {true, false}) {
                std::optional<CardWriter> w = CardWriter::open(files_, def_, *order_, index_);
                ASSERT_TRUE(w.has_value());
                const std::optional<int> pos =
                    creation ? w->insertAfter(index_, &index_[2], fieldLines({"Neuf", "", "1"}))
                             : w->replace(index_, index_[2], fieldLines({"Autre", "", "2"}));
                EXPECT_EQ(pos.has_value(), endLine == std::string::npos);
                if (pos) break;
                EXPECT_EQ(readFile(files_.record), bytes);
                EXPECT_EQ(readFile(files_.index), indexBefore);
                EXPECT_EQ(index_, shownBefore);
                EXPECT_FALSE(std::filesystem::exists(files_.temp));
            }
        }
    }
    forceParallelParts(0);
}

// Random cards stored one after the other in bases whose index mixes the field types, sorted
// or not, with a protection line, trash cards, duplicate keys and "|" in values.
struct RandomCase {
    const char* name;
    BaseDefinition def;
    bool sorting;
};

std::vector<RandomCase> randomCases() {
    const FieldDef nom = fieldOf("nom", kAlphanumerique);
    const FieldDef notes = fieldOf("notes", kAlphanumerique);
    const FieldDef ne = fieldOf("ne", kDate);
    const FieldDef age = fieldOf("age", kEntier);
    const FieldDef prix = fieldOf("prix", kFlottant);
    const FieldDef ok = fieldOf("ok", kLogique);
    const FieldDef duree = fieldOf("duree", kTemps);
    return {
        {"two alphanumerique", definition({nom, notes, age}, {1, 2}), true},
        {"date then name", definition({ne, nom, notes}, {1, 2}), true},
        {"name then number", definition({nom, age, prix}, {1, 2}), true},
        {"number then float", definition({age, prix, nom}, {1, 2}), true},
        {"logical and duration", definition({ok, duree, nom}, {1, 2, 3}), true},
        {"unsorted", definition({nom, notes, ne}, {1, 2, 3}), false},
    };
}

std::string randomValue(std::mt19937& random, const FieldDef& f) {
    auto pick = [&](std::initializer_list<const char*> values) {
        auto it = values.begin();
        std::advance(it, std::uniform_int_distribution<int>(0, int(values.size()) - 1)(random));
        return std::string(*it);
    };
    switch (f.type) {
        case kDate:
            return pick({"", "05/12/2026", "01/01/1990", "14 juillet", "5 mars 2008", "x"});
        case kEntier:
            return pick({"0", "7", "12", "007", "-3", ""});
        case kFlottant:
            return pick({"0", "2.5", "-1,5", "10", "2.50"});
        case kLogique:
            return pick({"non", "OUI", "v", "", "faux"});
        case kTemps:
            return pick({"0:0", "1:30", "125:30", "0:45"});
        default:
            return pick({"", "Durand", "durand", "\xC9ric", "eric", "a|b", "Zo\xE9\r\nsuite",
                         "Martin", " espace", "Dupont\r\n\r\n"});
    }
}

TEST_F(CardWriterTest, StoringRandomCardsLeavesWhatARebuildWould) {
    for (int parts : {1, 2})
        for (const RandomCase& c : randomCases()) {
            forceParallelParts(parts);
            SCOPED_TRACE(std::string(c.name) +
                         (parts == 2 ? ", places checked in two halves" : ""));
            std::mt19937 random(12345);
            std::string records =
                "\x1C"
                "mot\r\n";
            for (int n = 1; n <= 12; ++n) {
                FieldValues values;
                for (int f = 1; f <= c.def.fieldCount(); ++f)
                    values[size_t(f - 1)] = randomValue(random, c.def.field(f));
                def_ = c.def;
                records += fieldLines(std::vector<std::string>(values.begin(), values.begin() + 3));
                // Card 7 is numbered by its place (7: the others are even).
                records += std::string("\x1E") + (n % 5 == 0 ? "\x1D" : " ") +
                           (n == 7 ? std::string() : std::to_string(n * 2)) + "\r\n";
            }
            setUp(c.def, records, c.sorting);
            for (int step = 0; step < 15; ++step) {
                std::vector<std::string> values;
                for (int f = 1; f <= c.def.fieldCount(); ++f)
                    values.push_back(randomValue(random, c.def.field(f)));
                const size_t k =
                    std::uniform_int_distribution<size_t>(1, index_.size() - 1)(random);
                const IndexLine chosen = index_[k];
                const std::optional<int> pos =
                    step % 3 == 0 ? writer().replace(index_, chosen, fieldLines(values))
                                  : writer().insertAfter(index_, &chosen, fieldLines(values));
                ASSERT_TRUE(pos.has_value());
                expectAsRebuilt();
                if (HasFailure()) break;
            }
            forceParallelParts(0);
            if (HasFailure()) return;
        }
}

}  // namespace
}  // namespace zemal::test
