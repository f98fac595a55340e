// The card reshaper on a record file with a protection line, multi-line values, a missing value
// and a card in the trash: every card keeps its number and status, and each value lands under
// its own field.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/window/WindowFixture.h"
#include "core/Files.h"
#include "core/Parallel.h"
#include "core/ZemalError.h"
#include "store/CardPlan.h"
#include "store/RecordFile.h"
#include "store/RecordLines.h"
#include "store/RecordParser.h"
#include "store/RestructureCards.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

FieldDef field(const std::string& name, std::int16_t type) {
    FieldDef f;
    f.name = name;
    f.type = type;
    return f;
}

// prénom, nom (alphanumérique), âge, rang (entier).
BaseDefinition fourFields() {
    BaseDefinition def;
    def.fields = {field("pr\xE9nom", kAlphanumerique), field("nom", kAlphanumerique),
                  field("\xE2ge", kEntier), field("rang", kEntier)};
    def.indexFields[0] = true;
    return def;
}

BaseDefinition without(BaseDefinition def, std::vector<int> dropped) {
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
        def.fields.erase(def.fields.begin() + (*it - 1));
    return def;
}

const char* const kRecords =
    "\x1Csecret\r\n"
    "Jean\r\nPaul\r\nMarie\r\n\x19\r\nDupont\r\n\x19\r\n42\r\n7\r\n\x1E 1\r\n"
    "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30\r\n\x1E\x1D"
    "5\r\n";

class ReshapeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        folder =
            (fs::temp_directory_path() / ("zemal-reshape-" + std::to_string(random()))).string() +
            "/";
        fs::create_directory(folder);
        record = folder + "base.zem";
        writeAll(record, kRecords);
    }
    void TearDown() override {
        forceParallelParts(0);
        waitForBackground();
        fs::remove_all(folder);
    }

    std::string reshape(const BaseDefinition& newDef, const CardPlan& plan) {
        EXPECT_EQ(reshapeRecordFile(record, folder + "travail.txt", fourFields(), newDef, plan,
                                    DateTime{}),
                  2);
        EXPECT_FALSE(fs::exists(folder + "travail.txt"));
        return readAll(record);
    }

    std::string folder;
    std::string record;
};

TEST_F(ReshapeTest, SwapMovesAThreeLineValueAsOneBlock) {
    BaseDefinition def = fourFields();
    std::swap(def.fields[0], def.fields[2]);
    const std::string bytes = reshape(def, PermutationFiche(4, 1, 3));
    EXPECT_EQ(bytes,
              "\x1Csecret\r\n"
              "42\r\nDupont\r\n\x19\r\nJean\r\nPaul\r\nMarie\r\n\x19\r\n7\r\n\x1E 1\r\n"
              "30\r\nMartin\r\n\x19\r\nLuc\r\n\x19\r\n0\r\n\x1E\x1D"
              "5\r\n");
}

TEST_F(ReshapeTest, DeleteLeavesTheOtherValuesUnderTheirFields) {
    const std::string bytes = reshape(without(fourFields(), {2}), effaceChampFiche(4, 2));
    EXPECT_EQ(bytes,
              "\x1Csecret\r\n"
              "Jean\r\nPaul\r\nMarie\r\n\x19\r\n42\r\n7\r\n\x1E 1\r\n"
              "Luc\r\n\x19\r\n30\r\n0\r\n\x1E\x1D"
              "5\r\n");
}

TEST_F(ReshapeTest, MergeKeepsTheOrderChosenAndOneFieldEndLine) {
    const std::string bytes = reshape(without(fourFields(), {1}), FusionFiche(4, {2, 1}, true));
    EXPECT_EQ(bytes,
              "\x1Csecret\r\n"
              "Dupont\r\nJean\r\nPaul\r\nMarie\r\n\x19\r\n42\r\n7\r\n\x1E 1\r\n"
              "Martin\r\nLuc\r\n\x19\r\n30\r\n0\r\n\x1E\x1D"
              "5\r\n");
}

TEST_F(ReshapeTest, MergedOneLineFieldsStayOnOneLine) {
    const std::string bytes = reshape(without(fourFields(), {4}), FusionFiche(4, {3, 4}, false));
    EXPECT_EQ(bytes,
              "\x1Csecret\r\n"
              "Jean\r\nPaul\r\nMarie\r\n\x19\r\nDupont\r\n\x19\r\n42 7\r\n\x1E 1\r\n"
              "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30 0\r\n\x1E\x1D"
              "5\r\n");
}

TEST_F(ReshapeTest, AnEmptyRecordFileStaysEmpty) {
    writeAll(record, "");
    EXPECT_EQ(reshapeRecordFile(record, folder + "travail.txt", fourFields(),
                                without(fourFields(), {1}), effaceChampFiche(4, 1), DateTime{}),
              0);
    EXPECT_EQ(readAll(record), "");
}

TEST_F(ReshapeTest, AMissingRecordFileFailsAndLeavesNoTemporaryFile) {
    fs::remove(record);
    EXPECT_ANY_THROW(reshapeRecordFile(record, folder + "travail.txt", fourFields(), fourFields(),
                                       effaceChampFiche(4, 0), DateTime{}));
    EXPECT_FALSE(fs::exists(folder + "travail.txt"));
}

TEST_F(ReshapeTest, AFailedRewriteLeavesTheRecordFileWhole) {
    EXPECT_ANY_THROW(reshapeRecordFile(record, folder + "absent/travail.txt", fourFields(),
                                       without(fourFields(), {2}), effaceChampFiche(4, 2),
                                       DateTime{}));
    EXPECT_EQ(readAll(record), kRecords);
}

#ifndef _WIN32
// Another program shortens the record file while it is rewritten from its mapping: the rewrite
// fails with error 62 instead of ending the program, and nothing replaces the file.
TEST_F(ReshapeTest, ARecordFileShortenedMeanwhileIsNotReplaced) {
    std::string bytes;
    for (int n = 1; n <= 2000; ++n) bytes += kRecords;
    writeAll(record, bytes);
    try {
        reshapeRecordFile(record, folder + "travail.txt", fourFields(), without(fourFields(), {2}),
                          effaceChampFiche(4, 2), DateTime{}, nullptr,
                          [&](std::int64_t) { fs::resize_file(record, 10); });
        ADD_FAILURE() << "rewritten";
    } catch (const ZemalError& e) {
        EXPECT_EQ(e.number(), 62);
    }
    EXPECT_EQ(readAll(record), bytes.substr(0, 10));
    EXPECT_FALSE(fs::exists(folder + "travail.txt"));
}
#endif

// The cards as the record reader reads them, each written anew in the new layout, the lines the
// reader finds beyond the old layout's fields kept as they were before the end line, the first
// protection line where it is met: what the rewrite gives byte for byte, however irregular the
// file.
std::string valueByValue(const std::string& bytes, const BaseDefinition& before,
                         const BaseDefinition& after, const CardPlan& plan) {
    RecordParser parser(before, DateTime{});
    std::string out;
    std::string beyond;
    bool protection = false;
    size_t pos = 0;
    std::string_view line;
    int lineEnd = 0;
    for (size_t lineStart = 0; nextLine(bytes, pos, line, lineEnd); lineStart = pos) {
        const int strayBefore = parser.strayLines();
        const bool ended = parser.feed(line, lineEnd);
        if (parser.strayLines() > strayBefore) beyond += bytes.substr(lineStart, pos - lineStart);
        if (!protection && parser.protectionLine()) {
            out += *parser.protectionLine() + "\r\n";
            protection = true;
        }
        if (!ended) continue;
        Record card = parser.card();
        card.values = applyPlan(plan, card.values);
        std::string written = formatCard(card, after);
        written.insert(written.rfind('\x1E'), beyond);
        out += written;
        beyond.clear();
    }
    return out;
}

// Random cards, most in the layout the program writes, some not: a value missing, an empty
// value without its line, a line beyond the fields, line ends other than CR LF, a protection
// line among the values, an end line without number or with something else after it.
class RandomRecords {
  public:
    explicit RandomRecords(unsigned seed) : random_(seed) {}

    std::string file(int cards, const BaseDefinition& def) {
        std::string bytes = chance(2) ? "\x1Cmot de passe\r\n" : "";
        for (int n = 1; n <= cards; ++n) bytes += card(n, def);
        if (chance(4)) bytes += "ligne|seule\r\n";
        return bytes;
    }

  private:
    bool chance(int in) { return std::uniform_int_distribution<int>(1, in)(random_) == 1; }
    std::string word() {
        static const char* const kWords[] = {"", "Jean", "a|b", "\xC9ric", "42", "non", "  x "};
        return kWords[std::uniform_int_distribution<int>(0, 6)(random_)];
    }
    std::string end() {
        const int odd = std::uniform_int_distribution<int>(0, 60)(random_);
        return odd == 0 ? "\n" : odd == 1 ? "\r" : "\r\n";
    }
    std::string card(int n, const BaseDefinition& def) {
        const bool odd = chance(6);
        std::string text;
        const int fields = odd && chance(3) ? def.fieldCount() - 1 : def.fieldCount();
        for (int f = 1; f <= fields; ++f) {
            if (odd && chance(8))
                text +=
                    "\x1C"
                    "autre" +
                    end();
            if (!def.field(f).isMultiLine()) {
                text += word() + end();
                continue;
            }
            const int lines =
                odd && chance(4) ? 0 : std::uniform_int_distribution<int>(1, 3)(random_);
            for (int l = 0; l < lines; ++l) text += word() + end();
            text += (odd && chance(6) ? "fin\x19" : "\x19") + end();
        }
        if (odd && chance(4)) text += "en trop" + end();
        const char status = chance(5) ? '\x1D' : ' ';
        // Numbers written otherwise than the rewrite writes them, in cards of any layout.
        const std::string number = chance(8)          ? ""
                                   : odd && chance(3) ? " 0" + std::to_string(n) + " x"
                                   : chance(12)       ? "0" + std::to_string(n)
                                   : chance(12)       ? " " + std::to_string(n)
                                   : chance(12)       ? std::to_string(n) + " x"
                                                      : std::to_string(n);
        return text + '\x1E' + status + number + (chance(50) ? "\n" : "\r\n");
    }

    std::mt19937 random_;
};

TEST_F(ReshapeTest, EveryCardComesOutAsTheRecordReaderReadsIt) {
    const BaseDefinition before = fourFields();
    BaseDefinition added = before;
    added.fields.insert(added.fields.begin() + 2, field("ville", kAlphanumerique));
    BaseDefinition swapped = before;
    std::swap(swapped.fields[0], swapped.fields[2]);
    const struct {
        const char* name;
        BaseDefinition after;
        CardPlan plan;
    } cases[] = {
        {"delete", without(before, {2}), effaceChampFiche(4, 2)},
        {"swap", swapped, PermutationFiche(4, 1, 3)},
        {"merge lines", without(before, {1}), FusionFiche(4, {2, 1}, true)},
        {"merge one-line", without(before, {4}), FusionFiche(4, {3, 4}, false)},
        {"add", added, AjoutChampFiche(4, 3, "")},
    };
    // The large file has cards across the blocks in which the file is read; in two parts, both
    // files are cut near their middle.
    for (const int parts : {1, 2}) {
        forceParallelParts(parts);
        for (const int cards : {40, 30000}) {
            for (const auto& c : cases) {
                const std::string bytes = RandomRecords(unsigned(cards)).file(cards, before);
                writeAll(record, bytes);
                EXPECT_EQ(reshapeRecordFile(record, folder + "travail.txt", before, c.after, c.plan,
                                            DateTime{}),
                          cards);
                EXPECT_TRUE(readAll(record) == valueByValue(bytes, before, c.after, c.plan))
                    << c.name << ", " << cards << " cards, " << parts << " parts";
            }
        }
    }
}

// A line end may fall on the edge of a block read: the CR at its end and the LF in the next one.
TEST_F(ReshapeTest, ALineEndAcrossTwoBlocksIsOneLineEnd) {
    const std::string card = "Jean\r\n\x19\r\nDupont\r\n\x19\r\n42\r\n7\r\n\x1E 1\r\n";
    for (size_t pad = 0; pad < 4; ++pad) {
        const std::string first = std::string((1 << 20) - 1 - pad, 'a') + "\r\n\x19\r\n" +
                                  "Dupont\r\n\x19\r\n42\r\n7\r\n\x1E 1\r\n";
        const std::string bytes = first + card;
        writeAll(record, bytes);
        EXPECT_EQ(reshapeRecordFile(record, folder + "travail.txt", fourFields(),
                                    without(fourFields(), {4}), effaceChampFiche(4, 4), DateTime{}),
                  2);
        EXPECT_TRUE(readAll(record) == valueByValue(bytes, fourFields(), without(fourFields(), {4}),
                                                    effaceChampFiche(4, 4)))
            << "pad " << pad;
    }
}

// Cut in two, the file is cut after the first card end line past its middle. A first card with
// a line longer than the rest of the file puts the middle in that line: the card after it opens
// the second part. Each case tells how the first card ends and what the next one is; all must
// come out as the record reader reads them, numbers by position and protection lines included.
TEST_F(ReshapeTest, CardsAroundTheCutComeOutAsInOnePart) {
    const std::string regular = "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30\r\n1\r\n\x1E 8\r\n";
    const struct {
        const char* name;
        std::string last;   // the end of the first part, after its long line
        std::string first;  // the first card of the second part
    } cases[] = {
        {"regular", "\x19\r\nDupont\r\n\x19\r\n4\r\n2\r\n\x1E 1\r\n", regular},
        {"end lines without number", "\x19\r\nDupont\r\n\x19\r\n4\r\n2\r\n\x1E \r\n",
         "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30\r\n1\r\n\x1E \r\n"},
        {"in the trash",
         "\x19\r\nDupont\r\n\x19\r\n4\r\n2\r\n\x1E\x1D"
         "1\r\n",
         "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30\r\n1\r\n\x1E\x1D\r\n"},
        {"values missing", "\x19\r\n4\r\n\x1E 1\r\n", "Luc\r\n\x19\r\n\x1E\r\n"},
        {"lines beyond the fields", "\x19\r\nA\r\n\x19\r\n4\r\n2\r\nen trop\r\n\x1E 1\n",
         "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30\r\n1\r\nen trop\r\n\x1E 2\r"},
        {"line ends other than CR LF", "\x19\nA\n\x19\n4\n2\n\x1E 1\n",
         "Luc\r\x19\rMartin\r\x19\r30\r1\r\x1E 2\r"},
        {"a protection line opening the second part", "\x19\r\nA\r\n\x19\r\n4\r\n2\r\n\x1E 1\r\n",
         "\x1Csecret\r\n" + regular},
    };
    const BaseDefinition before = fourFields();
    const BaseDefinition after = without(before, {4});
    const CardPlan plan = FusionFiche(4, {3, 4}, false);
    for (const bool protectedFile : {false, true}) {
        for (const auto& c : cases) {
            const std::string head =
                (protectedFile ? "\x1Cmot\r\n" : "") + std::string(4000, 'a') + "\r\n" + c.last;
            std::string bytes = head + c.first;
            for (int n = 0; n < 3; ++n)
                bytes +=
                    "\x1C"
                    "autre\r\n" +
                    regular + "\x1E\x1D\r\n";
            const std::string_view later = std::string_view(bytes).substr(bytes.size() / 2);
            ASSERT_EQ(bytes.size() / 2 + cardStartIn(later, true), head.size()) << c.name;
            for (const int parts : {1, 2}) {
                forceParallelParts(parts);
                writeAll(record, bytes);
                EXPECT_EQ(reshapeRecordFile(record, folder + "travail.txt", before, after, plan,
                                            DateTime{}),
                          8);
                EXPECT_TRUE(readAll(record) == valueByValue(bytes, before, after, plan))
                    << c.name << (protectedFile ? ", protected file" : "") << ", " << parts
                    << " parts";
            }
        }
    }
}

// The second part waits for the first one's count at a card numbered by its position: a failure
// of the first part reaches it too, and the rewrite fails without waiting forever.
TEST_F(ReshapeTest, AFailureInTheFirstPartEndsTheSecondOne) {
    const std::string card = "Luc\r\n\x19\r\nMartin\r\n\x19\r\n30\r\n1\r\n\x1E \r\n";
    std::string bytes;
    while (bytes.size() < (size_t(3) << 20)) bytes += card;
    writeAll(record, bytes);
    forceParallelParts(2);
    EXPECT_ANY_THROW(reshapeRecordFile(record, folder + "absent/travail.txt", fourFields(),
                                       without(fourFields(), {2}), effaceChampFiche(4, 2),
                                       DateTime{}));
    EXPECT_TRUE(readAll(record) == bytes);
}

}  // namespace
}  // namespace zemal::test
