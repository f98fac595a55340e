// The password question while the bases of the last run are opened again, and the screen
// colours kept in the configuration from one run to the next.
#include "app/ConfigTable.h"
#include "app/window/WindowFixture.h"
#include "store/BaseNames.h"
#include "store/ProtectionLine.h"

namespace zemal::test {
namespace {

class LaunchTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* name : {"a", "b", "c"})
            paths.push_back(writeBase(name, {std::string("carte ") + name}));
        // Base b is protected by "secret", in the older form.
        writeAll(paths[1], "\x1C" + CoderMotDePasse("secret") + "\r\n" + readAll(paths[1]));
        writeConfig(paths, 3);
    }
    void type(const std::string& text, char end) {
        controls().txtPasse.text = text;
        w().keyChar(Ctl::TxtPasse, end);
    }
    std::vector<std::string> titles() {
        std::vector<std::string> t;
        for (int k = 1; k <= state().openBaseCount; ++k) t.push_back(NomAffiche(entry(k)));
        return t;
    }
    std::vector<std::string> paths;
};

TEST_F(LaunchTest, TheLaunchWaitsForThePasswordThenOpensTheNextBases) {
    start();
    EXPECT_EQ(state().openBaseCount, 2);
    EXPECT_TRUE(controls().txtPasse.visible);
    EXPECT_EQ(controls().focus, "txtPasse");
    EXPECT_EQ(controls().lblPasse.caption, "Mot de passe sur B");
    type("faux", '\r');
    EXPECT_EQ(message(), "mot de passe invalide ");
    EXPECT_TRUE(controls().txtPasse.text.empty());
    type("secret", '\r');
    EXPECT_TRUE(controls().txtPasse.text.empty());
    EXPECT_FALSE(controls().txtPasse.visible);
    EXPECT_EQ(titles(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(state().currentBaseSlot, 1);
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"carte a"});
    // The working copy of b now holds a hash, and b is to be saved.
    EXPECT_EQ(passwordFormOf(state().slot(2).password), PasswordForm::Hash);
    EXPECT_EQ(checkProtectionLines(state().slot(2).workingRecordFile).form, PasswordForm::Hash);
    EXPECT_TRUE(state().slot(2).recordsChanged);
    EXPECT_EQ(checkProtectionLines(paths[1]).form, PasswordForm::Legacy);
}

TEST_F(LaunchTest, EscapeAtTheQuestionLeavesBaseOneAlone) {
    start();
    type("sec", '\x1B');
    EXPECT_TRUE(controls().txtPasse.text.empty());
    EXPECT_EQ(titles(), std::vector<std::string>{"A"});
    EXPECT_EQ(indexTexts(), std::vector<std::string>{"carte a"});
    EXPECT_TRUE(controls().txt.visible);
}

// Closing the window while b waits for its password quits as usual; b keeps its place in the
// list of bases and its own file is untouched.
TEST_F(LaunchTest, ClosingTheWindowDuringTheQuestionQuits) {
    start();
    const std::string before = readAll(paths[1]);
    w().close();
    EXPECT_TRUE(w().ended());
    ConfigTable written(home);
    readConfigFile(home + "ZEMAL.INI", written);
    EXPECT_EQ(NomAffiche(written.record(1).Nom), "A");
    EXPECT_EQ(NomAffiche(written.record(2).Nom), "B");
    EXPECT_EQ(readAll(paths[1]), before);
}

// With the first base waiting, the quit makes no new base in its place and asks nothing.
TEST_F(LaunchTest, ClosingTheWindowAtTheFirstBaseQuestionAsksNothing) {
    writeAll(paths[0], "\x1C" + CoderMotDePasse("autre") + "\r\n" + readAll(paths[0]));
    start();
    ASSERT_EQ(controls().lblPasse.caption, "Mot de passe sur A");
    const size_t boxes = platform.boxes.size();
    w().close();
    EXPECT_TRUE(w().ended());
    EXPECT_EQ(platform.boxes.size(), boxes);
    ConfigTable written(home);
    readConfigFile(home + "ZEMAL.INI", written);
    EXPECT_EQ(NomAffiche(written.record(1).Nom), "A");
}

class ColoursTest : public WindowTest {
  protected:
    void writeColours(int text, int background) {
        ConfigTable table(home);
        readConfigFile(home + "ZEMAL.INI", table);
        table.record(kExportEmptyFields).Valeur = text;
        table.record(kExportQuotes).Valeur = background;
        writeConfigFile(home + "ZEMAL.INI", table);
    }
    void chooseLine(int line) {
        w().listSelect(Ctl::Liste, line);
        w().keyChar(Ctl::Liste, '\r');
    }
};

TEST_F(ColoursTest, ChosenColoursAreWrittenAtQuitAndShownAtTheNextStart) {
    writeConfig({writeBase("a", {"carte a"})});
    start();
    w().menu("mnuCouleurEcran");
    chooseLine(3);   // Bleu
    chooseLine(16);  // Blanc pur
    EXPECT_EQ(controls().textColour, 1);
    EXPECT_EQ(controls().backColour, 15);
    w().menu("mnuQuitter");
    ASSERT_TRUE(w().ended());
    ConfigTable written(home);
    readConfigFile(home + "ZEMAL.INI", written);
    EXPECT_EQ(written.record(kExportEmptyFields).Valeur, 1);
    EXPECT_EQ(written.record(kExportQuotes).Valeur, 15);
    start();
    EXPECT_EQ(controls().textColour, 1);
    EXPECT_EQ(controls().backColour, 15);
}

TEST_F(ColoursTest, StoredColoursAtStartUp) {
    const struct {
        int text, background;
        int shownText, shownBackground;
    } cases[] = {
        {5, 5, 2, 14},   // equal: green on light yellow
        {-1, 3, -1, 3},  // outside 0..15: the platform's colour stays
        {4, 16, 4, -1},
        {0, 15, 0, 15},
    };
    writeConfig({writeBase("a", {"carte a"})});
    for (const auto& c : cases) {
        writeColours(c.text, c.background);
        start();
        EXPECT_EQ(controls().textColour, c.shownText) << c.text << " " << c.background;
        EXPECT_EQ(controls().backColour, c.shownBackground) << c.text << " " << c.background;
        window.reset();
    }
}

}  // namespace
}  // namespace zemal::test
