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

#include "UnifiedDiff.h"

namespace fs = std::filesystem;

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(env("ZEMAL_SCENARIOS"), ec))
        if (e.path().extension() == ".zs") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Header {
    int exitStatus = 0;
    std::string fixture;
};

// The "# exit N" and "# fixture DIR" lines among the script's first comment lines.
Header readHeader(const std::string& script) {
    Header h;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line) && !line.empty() && line[0] == '#';) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("# exit ", 0) == 0) h.exitStatus = std::atoi(line.c_str() + 7);
        if (line.rfind("# fixture ", 0) == 0) h.fixture = line.substr(10);
    }
    return h;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
        s.replace(p, from.size(), to);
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
    std::string upperHome = home.string();
    for (char& c : upperHome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    replaceAll(run.transcript, home.string(), "<home>");
    replaceAll(run.transcript, upperHome, "<HOME>");
    return run;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, PlaysAsExpected) {
    const fs::path dir = env("ZEMAL_SCENARIOS");
    const fs::path script = dir / (GetParam() + ".zs");
    const fs::path expectedFile = dir / (GetParam() + ".out");
    const Header header = readHeader(readAll(script));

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

INSTANTIATE_TEST_SUITE_P(All, Scenario, ::testing::ValuesIn(scenarioNames()), [](const auto& info) {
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
