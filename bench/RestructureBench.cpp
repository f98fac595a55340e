// Restructuring benchmark: adding, deleting, swapping and merging a field in a large base
// (100,000 cards by default), timed as the user waits for it: from the confirming key or click
// to the cards rewritten, the definition stored and the index of the base ready again (in
// memory, its index file written), against copying the base's record file with `cp`. The base
// is indexed on its first field, so that these commands leave every index text as it was; one
// more row deletes that field, which changes them and builds the index again.
//
//   zemal_restructurebench [--cards 100000] [--runs 9] [--dir FOLDER]
//
// The folder defaults to $TMPDIR, else /tmp. Times are wall clock, in milliseconds, medians of
// the runs; the ratios divide them by the median of `cp`, which leaves its copy in the cache
// where the program flushes every file it writes to the disk: the atomic copy of the record file
// shows what that costs.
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
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/Window.h"
#include "core/Files.h"
#include "store/BaseNames.h"
#include "store/DefinitionFile.h"

namespace {

using namespace zemal;
using Options = bench::BenchOptions;
namespace fs = std::filesystem;

Options parseOptions(int argc, char** argv) {
    return bench::parseBenchOptions(argc, argv, {100000, 9, {}});
}

using bench::copyWithCp;
using bench::median;
using bench::millisecondsOf;

// Each case runs `prepare` (not timed), then `work` (timed). One run first is not counted.
struct Case {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> work;
};

double measure(int runs, const Case& c) {
    std::vector<double> times;
    for (int run = 0; run <= runs; ++run) {
        c.prepare();
        const double ms = millisecondsOf(c.work);
        if (run > 0) times.push_back(ms);
    }
    return median(std::move(times));
}

// The name of the field added through the field-list editor; every other question takes its
// default answer.
class BenchPlatform : public bench::QuietPlatform {
  public:
    std::optional<std::string> inputBox(const std::string&, const std::string&) override {
        return "notes";
    }
};

class RestructureBench {
  public:
    RestructureBench(const Options& o, const std::string& folder)
        : runs_(o.runs), folder_(folder), w_(platform_, folder) {
        pristine_ = folder + "pristine.zem";
        record_ = folder + "bench.zem";
        bench::writeBenchBase(o.cards, pristine_, folder + "keys.txt");
        def_ = bench::benchDefinition();
        def_.indexFields.fill(false);
        def_.indexFields[0] = true;
        AppState& s = w_.state;
        s.workingFolder = folder;
        s.workingTempFile = folder + "travail.txt";
        s.currentBaseSlot = 1;
        s.config.record(1).Nom = record_;
        s.slot().workingRecordFile = record_;
    }
    void run();

  private:
    // The base as it was before any command: its cards, its definition, its index shown.
    void restore() {
        fs::copy_file(pristine_, record_, fs::copy_options::overwrite_existing);
        BaseDefinition def = def_;
        writeDefinitionFile(NomCompagnon(record_, "def"), def);
        w_.state.slot().def = def_;
        w_.modes.LitIndex();
        w_.indexOps.InitIndex();
        w_.modes.LitIndex();
    }
    void check() {
        if (w_.ended()) {
            std::fprintf(stderr, "zemal_restructurebench: the window ended on an error\n");
            std::exit(1);
        }
    }

    int runs_;
    std::string folder_;
    std::string pristine_;
    std::string record_;
    BaseDefinition def_;  // date, nom, ville; indexed on date
    BenchPlatform platform_;
    Window w_;
};

void RestructureBench::run() {
    const Case copy{"cp of the record file", [] {},
                    [&] { copyWithCp(pristine_, folder_ + "copie.zem"); }};
    const Case add{"add a field (field-list editor, O&K on its type)",
                   [&] {
                       restore();
                       w_.menu("mnuModifListeChamp");
                       w_.controls().liste.current = 1;
                       w_.click(Ctl::CmdDivers);         // "Ajout champ", after date
                       w_.controls().liste.current = 1;  // alphanumérique
                   },
                   [&] { w_.click(Ctl::CmdFiche); }};
    const auto deleting = [&](int field) {
        return [this, field] {
            restore();
            w_.menu("mnuModifListeChamp");
            w_.controls().liste.current = field;
        };
    };
    const Case erase{"delete a field (ville)", deleting(3),
                     [&] { w_.keyUp(Ctl::Liste, key::Delete, 0); }};
    const Case swap{"swap two fields (nom, ville)",
                    [&] {
                        restore();
                        w_.menu("mnuPermutationChamp");
                        w_.listTick(2, true);
                        w_.listTick(3, true);
                    },
                    [&] { w_.click(Ctl::CmdFiche); }};
    const Case merge{"merge two fields (ville+nom)",
                     [&] {
                         restore();
                         w_.menu("mnuFusionChamp");
                         w_.listTick(4, true);
                         w_.listTick(3, true);
                     },
                     [&] { w_.click(Ctl::CmdFiche); }};
    const Case eraseKey{"delete the index field (index built again)", deleting(1),
                        [&] { w_.keyUp(Ctl::Liste, key::Delete, 0); }};
    const Case rebuild{"index rebuilt (InitIndex), for scale", [&] { restore(); },
                       [&] { w_.indexOps.InitIndex(); }};
    const Case atomic{"atomic copy of the record file (flushed), for scale", [] {},
                      [&] { copyFileAtomic(pristine_, folder_ + "copie.zem"); }};

    // The copies made by cp are written to the disk first: the forced writes of a rewrite
    // would otherwise wait for them.
    const double copied = measure(runs_, copy);
    sync();
    restore();
    const double length = double(fs::file_size(record_)) / 1e6;
    std::printf("%d cards, record file %.1f MB; %d runs, medians in ms\n", w_.state.indexCount(),
                length, runs_);
    std::printf("%-52s %9s %9s\n", "", "ms", "x cp");
    std::printf("%-52s %9.2f %9.2f\n", copy.name, copied, 1.0);
    for (const Case* c : {&add, &erase, &swap, &merge, &eraseKey, &rebuild, &atomic}) {
        const double ms = measure(runs_, *c);
        check();
        std::printf("%-52s %9.2f %9.2f\n", c->name, ms, ms / copied);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    const std::string folder = o.dir + "/zemal-restructurebench/";
    fs::create_directories(folder);
    {
        RestructureBench bench(o, folder);
        bench.run();
    }
    fs::remove_all(folder);
    return 0;
}
