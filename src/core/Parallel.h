// Work cut into parts that run at the same time, and the program's threads.
//
// Threads, once for the whole program:
// - The window's state (AppState, the controls, the shown index, the slots) is touched only by
//   the thread that delivers the window's events, the caller of every command.
// - A task given to runInParallel touches only what its command hands to it: the bytes it reads,
//   its own output (a buffer, a section of a file, a half of an index). The command waits for
//   every task before it goes on, so no two threads touch one thing at the same time.
// - The background thread (runInBackground) frees memory and removes files that nothing needs
//   any more, and nothing else: whether data is safe is decided by the command itself, which
//   puts its files in place and syncs their folder before it reports (core/FilePlacement).
//   Emptying the working folder at the end of a run waits for it first (waitForBackground).
//
// When work is cut in two, one rule for every step: when the machine has the cores and each part
// holds at least kMinCardsPerPart cards. Work is counted in cards: an index line or an order
// record stands for one card, and a stretch of record file for one card every kBytesPerCard bytes
// (a short card, so that a file of long cards is cut a little early rather than late). Below
// that size, starting the second thread and joining the parts costs about what the second core
// gains. The two-way merge of the sort is why there are never more than two parts.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace zemal {

inline constexpr std::size_t kMinCardsPerPart = 25000;
inline constexpr std::size_t kBytesPerCard = 32;

// How many parts work over `cards` cards is cut into: 1 or 2.
int partsForCards(std::size_t cards);
// How many parts work over `bytes` bytes of a record file is cut into: 1 or 2.
inline int partsForRecordBytes(std::size_t bytes) {
    return partsForCards(bytes / kBytesPerCard);
}

// Makes partsForCards give `parts` (1 or 2) for any work of 2 units or more, whatever the machine
// and the sizes; 0 gives the choice back. Lets tests compare the work done in one part and in two
// on small files.
void forceParallelParts(int parts);

// Runs every task, the first on the calling thread and each other one on a thread of its own;
// returns when all have ended, then rethrows the first failure, in the order of the tasks.
void runInParallel(const std::vector<std::function<void()>>& tasks);

// Work nobody waits for, run in the order given on a thread of its own (started with the first
// task): what a finished command leaves to free or remove, so that the command ends sooner. A
// failure of such a task is dropped. With a single core, the task runs at once.
void runInBackground(std::function<void()> task);
// Returns once every task given so far has run.
void waitForBackground();

// Readies the memory pages of [begin, begin + bytes) for writing, where the system can, so that
// the thread that fills them later does not stop at each new page. Called from another thread,
// it takes that wait off the filling thread.
void prefaultPages(const void* begin, std::size_t bytes);

// The bounds of part `k` of `parts` over [0, size).
inline std::size_t partBegin(std::size_t size, int parts, int k) {
    return size / static_cast<std::size_t>(parts) * static_cast<std::size_t>(k);
}
inline std::size_t partEnd(std::size_t size, int parts, int k) {
    return k + 1 == parts ? size : partBegin(size, parts, k + 1);
}

}  // namespace zemal
