// The index difference of two open bases, one way only.
#include <gtest/gtest.h>

#include "search/SelectionFixture.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

// The comparison keeps, from the current base adresse, the cards whose text is missing from
// clients. Martin and Dupont are kept and Durand, present in both, is not. The result lists them
// sorted, under a count line.
TEST_F(SelectionTest, TheCardsMissingFromTheOtherBaseAreShownMarked) {
    base = writeBase("adresse", {"Martin", "Durand", "Dupont"});
    const std::string other = writeBase("clients", {"Durand", "Zola"});
    startOnBases({base, other});
    w().menu("mnuCompareIndex");
    EXPECT_EQ(state().currentBaseSlot, 1);
    // A depth back at zero shows that each busy start during the comparison was matched by its
    // end.
    EXPECT_EQ(platform.busyDepth, 0);
    EXPECT_EQ(w().viewState.viewMode, 3);
    // Zola, missing from adresse, is not reported.
    ASSERT_EQ(w().viewState.viewLineCount(), 3);
    EXPECT_EQ(w().view.ViewLine(1),
              " 2 fiches s\xE9lectionn\xE9"
              "es de ADRESSE");
    EXPECT_EQ(w().view.ViewLine(2), "Dupont");
    EXPECT_EQ(w().view.ViewLine(3), "Martin");
    EXPECT_FALSE(state().index[size_t(positionOf("Durand"))].selected);
    // The files of both slots still agree with the state, since the comparison only reads the
    // other base.
    expectSlotFilesAgree(1);
    expectSlotFilesAgree(2);
}

// Three refusals in turn. First, every adresse card is also in clients, so the view stays in mode
// 1. Then a card is shown instead of the index. Then one base is left once mnuFermer has run.
TEST_F(SelectionTest, TheIndexDifferenceNeedsTwoBasesAndTheIndex) {
    base = writeBase("adresse", {"Martin", "Durand"});
    const std::string other = writeBase("clients", {"Durand", "Martin", "Zola"});
    startOnBases({base, other});
    w().menu("mnuCompareIndex");
    // The box list is checked before back() reads its last entry.
    ASSERT_FALSE(platform.boxes.empty());
    EXPECT_EQ(platform.boxes.back().text, "bases identiques");
    EXPECT_EQ(w().viewState.viewMode, 1);

    caretOnCard(1);
    w().view.ShowCard();
    w().menu("mnuCompareIndex");
    EXPECT_EQ(platform.boxes.back().text, "mettez vous en index");

    w().menu("mnuFermer");
    w().menu("mnuCompareIndex");
    EXPECT_EQ(platform.boxes.back().text,
              "au moins 2 bases doivent \xEAtre affich\xE9"
              "es");
}

}  // namespace
}  // namespace zemal::test
