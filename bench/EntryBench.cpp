// Card entry benchmark: storing a created or a modified card in a large base (100,000 cards by
// default), from the click on "O&K" to the index or the card shown again, against copying the
// base's record file with `cp` (followed by a sync of its folder, as storing a card waits for
// its renames to reach the disk, and alone), and against the rebuild of the whole index that
// storing a card would need without keeping the index up to date.
//
//   zemal_entrybench [--cards 100000] [--runs 15] [--dir FOLDER]
//
// The folder defaults to $TMPDIR, else /tmp. Times are wall clock, in milliseconds, medians of
// the runs; the ratios divide them by the medians of `cp` then a folder sync, and of `cp`.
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

namespace {

using namespace zemal;

using Options = bench::BenchOptions;
using bench::QuietPlatform;

Options parseOptions(int argc, char** argv) {
    return bench::parseBenchOptions(argc, argv, {100000, 15, {}});
}

using bench::copyWithCp;
using bench::copyWithCpAndSyncFolder;
using bench::median;
using bench::millisecondsOf;

// Cases measured in turn within each run, so that they meet the same state of the caches and of
// the memory allocator; one run first is not counted. Each case runs `prepare` (not timed), then
// `work` (timed). The medians in milliseconds, by case.
struct Case {
    std::function<void()> prepare;
    std::function<void()> work;
};

std::vector<double> measure(int runs, const std::vector<Case>& cases) {
    std::vector<std::vector<double>> times(cases.size());
    for (int run = 0; run <= runs; ++run) {
        for (size_t c = 0; c < cases.size(); ++c) {
            cases[c].prepare();
            const double ms = millisecondsOf(cases[c].work);
            if (run > 0) times[c].push_back(ms);
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& t : times) medians.push_back(median(std::move(t)));
    return medians;
}

class EntryBench {
  public:
    EntryBench(const Options& o, const std::string& folder)
        : runs_(o.runs), folder_(folder), w_(platform_, folder) {
        record_ = folder + "bench.zem";
        bench::writeBenchBase(o.cards, record_, folder + "keys.txt");
        AppState& s = w_.state;
        s.workingFolder = folder;
        s.workingTempFile = folder + "travail.txt";
        s.currentBaseSlot = 1;
        s.config.record(1).Nom = record_;
        s.slot().workingRecordFile = record_;
        s.slot().def = bench::benchDefinition();
        w_.indexOps.InitIndex();
        w_.modes.LitIndex();
    }

    void run();

  private:
    // The index view with the card at the middle of the index at the top of the window.
    void indexAtMiddle() {
        w_.state.config.record(1).Valeur = w_.state.indexCount() / 2;
        w_.state.slot().currentIndexPos = w_.state.indexCount() / 2;
        w_.modes.LitIndex();
    }

    int runs_;
    std::string folder_;
    std::string record_;
    QuietPlatform platform_;
    Window w_;
};

void EntryBench::run() {
    const Case copy{[] {}, [&] { copyWithCp(record_, folder_ + "copie.zem"); }};
    const Case copySynced{[] {}, [&] { copyWithCpAndSyncFolder(record_, folder_ + "copie.zem"); }};
    const Case creation{[&] {
                            indexAtMiddle();
                            w_.click(Ctl::CmdDivers);  // "&Création fiche"
                            w_.controls().txtDial.text = "12/03/2001";
                        },
                        [&] { w_.click(Ctl::CmdSecondaire); }};  // "O&K"
    const Case modification{[&] {
                                indexAtMiddle();
                                w_.keyChar(Ctl::Txt, '\r');  // the card under the caret
                                w_.click(Ctl::CmdDivers);    // "&Modif Fiche", on its name
                                w_.controls().txtDial.text += "x";
                            },
                            [&] { w_.click(Ctl::CmdSecondaire); }};
    // The first card stored after the base is shown also removes the order file.
    const Case firstCreation{[&] {
                                 creation.prepare();
                                 w_.indexOps.EcritNomCopie();
                             },
                             creation.work};
    // The copies made by cp are written to the disk before a card is stored: the forced writes
    // of storing a card would otherwise wait for them.
    const std::vector<double> copies = measure(runs_, {copy, copySynced});
    const double copied = copies[0];
    const double synced = copies[1];
    sync();
    const std::vector<double> ms = measure(runs_, {creation, modification});
    const double first = measure(runs_, {firstCreation})[0];
    const double rebuild = measure(runs_, {{[] {}, [&] { w_.indexOps.InitIndex(); }}})[0];
    if (w_.ended()) {
        std::fprintf(stderr, "zemal_entrybench: the window ended on an error\n");
        std::exit(1);
    }
    const double length = double(std::filesystem::file_size(record_)) / 1e6;
    std::printf("%d cards, record file %.1f MB; %d runs, medians in ms\n", w_.state.indexCount(),
                length, runs_);
    std::printf("%-52s %9s %9s %9s\n", "", "ms", "x cp+sync", "x cp");
    auto row = [&](const char* what, double t) {
        std::printf("%-52s %9.2f %9.2f %9.2f\n", what, t, t / synced, t / copied);
    };
    row("cp of the record file", copied);
    row("cp of the record file, then its folder synced", synced);
    row("card created (O&K to index shown)", ms[0]);
    row("card modified (O&K to card shown)", ms[1]);
    row("first card created after the base is shown", first);
    row("index rebuilt (InitIndex), for scale", rebuild);
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    const std::string folder =
        o.dir + "/zemal-entrybench-" + std::to_string(static_cast<long>(getpid())) + "/";
    std::filesystem::create_directories(folder);
    {
        EntryBench bench(o, folder);
        bench.run();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
