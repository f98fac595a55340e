// The replacement of a string in one field of the cards shown: the dialog, the record file
// afterwards, and the view of the changed cards.
#include <filesystem>
#include <string>

#include "app/Captions.h"
#include "app/Modes.h"
#include "core/Text.h"
#include "edit/EntryFixture.h"
#include "search/StringSearch.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

const char* kFruits = "version3|1\nNom|1\nFruit|1\nLien|1|AUTRE.ZEM|NOM\nPoids|3\n";
// Sorted: Anne (1), Bruno (2), Chloe (3).
const char* kThreeCards =
    "Chloe\n\x19\nbanana\n\x19\nx\n10\n\x1E 3\n"
    "Anne\n\x19\nbanana\nmango\n\x19\nx\n20\n\x1E 1\n"
    "Bruno\n\x19\nbanana\n\x19\nx\n30\n\x1E 2\n";

// Every test starts on the three cards below, and records() is compared with crlf() of the
// expected text.
class ReplaceTest : public EntryTest {
  protected:
    void SetUp() override { startOn(kFruits, kThreeCards); }
    // Chooses the field at line `line` of Liste, then answers the two prompts.
    void replace(int line, const std::string& sought, const std::string& by) {
        // The menu opens Liste first. The line must be chosen and both answers queued before the
        // click, because the click reads Liste.current and then asks the two prompts in that
        // order.
        w().menu("mnuRemplacerChaine");
        controls().liste.current = line;
        platform.inputAnswers.push_back(sought);
        platform.inputAnswers.push_back(by);
        w().click(Ctl::CmdFiche);
    }
    // Reads the working record file, the one the replacement rewrites.
    std::string records() { return readAll(workingRecord()); }
    // The lines of the text area, heading first.
    std::vector<std::string> shown() { return splitLines(controls().txt.text); }
};

TEST_F(ReplaceTest, OffersTheOrdinaryFieldsInListe) {
    w().menu("mnuRemplacerChaine");
    const Controls& c = controls();
    EXPECT_EQ(
        c.liste.items,
        (std::vector<std::string>{
            "Choisissez un champ pour le remplacement sur les fiches affich\xE9"
            "es",
            "Nom type alphanum\xE9rique", "Fruit type alphanum\xE9rique", "Poids type entier"}));
    EXPECT_TRUE(c.liste.visible);
    EXPECT_FALSE(c.txt.visible);
    EXPECT_EQ(c.focus, "Liste");
    EXPECT_TRUE(state().flags.choixChampRemplacement);
    EXPECT_EQ(c.cmdFiche.caption, caption::OK);
    EXPECT_FALSE(c.cmdDivers.visible);
    EXPECT_EQ(c.cmdQuitter.caption, caption::Annuler);

    // Annuler cancels the choice: Liste hides, the text area comes back and CmdDivers shows its
    // ordinary caption again.
    w().click(Ctl::CmdQuitter);
    EXPECT_FALSE(state().flags.choixChampRemplacement);
    EXPECT_FALSE(controls().liste.visible);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_EQ(controls().cmdDivers.caption, caption::CreationFiche);
}

TEST_F(ReplaceTest, ReplacesEveryOccurrenceInTheChosenFieldOnly) {
    const std::string before = records();
    // Fruit is chosen, so every "a" becomes "aa". This includes both lines of Anne's two-line
    // field, so mango becomes maango. "Anne" in Nom stays as it is, though the capital needle A
    // would match it.
    replace(2, "a", "aa");
    EXPECT_EQ(platform.inputPrompts, (std::vector<std::string>{"chaine \xE0 rechercher sur Fruit",
                                                               "chaine de remplacement"}));
    EXPECT_EQ(records(), crlf("Chloe\n\x19\nbaanaanaa\n\x19\nx\n10\n\x1E 3\n"
                              "Anne\n\x19\nbaanaanaa\nmaango\n\x19\nx\n20\n\x1E 1\n"
                              "Bruno\n\x19\nbaanaanaa\n\x19\nx\n30\n\x1E 2\n"));
    expectFilesAgree();
    // The temporary file used for the rewrite is gone once the replacement succeeds.
    EXPECT_FALSE(std::filesystem::exists(state().workingTempFile));
    EXPECT_TRUE(state().slot().recordsChanged);
    EXPECT_TRUE(state().flags.replaceViewActive);
    // The message gives the count of changed cards and the sought string in capitals.
    EXPECT_EQ(said(),
              " 3 fiches  A remplac\xE9"
              "es par aa");
    // The changed-cards list: this heading, then the changed cards in index order.
    EXPECT_EQ(shown(), (std::vector<std::string>{" 3 fiches  A remplac\xE9"
                                                 "es par aa",
                                                 "Anne", "Bruno", "Chloe"}));
    EXPECT_EQ(controls().cmdDivers.caption, caption::Index);
}

TEST_F(ReplaceTest, TouchesOnlyTheCardsShownAndListsOnlyTheChanged) {
    // LitIndex after setCurrentCard shows the index at that position, so the menu marks that card:
    // position 1 is Anne and position 3 is Chloe.
    w().view.setCurrentCard(1);
    w().modes.LitIndex();
    w().menu("MnuSelection");  // Anne
    w().view.setCurrentCard(3);
    w().modes.LitIndex();
    w().menu("MnuSelection");  // Chloe
    // Only the two marked cards are shown, so only they can be touched.
    w().view.BuildSelectedView();
    ASSERT_EQ(w().viewState.entryCount(), 2);
    // Nom is chosen. The lower-case answer still finds "Chloe", since the needle is matched in
    // capitals.
    replace(1, "chloe", "Zoe");
    EXPECT_EQ(records(), crlf("Zoe\n\x19\nbanana\n\x19\nx\n10\n\x1E 3\n"
                              "Anne\n\x19\nbanana\nmango\n\x19\nx\n20\n\x1E 1\n"
                              "Bruno\n\x19\nbanana\n\x19\nx\n30\n\x1E 2\n"));
    expectFilesAgree();
    // Anne was shown but did not change, so the list holds only Zoe, with its mark suffix.
    EXPECT_EQ(shown(), (std::vector<std::string>{" 1 fiches  CHLOE remplac\xE9"
                                                 "es par Zoe",
                                                 "Zoe s\xE9lectionn\xE9"}));
    // The marks follow their cards through the new index.
    int marked = 0;
    // Index entries count from 1, and position 0 is the heading.
    for (int i = 1; i <= state().indexCount(); ++i) marked += state().index[size_t(i)].selected;
    EXPECT_EQ(marked, 2);
}

TEST_F(ReplaceTest, ACardOpenedFromTheChangedCardsLeadsBackToThem) {
    // Only Anne's Fruit holds "mango", so one card changes.
    replace(2, "mango", "kiwi");
    EXPECT_EQ(shown(), (std::vector<std::string>{" 1 fiches  MANGO remplac\xE9"
                                                 "es par kiwi",
                                                 "Anne"}));
    w().view.PutCaretOnLine(2);
    w().click(Ctl::CmdFiche);
    // A card opened from the changed-cards list uses view mode 2. CmdQuitter, captioned Remplace,
    // then leads back to that list in mode 1.
    EXPECT_EQ(w().viewState.viewMode, 2);
    EXPECT_EQ(controls().cmdQuitter.caption, caption::Remplace);
    w().click(Ctl::CmdQuitter);
    EXPECT_EQ(w().viewState.viewMode, 1);
    EXPECT_EQ(w().view.ViewLine(1),
              " 1 fiches  MANGO remplac\xE9"
              "es par kiwi");
    EXPECT_EQ(said(), "Anne");
}

TEST_F(ReplaceTest, ARefusedReplacementIsAskedAgainAndAnEmptyOneStops) {
    const std::string before = records();
    w().menu("mnuRemplacerChaine");
    controls().liste.current = 3;  // Poids, entier
    // "10" is the sought value. "dix" is refused for an entier field and asked again, and the
    // empty third answer ends the dialog with nothing changed, so there are three prompts in all.
    platform.inputAnswers = {"10", "dix", ""};
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(platform.inputPrompts.size(), 3u);
    EXPECT_EQ(records(), before);
    EXPECT_FALSE(state().slot().recordsChanged);
    EXPECT_FALSE(state().flags.replaceViewActive);
    // CmdFiche gets its ordinary caption back after the dialog stops.
    EXPECT_EQ(controls().cmdFiche.caption, caption::Fiche);

    w().menu("mnuRemplacerChaine");
    controls().liste.current = 3;
    // "1x" is refused the same way. Then "15" replaces the only Poids holding "10", which is
    // Chloe's; 20 and 30 stay.
    platform.inputAnswers = {"10", "1x", "15"};
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(records(), crlf("Chloe\n\x19\nbanana\n\x19\nx\n15\n\x1E 3\n"
                              "Anne\n\x19\nbanana\nmango\n\x19\nx\n20\n\x1E 1\n"
                              "Bruno\n\x19\nbanana\n\x19\nx\n30\n\x1E 2\n"));
    expectFilesAgree();
}

TEST_F(ReplaceTest, NothingFoundLeavesTheFileAsItWas) {
    const std::string before = records();
    // No Fruit line holds CERISE.
    replace(2, "cerise", "prune");
    EXPECT_EQ(records(), before);
    // Without a match, no temporary file is left and the base is not marked changed.
    EXPECT_FALSE(std::filesystem::exists(state().workingTempFile));
    EXPECT_FALSE(state().slot().recordsChanged);
    EXPECT_EQ(said(), "introuvable");
    // The sought string is kept, in capitals, for a following search.
    EXPECT_EQ(w().search.searchString(), "CERISE");
}

}  // namespace
}  // namespace zemal::test
