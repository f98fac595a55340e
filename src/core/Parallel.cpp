#include "core/Parallel.h"

#include <atomic>
#include <exception>
#include <thread>

namespace zemal {

namespace {
std::atomic<int> forcedParts{0};
}

void forceParallelParts(int parts) {
    forcedParts = parts;
}

int parallelParts(std::size_t size, std::size_t minPart) {
    if (int forced = forcedParts; forced > 0) return forced >= 2 && size >= 2 ? 2 : 1;
    if (std::thread::hardware_concurrency() < 2 || size < 2 * minPart) return 1;
    return 2;
}

void runInParallel(const std::vector<std::function<void()>>& tasks) {
    std::vector<std::exception_ptr> failures(tasks.size());
    auto run = [&](std::size_t k) {
        try {
            tasks[k]();
        } catch (...) {
            failures[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(tasks.size());
    for (std::size_t k = 1; k < tasks.size(); ++k) threads.emplace_back(run, k);
    if (!tasks.empty()) run(0);
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace zemal
