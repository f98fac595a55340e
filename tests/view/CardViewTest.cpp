#include "view/ViewFixture.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

class CardViewTest : public ViewTest {
  protected:
    void SetUp() override {
        makeBase({field("nom"), field("prenom"), field("notes"), field("age", kEntier)},
                 {{"Dupont", "Jean", "a\r\nb", "42"},
                  {"Durand", "Paul", "", "30"},
                  {"Martin", "Luc", "x", "7"}});
        showIndex();
    }
    // Enter on the card of view line `line` (the window starts at the header).
    void openCard(int line) {
        clickLine(line);
        type('\r');
    }
};

TEST_F(CardViewTest, EnterShowsTheCardUnderTheCaretOnItsSecondField) {
    openCard(2);
    EXPECT_EQ(view().viewMode, 2);
    EXPECT_EQ(lines(), (std::vector<std::string>{"nom: Dupont", "prenom: Jean", "notes: a", "b",
                                                 "age: 42"}));
    EXPECT_EQ(caretLine(), 2);
    EXPECT_EQ(message(), "prenom: Jean");
    EXPECT_EQ(controls().cmdFiche.caption, "&Index");
    EXPECT_EQ(controls().cmdDivers.caption, "&Modif Fiche");
    EXPECT_EQ(controls().cmdQuitter.caption, "&Quitter");
    // currentIndexPos and configuration record 1 both hold Dupont's index position, 1.
    EXPECT_EQ(state().slot().currentIndexPos, 1);
    EXPECT_EQ(state().config.record(1).Valeur, 1);
    // entryValues is indexed so that 2 is notes, which keeps its CR LF, while currentField 2 names
    // prenom, the field under the caret.
    EXPECT_EQ(w.entry.entryValues[2], "a\r\nb");
    EXPECT_EQ(w.entry.currentField, 2);
}

TEST_F(CardViewTest, EnterOnTheHeaderShowsNothing) {
    openCard(1);
    EXPECT_EQ(view().viewMode, 1);
    // Header plus three cards: the index stays as it was.
    EXPECT_EQ(lines().size(), 4u);
}

TEST_F(CardViewTest, TheButtonsOfTheCardViewFollowWhatIsOpen) {
    struct Case {
        const char* name;
        void (*set)(AppState&);
        std::string fiche, divers, quitter;  // "-" hidden
    } cases[] = {
        {"read-only", [](AppState& s) { s.readOnlyMode = true; }, "&Index", "-", "&Quitter"},
        {"selected", [](AppState& s) { s.flags.selectedViewActive = true; }, "S\xE9lection",
         "&Modif Fiche", "&Quitter"},
        {"criteria", [](AppState& s) { s.flags.criteriaViewActive = true; }, "&Index",
         "&Modif Fiche", "Cri&t\xE8re"},
        {"replaced", [](AppState& s) { s.flags.replaceViewActive = true; }, "&Index",
         "&Modif Fiche", "Remplace"},
        {"linked", [](AppState& s) { s.flags.consultationLiee = true; }, "-", "-",
         "Retour primaire"},
        {"trash", [](AppState& s) { s.flags.trashViewActive = true; }, "&Index", "-", "&Quitter"},
    };
    auto shown = [](const Button& b) { return b.visible ? b.caption : std::string("-"); };
    // Each case resets read-only mode and the flags and shows the index again before setting its
    // one state, so no case leaks into the next. ShowCard is then called directly with the caret
    // on Dupont.
    for (const Case& c : cases) {
        state().readOnlyMode = false;
        state().flags = DialogFlags{};
        showIndex();
        c.set(state());
        clickLine(2);
        w.view.ShowCard();
        EXPECT_EQ(shown(controls().cmdFiche), c.fiche) << c.name;
        EXPECT_EQ(shown(controls().cmdDivers), c.divers) << c.name;
        EXPECT_EQ(shown(controls().cmdQuitter), c.quitter) << c.name;
    }
}

TEST_F(CardViewTest, TogglingFieldNamesKeepsTheCaretOnItsField) {
    openCard(2);
    clickLine(5);
    w.menu("MnuNomChamp");
    EXPECT_FALSE(view().showFieldNames);
    // Hiding the names stores 1 in the kExportSeparator record, and showing them again stores 0.
    EXPECT_EQ(state().config.record(kExportSeparator).Valeur, 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Dupont", "Jean", "a", "b", "42"}));
    EXPECT_EQ(caretText(), "42");
    EXPECT_EQ(message(), "42");
    EXPECT_FALSE(view().keepField);
    w.menu("MnuNomChamp");
    EXPECT_TRUE(view().showFieldNames);
    EXPECT_EQ(state().config.record(kExportSeparator).Valeur, 0);
    EXPECT_EQ(caretText(), "age: 42");
}

TEST_F(CardViewTest, TogglingFieldNamesOnTheFirstFieldPutsTheCaretOnLineTwo) {
    openCard(2);
    clickLine(1);
    w.menu("MnuNomChamp");
    EXPECT_EQ(caretLine(), 2);
    EXPECT_EQ(caretText(), "Jean");
}

TEST_F(CardViewTest, FieldNamesCannotBeToggledOutsideTheCardView) {
    w.menu("MnuNomChamp");
    // In the index the menu only beeps.
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(view().showFieldNames);
    openCard(2);
    state().keyHelpMode = true;
    // In key help mode the menu is only announced and the toggle is not applied.
    w.menu("MnuNomChamp");
    EXPECT_EQ(message(), "Fiche avec ou sans le nom des champs");
    EXPECT_TRUE(view().showFieldNames);
}

TEST_F(CardViewTest, SameFieldStepsKeepTheFieldAndBeepAtTheEnds) {
    openCard(2);
    clickLine(5);
    // Ctrl+Down steps to the next card and keeps the age field, even though Durand's card has
    // fewer lines than Dupont's.
    press(key::Down, kCtrl);
    EXPECT_EQ(lines().front(), "nom: Durand");
    EXPECT_EQ(caretText(), "age: 30");
    EXPECT_EQ(message(), "prenom: Jean");  // stepping does not announce
    press(key::Down, kCtrl);
    EXPECT_EQ(caretText(), "age: 7");
    press(key::Down, kCtrl);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(lines().front(), "nom: Martin");
    w.menu("mnuFichePrecedenteMemeChamp");
    EXPECT_EQ(caretText(), "age: 30");
    w.menu("mnuFichePrecedente");
    EXPECT_EQ(lines().front(), "nom: Dupont");
    EXPECT_EQ(caretLine(), 1);
    EXPECT_EQ(state().slot().currentIndexPos, 1);
    press(key::Up, kCtrl);
    EXPECT_EQ(platform.beeps, 2);
    press(key::Down, kShift);
    // Of this pair of presses, only one beeps.
    press(key::Up, kShift);
    EXPECT_EQ(platform.beeps, 3);
}

TEST_F(CardViewTest, StepsFromTheSelectedViewGoThroughTheSelectedCardsOnly) {
    state().index[1].selected = true;
    state().index[3].selected = true;
    w.view.BuildSelectedView();
    openCard(2);
    EXPECT_EQ(controls().cmdFiche.caption, "S\xE9lection");
    w.menu("mnuFicheSuivanteMemeChamp");
    EXPECT_EQ(lines().front(), "nom: Martin");
    // Martin is the last selected card, so this step beeps.
    w.menu("mnuFicheSuivanteMemeChamp");
    EXPECT_EQ(platform.beeps, 1);
    type(27);
    // Escape returns to the selected view, mode 3, with Martin on top.
    EXPECT_EQ(view().viewMode, 3);
    EXPECT_EQ(lines().front(), "Martin");
}

TEST_F(CardViewTest, FirstAndLastCardKeepTheCaretLineAndAnnounceIt) {
    openCard(3);
    clickLine(4);
    press(key::PageUp, kCtrl);
    EXPECT_EQ(lines().front(), "nom: Dupont");
    EXPECT_EQ(caretLine(), 4);
    EXPECT_EQ(message(), "b");
    press(key::PageDown, kCtrl);
    EXPECT_EQ(lines().front(), "nom: Martin");
    EXPECT_EQ(caretLine(), 4);
    EXPECT_EQ(message(), "age: 7");
    EXPECT_EQ(state().config.record(1).Valeur, 3);
    state().keyHelpMode = true;
    // In key help mode the first-card command is only announced, and Martin stays shown.
    w.menu("mnuPremiereFiche");
    EXPECT_EQ(message(), "Premi\xE8re fiche");
    EXPECT_EQ(lines().front(), "nom: Martin");
}

TEST_F(CardViewTest, EscapeLeavesTheCardForTheIndexOnThatCard) {
    openCard(3);
    type(27);
    EXPECT_EQ(view().viewMode, 1);
    // The index reopens with the card just left on its top line.
    EXPECT_EQ(lines().front(), "Durand");
    EXPECT_EQ(message(), "Durand");
}

TEST_F(CardViewTest, EscapeInTheIndexKeepsTheCardUnderTheCaret) {
    clickLine(4);
    type(27);
    // Escape stores Martin's index position 3 in record 1 and scrolls him to the top.
    EXPECT_EQ(state().config.record(1).Valeur, 3);
    EXPECT_EQ(lines().front(), "Martin");
}

TEST_F(CardViewTest, EscapeInKeyHelpModeKeepsThePositionSavedWhenItWasSwitchedOn) {
    press(key::PageUp, kCtrl);  // the header on top, the caret on Dupont
    w.menu("mnuAideTouche");
    // Switching key help on clears the text box while Dupont is the caret card; the later Escape
    // stores his position 1, not the header's.
    ASSERT_EQ(controls().txt.text, "");
    type(27);
    EXPECT_EQ(state().config.record(1).Valeur, 1);
}

// An index placing a card outside the record file is no longer trusted: it is built again, and
// the card shown with its values.
TEST_F(CardViewTest, ACardPlacedOutsideTheRecordFileIsShownOnceTheIndexIsRebuilt) {
    // Puts Durand's number position far beyond the record file.
    state().index[2].numberPosition = 1 << 30;
    openCard(3);
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"nom: Durand", "prenom: Paul", "notes: ", "age: 30"}));
    // The rebuilt index gives Durand a position inside the file, and he stays current at 2.
    EXPECT_NE(state().index[2].numberPosition, 1 << 30);
    EXPECT_EQ(state().slot().currentIndexPos, 2);
}

TEST_F(CardViewTest, AfterAStoredModificationTheCaretReturnsToTheLineBeingModified) {
    state().slot().currentIndexPos = 1;
    state().flags.modificationOpen = true;
    view().savedField = 3;
    w.entry.dialCaretLine = 2;
    w.view.ShowCard();
    EXPECT_EQ(caretText(), "b");
    EXPECT_FALSE(state().flags.modificationOpen);
}

}  // namespace
}  // namespace zemal::test
