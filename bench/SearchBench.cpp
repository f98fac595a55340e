// String search benchmark: a search on the index of a large base (a million cards by default)
// that finds nothing, so that every index line is examined, against `grep -ci` counting the
// same lines in a file of them.
//
//   zemal_searchbench [--cards 1000000] [--runs 5] [--dir FOLDER]
//
// The folder defaults to $TMPDIR, else /tmp. Times in milliseconds, the best of the runs: wall
// clock, and processor time (grep's counted as a child process's).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "BenchBase.h"
#include "BenchSupport.h"
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Text.h"
#include "search/StringSearch.h"

namespace {

using namespace zemal;
using Clock = std::chrono::steady_clock;

using Options = bench::BenchOptions;
using bench::QuietPlatform;

Options parseOptions(int argc, char** argv) {
    return bench::parseBenchOptions(argc, argv, {1000000, 5, {}});
}

// Processor time of this process and of the children it waited for (grep), in milliseconds.
double cpuMs() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(self.ru_utime) + ms(self.ru_stime) + ms(children.ru_utime) + ms(children.ru_stime);
}

struct Times {
    double wall = 0;
    double cpu = 0;
};

// The best of the runs, wall clock and processor time: the machine may be busy with other work.
Times best(int runs, const std::function<void()>& prepare, const std::function<void()>& body) {
    Times t{1e300, 1e300};
    for (int i = 0; i < runs; ++i) {
        prepare();
        const Clock::time_point start = Clock::now();
        const double cpuStart = cpuMs();
        body();
        t.cpu = std::min(t.cpu, cpuMs() - cpuStart);
        t.wall = std::min(t.wall,
                          std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return t;
}

void runBench(const Options& o, const std::string& folder) {
    QuietPlatform platform;
    Window w(platform, folder);
    const std::string record = folder + "bench.zem";
    bench::writeBenchBase(o.cards, record, folder + "keys.txt");
    AppState& s = w.state;
    s.currentBaseSlot = 1;
    s.config.record(1).Nom = record;
    s.slot().workingRecordFile = record;
    s.slot().def = bench::benchDefinition();
    w.indexOps.InitIndex();
    s.slot().currentIndexPos = 1;
    w.modes.LitIndex();

    // The lines the search examines, for grep.
    const std::string lines = folder + "index-lines.txt";
    {
        std::ofstream out(lines, std::ios::binary);
        for (int i = 1; i <= s.indexCount(); ++i) out << s.index[size_t(i)].text << '\n';
    }
    std::printf("%d index lines\n\n%-12s %-5s %9s %9s %7s\n", s.indexCount(), "not found", "",
                "zemal ms", "grep ms", "ratio");
    // A string starting with a letter (two forms: the table scan) and one starting with a digit
    // (one form: memchr).
    for (const char* sought : {"zzqxw", "0000000"}) {
        w.search.setSearchString(upper(sought));
        const Times ours = best(
            o.runs,
            [&] {
                s.slot().currentIndexPos = 1;
                w.modes.LitIndex();
            },
            [&] { w.search.RechercheAvantIndex(); });
        const std::string command =
            "grep -ci '" + std::string(sought) + "' " + lines + " >/dev/null";
        const Times grep = best(
            o.runs, [] {},
            [&] {
                if (std::system(command.c_str()) < 0) std::perror("grep");
            });
        std::printf("%-12s %-5s %9.1f %9.1f %7.2f\n", sought, "wall", ours.wall, grep.wall,
                    ours.wall / grep.wall);
        std::printf("%-12s %-5s %9.1f %9.1f %7.2f\n", "", "cpu", ours.cpu, grep.cpu,
                    ours.cpu / grep.cpu);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    const std::string folder =
        o.dir + "/zemal-searchbench-" + std::to_string(static_cast<long>(getpid())) + "/";
    std::filesystem::create_directories(folder);
    runBench(o, folder);
    std::filesystem::remove_all(folder);
    return 0;
}
