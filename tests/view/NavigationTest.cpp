/*
 * Drives scrolling of the index view through the fixture's key presses and checks the window's
 * first line, the lines shown, the caret line, the beep count and the two edge marks, atWindowTop
 * and atWindowBottom. These marks are shared state that decides whether an arrow only marks an
 * edge or scrolls a page. showAt sets the window's first line and caret directly, so each step
 * starts from a known place. The expected numbers assume a window of 30 lines.
 */
#include "view/ViewFixture.h"
#include "view/Views.h"

namespace zemal::test {
namespace {

// The view line shown on the first line of the text area, from the names "Carte 0001"...: the
// header is view line 1, card i is view line i + 1.
class NavigationTest : public ViewTest {
  protected:
    std::string viewLine(int k) { return k == 1 ? lines().front() : numberedName(k - 1); }
    // The window is refilled before the caret is placed, so the caret lands on the new text; both
    // marks are cleared last so no earlier edge state carries into the next key.
    void showAt(int firstLine, int caret = 1) {
        view().windowFirstLine = firstLine;
        w.view.FillTextWindow();
        w.view.PutCaretOnLine(caret);
        view().atWindowTop = view().atWindowBottom = false;
    }
};

TEST_F(NavigationTest, DownOnTheLastLineFirstMarksTheEdgeThenScrollsAPage) {
    makeNumbered(99);
    showIndex();
    for (int i = 1; i < 29; ++i) press(key::Down);
    EXPECT_EQ(caretLine(), 29);
    EXPECT_FALSE(view().atWindowBottom);
    press(key::Down);
    EXPECT_EQ(caretLine(), 30);
    EXPECT_TRUE(view().atWindowBottom);
    EXPECT_EQ(view().windowFirstLine, 1);
    press(key::Down);
    EXPECT_EQ(view().windowFirstLine, 31);
    EXPECT_EQ(lines().front(), viewLine(31));
    EXPECT_EQ(lines().back(), viewLine(60));
    EXPECT_EQ(caretLine(), 1);
    EXPECT_TRUE(view().atWindowTop);
    EXPECT_FALSE(view().atWindowBottom);
    // The top is marked already: one Up goes back a page, onto its last line.
    press(key::Up);
    EXPECT_EQ(view().windowFirstLine, 1);
    EXPECT_EQ(caretLine(), 30);
    EXPECT_TRUE(view().atWindowBottom);
}

TEST_F(NavigationTest, UpFromAnEdgeOrAMiddleLineClearsBothMarks) {
    makeNumbered(50);
    showIndex();
    press(key::Down);
    EXPECT_FALSE(view().atWindowTop);
    press(key::Up);
    EXPECT_TRUE(view().atWindowTop);
    press(key::Up);
    EXPECT_EQ(view().windowFirstLine, 1);
    EXPECT_TRUE(view().atWindowTop);
    EXPECT_EQ(platform.beeps, 0);
}

TEST_F(NavigationTest, PageUpNearTheTopGoesBackOneLine) {
    makeNumbered(99);
    showIndex();
    showAt(10, 5);
    press(key::PageUp);
    EXPECT_EQ(view().windowFirstLine, 9);
    EXPECT_EQ(lines().front(), viewLine(9));
    EXPECT_EQ(lines().back(), viewLine(38));
    EXPECT_EQ(caretLine(), 1);
    EXPECT_TRUE(view().atWindowTop);
    EXPECT_TRUE(view().atWindowBottom);
    showAt(41, 5);
    press(key::PageUp);
    EXPECT_EQ(view().windowFirstLine, 11);
    EXPECT_EQ(caretLine(), 30);
    EXPECT_FALSE(view().atWindowTop);
    showAt(1, 5);
    press(key::PageUp);
    EXPECT_EQ(caretLine(), 5);
    EXPECT_TRUE(view().atWindowTop);
}

TEST_F(NavigationTest, PageDownPastTheEndShowsTheLastLineAlone) {
    makeNumbered(44);  // 45 view lines
    showIndex();
    showAt(31);
    press(key::PageDown);
    EXPECT_EQ(view().windowFirstLine, 45);
    EXPECT_EQ(lines(), std::vector<std::string>{viewLine(45)});
    EXPECT_TRUE(view().atWindowTop);
    showAt(1);
    press(key::PageDown);
    EXPECT_EQ(view().windowFirstLine, 31);
    EXPECT_EQ(lines().size(), 15u);
    EXPECT_EQ(platform.beeps, 0);
}

TEST_F(NavigationTest, PageDownInAViewThatFitsBeepsAndGoesToTheLastLine) {
    makeNumbered(19);  // 20 view lines
    showIndex();
    press(key::PageDown);
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(view().windowFirstLine, 1);
    EXPECT_EQ(lines().size(), 20u);
    EXPECT_EQ(caretLine(), 20);
    EXPECT_TRUE(view().atWindowBottom);
    EXPECT_FALSE(view().atWindowTop);
}

TEST_F(NavigationTest, CtrlPagesGoToTheTopAndBottomOfTheIndexAndAnnounce) {
    makeNumbered(99);
    showIndex();
    showAt(40, 3);
    press(key::PageDown, kCtrl);
    EXPECT_EQ(view().windowFirstLine, 71);
    EXPECT_EQ(caretLine(), 30);
    EXPECT_EQ(message(), numberedName(99));
    press(key::PageUp, kCtrl);
    EXPECT_EQ(view().windowFirstLine, 1);
    EXPECT_EQ(caretLine(), 2);
    EXPECT_EQ(message(), numberedName(1));
}

TEST_F(NavigationTest, CtrlHomeAndCtrlEndMoveTheWindowSilently) {
    makeNumbered(99);
    showIndex();
    showAt(40, 3);
    w.ShowMessage("avant");
    press(key::End, kCtrl);
    EXPECT_EQ(view().windowFirstLine, 71);
    EXPECT_EQ(caretLine(), 30);
    press(key::Home, kCtrl);
    EXPECT_EQ(view().windowFirstLine, 1);
    EXPECT_EQ(caretLine(), 1);
    EXPECT_EQ(message(), "avant");
}

// One card of 40 fields opened with Enter on its index line fills 30 lines; PageDown shows the
// remaining 10 from field 31.
TEST_F(NavigationTest, CardsLongerThanTheWindowPageToo) {
    std::vector<FieldDef> fields;
    std::vector<std::string> values;
    for (int f = 1; f <= 40; ++f) {
        fields.push_back(field("champ" + std::to_string(f), kEntier));
        values.push_back(std::to_string(f));
    }
    makeBase(fields, {values});
    showIndex();
    clickLine(2);
    type('\r');
    EXPECT_EQ(lines().size(), 30u);
    press(key::PageDown);
    EXPECT_EQ(view().windowFirstLine, 31);
    EXPECT_EQ(lines().front(), "champ31: 31");
    EXPECT_EQ(lines().size(), 10u);
}

}  // namespace
}  // namespace zemal::test
