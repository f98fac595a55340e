// A lock held on an existing file for the length of a short operation, that other programs
// taking the same lock wait for. The system drops it when its holder ends, however it ends.
#pragma once

#include <chrono>
#include <string_view>

namespace zemal {

class FileLock {
  public:
    // Waits up to `patience` for the lock on `path`; without it (a missing file, a system that
    // offers no lock there, a holder that keeps it) the operation goes on unlocked.
    FileLock(std::string_view path, std::chrono::milliseconds patience);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace zemal
