// Criteria search benchmark: a search on one text field of a large base (1,000,000 cards by
// default) against `grep -c` counting the lines of the record file that hold the same text.
//
//   zemal_criteriabench [--cards 1000000] [--runs 5] [--dir FOLDER] [--text pon]
//
// The folder defaults to $TMPDIR, else /tmp. Times are wall clock, in milliseconds, medians of
// the runs; the ratio divides the search by `grep -c`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "BenchBase.h"
#include "BenchSupport.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "search/CriteriaSearch.h"
#include "store/CriteriaScan.h"
#include "store/RecordFile.h"

namespace {

using namespace zemal;
using SteadyClock = std::chrono::steady_clock;

struct Options : bench::BenchOptions {
    std::string text = "pon";
};

Options parseOptions(int argc, char** argv) {
    Options o;
    static_cast<bench::BenchOptions&>(o) = bench::parseBenchOptions(
        argc, argv, {1000000, 5, {}}, [&o](const std::string& name, const char* value) {
            if (name == "--text") o.text = value;
        });
    return o;
}

// Wall clock and processor time (of this process and of the programs it ran), in ms.
struct Times {
    double wall = 0;
    double cpu = 0;
};

double cpuMsNow() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(self.ru_utime) + ms(self.ru_stime) + ms(children.ru_utime) + ms(children.ru_stime);
}

// Medians of the runs: on a machine busy with other work the processor time is the steadier.
template <class F>
Times medianMs(int runs, F&& body) {
    std::vector<double> walls, cpus;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = SteadyClock::now();
        const double c0 = cpuMsNow();
        body();
        cpus.push_back(cpuMsNow() - c0);
        walls.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - t0).count());
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

// The index in storage order: the search lists its cards in index order whatever that order is.
std::vector<IndexLine> storageIndex(const std::string& recordPath, const BaseDefinition& def) {
    std::vector<IndexLine> index(1);
    forEachRecord(recordPath, def, Clock::now(), [&](Record& card, const CardPlace& place) {
        IndexLine line;
        line.start = static_cast<std::int32_t>(place.start);
        line.numberPosition = static_cast<std::int32_t>(place.numberPosition);
        line.positionInFile = place.positionInFile;
        line.cardNumber = card.cardNumber;
        index.push_back(std::move(line));
    });
    return index;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    const std::filesystem::path dir = std::filesystem::path(o.dir) / "zemal_criteriabench";
    std::filesystem::create_directories(dir);
    const std::string recordPath = (dir / "bench.ZEM").string();
    const std::string keysPath = (dir / "keys.txt").string();
    const std::int64_t length = bench::writeBenchBase(o.cards, recordPath, keysPath);
    const BaseDefinition def = bench::benchDefinition();
    const std::vector<IndexLine> index = storageIndex(recordPath, def);

    CriteriaSet set;
    set.fields = {2};
    set.types = {kAlphanumerique};
    set.texts = {upper(o.text)};
    size_t found = 0;
    const Times search = medianMs(o.runs, [&] {
        found = searchCards(recordPath, def, index, set, false, Clock::now()).size();
    });
    // The reading of the record file alone, without the walk over the index.
    const Times scan = medianMs(
        o.runs, [&] { (void)scanRecordFile(recordPath, def, set.fields[0], set.texts[0]).has(0); });
    // Not to /dev/null: grep then stops at the first line found.
    const std::string grep =
        "grep -c '" + o.text + "' '" + recordPath + "' > '" + (dir / "count.txt").string() + "'";
    const Times grepMs = medianMs(o.runs, [&] {
        if (std::system(grep.c_str()) < 0) std::perror("grep");
    });
    std::printf("cards %d, record file %lld bytes, criterion \"%s\" on nom: %zu found\n", o.cards,
                static_cast<long long>(length), set.texts[0].c_str(), found);
    std::printf(
        "wall: criteria search %.1f ms (record file read %.1f ms), grep -c %.1f ms, "
        "ratio %.2f\n",
        search.wall, scan.wall, grepMs.wall, search.wall / grepMs.wall);
    std::printf(
        "cpu:  criteria search %.1f ms (record file read %.1f ms), grep -c %.1f ms, "
        "ratio %.2f\n",
        search.cpu, scan.cpu, grepMs.cpu, search.cpu / grepMs.cpu);
    if (std::getenv("ZEMAL_BENCH_KEEP") == nullptr) std::filesystem::remove_all(dir);
    return 0;
}
