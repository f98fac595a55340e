#include "view/ViewFixture.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

const std::string kSelected = " s\xE9lectionn\xE9";

TEST_F(ViewTest, HeaderCountsTheCardsOfTheBase) {
    // Twelve cards give the header plus 12 lines, with the caret and the announcement on the
    // header.
    makeNumbered(12);
    showIndex();
    EXPECT_EQ(lines().front(), " 12 fiches de adresse");
    EXPECT_EQ(lines().size(), 13u);
    EXPECT_EQ(caretLine(), 1);
    EXPECT_EQ(message(), " 12 fiches de adresse");

    makeNames({});
    showIndex();
    EXPECT_EQ(lines(), std::vector<std::string>{" 0 fiches de adresse"});
}

TEST_F(ViewTest, TheCurrentCardIsTheTopLineOfTheWindow) {
    makeNumbered(100);
    struct Case {
        int current;
        size_t shownLines;
    } cases[] = {{50, 30}, {90, 11}, {100, 1}, {0, 30}};
    for (const Case& c : cases) {
        state().slot().currentIndexPos = c.current;
        w.view.Affiche();
        EXPECT_EQ(view().windowFirstLine, c.current + 1);
        EXPECT_EQ(lines().size(), c.shownLines) << c.current;
        EXPECT_EQ(caretLine(), 1);
        EXPECT_TRUE(view().atWindowTop);
    }
    state().slot().currentIndexPos = 50;
    w.view.Affiche();
    EXPECT_EQ(lines().front(), numberedName(50));
    EXPECT_EQ(lines().back(), numberedName(79));
}

TEST_F(ViewTest, SelectedCardsAreMarkedInTheIndexAndListedAloneInTheSelectedView) {
    makeNames({"Dupont", "Durand", "Martin"});
    state().index[2].selected = true;
    state().index[3].selected = true;
    showIndex();
    EXPECT_EQ(lines(), (std::vector<std::string>{" 3 fiches de adresse", "Dupont",
                                                 "Durand" + kSelected, "Martin" + kSelected}));
    w.menu("MnuAfficheSelection");
    EXPECT_EQ(view().viewMode, 3);
    EXPECT_TRUE(state().flags.selectedViewActive);
    EXPECT_EQ(lines(), (std::vector<std::string>{" 2 fiches s\xE9lectionn\xE9"
                                                 "es de adresse",
                                                 "Durand", "Martin"}));
    EXPECT_EQ(message(),
              " 2 fiches s\xE9lectionn\xE9"
              "es de adresse");
    EXPECT_EQ(controls().cmdFiche.caption, "Fiche");
    EXPECT_EQ(controls().cmdDivers.caption, "&Index");
    EXPECT_EQ(controls().cmdQuitter.caption, "&Quitter");
}

TEST_F(ViewTest, TheSelectedViewOpensOnTheCurrentCardWhenItHoldsIt) {
    makeNumbered(40);
    // Card 35 is selected, so the view opens on it and shows only 35 and 36; card 20 is not
    // selected, so the view opens on its header.
    for (int i : {5, 35, 36}) state().index[size_t(i)].selected = true;
    state().slot().currentIndexPos = 35;
    w.view.BuildSelectedView();
    EXPECT_EQ(lines(), (std::vector<std::string>{numberedName(35), numberedName(36)}));
    state().slot().currentIndexPos = 20;
    w.view.BuildSelectedView();
    EXPECT_EQ(lines().front(),
              " 3 fiches s\xE9lectionn\xE9"
              "es de adresse");
}

TEST_F(ViewTest, KeyHelpModeOnlyAnnouncesTheSelectedView) {
    makeNames({"Dupont"});
    showIndex();
    state().keyHelpMode = true;
    w.view.BuildSelectedView();
    EXPECT_EQ(message(),
              "affichage des fiches s\xE9lectionn\xE9"
              "es");
    EXPECT_EQ(view().viewMode, 1);
    // Still the index, with the header plus one card.
    EXPECT_EQ(lines().size(), 2u);
}

TEST_F(ViewTest, DatesOfTheFirstFieldShowTheirDayNameWhenTheOptionIsOn) {
    makeBase({field("jour", kDate), field("quoi")},
             {{"05/12/2026", "concert"}, {"pas de date", "x"}});
    showIndex();
    EXPECT_EQ(lines()[2], "05/12/2026");
    state().dayNameOnDates = true;
    // Only the date line changes its text; the lines keep the same order as without the option.
    showIndex();
    EXPECT_EQ(lines(), (std::vector<std::string>{" 2 fiches de adresse", "pas de date",
                                                 "samedi 05 d\xE9"
                                                 "cembre 2026"}));
}

}  // namespace
}  // namespace zemal::test
