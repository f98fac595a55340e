// A large working buffer kept from one use to the next. Memory a process takes anew from the
// system is cleared page by page where it is first written, which on a large base costs more
// than the work done in it; a buffer given back here keeps its memory for the next use of its
// kind. Each caller holds its own KeptBuffer, one for each kind of buffer it keeps.
#pragma once

#include <cstddef>
#include <mutex>
#include <utility>

namespace zemal {

// A buffer larger than this goes back to the system: the memory of a very large base is not held
// between commands.
inline constexpr std::size_t kLargestKept = std::size_t(64) << 20;

template <class Buffer>
class KeptBuffer {
  public:
    // Empty, with the room it had when given back (none the first time).
    Buffer take() {
        std::lock_guard<std::mutex> lock(mutex_);
        Buffer buffer = std::move(buffer_);
        buffer_ = Buffer();
        buffer.clear();
        return buffer;
    }
    void give(Buffer buffer) {
        if (buffer.capacity() * sizeof(typename Buffer::value_type) > kLargestKept) return;
        std::lock_guard<std::mutex> lock(mutex_);
        buffer_ = std::move(buffer);
    }

  private:
    std::mutex mutex_;
    Buffer buffer_;
};

}  // namespace zemal
