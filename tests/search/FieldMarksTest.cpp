// Marking the fields of the card shown, and copying the marked values to the clipboard.
#include <gtest/gtest.h>

#include "search/Selection.h"
#include "search/SelectionFixture.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

// The suffix that the view adds to each marked line.
const std::string kMarked = " s\xE9lectionn\xE9";

class FieldMarksTest : public SelectionTest {
  protected:
    // Dupont of Paris (two lines: Paris, nord), 42 years, code "7"; the card is shown with the
    // caret on the line of the field `field`.
    void showDupont(int line) {
        base = writeCards("gens", {"nom|1", "ville|1", "age|3", "code|1"},
                          {{"Dupont", "\x19", "Paris", "nord", "\x19", "42", "7", "\x19"}});
        startOnBases({base});
        caretOnCard(1);
        w().view.ShowCard();
        w().view.PutCaretOnLine(line);
    }
};

TEST_F(FieldMarksTest, SpaceMarksEveryLineOfTheFieldAndSpaceAgainUnmarksIt) {
    showDupont(2);
    EXPECT_TRUE(w().keyChar(Ctl::Txt, ' '));
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"nom: Dupont", "ville: Paris" + kMarked,
                                                      "nord" + kMarked, "age: 42", "code: 7"}));
    EXPECT_EQ(message(), "champ ville" + kMarked + " ");
    EXPECT_TRUE(w().selection.fieldSelected(2));
    EXPECT_EQ(w().entry.currentField, 2);

    w().view.PutCaretOnLine(3);
    w().keyChar(Ctl::Txt, ' ');
    EXPECT_EQ(shownLines()[1], "ville: Paris");
    EXPECT_EQ(shownLines()[2], "nord");
    EXPECT_EQ(message(), "champ villesans s\xE9lection ");
    EXPECT_FALSE(w().selection.fieldSelected(2));
}

// The marked values are joined with "\r\n" in field order, ville keeping its two lines.
TEST_F(FieldMarksTest, MarkedValuesGoToTheClipboardOnePerLine) {
    struct Case {
        std::vector<int> lines;  // card lines marked, one per field
        std::string clipboard;
    };
    const Case cases[] = {
        {{2, 4}, "Paris\r\nnord\r\n42"},
        {{1, 5}, "Dupont\r\n7"},
        // A single character alone keeps its line end: the cut applies beyond 3 characters.
        {{5}, "7\r\n"},
        {{4}, "42"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        showDupont(1);
        for (int line : c.lines) {
            w().view.PutCaretOnLine(line);
            w().menu("MnuSelectionChamp");
        }
        // A value is put in the clipboard first, so the case with no mark proves that the copy
        // overwrites it.
        platform.setClipboard("ancien");
        w().menu("MnuCopieSelectionChamp");
        EXPECT_EQ(platform.clipboard(), c.clipboard) << c.clipboard;
        EXPECT_EQ(message(),
                  "s\xE9lections des champs copi\xE9"
                  "es dans le presse papier ");
        // The fixture is restarted, so each case begins on a new base with no mark.
        TearDown();
        SetUp();
    }
}

// Selecting all fields marks every line, ville's second line included. The copy then holds all
// five values in order, and deselecting all removes every suffix.
TEST_F(FieldMarksTest, MarkingAndUnmarkingEveryField) {
    showDupont(4);
    w().menu("MnuSelectionChamp");
    w().menu("MnuSelectionTout");
    EXPECT_EQ(message(), "s\xE9lection totale ");
    for (const std::string& line : shownLines())
        EXPECT_EQ(line.find(kMarked) + kMarked.size(), line.size()) << line;
    EXPECT_EQ(shownLines()[3], "age: 42" + kMarked);
    w().menu("MnuCopieSelectionChamp");
    EXPECT_EQ(platform.clipboard(), "Dupont\r\nParis\r\nnord\r\n42\r\n7");

    w().menu("MnuDeSelectionTout");
    EXPECT_EQ(message(), "d\xE9selection totale ");
    EXPECT_EQ(shownLines(), (std::vector<std::string>{"nom: Dupont", "ville: Paris", "nord",
                                                      "age: 42", "code: 7"}));
    for (int f = 1; f <= 4; ++f) EXPECT_FALSE(w().selection.fieldSelected(f));
}

// Field marks belong to the base. After moving to the next base, field 1 reads as unmarked there.
TEST_F(FieldMarksTest, FieldMarksStayWithTheirBase) {
    const std::string other = writeCards("autre", {"nom|1"}, {{"Zola", "\x19"}});
    base = writeCards("gens", {"nom|1", "ville|1"}, {{"Dupont", "\x19", "Paris", "\x19"}});
    startOnBases({base, other});
    caretOnCard(1);
    w().view.ShowCard();
    w().menu("MnuSelectionTout");
    EXPECT_TRUE(w().selection.fieldSelected(1));
    w().menu("mnuFichierSuivant");
    EXPECT_FALSE(w().selection.fieldSelected(1));
}

}  // namespace
}  // namespace zemal::test
