// The copy of marked cards: the record file made for the target, the type check, and the command
// from the menu to the target's files.
#include <gtest/gtest.h>

#include "core/ZemalError.h"
#include "search/SelectionFixture.h"
#include "store/CardNumbers.h"
#include "store/CopySelection.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

// This is the tail of the copy message after the count, so " 2" + kCopied is the message for two
// cards.
const std::string kCopied =
    " fiches copi\xE9"
    "es ";

// Builds a definition holding only field names and types, in the order given.
BaseDefinition fieldsOf(const std::vector<std::pair<std::string, std::int16_t>>& fields) {
    BaseDefinition def;
    for (const auto& [name, type] : fields) {
        FieldDef& field = def.fields.emplace_back();
        field.name = name;
        field.type = type;
    }
    return def;
}

// The target's definition text is compared field by field, by position and type, not by name.
// "naissance" matches "né", a trailing ";" on the type still matches, and a target with fewer or
// more fields passes. The first differing pair is reported as (source name , target line name). A
// line without a type differs, and is named whole.
TEST(FieldTypeMismatch, ComparesTheFieldsTheTargetLists) {
    const BaseDefinition source = fieldsOf({{"nom", kAlphanumerique}, {"n\xE9", kDate}});
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"version3|1\r\nnom|1\r\nnaissance|5;\r\n", std::nullopt},
        {"version3|1\r\nnom|1\r\n", std::nullopt},
        // A field the source lacks: its copied cards read it at its default value.
        {"version3|1\r\nnom|1\r\nnaissance|5\r\nville|1\r\n", std::nullopt},
        {"version3|1\r\nnom|1\r\njour|3\r\n",
         "les 2 fichiers ont un type diff\xE9rent (n\xE9 , jour)"},
        {"version3|1\r\nprix|4\r\n", "les 2 fichiers ont un type diff\xE9rent (nom , prix)"},
        {"version3|1\r\nsans type\r\n",
         "les 2 fichiers ont un type diff\xE9rent (nom , sans type)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fieldTypeMismatch(text, source), expected) << text;
}

// The header's card count is set from the records given, so the index header agrees with its
// record list.
RecordLayout layoutOf(const std::string& bytes, std::vector<CardBlock> blocks,
                      std::vector<IdxRecord> records, std::string protection = {}) {
    RecordLayout layout;
    layout.bytes = bytes;
    layout.blocks = std::move(blocks);
    layout.idx.records = std::move(records);
    layout.idx.header.cardsInFile = static_cast<std::int32_t>(layout.idx.records.size());
    layout.protectionLine = std::move(protection);
    return layout;
}

// Each card is appended with an end line carrying its new number, after the protection line when
// there is one.
TEST(RecordWithCardsAdded, KeepsTheProtectionLineAndTheCardsAndNumbersTheNewOnes) {
    const std::vector<std::string> cards{"Martin\r\n\x19\r\n", "Durand\r\n\x19\r\n"};
    const std::string added =
        "Martin\r\n\x19\r\n\x1E 1\r\n"
        "Durand\r\n\x19\r\n\x1E 2\r\n";
    EXPECT_EQ(recordWithCardsAdded(layoutOf("", {}, {}), cards, {1, 2}), added);
    EXPECT_EQ(recordWithCardsAdded(layoutOf("\x1C"
                                            "abc\r\n",
                                            {}, {},
                                            "\x1C"
                                            "abc"),
                                   cards, {1, 2}),
              "\x1C"
              "abc\r\n" +
                  added);
    // The last card end line without a line break gets one; lines after it are left out.
    const std::string zola =
        "Zola\r\n\x19\r\n\x1E\x1D"
        "9";
    const RecordLayout target =
        layoutOf(zola + "\r\nreste\r\n", {{0, 9, 12, 14}}, {{0, 12, 9, '\x1D'}});
    // The only record carries number 9 and is marked with '\x1D', and the single new number is
    // still one past it, 10.
    EXPECT_EQ(newCardNumbers(target.idx, 1), std::vector<std::int32_t>{10});
    EXPECT_EQ(recordWithCardsAdded(target, {cards[0]}, {10}),
              zola + "\r\nMartin\r\n\x19\r\n\x1E 10\r\n");
    // Here the file ends right after the number with no line break. One "\r\n" is added before the
    // first new card, so both layouts give the same bytes.
    const RecordLayout unended = layoutOf(zola, {{0, 9, 12, 12}}, {{0, 12, 9, '\x1D'}});
    EXPECT_EQ(recordWithCardsAdded(unended, {cards[0]}, {10}),
              zola + "\r\nMartin\r\n\x19\r\n\x1E 10\r\n");
}

// Fixture for copies between bases. target keeps the path of the second base for the checks on its
// files.
class CopyTest : public SelectionTest {
  protected:
    // adresse (Martin, Durand, Dupont) then, when given, clients with these cards, both open.
    void startTwo(const std::vector<std::string>& clients,
                  const std::string& clientFields = "nom|1") {
        base = writeBase("adresse", {"Martin", "Durand", "Dupont"});
        std::vector<std::vector<std::string>> cards;
        for (const std::string& c : clients) cards.push_back({c, "\x19"});
        target = writeCards("clients", {clientFields}, cards);
        startOnBases({base, target});
        // Later checks read slot 2, so they only mean something when both bases opened.
        ASSERT_EQ(state().openBaseCount, 2);
    }
    std::string target;
};

// With a single base, the copy goes back into it. The marked cards get numbers 4 and 5, after 1 to
// 3, and are appended in index order, Dupont before Durand. The index then lists each copied name
// twice.
TEST_F(CopyTest, WithOneBaseOpenTheMarkedCardsAreDuplicatedUnderNewNumbers) {
    startOn();
    const std::string before = recordBytes();
    mark({"Durand", "Dupont"});
    w().menu("MnuCopieSelection");
    EXPECT_EQ(message(), " 2" + kCopied);
    EXPECT_EQ(recordBytes(), before + cardBytes("Dupont", 4) + cardBytes("Durand", 5));
    EXPECT_EQ(indexTexts(),
              (std::vector<std::string>{"Dupont", "Dupont", "Durand", "Durand", "Martin"}));
    EXPECT_TRUE(state().slot().recordsChanged);
    expectFilesAgree();
}

TEST_F(CopyTest, TheTargetIsChosenAmongTheOpenBases) {
    startTwo({"Zola"});
    mark({"Martin", "Dupont"});
    w().menu("MnuCopieSelection");
    const Controls& c = controls();
    ASSERT_TRUE(c.liste.visible);
    EXPECT_FALSE(c.txt.visible);
    EXPECT_EQ(c.focus, "Liste");
    EXPECT_EQ(c.cmdQuitter.caption, "&Copie");
    EXPECT_EQ(c.liste.items,
              (std::vector<std::string>{
                  "Choisissez la base pour la copie des s\xE9lections de " + entry(1), entry(1),
                  entry(2)}));
    // The title line is no base.
    w().click(Ctl::CmdQuitter);
    EXPECT_TRUE(state().flags.choixBaseCopie);

    w().listSelect(Ctl::Liste, 2);
    w().click(Ctl::CmdQuitter);
    EXPECT_FALSE(state().flags.choixBaseCopie);
    EXPECT_FALSE(c.liste.visible);
    EXPECT_TRUE(c.txt.visible);
    EXPECT_EQ(state().currentBaseSlot, 2);
    EXPECT_EQ(message(), " 2" + kCopied);
    EXPECT_EQ(readAll(recordOf(2)),
              cardBytes("Zola", 1) + cardBytes("Dupont", 2) + cardBytes("Martin", 3));
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Martin", "Zola"}));
    EXPECT_TRUE(state().slot(2).recordsChanged);
    EXPECT_FALSE(state().slot(1).recordsChanged);
    expectSlotFilesAgree(2);
    expectSlotFilesAgree(1);
}

// The target has no card, so the first copied card takes number 1.
TEST_F(CopyTest, IntoABaseWithoutCardsTheCardsAreNumberedFromOne) {
    startTwo({});
    mark({"Durand"});
    w().menu("MnuCopieSelection");
    w().listSelect(Ctl::Liste, 2);
    // Enter in the list is the "&Copie" button.
    EXPECT_TRUE(w().keyChar(Ctl::Liste, 13));
    EXPECT_EQ(readAll(recordOf(2)), cardBytes("Durand", 1));
    EXPECT_EQ(message(), " 1" + kCopied);
    expectSlotFilesAgree(2);
}

// The source field nom and the target field nombre differ in type. A box names the pair, the
// current slot stays 1, and the target's bytes and changed flag are untouched.
TEST_F(CopyTest, ATargetWithAnotherFieldTypeRefusesTheCopy) {
    startTwo({"12"}, "nombre|3");
    mark({"Durand"});
    w().menu("MnuCopieSelection");
    w().listSelect(Ctl::Liste, 2);
    w().click(Ctl::CmdQuitter);
    ASSERT_FALSE(platform.boxes.empty());
    EXPECT_EQ(platform.boxes.back().text, "les 2 fichiers ont un type diff\xE9rent (nom , nombre)");
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(readAll(recordOf(2)), "12\r\n\x19\r\n\x1E 1\r\n");
    EXPECT_FALSE(state().slot(2).recordsChanged);
}

// Escape in the list, and the &Index button on the second try, both end the choice. They restore
// the buttons' captions, stay on slot 1 and copy nothing.
TEST_F(CopyTest, IndexOrEscapeLeavesTheChoiceForTheIndex) {
    startTwo({"Zola"});
    mark({"Durand"});
    w().menu("MnuCopieSelection");
    w().keyChar(Ctl::Liste, 27);
    EXPECT_FALSE(state().flags.choixBaseCopie);
    mark({"Durand"});
    w().menu("MnuCopieSelection");
    EXPECT_EQ(controls().cmdFiche.caption, "&Index");
    w().click(Ctl::CmdFiche);
    EXPECT_FALSE(state().flags.choixBaseCopie);
    EXPECT_FALSE(controls().liste.visible);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_EQ(controls().cmdFiche.caption, "Fiche");
    EXPECT_EQ(controls().cmdQuitter.caption, "&Quitter");
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(readAll(recordOf(2)), cardBytes("Zola", 1));
}

// Without marks the copy stops at "aucune sélection". Once a card is shown instead of the index,
// it stops at "mettez vous sur l'index". In neither case does the record change.
TEST_F(CopyTest, NothingIsCopiedOutsideTheIndexOrWithoutMarks) {
    startOn();
    const std::string before = recordBytes();
    w().menu("MnuCopieSelection");
    EXPECT_EQ(message(), "aucune s\xE9lection ");
    mark({"Durand"});
    caretOnCard(1);
    w().view.ShowCard();
    w().menu("MnuCopieSelection");
    EXPECT_EQ(message(), "mettez vous sur l'index ");
    EXPECT_EQ(recordBytes(), before);
}

// The target's first card has a "\x1E\x1D" end line with number 7, above Abel's 2. The copied card
// is appended after both and takes 8, one past the highest number, trash included.
TEST_F(CopyTest, TheCopiedCardsComeAfterTheTrashCardsOfTheTarget) {
    base = writeBase("adresse", {"Martin"});
    target = home + "clients.zem";
    writeAll(target,
             "Zola\r\n\x19\r\n\x1E\x1D"
             "7\r\nAbel\r\n\x19\r\n\x1E 2\r\n");
    writeAll(home + "clients.def", "version3|1\r\nnom|1\r\n");
    startOnBases({base, target});
    mark({"Martin"});
    w().menu("MnuCopieSelection");
    w().listSelect(Ctl::Liste, 2);
    w().click(Ctl::CmdQuitter);
    EXPECT_EQ(readAll(recordOf(2)),
              "Zola\r\n\x19\r\n\x1E\x1D"
              "7\r\nAbel\r\n\x19\r\n\x1E 2\r\n" +
                  cardBytes("Martin", 8));
    expectSlotFilesAgree(2);
}

}  // namespace
}  // namespace zemal::test
