// Storing the card of the entry dialog: what the record file holds afterwards, the index file
// agreeing with it, the card's number and place, the view shown; and the entry abandoned.
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "core/Files.h"
#include "edit/EntryFixture.h"
#include "store/BaseNames.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

const char* kAdresse = "version3|1\nNom|1\nNotes|1\nAge|3\n";
// Sorted: Dupont (4), Durand (1), Martin (2).
const char* kThreeCards =
    "Durand\n\x19\nun\n\x19\n30\n\x1E 1\n"
    "Martin\n\x19\n\n\x19\n7\n\x1E 2\n"
    "Dupont\n\x19\nvoisin\ndu dessus\n\x19\n42\n\x1E 4\n";

class EntryStoreTest : public EntryTest {
  protected:
    // The index view with the caret on the card at index position k.
    void caretOnCard(int k) {
        w().view.setCurrentCard(k);
        w().modes.LitIndex();
    }
};

TEST_F(EntryStoreTest, NewCardFollowsTheCardUnderTheCaretWithTheNextNumber) {
    startOn(kAdresse, kThreeCards);
    caretOnCard(2);  // Durand
    w().click(Ctl::CmdDivers);
    type("Bernard");
    w().click(Ctl::CmdFiche);
    type("un\rdeux\rtrois");  // three lines
    w().click(Ctl::CmdSecondaire);

    EXPECT_FALSE(state().flags.creationOpen);
    EXPECT_TRUE(state().slot().recordsChanged);
    EXPECT_EQ(readAll(workingRecord()),
              crlf("Durand\n\x19\nun\n\x19\n30\n\x1E 1\n"
                   "Bernard\n\x19\nun\ndeux\ntrois\n\x19\n0\n\x1E 5\n"
                   "Martin\n\x19\n\n\x19\n7\n\x1E 2\n"
                   "Dupont\n\x19\nvoisin\ndu dessus\n\x19\n42\n\x1E 4\n"));
    expectFilesAgree();
    // The index view, the new card under the caret and announced.
    EXPECT_EQ(w().viewState.viewMode, 1);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_FALSE(dial().visible);
    EXPECT_EQ(controls().focus, "txt");
    EXPECT_EQ(controls().title, "ADRESSE");
    EXPECT_EQ(w().view.LineAtCaret(controls().txt.caret), "Bernard");
    EXPECT_EQ(said(), "Bernard");
    EXPECT_EQ(controls().cmdFiche.caption, "Fiche");
    EXPECT_EQ(controls().cmdDivers.caption,
              "&Cr\xE9"
              "ation fiche");
    EXPECT_EQ(controls().cmdQuitter.caption, "&Quitter");
    EXPECT_FALSE(controls().cmdSecondaire.visible);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Bernard", "Dupont", "Durand", "Martin"}));
}

TEST_F(EntryStoreTest, FirstCardOfAnEmptyBaseIsNumberOne) {
    startOn(kAdresse, "");
    w().click(Ctl::CmdDivers);
    type("Seul");
    w().menu("mnuValidationFiche");
    EXPECT_EQ(readAll(workingRecord()), crlf("Seul\n\x19\n\n\x19\n0\n\x1E 1\n"));
    expectFilesAgree();
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"Seul"});
}

TEST_F(EntryStoreTest, CardsStoredOneAfterTheOtherKeepTheFilesInAgreement) {
    startOn(kAdresse, kThreeCards);
    for (const char* name : {"Zoe", "Abel", "Martin", "Durand"}) {
        caretOnCard(3);
        w().click(Ctl::CmdDivers);
        type(name);
        w().click(Ctl::CmdSecondaire);
        expectFilesAgree();
    }
    EXPECT_EQ(state().indexCount(), 7);
    // Showing the base again reads the same index from its files.
    const std::vector<std::string> shown = indexTexts();
    w().indexOps.EcritNomCopie();
    w().modes.LitNomCopie();
    EXPECT_EQ(indexTexts(), shown);
    expectFilesAgree();
}

TEST_F(EntryStoreTest, ModifiedCardIsRewrittenInPlaceAndShownAgainOnItsLine) {
    startOn(kAdresse, kThreeCards);
    caretOnCard(1);    // Dupont
    type("\r");        // its card, on Notes
    press(key::Down);  // "du dessus", the second line of Notes
    w().click(Ctl::CmdDivers);
    ASSERT_EQ(dial().caret, 8);
    type("tout ");
    w().click(Ctl::CmdSecondaire);

    EXPECT_FALSE(state().flags.modificationOpen);
    EXPECT_EQ(readAll(workingRecord()),
              crlf("Durand\n\x19\nun\n\x19\n30\n\x1E 1\n"
                   "Martin\n\x19\n\n\x19\n7\n\x1E 2\n"
                   "Dupont\n\x19\nvoisin\ntout du dessus\n\x19\n42\n\x1E 4\n"));
    expectFilesAgree();
    EXPECT_EQ(w().viewState.viewMode, 2);
    EXPECT_EQ(controls().title, "ADRESSE");
    EXPECT_EQ(w().view.LineAtCaret(controls().txt.caret), "tout du dessus");
    EXPECT_EQ(said(), "tout du dessus");
    EXPECT_EQ(controls().cmdDivers.caption, "&Modif Fiche");
    EXPECT_FALSE(controls().cmdSecondaire.visible);
}

TEST_F(EntryStoreTest, ModifiedValueThatLostLinesKeepsTheCaretInItsField) {
    startOn(kAdresse, kThreeCards);
    caretOnCard(1);
    type("\r");
    press(key::Down);
    w().click(Ctl::CmdDivers);
    dial().text = "seul";
    w().click(Ctl::CmdSecondaire);
    EXPECT_EQ(w().view.LineAtCaret(controls().txt.caret), "Notes: seul");
}

TEST_F(EntryStoreTest, ModifiedCardWhoseIndexTextIsSharedShowsTheIndex) {
    startOn(kAdresse, kThreeCards);
    caretOnCard(3);  // Martin
    type("\r");
    w().click(Ctl::CmdDivers);
    press(key::Home, kCtrl);
    dial().text = "Durand";
    w().click(Ctl::CmdSecondaire);
    EXPECT_EQ(w().viewState.viewMode, 1);
    EXPECT_FALSE(state().flags.modificationOpen);
    EXPECT_FALSE(dial().visible);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Durand", "Durand"}));
    // The caret on the modified card, the second Durand (later in the file).
    EXPECT_EQ(state().index[size_t(w().view.IndexAbsolu())].cardNumber, 2);
    expectFilesAgree();
}

TEST_F(EntryStoreTest, AbandonedEntryLeavesTheFilesAndReadsTheBaseAgain) {
    startOn(kAdresse, kThreeCards);
    const std::string before = readAll(workingRecord());
    caretOnCard(2);
    w().click(Ctl::CmdDivers);
    type("Perdu\x1B");  // Escape
    EXPECT_FALSE(state().flags.creationOpen);
    EXPECT_FALSE(dial().visible);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_EQ(controls().focus, "txt");
    EXPECT_EQ(controls().title, "ADRESSE");
    EXPECT_EQ(controls().cmdDivers.caption,
              "&Cr\xE9"
              "ation fiche");
    EXPECT_EQ(w().view.LineAtCaret(controls().txt.caret), "Durand");
    EXPECT_EQ(readAll(workingRecord()), before);
    EXPECT_FALSE(state().slot().recordsChanged);

    type("\r");
    w().click(Ctl::CmdDivers);  // "&Modif Fiche"
    dial().text = "Autre";
    w().click(Ctl::CmdQuitter);  // "Annuler"
    EXPECT_FALSE(state().flags.modificationOpen);
    EXPECT_EQ(w().viewState.viewMode, 1);
    EXPECT_EQ(readAll(workingRecord()), before);
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Durand", "Martin"}));
    expectFilesAgree();
}

TEST_F(EntryStoreTest, BaseIndexedAfresWhenItsIndexFileIsStale) {
    startOn(kAdresse, kThreeCards);
    deleteFile(NomCompagnon(workingRecord(), "idx"));
    caretOnCard(1);
    w().click(Ctl::CmdDivers);
    type("Neuf");
    w().click(Ctl::CmdSecondaire);
    EXPECT_FALSE(w().ended());
    expectFilesAgree();
    EXPECT_EQ(indexTexts(), (std::vector<std::string>{"Dupont", "Durand", "Martin", "Neuf"}));
}

// An index trusted from its order file while its places in the file are wrong: the card modified
// is the one the user chose, found again once the index is rebuilt.
TEST_F(EntryStoreTest, ModifiedCardIsFoundAgainWhenTheShownIndexPlacesItWrongly) {
    startOn(kAdresse, kThreeCards);
    caretOnCard(2);  // Durand, first in the file
    type("\r");
    state().index[2].positionInFile = 2;  // Martin's place
    w().click(Ctl::CmdDivers);
    type("x");
    w().click(Ctl::CmdSecondaire);
    ASSERT_FALSE(w().ended());
    EXPECT_EQ(readAll(workingRecord()),
              crlf("Durand\n\x19\nxun\n\x19\n30\n\x1E 1\n"
                   "Martin\n\x19\n\n\x19\n7\n\x1E 2\n"
                   "Dupont\n\x19\nvoisin\ndu dessus\n\x19\n42\n\x1E 4\n"));
    expectFilesAgree();
    EXPECT_EQ(said(), "index reconstruit");
}

// The highest card number leaves no number above it: new cards take the lowest free ones.
TEST_F(EntryStoreTest, NewCardAfterTheHighestCardNumberTakesTheLowestFreeNumber) {
    startOn(kAdresse,
            "Durand\n\x19\n\n\x19\n30\n\x1E 2147483647\n"
            "Martin\n\x19\n\n\x19\n7\n\x1E 1\n");
    for (const char* name : {"Abel", "Zoe"}) {
        caretOnCard(1);
        w().click(Ctl::CmdDivers);
        type(name);
        w().click(Ctl::CmdSecondaire);
        ASSERT_FALSE(w().ended());
    }
    EXPECT_EQ(readAll(workingRecord()), crlf("Durand\n\x19\n\n\x19\n30\n\x1E 2147483647\n"
                                             "Abel\n\x19\n\n\x19\n0\n\x1E 2\n"
                                             "Zoe\n\x19\n\n\x19\n0\n\x1E 3\n"
                                             "Martin\n\x19\n\n\x19\n7\n\x1E 1\n"));
    expectFilesAgree();
}

}  // namespace
}  // namespace zemal::test
