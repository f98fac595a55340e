#include "core/FolderLock.h"

#include "core/Paths.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace zemal {

#ifdef _WIN32

// A file opened without sharing cannot be opened by anyone else until its handle is closed,
// which the system does when the program ends.
FolderLock::Outcome FolderLock::take(std::string_view folder) {
    release();
    const std::filesystem::path file = resolvePath(WithoutTrailingBackslash(folder) + ".lock");
    HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_SHARING_VIOLATION ? Outcome::HeldElsewhere
                                                         : Outcome::Unavailable;
    }
    handle_ = h;
    return Outcome::Taken;
}

void FolderLock::release() {
    if (handle_ != nullptr) CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

bool FolderLock::held() const {
    return handle_ != nullptr;
}

#else

// flock() belongs to the open folder, not to the process: a second opening, even in the same
// process, is refused, and closing the descriptor (or the end of the program) lets go. The
// descriptor is not passed on to programs this one starts.
FolderLock::Outcome FolderLock::take(std::string_view folder) {
    release();
    const std::filesystem::path dir = resolvePath(folder);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Outcome::Unavailable;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Taken;
}

void FolderLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FolderLock::held() const {
    return fd_ >= 0;
}

#endif

}  // namespace zemal
