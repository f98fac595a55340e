/*
 * Shared helpers of the window tests. Each test gets a fresh temporary program folder, writes
 * small bases and a ZEMAL.INI into it, and starts a Window there; TearDown destroys the window
 * before removing the folder.
 */
#include "app/window/WindowFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "app/ConfigTable.h"
#include "core/Parallel.h"

namespace zemal::test {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void WindowTest::SetUp() {
    std::random_device random;
    // The random suffix keeps separate runs apart; create_directory returns false on a name
    // already taken, which fails the setup.
    fs::path folder = fs::temp_directory_path() / ("zemal-window-" + std::to_string(random()));
    ASSERT_TRUE(fs::create_directory(folder));
    home = folder.string() + "/";
}

void WindowTest::TearDown() {
    // The window goes first so that the files it holds are let go before the folder is removed.
    window.reset();
    waitForBackground();  // files the background thread removes go first
    fs::remove_all(home);
}

std::string WindowTest::writeBase(const std::string& name, const std::vector<std::string>& cards) {
    const std::string path = home + name + ".zem";
    std::string records;
    int number = 0;
    for (const std::string& card : cards) {
        // Each card is its name line, a separator line and a numbered line, numbered 1, 2, ... in
        // the order given.
        records += card + "\r\n\x19\r\n\x1E " + std::to_string(++number) + "\r\n";
    }
    writeAll(path, records);
    writeAll(home + name + ".def", "version3|1\r\nnom|1\r\n");
    return path;
}

void WindowTest::writeConfig(const std::vector<std::string>& bases, int launchCount) {
    ConfigTable table(home);
    // Every list entry from 1 to kBaseListSize is written, and entries past the given bases get
    // the untitled name.
    for (int k = 1; k <= kBaseListSize; ++k) {
        size_t i = static_cast<size_t>(k - 1);
        table.record(k) = {i < bases.size() ? bases[i] : std::string(UntitledName), 1};
    }
    table.record(kLaunchAndDayName).Nom = std::to_string(launchCount);
    table.record(kFolderAndPosition).Nom = home;
    writeConfigFile(home + "ZEMAL.INI", table);
}

Window& WindowTest::start(const std::string& commandLine) {
    window = std::make_unique<Window>(platform, home);
    window->start(commandLine);
    return *window;
}

std::vector<std::string> WindowTest::indexTexts() {
    std::vector<std::string> texts;
    for (int i = 1; i <= state().indexCount(); ++i) texts.push_back(state().index[size_t(i)].text);
    return texts;
}

}  // namespace zemal::test
