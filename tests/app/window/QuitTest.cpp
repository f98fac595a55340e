/*
 * Checks what quitting leaves behind by reading the configuration file back through a ConfigTable.
 * The list of bases starts with the current base, and the untitled base's name is not kept. The
 * index position of the current base is stored, and the working folder ends empty. The quit button
 * and closing the window end the run in the same way as the quit menu.
 */
#include <filesystem>

#include "app/ConfigTable.h"
#include "app/window/WindowFixture.h"
#include "core/Text.h"
#include "store/BaseNames.h"

namespace zemal::test {
namespace {

// Reads the file into a table with an empty home, then returns the display names of entries 1
// through kBaseListSize in order, so tests can compare positions in the list.
std::vector<std::string> storedBaseNames(const std::string& configPath) {
    ConfigTable table("");
    readConfigFile(configPath, table);
    std::vector<std::string> names;
    for (int k = 1; k <= kBaseListSize; ++k) names.push_back(NomAffiche(table.record(k).Nom));
    return names;
}

TEST_F(WindowTest, QuitWritesTheCurrentBaseFirstAndEmptiesTheWorkingFolder) {
    std::vector<std::string> paths;
    for (const char* name : {"a", "b", "c", "d"}) paths.push_back(writeBase(name, {name}));
    writeConfig(paths, 3);
    start();
    // Three bases are open and slot 1 is current, so moving back from slot 1 lands on slot 3, base
    // c; the assertion confirms this before the quit.
    w().menu("mnuFichierPrecedent");
    ASSERT_EQ(state().currentBaseSlot, 3);
    EXPECT_TRUE(w().menu("mnuQuitter"));
    EXPECT_TRUE(w().ended());
    EXPECT_EQ(w().exitStatus(), 0);
    std::vector<std::string> names = storedBaseNames(home + "ZEMAL.INI");
    // The current base C is written first, A and B follow in their old order, D keeps its place,
    // and the first unused entry shows SANSTITRE.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"C", "A", "B", "D", "SANSTITRE"}));
    EXPECT_EQ(std::filesystem::file_size(home + "ZEMAL.INI"), 7770u);
    EXPECT_TRUE(std::filesystem::is_empty(workingFolder()));
}

TEST_F(WindowTest, QuitStoresTheIndexPositionOfTheCurrentBase) {
    writeConfig({writeBase("a", {"un", "deux", "trois"})});
    start();
    TextBox& txt = controls().txt;
    // The caret on the second line of the index window: the card after the one at the top.
    txt.caret = static_cast<int>(txt.text.find('\n')) + 2;
    // Closing the window goes through the same quit, which writes the position.
    w().close();
    ConfigTable table("");
    readConfigFile(home + "ZEMAL.INI", table);
    // The caret sits just past the first line break, on the second line, so record 1 stores 2.
    EXPECT_EQ(table.record(1).Valeur, 2);
}

TEST_F(WindowTest, TheQuitButtonQuits) {
    writeConfig({writeBase("a", {"un"})});
    start();
    w().click(Ctl::CmdQuitter);
    EXPECT_TRUE(w().ended());
}

TEST_F(WindowTest, TheUntitledBaseIsNotKeptInTheConfiguration) {
    writeConfig({writeBase("a", {"un"})});
    start();
    // The new untitled base becomes current, yet A keeps the first entry and the next one reads as
    // unused.
    w().menu("mnuNouveau");
    w().menu("mnuQuitter");
    std::vector<std::string> names = storedBaseNames(home + "ZEMAL.INI");
    EXPECT_EQ(names[0], "A");
    EXPECT_EQ(names[1], "SANSTITRE");
}

}  // namespace
}  // namespace zemal::test
