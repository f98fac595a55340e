/*
 * Checks how typed letters move the index and selected views. With prefixMode off, a letter jumps
 * to the next line whose shown text starts with it, ignoring case and wrapping past the end. With
 * it on, letters build an upper-cased typedPrefix and the window jumps to the first line beginning
 * with it. The parameterised tests repeat the searches after 2500 extra lines, and the last tests
 * check that the text searched is the shown text, including selection marks and day names.
 */
#include "view/ViewFixture.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

class LetterJumpTest : public ViewTest {
  protected:
    void SetUp() override {
        makeNames({"Bernard", "Dubois", "Dupont", "Dupuis", "Durand", "martin", "Mercier", "Moreau",
                   "Petit"});
        showIndex();
    }
};

TEST_F(LetterJumpTest, AnInitialJumpsToTheNextLineWithItAndWrapsAround) {
    view().prefixMode = false;
    clickLine(8);  // Mercier
    EXPECT_TRUE(type('m'));
    EXPECT_EQ(lines().front(), "Moreau");
    EXPECT_EQ(controls().txt.caret, 0);
    EXPECT_EQ(message(), "Moreau");
    EXPECT_EQ(state().slot().currentIndexPos, 8);
    EXPECT_EQ(state().config.record(1).Valeur, 8);
    // Case is ignored, and the search wraps from Moreau back round to martin.
    type('M');
    EXPECT_EQ(lines().front(), "martin");
    type('m');
    EXPECT_EQ(lines().front(), "Mercier");
    EXPECT_EQ(platform.beeps, 0);
}

TEST_F(LetterJumpTest, AnInitialThatNoLineHasBeepsAndAnnouncesTheCaretLine) {
    view().prefixMode = false;
    clickLine(3);
    // No line starts with z, so the window stays at 1 and the caret line, Dubois, is announced.
    type('z');
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(message(), "Dubois");
    EXPECT_EQ(view().windowFirstLine, 1);
}

TEST_F(LetterJumpTest, SuccessiveLettersFindTheFirstLineWithThatBeginning) {
    typeText("dup");
    EXPECT_EQ(view().typedPrefix, "DUP");
    EXPECT_EQ(view().windowFirstLine, 4);
    EXPECT_EQ(lines().front(), "Dupont");
    EXPECT_EQ(caretLine(), 1);
    EXPECT_EQ(message(), "Dupont");
    type('u');
    EXPECT_EQ(lines().front(), "Dupuis");
    // Backspace drops the last letter and jumps back to the first line for DUP.
    type(8);
    EXPECT_EQ(view().typedPrefix, "DUP");
    EXPECT_EQ(lines().front(), "Dupont");
}

TEST_F(LetterJumpTest, APrefixThatMatchesNothingSaysSoAndStartsAgain) {
    typeText("dux");
    EXPECT_EQ(message(), "introuvable");
    EXPECT_EQ(view().typedPrefix, "");
    // The window keeps the line found for du, and the cleared prefix lets p start a new search.
    EXPECT_EQ(lines().front(), "Dubois");
    type('p');
    EXPECT_EQ(lines().front(), "Petit");
}

TEST_F(LetterJumpTest, BackspaceOnASingleLetterBeeps) {
    type('d');
    type(8);
    // Backspace does not empty the prefix: with a single letter it beeps and keeps D.
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(view().typedPrefix, "D");
}

TEST_F(LetterJumpTest, LineKeysOutsideTheCardViewAndHomeEndClearThePrefix) {
    for (int keyCode : {key::Down, key::Up, key::PageDown, key::PageUp, key::Home, key::End}) {
        typeText("du");
        ASSERT_EQ(view().typedPrefix, "DU");
        press(keyCode);
        EXPECT_EQ(view().typedPrefix, "") << keyCode;
    }
}

TEST_F(LetterJumpTest, LettersInTheCardViewDoNothing) {
    clickLine(2);
    type('\r');
    const std::vector<std::string> card = lines();
    // The card view does not take letters, so type returns false.
    EXPECT_FALSE(type('m'));
    EXPECT_EQ(lines(), card);
    EXPECT_EQ(view().typedPrefix, "");
}

TEST_F(LetterJumpTest, JumpsInTheSelectedViewLandOnTheCardShown) {
    // Index positions 2, 5 and 7 are Dubois, Durand and Mercier.
    for (int i : {2, 5, 7}) state().index[size_t(i)].selected = true;
    w.view.BuildSelectedView();
    view().prefixMode = false;
    type('m');
    EXPECT_EQ(lines().front(), "Mercier");
    // currentIndexPos is Mercier's index position 7, not his line in the selected view.
    EXPECT_EQ(state().slot().currentIndexPos, 7);
    type('d');
    EXPECT_EQ(lines().front(), "Dubois");
    type('\r');
    EXPECT_EQ(lines().front(), "nom: Dubois");
}

// The letters a view keeps of each line once a search has read many texts must find the lines
// the whole texts would: the searches run on the names alone, then after 2500 other lines.
class LongSearchTest : public ViewTest, public ::testing::WithParamInterface<int> {
  protected:
    void makeNamesAfterOthers(std::vector<std::string> names) {
        // Appends GetParam numbered names, 0 or 2500, after the given names.
        for (int i = 1; i <= GetParam(); ++i) names.push_back(numberedName(i));
        makeNames(names);
    }
};

TEST_P(LongSearchTest, PrefixesOfAnyLengthFindWhatTheShownTextsBegin) {
    makeNamesAfterOthers({"Zal", "Zalain", "Zalexandre", "Zalexis", "Z"});
    const int n = state().indexCount();
    state().index[size_t(n - 4)].selected = true;  // "Z"
    state().index[size_t(n - 3)].selected = true;  // "Zal"
    showIndex();
    struct Case {
        std::string typed;
        std::string found;  // the line found and announced, or "introuvable"
    } cases[] = {
        {"zale", "Zalexandre"},
        {"zalexi", "Zalexis"},
        {"zal s", "Zal s\xE9lectionn\xE9"},
        {"zal", "Zal s\xE9lectionn\xE9"},
        {"z s", "Z s\xE9lectionn\xE9"},
        {"zalx", "introuvable"},
        {"zalexandrex", "introuvable"},
    };
    // A prefix can run into the selection mark, and one longer than the shown text is not found.
    // The second round repeats every search after the first has read the texts, and must give the
    // same answers.
    for (int round = 1; round <= 2; ++round) {
        for (const Case& c : cases) {
            view().typedPrefix.clear();
            typeText(c.typed);
            EXPECT_EQ(message(), c.found) << c.typed << " round " << round;
        }
    }
}

TEST_P(LongSearchTest, InitialsWrapAroundThroughTheWholeView) {
    makeNamesAfterOthers({"Zo\xE9", "Ab"});
    view().prefixMode = false;
    showIndex();
    type('z');
    EXPECT_EQ(lines().front(), "Zo\xE9");
    type('a');
    EXPECT_EQ(lines().front(), "Ab");
    // No line starts with y, so the jump beeps.
    type('y');
    EXPECT_EQ(platform.beeps, 1);
}

TEST_P(LongSearchTest, LetterJumpsReadTheTextsOfTheViewBuiltLast) {
    view().prefixMode = false;
    makeNamesAfterOthers({"Bernard", "Martin"});
    showIndex();
    type('m');
    EXPECT_EQ(lines().front(), "Martin");
    // After the base is rebuilt with Moreau and Petit, jumps must find them rather than the lines
    // of the first build.
    makeNamesAfterOthers({"Bernard", "Moreau", "Petit"});
    showIndex();
    type('p');
    EXPECT_EQ(lines().front(), "Petit");
    type('m');
    EXPECT_EQ(lines().front(), "Moreau");
}

INSTANTIATE_TEST_SUITE_P(ShortAndLong, LongSearchTest, ::testing::Values(0, 2500));

TEST_F(ViewTest, LetterJumpsSeeTheDayNamesShown) {
    makeBase({field("jour", kDate)}, {{"04/12/2026"}, {"05/12/2026"}, {"06/12/2026"}});
    state().dayNameOnDates = true;
    showIndex();
    // The search matches samedi in the shown text of 05/12/2026 rather than the stored date, and
    // the initial d then finds dimanche.
    typeText("sa");
    EXPECT_EQ(lines().front(),
              "samedi 05 d\xE9"
              "cembre 2026");
    view().prefixMode = false;
    type('d');
    EXPECT_EQ(lines().front(),
              "dimanche 06 d\xE9"
              "cembre 2026");
}

}  // namespace
}  // namespace zemal::test
