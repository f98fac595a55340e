// Restructuring benchmark: adding, deleting, swapping and merging a field in a large base
// (100,000 cards by default), against copying the base's record file. Each operation is timed
// twice: the card rewrite alone, and the rewrite followed by the rebuild of the index that every
// restructuring ends with.
//
//   zemal_restructurebench [--cards 100000] [--runs 7] [--dir FOLDER]
//
// The folder defaults to $TMPDIR, else /tmp. Times are wall clock, in milliseconds, medians of
// the runs. Two copies serve as yardsticks: a plain copy (the system's copy, left in the cache),
// and the atomic copy the program makes of a file (written beside the target, flushed to the
// disk, renamed), which is what a rewrite has to do as well; the ratios divide by each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BenchBase.h"
#include "BenchSupport.h"
#include "core/Files.h"
#include "index/IndexBuilder.h"
#include "store/BaseNames.h"
#include "structure/RestructureCards.h"

namespace {

using namespace zemal;
using SteadyClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

using Options = bench::BenchOptions;

Options parseOptions(int argc, char** argv) {
    return bench::parseBenchOptions(argc, argv, {100000, 7, {}});
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median time of `body`, the record file being restored from `pristine` before each run.
double timed(const Options& o, const std::string& pristine, const std::string& record,
             const std::function<void()>& body) {
    std::vector<double> ms;
    for (int i = 0; i < o.runs; ++i) {
        fs::copy_file(pristine, record, fs::copy_options::overwrite_existing);
        const auto t0 = SteadyClock::now();
        body();
        ms.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - t0).count());
    }
    return median(ms);
}

struct Operation {
    const char* name;
    BaseDefinition newDef;
    CardTransform transform;
};

std::vector<Operation> operations(const BaseDefinition& def) {
    BaseDefinition added = def;
    FieldDef notes;
    notes.name = "notes";
    added.fields.insert(added.fields.begin() + 1, notes);
    BaseDefinition deleted = def;
    deleted.fields.erase(deleted.fields.begin() + 1);
    BaseDefinition swapped = def;
    std::swap(swapped.fields[1], swapped.fields[2]);
    BaseDefinition merged = deleted;
    return {
        {"add", added, [](std::vector<std::string>& v) { v.insert(v.begin() + 1, std::string()); }},
        {"delete", deleted, [](std::vector<std::string>& v) { effaceChampFiche(v, 2); }},
        {"swap", swapped, [](std::vector<std::string>& v) { PermutationFiche(v, 2, 3); }},
        {"merge", merged,
         [](std::vector<std::string>& v) {
             FusionFiche(v, {3, 2}, true);
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    const std::string folder = o.dir + "/zemal-restructurebench";
    fs::create_directories(folder);
    const std::string pristine = folder + "/pristine.zem";
    const std::string record = folder + "/base.zem";
    const std::string temp = folder + "/travail.txt";
    const std::int64_t length = bench::writeBenchBase(o.cards, pristine, folder + "/keys.txt");
    const BaseDefinition def = bench::benchDefinition();
    const WorkingIndexFiles files{record, NomCompagnon(record, "idx"), NomCompagnon(record, "ord")};
    const DateTime now{};

    const double copy = timed(o, pristine, record, [&] {
        fs::copy_file(pristine, folder + "/copy.zem", fs::copy_options::overwrite_existing);
    });
    const double atomic =
        timed(o, pristine, record, [&] { copyFileAtomic(pristine, folder + "/copy.zem"); });
    std::printf("%d cards, record file %lld bytes; copy %.1f ms, atomic copy %.1f ms\n", o.cards,
                static_cast<long long>(length), copy, atomic);
    for (const Operation& op : operations(def)) {
        const double rewrite = timed(o, pristine, record, [&] {
            reshapeRecordFile(record, temp, def, op.newDef, now, op.transform);
        });
        const double whole = timed(o, pristine, record, [&] {
            reshapeRecordFile(record, temp, def, op.newDef, now, op.transform);
            InitIndex(files, op.newDef, true);
        });
        std::printf(
            "%-7s rewrite %6.1f ms (%5.2fx copy, %5.2fx atomic copy)   with index %6.1f ms "
            "(%5.2fx copy, %5.2fx atomic copy)\n",
            op.name, rewrite, rewrite / copy, rewrite / atomic, whole, whole / copy,
            whole / atomic);
    }
    fs::remove_all(folder);
    return 0;
}
