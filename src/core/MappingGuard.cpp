#include "core/MappingGuard.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#ifndef _WIN32
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zemal {

namespace {

// The signal handler reads the guards without a lock: each is a pair of atomics, published
// end first and withdrawn begin first.
struct Guard {
    std::atomic<bool> taken{false};
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
    std::atomic<bool> faulted{false};
};

// More mappings than this are never held at once (one per card store or restructuring, and the
// few let go in the background).
constexpr int kGuards = 64;
Guard guards[kGuards];

#ifndef _WIN32
struct sigaction previousAction;
std::uintptr_t pageSize = 4096;

// A read past the end of a guarded file gets a page of zeros at the place of the missing one;
// any other bus error is left to what handled it before, by restoring that and returning: the
// faulting read then runs again and faults under the old handling.
void onBusError(int, siginfo_t* info, void*) {
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Guard& g : guards) {
        const std::uintptr_t begin = g.begin.load(std::memory_order_acquire);
        if (begin == 0 || at < begin || at >= g.end.load(std::memory_order_acquire)) continue;
        void* page = reinterpret_cast<void*>(at & ~(pageSize - 1));
        if (mmap(page, pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
            MAP_FAILED)
            break;
        g.faulted.store(true, std::memory_order_release);
        return;
    }
    sigaction(SIGBUS, &previousAction, nullptr);
}

void installHandler() {
    static std::once_flag once;
    std::call_once(once, [] {
        pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &previousAction);
    });
}
#endif

}  // namespace

int guardMapping(const char* begin, std::size_t size) {
#ifndef _WIN32
    installHandler();
#endif
    for (int i = 0; i < kGuards; ++i) {
        Guard& g = guards[i];
        bool expected = false;
        if (!g.taken.compare_exchange_strong(expected, true)) continue;
        const auto b = reinterpret_cast<std::uintptr_t>(begin);
        g.faulted.store(false, std::memory_order_relaxed);
        g.end.store(b + size, std::memory_order_release);
        g.begin.store(b, std::memory_order_release);
        return i;
    }
    return -1;
}

void unguardMapping(int guard) {
    if (guard < 0) return;
    Guard& g = guards[guard];
    g.begin.store(0, std::memory_order_release);
    g.end.store(0, std::memory_order_release);
    g.taken.store(false, std::memory_order_release);
}

bool mappingFaulted(int guard) {
    return guard >= 0 && guards[guard].faulted.load(std::memory_order_acquire);
}

}  // namespace zemal
