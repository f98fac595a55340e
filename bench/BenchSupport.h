// What the window benchmarks share: the tests' quiet platform and the reading of the common
// options --cards, --runs and --dir.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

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

}  // namespace zemal::bench
