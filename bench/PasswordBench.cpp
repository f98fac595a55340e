// The cost of a base password: making and checking a hash (the cost settings aim at 0.1 to
// 0.5 s a check), checking the older form, and reading the protection line when a base is
// opened, for a large base with and without a password (it should cost next to nothing).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/Files.h"
#include "store/ProtectionLine.h"
#include "store/RecordFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The median time of a step, on the clock and in processor time: on a busy machine the first
// is longer, the second is what the step costs on an idle one.
double medianSeconds(int runs, const std::function<void()>& step, double* processor = nullptr) {
    std::vector<double> times;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        const double startCpu = processSeconds();
        step();
        cpu.push_back(processSeconds() - startCpu);
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    if (processor != nullptr) *processor = cpu[cpu.size() / 2];
    return times[times.size() / 2];
}

std::string cards(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "Nom " + std::to_string(i) + "\r\n\x19\r\nVille\r\n\x19\r\n\x1E " +
                 std::to_string(i) + "\r\n";
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zemal;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string hash;
    const double make = medianSeconds(runs, [&] { hash = hashPassword("mot de passe"); });
    bool ok = true;
    double rightCpu = 0;
    const double right = medianSeconds(
        runs, [&] { ok &= passwordMatches(hash, "mot de passe"); }, &rightCpu);
    const double wrong = medianSeconds(runs, [&] { ok &= !passwordMatches(hash, "mot de pass"); });
    const std::string legacy = CoderMotDePasse("mot de passe");
    const double older =
        medianSeconds(runs, [&] { ok &= passwordMatches(legacy, "mot de passe"); });
    std::printf("hash made      %.3f s\n", make);
    std::printf(
        "hash checked   %.3f s (right), %.3f s (wrong), %.3f s of processor time"
        "  aim: 0.1 to 0.5 s%s\n",
        right, wrong, rightCpu, rightCpu >= 0.1 && rightCpu <= 0.5 ? "" : "  OUTSIDE");
    std::printf("older form     %.6f s\n", older);

    const std::string dir = "/tmp/zemal_passwordbench/";
    createFolder(dir);
    const std::string plain = dir + "plain.zem", guarded = dir + "guarded.zem";
    const std::string body = cards(100000);
    writeFileAtomic(plain, body);
    writeFileAtomic(guarded, "\x1C" + hash + "\r\n" + body);
    std::string found;
    const double readPlain = medianSeconds(runs, [&] { found = protectionPassword(plain); });
    const double readGuarded = medianSeconds(runs, [&] { found = protectionPassword(guarded); });
    std::printf("protection line read at opening, 100000 cards: %.6f s without, %.6f s with\n",
                readPlain, readGuarded);
    deleteFile(plain);
    deleteFile(guarded);
    return ok ? 0 : 1;
}
