/*
 * A single background worker started on first use, plus sizing and fork-join helpers.
 * runInBackground queues onto one function-local Background, whose thread runs tasks one at a time
 * outside its lock, drops their exceptions and signals done_ when the queue drains;
 * waitForBackground blocks until then. partsForCards picks one or two parts, and
 * forceParallelParts can override it. runInParallel runs the first task on the caller and the
 * others on new threads, then rethrows a failure once every thread has joined.
 */
#include "core/Parallel.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zemal {

namespace {
// 0 means no override.
std::atomic<int> forcedParts{0};

// The background thread and its tasks; the thread ends once every task given has run, when the
// program ends.
class Background {
  public:
    ~Background() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void add(std::function<void()> task) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            tasks_.push_back(std::move(task));
            // The thread is started under the lock, so two concurrent adds cannot both start one.
            if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
        }
        wake_.notify_all();
    }

    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        // running_ keeps wait from returning while the last task taken still runs with the queue
        // already empty.
        done_.wait(lock, [this] { return tasks_.empty() && !running_; });
    }

  private:
    void work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // The worker returns only once the queue is empty, so tasks queued before the
            // destructor still run.
            if (tasks_.empty()) return;
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            running_ = true;
            lock.unlock();
            try {
                task();
            } catch (...) {
            }
            // The task is destroyed before the lock is taken again, so what it holds is freed
            // outside the lock and before done_ is signalled.
            task = nullptr;
            lock.lock();
            running_ = false;
            if (tasks_.empty()) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Background& background() {
    static Background b;
    return b;
}
}  // namespace

void runInBackground(std::function<void()> task) {
    // With fewer than two hardware threads (0 when unknown), the task runs in the caller, with its
    // exceptions dropped as on the worker.
    if (std::thread::hardware_concurrency() < 2) {
        try {
            task();
        } catch (...) {
        }
        return;
    }
    background().add(std::move(task));
}

void waitForBackground() {
    background().wait();
}

void forceParallelParts(int parts) {
    forcedParts = parts;
}

int partsForCards(std::size_t cards) {
    // A forced value only chooses between 1 and 2 parts: 3 gives 2 when there are at least two
    // cards.
    if (int forced = forcedParts; forced > 0) return forced >= 2 && cards >= 2 ? 2 : 1;
    if (std::thread::hardware_concurrency() < 2 || cards < 2 * kMinCardsPerPart) return 1;
    return 2;
}

void prefaultPages([[maybe_unused]] const void* begin, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Whole pages inside the range only; a kernel without the request refuses it, harmlessly.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // begin is rounded up and the end down to page boundaries: with 4096-byte pages, 0x1010 and
    // 0x3000 bytes give the range 0x2000 to 0x4000.
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#endif
}

void runInParallel(const std::vector<std::function<void()>>& tasks) {
    // One slot per task, so the threads write their failures without a lock.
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
    // The caller runs the first task itself; an empty list starts nothing.
    if (!tasks.empty()) run(0);
    for (std::thread& t : threads) t.join();
    // Every thread is joined before any rethrow; the lowest-index failure is thrown and the others
    // are dropped.
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace zemal
