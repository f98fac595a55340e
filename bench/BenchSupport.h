// What the window benchmarks share: the tests' quiet platform, the reading of the common
// options --cards, --runs and --dir, and the timing of a step against the system's `cp`.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Parallel.h"
#include "support/QuietPlatform.h"

namespace zemal::bench {

using test::QuietPlatform;

struct BenchOptions {
    int cards = 100000;
    int runs = 5;
    std::string dir;  // $TMPDIR, else /tmp
};

// Reads "--cards N --runs N --dir FOLDER" over `defaults`; any other option name goes to
// `other` (name, value).
inline BenchOptions parseBenchOptions(
    int argc, char** argv, BenchOptions defaults,
    const std::function<void(const std::string&, const char*)>& other = {}) {
    BenchOptions o = std::move(defaults);
    const char* tmp = std::getenv("TMPDIR");
    o.dir = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--cards")
            o.cards = std::atoi(argv[i + 1]);
        else if (name == "--runs")
            o.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--dir")
            o.dir = argv[i + 1];
        else if (other)
            other(name, argv[i + 1]);
    }
    return o;
}

inline double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The work starts once the background thread has done what earlier steps left to it (the
// program does that between commands), so that one step is not charged with another's.
inline double millisecondsOf(const std::function<void()>& work) {
    waitForBackground();
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// `cp FROM TO`, started without a shell, so that only the copy and the start of cp are counted.
inline void copyWithCp(const std::string& from, const std::string& to) {
    std::vector<std::string> args{"cp", from, to};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) != pid || status != 0) {
        std::fprintf(stderr, "benchmark: cp failed\n");
        std::exit(1);
    }
}

// `cp FROM TO`, then the folder of TO synced, as a program that waits for its renames to reach
// the disk does once a file is in place.
inline void copyWithCpAndSyncFolder(const std::string& from, const std::string& to) {
    copyWithCp(from, to);
    const std::string folder = std::filesystem::path(to).parent_path().string();
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd < 0 || fsync(fd) != 0) {
        std::fprintf(stderr, "benchmark: the folder could not be synced\n");
        std::exit(1);
    }
    close(fd);
}

}  // namespace zemal::bench
