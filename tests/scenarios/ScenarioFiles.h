// What the two players of the headless scenarios share (the headless program and the Qt window):
// the list of scripts, the header lines of a script, and the transcript with the program folder
// written <home>.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zemal::test {

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names of the scripts (NAME.zs) of `folder`, in order.
inline std::vector<std::string> scenarioNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".zs") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct ScenarioHeader {
    int exitStatus = 0;
    std::string fixture;
};

// The "# exit N" and "# fixture DIR" lines among the script's first comment lines.
inline ScenarioHeader readScenarioHeader(const std::string& script) {
    ScenarioHeader h;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line) && !line.empty() && line[0] == '#';) {
        if (line.back() == '\r') line.pop_back();
        if (line.rfind("# exit ", 0) == 0) h.exitStatus = std::atoi(line.c_str() + 7);
        if (line.rfind("# fixture ", 0) == 0) h.fixture = line.substr(10);
    }
    return h;
}

// The program folder's path written <home> (<HOME> in capitals), so that the expected
// transcripts do not depend on where the build is.
inline void writeHomeAsTag(std::string& transcript, const std::string& home) {
    const auto replaceAll = [&transcript](const std::string& from, const std::string& to) {
        for (std::size_t p = 0; (p = transcript.find(from, p)) != std::string::npos; p += to.size())
            transcript.replace(p, from.size(), to);
    };
    std::string upperHome = home;
    for (char& c : upperHome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    replaceAll(home, "<home>");
    replaceAll(upperHome, "<HOME>");
}

}  // namespace zemal::test
