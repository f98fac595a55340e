// Every headless scenario played again on the real Qt window: keys sent to the focused widget,
// clicks on the buttons, the menu's actions, and each dump read from the widgets. The transcript
// must be the headless one (the scenario's expected transcript): a key that the Qt window handles
// otherwise than the key model, or a control its widget shows otherwise, shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "qt/QtScriptDriver.h"
#include "scenarios/UnifiedDiff.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = ZEMAL_SCENARIOS_DIR;
const fs::path kHomes = ZEMAL_PARITY_HOMES;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kScenarios, ec))
        if (e.path().extension() == ".zs") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The "# exit N" and "# fixture DIR" lines among the script's first comment lines.
std::pair<int, std::string> header(const std::string& script) {
    int exitStatus = 0;
    std::string fixture;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line) && !line.empty() && line[0] == '#';) {
        if (line.back() == '\r') line.pop_back();
        if (line.rfind("# exit ", 0) == 0) exitStatus = std::atoi(line.c_str() + 7);
        if (line.rfind("# fixture ", 0) == 0) fixture = line.substr(10);
    }
    return {exitStatus, fixture};
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
        s.replace(p, from.size(), to);
}

class Parity : public ::testing::TestWithParam<std::string> {
  protected:
    void TearDown() override { Clock::release(); }
};

TEST_P(Parity, TheQtWindowPlaysTheScenarioAsTheHeadlessMode) {
    const std::string script = readAll(kScenarios / (GetParam() + ".zs"));
    const auto [exitStatus, fixture] = header(script);
    const fs::path home = kHomes / GetParam();
    fs::remove_all(home);
    fs::create_directories(home);
    if (!fixture.empty())
        fs::copy(kScenarios / "fixtures" / fixture, home, fs::copy_options::recursive);

    std::ostringstream out;
    const int status = runOnQtWindow(script, home.string() + "/", out);
    std::string transcript = out.str();
    std::string upperHome = home.string();
    for (char& c : upperHome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    replaceAll(transcript, home.string(), "<home>");
    replaceAll(transcript, upperHome, "<HOME>");

    EXPECT_EQ(status, exitStatus);
    const std::string diff = unifiedDiff(
        splitTextLines(readAll(kScenarios / (GetParam() + ".out"))), splitTextLines(transcript));
    EXPECT_TRUE(diff.empty()) << GetParam() << " (program folder " << home << ")\n" << diff;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Parity, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zemal::test
