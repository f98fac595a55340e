// Large working buffers kept from one use to the next. Memory a process takes anew from the
// system is cleared page by page where it is first written, which on a large base costs more
// than the work done in it; a buffer given back here keeps its memory for the next use of its
// kind.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <utility>

namespace zemal {

// The kinds of buffers kept, one of each.
enum class Kept { ReshapeTail, FirstPrints, SecondPrints, FirstRecords, SecondRecords, Count };

// A buffer larger than this goes back to the system: the memory of a very large base is not held
// between commands.
inline constexpr std::size_t kLargestKept = std::size_t(64) << 20;

template <class Buffer>
class KeptBuffers {
  public:
    // Empty, with the room it had when given back (none the first time).
    static Buffer take(Kept kind) {
        std::lock_guard<std::mutex> lock(mutex());
        Buffer buffer = std::move(slots()[static_cast<std::size_t>(kind)]);
        slots()[static_cast<std::size_t>(kind)] = Buffer();
        buffer.clear();
        return buffer;
    }
    static void give(Kept kind, Buffer buffer) {
        if (buffer.capacity() * sizeof(typename Buffer::value_type) > kLargestKept) return;
        std::lock_guard<std::mutex> lock(mutex());
        slots()[static_cast<std::size_t>(kind)] = std::move(buffer);
    }

  private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::array<Buffer, static_cast<std::size_t>(Kept::Count)>& slots() {
        static std::array<Buffer, static_cast<std::size_t>(Kept::Count)> s;
        return s;
    }
};

}  // namespace zemal
