// Index benchmark: how InitIndex, reusing a stored index, reading the record file line by line
// and the system's `LC_ALL=C sort` on the same keys compare, for bases of 10,000 to 1,000,000
// cards. Each size runs in a child process of its own, so that its peak memory is its own.
//
//   zemal_bench [--sizes 10000,100000,1000000] [--runs 3] [--dir FOLDER]
//
// The folder defaults to $TMPDIR, else /tmp. Figures are medians of the runs. Times are wall
// clock; since `sort` works on several threads, the CPU times (user + system, the sort's taken
// from its child process) are compared as well.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "BenchBase.h"
#include "core/Files.h"
#include "core/Parallel.h"
#include "index/IndexBuilder.h"
#include "index/StoredIndex.h"

namespace {

using namespace zemal;

struct Options {
    std::vector<int> sizes{10000, 100000, 1000000};
    int runs = 3;
    std::string dir;
    int child = 0;  // the size this process measures, 0 in the parent
};

Options parseOptions(int argc, char** argv) {
    Options o;
    const char* tmp = std::getenv("TMPDIR");
    o.dir = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string name = argv[i];
        std::string value = argv[i + 1];
        if (name == "--sizes") {
            o.sizes.clear();
            std::stringstream list(value);
            for (std::string item; std::getline(list, item, ',');)
                o.sizes.push_back(std::stoi(item));
        } else if (name == "--runs") {
            o.runs = std::max(1, std::stoi(value));
        } else if (name == "--dir") {
            o.dir = value;
        } else if (name == "--child") {
            o.child = std::stoi(value);
        } else {
            throw std::runtime_error("unknown option " + name);
        }
    }
    return o;
}

// Peak resident memory since the last reset (Linux: VmHWM, reset through clear_refs). Where
// the reset is refused the figure is the process's peak so far.
bool resetPeakMemory() {
#ifdef __GLIBC__
    malloc_trim(0);  // hand freed memory back, so that the next peak is the next step's own
#endif
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    refs.flush();
    return static_cast<bool>(refs);
}

double peakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024;
    return 0;
}

double cpuSeconds(int who) {
    rusage u{};
    getrusage(who, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

// `who` is RUSAGE_SELF, or RUSAGE_CHILDREN for work done by a command.
// Each step starts once the background thread has done what earlier steps left to it.
Timing timed(int who, const std::function<void()>& work) {
    waitForBackground();
    double cpu = cpuSeconds(who);
    auto start = std::chrono::steady_clock::now();
    work();
    auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), cpuSeconds(who) - cpu};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Series {
    std::vector<double> wall, cpu;
    void add(Timing t) {
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
    double medianWall() const { return median(wall); }
    double medianCpu() const { return median(cpu); }
};

struct Figures {
    Series init, orderWrite, reuse, read, sort;
    double initPeak = 0, reusePeak = 0;
};

void measureInitIndex(const WorkingIndexFiles& files, const BaseDefinition& def, Figures& f) {
    resetPeakMemory();
    BaseIndex index;
    f.init.add(timed(RUSAGE_SELF, [&] { index = InitIndex(files, def, true); }));
    f.initPeak = std::max(f.initPeak, peakMemory());
    // The share of InitIndex spent writing the order file.
    f.orderWrite.add(timed(RUSAGE_SELF, [&] { RangeFichierOrdre(files.order, index, true); }));
}

void measureReuse(const WorkingIndexFiles& files, Figures& f) {
    resetPeakMemory();
    std::optional<BaseIndex> stored;
    f.reuse.add(timed(RUSAGE_SELF, [&] { stored = loadStoredIndex(files, true); }));
    if (!stored) throw std::runtime_error("stored index not reused");
    f.reusePeak = std::max(f.reusePeak, peakMemory());
}

void measureOnce(const WorkingIndexFiles& files, const BaseDefinition& def,
                 const std::string& keysPath, Figures& f) {
    measureInitIndex(files, def, f);
    measureReuse(files, f);
    f.read.add(timed(RUSAGE_SELF, [&] {
        LineReader reader(files.record);
        std::string line;
        long count = 0;
        while (reader.next(line)) ++count;
        if (count == 0) throw std::runtime_error("empty record file");
    }));
    std::string command = "LC_ALL=C sort '" + keysPath + "' > /dev/null";
    f.sort.add(timed(RUSAGE_CHILDREN, [&] {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("sort failed");
    }));
}

void printHeader(const Options& o) {
    std::printf("Index fields date then nom; %d runs, medians; folder %s\n", o.runs, o.dir.c_str());
    std::printf(
        "times in seconds (wall); ord = order-file write inside InitIndex; "
        "ratios by wall time, then by CPU time\n");
    std::printf("%9s %7s %9s %6s %6s %6s %6s | %6s %6s %6s %6s %8s %6s %6s\n", "cards", "file MB",
                "InitIndex", "ord", "reuse", "read", "sort", "I/sort", "I/read", "cpuI/s", "cpuI/r",
                "reuse/I", "peakI", "peakR");
}

int runChild(const Options& o) {
    namespace fs = std::filesystem;
    fs::path folder = fs::path(o.dir) / ("zemal-bench-" + std::to_string(o.child));
    fs::create_directories(folder);
    WorkingIndexFiles files{(folder / "BASE.ZEM").string(), (folder / "BASE.idx").string(),
                            (folder / "BASE.ord").string()};
    std::string keysPath = (folder / "keys.txt").string();
    double length = static_cast<double>(bench::writeBenchBase(o.child, files.record, keysPath));
    BaseDefinition def = bench::benchDefinition();

    Figures f;
    for (int run = 0; run < o.runs; ++run) measureOnce(files, def, keysPath, f);
    fs::remove_all(folder);

    double init = f.init.medianWall(), sort = f.sort.medianWall(), read = f.read.medianWall();
    double reuse = f.reuse.medianWall();
    std::printf(
        "%9d %7.1f %9.3f %6.3f %6.3f %6.3f %6.3f | %6.2f %6.2f %6.2f %6.2f %7.1f%% %5.2fx %5.2fx\n",
        o.child, length / 1e6, init, f.orderWrite.medianWall(), reuse, read, sort, init / sort,
        init / read, f.init.medianCpu() / f.sort.medianCpu(),
        f.init.medianCpu() / f.read.medianCpu(), 100 * reuse / init, f.initPeak / length,
        f.reusePeak / length);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options o = parseOptions(argc, argv);
        if (o.child > 0) return runChild(o);
        printHeader(o);
        std::printf("%s", resetPeakMemory() ? "" : "(peaks are whole-process peaks here)\n");
        std::fflush(stdout);
        for (int size : o.sizes) {
            std::string command = std::string("'") + argv[0] + "' --child " + std::to_string(size) +
                                  " --runs " + std::to_string(o.runs) + " --dir '" + o.dir + "'";
            if (std::system(command.c_str()) != 0) return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zemal_bench: %s\n", e.what());
        return 1;
    }
}
