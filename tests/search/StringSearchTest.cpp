// The string search through the window: on the index (or the list shown) and on the cards.
#include <string>

#include "app/KeyHelp.h"
#include "app/Modes.h"
#include "core/Parallel.h"
#include "edit/EntryFixture.h"
#include "search/StringSearch.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

// The index positions 1 to 4 hold Aline Dupont, Bob, Dupont and Zoe dupontel.
const char* kNames = "version3|1\nNom|1\nVille|1\n";
// Sorted: Aline Dupont, Bob, Dupont, Zoe dupontel.
const char* kFourCards =
    "Dupont\n\x19\nParis\n\x19\n\x1E 1\n"
    "Zoe dupontel\n\x19\nLille\n\x19\n\x1E 2\n"
    "Aline Dupont\n\x19\nLyon\n\x19\n\x1E 3\n"
    "Bob\n\x19\n\xE9l\xE8ve\n\x19\n\x1E 4\n";

class StringSearchTest : public EntryTest {
  protected:
    void SetUp() override { startOn(kNames, kFourCards); }
    // The index view with the line of index position k (0: the heading) at the top.
    void topAt(int k) {
        // setCurrentCard then LitIndex shows the index view with that position current.
        w().view.setCurrentCard(k);
        w().modes.LitIndex();
    }
    void searchFor(const std::string& text, bool forward = true) {
        // The answer is queued before the menu, which asks for it at once.
        platform.inputAnswers.push_back(text);
        w().menu(forward ? "mnuRechercheEntreeavant" : "mnuRechercheEntreeArriere");
    }
    void next(bool forward = true) {
        w().menu(forward ? "mnuRechercheSuivante" : "mnuRecherchePrecedente");
    }
    int current() { return w().view.currentCard(); }
    std::string topLine() { return w().view.ViewLine(w().viewState.windowFirstLine); }
};

TEST_F(StringSearchTest, IndexPrefersAnEqualLineFurtherDownAndNeverWraps) {
    topAt(0);
    // Aline Dupont (1) holds DUPONT too, but Dupont (3), equal to the needle, is taken. The search
    // string is kept in capitals.
    searchFor("dupont");
    EXPECT_EQ(platform.inputPrompts.back(), "Recherche sur l'index");
    EXPECT_EQ(said(), "Dupont");
    EXPECT_EQ(topLine(), "Dupont");
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(w().search.searchString(), "DUPONT");

    // Forward from 3 reaches Zoe dupontel (4) and then nothing: the search does not wrap to the
    // top, and the window stays where it was.
    next();
    EXPECT_EQ(said(), "Zoe dupontel");
    next();
    EXPECT_EQ(said(), "introuvable");
    EXPECT_EQ(topLine(), "Zoe dupontel");

    // Backward from 4 the search finds Dupont (3), then Aline Dupont (1), then nothing.
    next(false);
    EXPECT_EQ(said(), "Dupont");
    next(false);
    EXPECT_EQ(said(), "Aline Dupont");
    next(false);
    EXPECT_EQ(said(), "introuvable");
    EXPECT_EQ(topLine(), "Aline Dupont");
}

// A long index search runs in two halves at once; cut even into halves of two lines, it finds what
// the search in one piece finds, from every line and both ways.
TEST_F(StringSearchTest, TheSearchInTwoHalvesFindsWhatTheWholeSearchFinds) {
    // One list of results per parts count, filled in the same order for both.
    std::vector<std::string> results[2];
    for (int parts : {1, 2}) {
        // Forces the index search into this many parts; 2 on four lines gives halves of two lines.
        forceParallelParts(parts);
        for (const char* needle : {"dupont", "DUPONT", "zoe", "e", "bob", "x", "Dupont "}) {
            for (int top = 0; top <= 4; ++top) {
                for (bool forward : {true, false}) {
                    topAt(top);
                    searchFor(needle, forward);
                    // Each result joins the message and the current card, so a different find, or
                    // the same text found at another place, makes the lists differ.
                    results[parts - 1].push_back(said() + " @" + std::to_string(current()));
                }
            }
        }
    }
    // The split is set back to 0 once both runs are recorded.
    forceParallelParts(0);
    EXPECT_EQ(results[1], results[0]);
}

TEST_F(StringSearchTest, TheHeadingIsNeverFound) {
    // Neither a backward search from position 2 nor a forward one from the heading lands on the
    // heading line.
    topAt(2);
    searchFor("fiches", false);
    EXPECT_EQ(said(), "introuvable");
    topAt(0);
    searchFor("fiches");
    EXPECT_EQ(said(), "introuvable");
}

TEST_F(StringSearchTest, AccentsAreLettersOfTheirOwn) {
    topAt(1);
    // Opens Aline Dupont's card. The search then goes on into Bob's card, whose Ville holds élève.
    w().view.ShowCard();
    searchFor("eleve");
    EXPECT_EQ(said(), "introuvable");
    // The needle written with its accents in capitals finds it, and the card line is said with its
    // field name.
    searchFor("\xC9L\xC8VE");
    EXPECT_EQ(said(), "Ville: \xE9l\xE8ve");
}

TEST_F(StringSearchTest, AnEmptyAnswerDoesNothingAndTheNextSearchBeforeAnyFindsTheNextLine) {
    topAt(1);
    // The empty answer leaves the search string empty and the caret on Aline Dupont.
    searchFor("");
    EXPECT_EQ(said(), "Aline Dupont");
    EXPECT_EQ(w().search.searchString(), "");
    // With no string, the next search just moves one line down, to Bob.
    next();
    EXPECT_EQ(said(), "Bob");
}

TEST_F(StringSearchTest, CardSearchGoesOnInTheFollowingCardsAndBack) {
    topAt(1);
    w().view.ShowCard();  // Aline Dupont
    // The hit is on the Ville line of card 4, and the card view (mode 2) stays open on it.
    searchFor("li");
    EXPECT_EQ(platform.inputPrompts.back(), "recherche en avant d'une chaine sur tous les champs");
    EXPECT_EQ(said(), "Ville: Lille");
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(w().viewState.viewMode, 2);

    // No later card holds LI, so the caret stays on card 4.
    next();
    EXPECT_EQ(said(), "introuvable");
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(topLine(), "Ville: Lille");

    // Card lines are searched as shown, with the field name included, so "nom: a" finds "Nom:
    // Aline Dupont" going back to card 1.
    searchFor("nom: a", false);
    EXPECT_EQ(platform.inputPrompts.back(),
              "recherche en arri\xE8re d'une chaine sur tous les champs");
    EXPECT_EQ(said(), "Nom: Aline Dupont");
    EXPECT_EQ(current(), 1);
}

TEST_F(StringSearchTest, KeyHelpOnlyAnnounces) {
    // In key help mode the search command only names itself, and no prompt is shown.
    w().keyHelp.mnuAideTouche();
    topAt(0);
    searchFor("dupont");
    EXPECT_EQ(said(), "dialogue recherche en avant depuis le curseur");
    EXPECT_TRUE(platform.inputPrompts.empty());
}

class CardSearchBeepTest : public EntryTest {};

TEST_F(CardSearchBeepTest, BeepsEveryHundredLinesExamined) {
    std::string cards;
    // 120 cards, each made of a Nom line, a field end, a Ville line, a field end and its numbered
    // end line.
    for (int n = 1; n <= 120; ++n)
        cards += "carte " + std::to_string(1000 + n) + "\n\x19\nville\n\x19\n\x1E " +
                 std::to_string(n) + "\n";
    startOn(kNames, cards);
    w().view.setCurrentCard(1);
    w().modes.LitIndex();
    w().view.ShowCard();
    const int before = platform.beeps;
    platform.inputAnswers.push_back("nulle part");
    // The needle is in no card, so the search runs to the last card.
    w().menu("mnuRechercheEntreeavant");
    EXPECT_EQ(said(), "introuvable");
    // 238 or 239 lines after the caret, by the line the card opens on.
    EXPECT_EQ(platform.beeps - before, 2);
    // With nothing found, the open card stays current.
    EXPECT_EQ(w().view.currentCard(), 1);
}

}  // namespace
}  // namespace zemal::test
