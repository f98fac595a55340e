/*
 * Carries out the FileSystem calls on the host system, through POSIX calls or the Windows C
 * runtime, each returning 0 or an errno value, and decides which FileSystem fileSystem() hands
 * out. A FileSystem stored by installFileSystem answers every later call; with none stored, a
 * single static RealFileSystem does. Writes loop until every byte is written, so callers see
 * either complete success or one error number.
 */
#include "core/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace zemal {

namespace {

// An error_code that is set but carries the value 0 still counts as a failure and is reported as
// EIO, so that callers testing for nonzero never miss it.
int errorOf(const std::error_code& ec) {
    return ec ? (ec.value() != 0 ? ec.value() : EIO) : 0;
}

class RealFileSystem final : public FileSystem {
  public:
    int create(const fs::path& path, int& handle) override {
#ifdef _WIN32
        handle =
            _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
        handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
#endif
        return handle < 0 ? errno : 0;
    }

    int write(int handle, const char* data, std::size_t size) override {
        while (size > 0) {
#ifdef _WIN32
            // _write takes an unsigned count, so each call is capped at 1 GiB (1u << 30) and the
            // loop writes the rest.
            const int n =
                _write(handle, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
#else
            const ssize_t n = ::write(handle, data, size);
#endif
            // An interrupted call (EINTR) is retried, and a call that writes zero bytes is
            // reported as ENOSPC, so that the loop ends instead of spinning on a full disk.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            if (n == 0) return ENOSPC;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return 0;
    }

    int writeAt(int handle, const char* data, std::size_t size, std::int64_t offset) override {
#ifdef _WIN32
        // The seek and the write share the handle's one file position, so the mutex keeps two
        // threads from interleaving them; pwrite below takes its offset with each call and needs
        // no lock.
        std::lock_guard<std::mutex> lock(seekMutex_);
        if (_lseeki64(handle, offset, SEEK_SET) < 0) return errno;
        return write(handle, data, size);
#else
        while (size > 0) {
            const ssize_t n = ::pwrite(handle, data, size, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            if (n == 0) return ENOSPC;
            data += n;
            size -= static_cast<std::size_t>(n);
            // The offset moves with each partial write, so the rest lands right after the bytes
            // already written.
            offset += n;
        }
        return 0;
#endif
    }

    int flush(int handle) override {
#ifdef _WIN32
        return _commit(handle) == 0 ? 0 : errno;
#else
        return ::fsync(handle) == 0 ? 0 : errno;
#endif
    }

    int close(int handle) override {
#ifdef _WIN32
        return _close(handle) == 0 ? 0 : errno;
#else
        return ::close(handle) == 0 ? 0 : errno;
#endif
    }

    int rename(const fs::path& from, const fs::path& to) override {
        std::error_code ec;
        fs::rename(from, to, ec);
        return errorOf(ec);
    }

    int remove(const fs::path& path) override {
        std::error_code ec;
        // fs::remove returns false without an error when nothing was there; that case becomes
        // ENOENT, so a caller can tell a missing file from a removed one.
        if (!fs::remove(path, ec) && !ec) return ENOENT;
        return errorOf(ec);
    }

    int syncFolder([[maybe_unused]] const fs::path& folder) override {
#ifdef _WIN32
        return 0;  // the system makes a rename durable with the file
#else
        // A folder is synced through a read-only descriptor; an empty path stands for the current
        // folder.
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return errno;
        int err = ::fsync(fd) == 0 ? 0 : errno;
        // A folder that cannot be synced (some file systems refuse it) has nothing to lose.
        if (err == EINVAL) err = 0;
        ::close(fd);
        return err;
#endif
    }

#ifdef _WIN32
  private:
    std::mutex seekMutex_;
#endif
};

// Null until installFileSystem stores one; the acquire load pairs with the exchange, so a thread
// that sees the pointer also sees the object it points to fully built.
std::atomic<FileSystem*> installed{nullptr};

}  // namespace

FileSystem& realFileSystem() {
    // Built on first use; a function-local static is initialised once, even when several threads
    // arrive at the same time.
    static RealFileSystem real;
    return real;
}

FileSystem& fileSystem() {
    FileSystem* fs = installed.load(std::memory_order_acquire);
    return fs != nullptr ? *fs : realFileSystem();
}

FileSystem* installFileSystem(FileSystem* fs) {
    return installed.exchange(fs, std::memory_order_acq_rel);
}

}  // namespace zemal
