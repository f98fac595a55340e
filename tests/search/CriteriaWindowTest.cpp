// The criteria search in the window: the field choice, the passes of criteria in the dialog
// box, the result view and its way back from a card, and the field information.
#include "app/Modes.h"
#include "app/TextArea.h"
#include "core/Text.h"
#include "edit/EntryFixture.h"
#include "search/Criteria.h"
#include "search/CriteriaCaptions.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

// Three fields: Nom and Ville are of type 1 and Age of type 3, written with LF-only line ends.
const char* kDefinition = "version3|1\nNom|1\nAge|3\nVille|1\n";
// Martin has no Ville line, so his Ville reads as empty. Dupont and Ledupuis contain DUP in any
// case, and only Dupont and Martin have an Age above 10.
const char* kCards =
    "Dupont\n\x19\n11\nParis\n\x19\n\x1E 1\n"
    "Durand\n\x19\n10\nLyon\n\x19\n\x1E 2\n"
    "Ledupuis\n\x19\n9\nParis\n\x19\n\x1E 3\n"
    "Martin\n\x19\n40\n\x19\n\x1E 4\n";

// Each test starts on these four cards in the index, a count line plus one line per card.
class CriteriaWindowTest : public EntryTest {
  protected:
    void SetUp() override { startOn(kDefinition, kCards); }

    // The field choice with the lines of these fields ticked, then "O&K".
    void choose(std::initializer_list<int> fields) {
        ASSERT_TRUE(w().menu("MnuCritereRecherche"));
        for (int n : fields) {
            w().listSelect(Ctl::ListeRec, n);
            // The tick is set on the control, then reported through listTick, the way a click on
            // the check box arrives.
            controls().listeRec.checked[size_t(n)] = true;
            w().listTick(n, true);
        }
        // In the field choice, this button is captioned "O&K".
        w().click(Ctl::CmdFiche);
    }
    // The dialog text and caret are emptied first, so the typed text replaces any default, such as
    // the "0" of an entier field.
    void criterion(const std::string& text) {
        dial().text.clear();
        dial().caret = 0;
        type(text);
    }
    std::vector<std::string> shown() { return splitLines(controls().txt.text); }
};

TEST_F(CriteriaWindowTest, TheFieldChoiceListsTheFieldsWithTheirTypes) {
    ASSERT_TRUE(w().menu("MnuCritereRecherche"));
    const ListBox& list = controls().listeRec;
    EXPECT_TRUE(list.visible);
    EXPECT_FALSE(controls().txt.visible);
    EXPECT_EQ(list.items, (std::vector<std::string>{"Crit\xE8res de recherche sur les champs",
                                                    "Nom type alphanum\xE9rique", "Age type entier",
                                                    "Ville type alphanum\xE9rique"}));
    EXPECT_EQ(list.current, 1);
    EXPECT_EQ(controls().focus, "ListeRec");
    EXPECT_EQ(controls().cmdFiche.caption, "O&K");
    EXPECT_FALSE(controls().cmdDivers.visible);
    EXPECT_EQ(controls().cmdQuitter.caption, "Annuler");
}

TEST_F(CriteriaWindowTest, NothingChosenGoesBackToTheIndex) {
    choose({});
    EXPECT_EQ(said(), "aucune s\xE9lection");
    EXPECT_FALSE(controls().listeRec.visible);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_FALSE(state().flags.criteriaEntry);
}

// Ctrl+Down moves only among the chosen fields and wraps from Ville back to Nom, skipping Age.
TEST_F(CriteriaWindowTest, TheDialogAsksTheChosenFieldsOnly) {
    choose({1, 3});
    EXPECT_TRUE(state().flags.criteriaEntry);
    EXPECT_EQ(controls().title, "Nom");
    EXPECT_EQ(controls().cmdFiche.caption, "OK sur crit\xE8re");
    EXPECT_EQ(controls().cmdDivers.caption, "OK hors crit\xE8re");
    EXPECT_EQ(controls().cmdSecondaire.caption, "Autre crit\xE8re");
    press(key::Down, kCtrl);
    EXPECT_EQ(controls().title, "Ville");
    press(key::Down, kCtrl);
    EXPECT_EQ(controls().title, "Nom");
    EXPECT_EQ(controls().cmdFiche.caption, "OK sur crit\xE8re");
}

// Browsing taken up from elsewhere (another base, key help) closes the dialog box too.
TEST_F(CriteriaWindowTest, ReturningToTheIndexHidesTheCriteriaDialog) {
    choose({1});
    ASSERT_TRUE(dial().visible);
    w().modes.LitIndex();
    EXPECT_FALSE(dial().visible);
    EXPECT_TRUE(controls().txt.visible);
    EXPECT_FALSE(state().flags.criteriaEntry);
}

// The match is a case-free search for the text, so "dup" finds Dupont and Ledupuis. "hors" then
// gives the two others. After a result, the buttons switch to Fiche, &Index and &Quitter.
TEST_F(CriteriaWindowTest, TextCriterionSurAndHors) {
    choose({1});
    criterion("dup");
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(shown(), (std::vector<std::string>{" 2 fiches sur crit\xE8re de ADRESSE", "Dupont",
                                                 "Ledupuis"}));
    EXPECT_EQ(said(), " 2 fiches sur crit\xE8re de ADRESSE");
    EXPECT_EQ(controls().title, "ADRESSE");
    EXPECT_EQ(controls().txt.caret, 0);
    EXPECT_TRUE(state().flags.criteriaViewActive);
    EXPECT_EQ(controls().cmdFiche.caption, "Fiche");
    EXPECT_EQ(controls().cmdDivers.caption, "&Index");
    EXPECT_EQ(controls().cmdQuitter.caption, "&Quitter");

    w().click(Ctl::CmdDivers);  // "&Index"
    choose({1});
    criterion("dup");
    w().click(Ctl::CmdDivers);  // "OK hors critère"
    EXPECT_EQ(shown(), (std::vector<std::string>{" 2 fiches hors crit\xE8re de ADRESSE", "Durand",
                                                 "Martin"}));
}

// The comparison is strict: Age 11 and 40 pass and 10 does not.
TEST_F(CriteriaWindowTest, NumberCriterionOnAnEntierField) {
    choose({2});
    EXPECT_EQ(dial().text, "0");
    criterion(">10");
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(shown(), (std::vector<std::string>{" 2 fiches sur crit\xE8re de ADRESSE", "Dupont",
                                                 "Martin"}));
}

// A sign not in the first column is refused. The dialog stays open and no result is made.
TEST_F(CriteriaWindowTest, ARefusedCriterionKeepsTheDialog) {
    choose({2});
    criterion("1<0");
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(said(), "le < ou > doit \xEAtre en colonne 1");
    EXPECT_TRUE(dial().visible);
    EXPECT_TRUE(state().flags.criteriaEntry);
    EXPECT_FALSE(state().flags.criteriaViewActive);
}

// The first pass gives Nom DUP and Ville PARIS, the second Nom MART with Ville empty. Each field's
// texts are joined with "\x1E", pass by pass. Nom holds for Dupont, Ledupuis and Martin, but
// Martin's Ville is empty, so two cards remain.
TEST_F(CriteriaWindowTest, AlternativesOverPasses) {
    choose({1, 3});
    criterion("dup");
    press(key::Down, kCtrl);
    criterion("paris");
    w().click(Ctl::CmdSecondaire);  // "Autre critère"
    EXPECT_EQ(controls().title, "Nom");
    EXPECT_EQ(dial().text, "");
    criterion("mart");
    // Ville left empty in this pass: it adds nothing to "PARIS".
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(w().criteria.criteriaTexts(), (std::vector<std::string>{"DUP\x1EMART", "PARIS\x1E"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{" 2 fiches sur crit\xE8re de ADRESSE", "Dupont",
                                                 "Ledupuis"}));
    // "hors" is exactly what "sur" leaves out, alternatives or not.
    w().click(Ctl::CmdDivers);
    choose({1, 3});
    criterion("dup");
    press(key::Down, kCtrl);
    criterion("paris");
    w().click(Ctl::CmdSecondaire);
    criterion("mart");
    w().click(Ctl::CmdDivers);
    EXPECT_EQ(shown(), (std::vector<std::string>{" 2 fiches hors crit\xE8re de ADRESSE", "Durand",
                                                 "Martin"}));
}

// Nothing matches, so the index view of five lines stays in place.
TEST_F(CriteriaWindowTest, NothingFound) {
    choose({1});
    criterion("zzz");
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(said(), "introuvable");
    EXPECT_FALSE(state().flags.criteriaViewActive);
    EXPECT_EQ(w().viewState.viewLineCount(), 5);
}

TEST_F(CriteriaWindowTest, BackFromACardToTheResult) {
    choose({1});
    criterion("dup");
    w().click(Ctl::CmdFiche);
    // "Fiche" on the second card of the result.
    controls().txt.caret = lineStartOffset(controls().txt.text, 3);
    w().click(Ctl::CmdFiche);
    EXPECT_EQ(w().view.currentCard(), 3);
    EXPECT_EQ(w().viewState.viewMode, 2);
    EXPECT_EQ(controls().cmdQuitter.caption, "Cri&t\xE8re");
    w().click(Ctl::CmdQuitter);
    EXPECT_EQ(w().viewState.viewMode, 1);
    // The window starts at the card left, as the index view does.
    EXPECT_EQ(w().view.ViewLine(1), " 2 fiches sur crit\xE8re de ADRESSE");
    EXPECT_EQ(shown().front(), "Ledupuis");
    EXPECT_EQ(w().viewState.viewLineCount(), 3);
    EXPECT_TRUE(state().flags.criteriaViewActive);
    // The card left is the line under the caret.
    EXPECT_EQ(said(), "Ledupuis");
}

// Annuler leaves the field choice. Annuler in the dialog leaves the criteria and returns to the
// five-line index.
TEST_F(CriteriaWindowTest, CancelLeavesTheChoiceAndTheDialog) {
    ASSERT_TRUE(w().menu("MnuCritereRecherche"));
    w().click(Ctl::CmdQuitter);
    EXPECT_FALSE(controls().listeRec.visible);
    EXPECT_FALSE(state().flags.criteriaFieldChoice);
    EXPECT_TRUE(controls().txt.visible);
    choose({1});
    w().click(Ctl::CmdQuitter);
    EXPECT_FALSE(dial().visible);
    EXPECT_FALSE(state().flags.criteriaEntry);
    EXPECT_FALSE(controls().cmdSecondaire.visible);
    EXPECT_EQ(w().viewState.viewLineCount(), 5);
}

// Escape closes the field choice. A tick on the title line is taken back, and Enter acts as "O&K",
// opening the dialog on Age.
TEST_F(CriteriaWindowTest, EnterAndEscapeInTheFieldChoice) {
    ASSERT_TRUE(w().menu("MnuCritereRecherche"));
    w().keyChar(Ctl::ListeRec, 27);
    EXPECT_FALSE(controls().listeRec.visible);
    ASSERT_TRUE(w().menu("MnuCritereRecherche"));
    controls().listeRec.checked[0] = true;
    w().listTick(0, true);
    EXPECT_FALSE(controls().listeRec.checked[0]);
    controls().listeRec.checked[2] = true;
    w().listTick(2, true);
    w().keyChar(Ctl::ListeRec, 13);
    EXPECT_TRUE(state().flags.criteriaEntry);
    EXPECT_EQ(controls().title, "Age");
}

// The view has one line per field after the count line. Asking again over this view, or over a
// criteria result, only beeps, and the beep count grows by one each time.
TEST_F(CriteriaWindowTest, FieldInformation) {
    ASSERT_TRUE(w().menu("MnuInformation"));
    EXPECT_EQ(shown(),
              (std::vector<std::string>{" 4 fiches de ADRESSE", "Nom : type alphanum\xE9rique",
                                        "Age : type entier", "Ville : type alphanum\xE9rique"}));
    EXPECT_EQ(said(), " 4 fiches de ADRESSE");
    EXPECT_EQ(controls().cmdFiche.caption, "&Index");
    EXPECT_FALSE(controls().cmdDivers.visible);
    // Not over itself, nor over a criteria result.
    ASSERT_TRUE(w().menu("MnuInformation"));
    EXPECT_EQ(platform.beeps, 1);
    w().click(Ctl::CmdFiche);
    choose({1});
    criterion("dup");
    w().click(Ctl::CmdFiche);
    ASSERT_TRUE(w().menu("MnuInformation"));
    EXPECT_EQ(platform.beeps, 2);
}

// Showing the result again reads the marks from the index, so Dupont now carries the mark suffix.
TEST_F(CriteriaWindowTest, TheResultShownAgainCarriesTheMarks) {
    choose({1});
    criterion("dup");
    w().click(Ctl::CmdFiche);
    state().index[1].selected = true;  // Dupont
    w().criteria.AfficheCritere();
    EXPECT_EQ(w().view.ViewLine(2), "Dupont s\xE9lectionn\xE9");
    EXPECT_EQ(w().view.ViewLine(3), "Ledupuis");
}

// While key help is on, each menu only says its purpose and changes nothing.
TEST_F(CriteriaWindowTest, KeyHelpOnlyAnnounces) {
    ASSERT_TRUE(w().menu("mnuAideTouche"));
    ASSERT_TRUE(w().menu("MnuCritereRecherche"));
    EXPECT_EQ(said(), "Affichage sur crit\xE8re de recherche");
    EXPECT_FALSE(controls().listeRec.visible);
    ASSERT_TRUE(w().menu("MnuInformation"));
    EXPECT_EQ(said(), "informations sur les champs");
    EXPECT_EQ(w().viewState.viewLineCount(), 5);
}

}  // namespace
}  // namespace zemal::test
