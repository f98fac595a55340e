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
#include "scenarios/ScenarioFiles.h"
#include "scenarios/UnifiedDiff.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = ZEMAL_SCENARIOS_DIR;
const fs::path kHomes = ZEMAL_PARITY_HOMES;

class Parity : public ::testing::TestWithParam<std::string> {
  protected:
    void TearDown() override { Clock::release(); }
};

TEST_P(Parity, TheQtWindowPlaysTheScenarioAsTheHeadlessMode) {
    const std::string script = readAll(kScenarios / (GetParam() + ".zs"));
    const auto [exitStatus, fixture] = readScenarioHeader(script);
    const fs::path home = kHomes / GetParam();
    fs::remove_all(home);
    fs::create_directories(home);
    if (!fixture.empty())
        fs::copy(kScenarios / "fixtures" / fixture, home, fs::copy_options::recursive);

    std::ostringstream out;
    const int status = runOnQtWindow(script, home.string() + "/", out);
    std::string transcript = out.str();
    writeHomeAsTag(transcript, home.string());

    EXPECT_EQ(status, exitStatus);
    const std::string diff = unifiedDiff(
        splitTextLines(readAll(kScenarios / (GetParam() + ".out"))), splitTextLines(transcript));
    EXPECT_TRUE(diff.empty()) << GetParam() << " (program folder " << home << ")\n" << diff;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Parity, ::testing::ValuesIn(scenarioNames(kScenarios)),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zemal::test
