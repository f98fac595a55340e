// Plays each tests/scenarios/NAME.zs with `zemal --headless` in a fresh program folder and
// compares its transcript with NAME.out and its exit status with the script's "# exit N" line
// (0 when absent). A "# fixture DIR" line first copies tests/scenarios/fixtures/DIR into the
// program folder; otherwise the folder starts empty and the script writes what it needs.
// In the transcript the program folder's path reads <home> (<HOME> in capitals), so that the
// expected transcripts do not depend on where the build is.
// ZEMAL_UPDATE_SCENARIOS=1 writes the transcripts as the new expected ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#define popen _popen
#define pclose _pclose
#else
#include <sys/wait.h>
#endif

#include "ScenarioFiles.h"
#include "UnifiedDiff.h"

namespace fs = std::filesystem;
using zemal::test::readAll;
using zemal::test::readScenarioHeader;
using zemal::test::scenarioNames;

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

struct Played {
    std::string transcript;
    int status = -1;
};

Played play(const fs::path& script, const fs::path& home) {
#ifdef _WIN32
    _putenv_s("ZEMAL_HOME", home.string().c_str());
#else
    setenv("ZEMAL_HOME", home.string().c_str(), 1);
#endif
    std::string command = "\"" + env("ZEMAL_EXE") + "\" --headless \"" + script.string() + "\"";
#ifdef _WIN32
    command = "\"" + command + "\"";  // cmd /c drops the outer quotes of the whole line
#endif
    Played run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        run.transcript.append(buf, n);
    int status = pclose(pipe);
#ifdef _WIN32
    run.status = status;
#else
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
#endif
    zemal::test::writeHomeAsTag(run.transcript, home.string());
    return run;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, PlaysAsExpected) {
    const fs::path dir = env("ZEMAL_SCENARIOS");
    const fs::path script = dir / (GetParam() + ".zs");
    const fs::path expectedFile = dir / (GetParam() + ".out");
    const auto header = readScenarioHeader(readAll(script));

    const fs::path home = fs::path(env("ZEMAL_SCENARIO_HOMES")) / GetParam();
    fs::remove_all(home);
    fs::create_directories(home);
    if (!header.fixture.empty())
        fs::copy(dir / "fixtures" / header.fixture, home, fs::copy_options::recursive);

    const Played run = play(script, home);
    EXPECT_EQ(run.status, header.exitStatus) << "exit status of " << script;
    if (env("ZEMAL_UPDATE_SCENARIOS") == "1") {
        std::ofstream(expectedFile, std::ios::binary) << run.transcript;
        return;
    }
    ASSERT_TRUE(fs::exists(expectedFile))
        << expectedFile << " is missing; ZEMAL_UPDATE_SCENARIOS=1 writes it. Transcript:\n"
        << run.transcript;
    const std::string diff =
        zemal::test::unifiedDiff(zemal::test::splitTextLines(readAll(expectedFile)),
                                 zemal::test::splitTextLines(run.transcript));
    EXPECT_TRUE(diff.empty()) << script << " (program folder " << home << ")\n" << diff;
}

INSTANTIATE_TEST_SUITE_P(All, Scenario, ::testing::ValuesIn(scenarioNames(env("ZEMAL_SCENARIOS"))),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (env("ZEMAL_EXE").empty() || env("ZEMAL_SCENARIOS").empty()) {
        std::fprintf(stderr,
                     "ZEMAL_EXE and ZEMAL_SCENARIOS must name the program and the scenarios\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
