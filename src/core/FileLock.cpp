#include "core/FileLock.h"

#include <thread>

#include "core/Paths.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace zemal {

#ifdef _WIN32

// A file held open on Windows could not be replaced by a rename: the lock is not taken there.
FileLock::FileLock(std::string_view, std::chrono::milliseconds) {}
FileLock::~FileLock() {}

#else

// flock() belongs to the open file, so a file replaced by a rename while a program waits keeps
// the lock of the file it replaced: whoever gets the lock next reads the new file by its path.
FileLock::FileLock(std::string_view path, std::chrono::milliseconds patience) {
    const int fd = ::open(resolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(fd);
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

#endif

}  // namespace zemal
