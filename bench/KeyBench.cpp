// Key benchmark: how long the keys of the text area take on a large base (a million cards by
// default): the index view drawn again, Down, Page Down, letter jumps that search the whole
// index, Enter on a card, the next card, Escape back to the index, with day names on and off.
// Every key goes through the window's event methods, as a front end calls them.
//
//   zemal_keybench [--cards 1000000] [--runs 20] [--dir FOLDER]
//
// The folder defaults to $TMPDIR, else /tmp. Times are wall clock, in milliseconds: the median
// and the slowest of the runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "BenchBase.h"
#include "BenchSupport.h"
#include "app/IndexOps.h"
#include "app/Modes.h"
#include "app/TextArea.h"
#include "app/Window.h"
#include "core/Text.h"

namespace {

using namespace zemal;
using Clock = std::chrono::steady_clock;

using Options = bench::BenchOptions;
using bench::QuietPlatform;

Options parseOptions(int argc, char** argv) {
    return bench::parseBenchOptions(argc, argv, {1000000, 20, {}});
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class KeyBench {
  public:
    KeyBench(const Options& o, const std::string& folder) : runs_(o.runs), w_(platform_, folder) {
        const std::string record = folder + "bench.zem";
        bench::writeBenchBase(o.cards, record, folder + "keys.txt");
        AppState& s = w_.state;
        s.currentBaseSlot = 1;
        s.config.record(1).Nom = record;
        s.slot().workingRecordFile = record;
        s.slot().def = bench::benchDefinition();
        Clock::time_point start = Clock::now();
        w_.indexOps.InitIndex();
        std::printf("%d cards, index built in %.0f ms\n\n", s.indexCount(),
                    millisecondsSince(start));
        w_.modes.LitIndex();
    }

    void run();

  private:
    // Runs `prepare` (not timed) and then `key` (timed) `runs_` times.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> key;
    };
    void measure(const Case& c);
    void indexAt(int indexPos);
    void down();
    void type(char c) { w_.keyChar(Ctl::Txt, c); }

    int runs_;
    QuietPlatform platform_;
    Window w_;
};

void KeyBench::measure(const Case& c) {
    std::vector<double> times;
    for (int i = 0; i < runs_; ++i) {
        c.prepare();
        Clock::time_point start = Clock::now();
        c.key();
        times.push_back(millisecondsSince(start));
    }
    std::sort(times.begin(), times.end());
    std::printf("%-52s %9.3f %9.3f\n", c.name, times[times.size() / 2], times.back());
}

// The index view with the card at `indexPos` at the top of the window.
void KeyBench::indexAt(int indexPos) {
    w_.state.config.record(1).Valeur = indexPos;
    w_.state.slot().currentIndexPos = indexPos;
    w_.modes.LitIndex();
}

// The caret moved to the next line first, as the text box does.
void KeyBench::down() {
    TextBox& txt = w_.controls().txt;
    const int line = lineNumberAt(txt.text, txt.caret);
    if (line < textLineCount(txt.text)) txt.caret = lineStartOffset(txt.text, line + 1);
    w_.keyUp(Ctl::Txt, key::Down, 0);
}

void KeyBench::run() {
    AppState& s = w_.state;
    ViewState& v = w_.viewState;
    const int n = s.indexCount();
    const int middle = n / 2;
    const std::string lastText = upper(s.index[size_t(n)].text);
    auto atMiddle = [&] { indexAt(middle); };
    auto cardAtMiddle = [&] {
        indexAt(middle);
        type(13);
    };
    // A view keeps the first letters of its lines at its first letter jump: the first jump reads
    // every text, the next ones mostly those letters.
    auto lastPrefix = [&] {
        v.prefixMode = true;
        v.typedPrefix = lastText.substr(0, lastText.size() - 1);
    };
    auto noPrefix = [&] {
        v.prefixMode = true;
        v.typedPrefix.clear();
    };
    auto initials = [&] { v.prefixMode = false; };
    const std::vector<Case> cases = {
        {"Escape in the index (index view built again)", atMiddle, [&] { type(27); }},
        {"Down", atMiddle, [&] { down(); }},
        {"Down on the bottom edge (a page down)",
         [&] {
             atMiddle();
             for (int i = 1; i < kWindowLines; ++i) down();  // onto the bottom line, marked
         },
         [&] { down(); }},
        {"Page Down", atMiddle, [&] { w_.keyUp(Ctl::Txt, key::PageDown, 0); }},
        {"Ctrl+Page Down (last page)", atMiddle, [&] { w_.keyUp(Ctl::Txt, key::PageDown, kCtrl); }},
        {"Letters typed, found at the end: first jump",
         [&] {
             indexAt(1);
             lastPrefix();
         },
         [&] { type(lastText.back()); }},
        {"  the next jumps", lastPrefix, [&] { type(lastText.back()); }},
        {"Letter typed, not found: first jump",
         [&] {
             indexAt(1);
             noPrefix();
         },
         [&] { type('z'); }},
        {"  the next jumps", noPrefix, [&] { type('z'); }},
        {"Initial, not found (index read twice): first jump",
         [&] {
             atMiddle();
             initials();
         },
         [&] { type('z'); }},
        {"  the next jumps", initials, [&] { type('z'); }},
        {"Enter on a card", atMiddle, [&] { type(13); }},
        {"Ctrl+Down in a card (next card)", cardAtMiddle,
         [&] { w_.keyUp(Ctl::Txt, key::Down, kCtrl); }},
        {"Escape from a card (index view built again)", cardAtMiddle, [&] { type(27); }},
    };
    std::printf("%-52s %9s %9s\n", "key (ms)", "median", "slowest");
    for (bool dayNames : {false, true}) {
        s.dayNameOnDates = dayNames;
        std::printf("-- day names %s\n", dayNames ? "on" : "off");
        for (const Case& c : cases) measure(c);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parseOptions(argc, argv);
    const std::string folder =
        o.dir + "/zemal-keybench-" + std::to_string(static_cast<long>(getpid())) + "/";
    std::filesystem::create_directories(folder);
    {
        KeyBench bench(o, folder);
        bench.run();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
