// A program folder with a small base, scripts played on the window in this process (as
// `zemal --headless` plays them), and what the files of the folder hold.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "core/Parallel.h"
#include "core/TempFolder.h"
#include "ui/headless/HeadlessDriver.h"

namespace zemal::test {

// File name -> bytes.
using Files = std::map<std::string, std::string>;

inline std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The regular files directly in `folder` whose name passes `keep`.
template <class Keep>
Files filesIn(const std::filesystem::path& folder, Keep keep) {
    waitForBackground();
    Files files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && keep(name)) files[name] = bytesOf(e.path());
    }
    return files;
}

// The transcript of a script played on the window of a program folder.
inline std::string play(const std::string& home, const std::string& script) {
    std::ostringstream out;
    headless::runHeadless(script, home, out);
    waitForBackground();
    return out.str();
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace zemal::test
