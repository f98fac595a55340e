// Marking cards: the mark, its suffix on the line and the messages.
#include <gtest/gtest.h>

#include "search/SelectionFixture.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

const std::string kMarked = " s\xE9lectionn\xE9";

TEST_F(SelectionTest, MarkingTheCardUnderTheCaretAndUnmarkingIt) {
    startOn();
    caretOnCard(positionOf("Durand"));
    controls().txt.caret = 3;
    w().menu("MnuSelection");
    EXPECT_TRUE(state().index[size_t(positionOf("Durand"))].selected);
    EXPECT_EQ(shownLines()[0], "Durand" + kMarked);
    EXPECT_EQ(controls().txt.caret, 3);
    EXPECT_EQ(message(), "Durand" + kMarked + " ");

    // Marked already: nothing, not even a message.
    const unsigned serial = controls().messageSerial;
    w().menu("MnuSelection");
    EXPECT_EQ(controls().messageSerial, serial);

    w().keyUp(Ctl::Txt, key::Space, kCtrl);
    EXPECT_FALSE(state().index[size_t(positionOf("Durand"))].selected);
    EXPECT_EQ(shownLines()[0], "Durand");
    EXPECT_EQ(message(), "Durandsans s\xE9lection ");
}

TEST_F(SelectionTest, ShiftDownMarksTheCardTheCaretReached) {
    startOn();
    caretOnCard(0);
    // The text area has moved its caret to line 2 when the key is released.
    w().view.PutCaretOnLine(2);
    w().keyUp(Ctl::Txt, key::Down, kShift);
    EXPECT_TRUE(state().index[1].selected);
    EXPECT_FALSE(state().index[2].selected);
    EXPECT_EQ(shownLines()[1], "Dupont" + kMarked);
    w().view.PutCaretOnLine(3);
    w().keyUp(Ctl::Txt, key::Up, kShift);
    EXPECT_TRUE(state().index[2].selected);
    // Unmarking everything acts on the index view only.
    w().menu("MnuAfficheSelection");
    w().menu("MnuDeSelectionTout");
    EXPECT_TRUE(state().index[1].selected);
}

TEST_F(SelectionTest, MarkingAndUnmarkingEverythingShown) {
    startOn();
    w().menu("MnuSelectionTout");
    EXPECT_EQ(message(),
              " 3 s\xE9lectionn\xE9"
              "es ");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(state().index[size_t(i)].selected);
    EXPECT_EQ(shownLines()[0], "Dupont" + kMarked);
    w().menu("MnuDeSelectionTout");
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(state().index[size_t(i)].selected);
    EXPECT_EQ(shownLines()[0], "Dupont");
}

// The result of a criteria search is a list of index entries of its own, shown while the flag
// of the criteria view is set: only its cards are marked, and unmarking keeps that view.
TEST_F(SelectionTest, MarkingEverythingInACriteriaResultMarksItsCardsOnly) {
    startOn();
    ViewState& v = w().viewState;
    v.wholeIndexList = false;
    v.viewLineEntry = {0, positionOf("Durand"), positionOf("Martin")};
    v.listHeader = " 2 fiches sur crit\xE8re de ADRESSE";
    v.windowFirstLine = 1;
    state().flags.criteriaViewActive = true;
    w().view.FillTextWindow();
    w().menu("MnuSelectionTout");
    EXPECT_EQ(message(),
              "2 s\xE9lectionn\xE9"
              "es ");
    EXPECT_FALSE(state().index[size_t(positionOf("Dupont"))].selected);
    EXPECT_EQ(shownLines(), (std::vector<std::string>{" 2 fiches sur crit\xE8re de ADRESSE",
                                                      "Durand" + kMarked, "Martin" + kMarked}));
    w().menu("MnuDeSelectionTout");
    EXPECT_EQ(shownLines(), (std::vector<std::string>{" 2 fiches sur crit\xE8re de ADRESSE",
                                                      "Durand", "Martin"}));
}

TEST_F(SelectionTest, TheMarkingCommandsNameThemselvesInKeyHelpMode) {
    startOn();
    w().menu("mnuAideTouche");
    const std::pair<const char*, std::string> commands[] = {
        {"MnuSelection", "s\xE9lection d'une fiche "},
        {"MnuDeSelection", "d\xE9s\xE9lection d'une fiche "},
        {"MnuSelectionTout", "s\xE9lection de tout l'affichage "},
        {"MnuDeSelectionTout", "d\xE9selection totale "},
        {"MnuSelectionChamp", "s\xE9lection/d\xE9selection d'un champ "},
        {"MnuCopieSelectionChamp", "copie des champs s\xE9lectionn\xE9s dans le presse papier "},
        {"MnuCopieSelection", "copie des s\xE9lections "},
    };
    for (const auto& [name, text] : commands) {
        w().menu(name);
        EXPECT_EQ(message(), text) << name;
    }
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(state().index[size_t(i)].selected);
}

}  // namespace
}  // namespace zemal::test
