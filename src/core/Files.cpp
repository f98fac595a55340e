#include "core/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "core/MappingGuard.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "core/ZemalError.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace zemal {

namespace {

constexpr std::size_t kChunk = 1 << 20;

std::FILE* openFile(const fs::path& p, bool forWriting) {
#ifdef _WIN32
    return _wfopen(p.c_str(), forWriting ? L"wb" : L"rb");
#else
    return std::fopen(p.c_str(), forWriting ? "wb" : "rb");
#endif
}

ZemalError errorFor(std::error_code ec, std::string_view path) {
    std::string p(path);
    if (ec == std::errc::no_space_on_device) return ZemalError::diskFull();
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        return ZemalError::permissionDenied(p);
    return ZemalError::pathAccess(p);
}

ZemalError errorFor(int err, std::string_view path) {
    return errorFor(std::error_code(err, std::generic_category()), path);
}

std::FILE* openForReading(std::string_view path) {
    std::FILE* f = openFile(resolvePath(path), false);
    if (f == nullptr) {
        if (errno == ENOENT) throw ZemalError::fileNotFound(std::string(path));
        throw ZemalError::pathAccess(std::string(path));
    }
    return f;
}

int processId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

// Forces the written bytes to the disk before the rename makes them the target.
bool syncToDisk(std::FILE* f) {
#ifdef _WIN32
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)))) != 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// Makes the rename itself durable; a failure here leaves a complete file either way.
void syncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
#endif
}

// The complete new file written beside its target; removed unless commit() renames it over
// the target.
class TempFile {
  public:
    // `tempPath`, when given, is where the new file is written; otherwise beside the target.
    explicit TempFile(std::string_view target, std::string_view tempPath = {})
        : name_(target), target_(resolvePath(target)) {
        if (tempPath.empty()) {
            static std::atomic<unsigned> counter{0};
            fs::path fileName = target_.filename();
            fileName += ".tmp-" + std::to_string(processId()) + "-" + std::to_string(++counter);
            temp_ = target_.parent_path() / fileName;
        } else {
            temp_ = resolvePath(tempPath);
        }
        file_ = openFile(temp_, true);
        if (file_ == nullptr) throw errorFor(errno, name_);
    }

    ~TempFile() {
        if (file_ != nullptr) std::fclose(file_);
        if (!committed_) {
            std::error_code ec;
            fs::remove(temp_, ec);
        }
    }

    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void append(const char* data, std::size_t size) {
        if (size > 0 && std::fwrite(data, 1, size, file_) != size) throw errorFor(errno, name_);
        written_ += size;
        if (written_ - writebackFrom_ >= kWritebackStep) {
            if (std::fflush(file_) != 0) throw errorFor(errno, name_);
            startWriteback(writebackFrom_, written_ - writebackFrom_);
            writebackFrom_ = written_;
        }
    }

    // A write at a place of the file, beside the stream of append(): never mixed with it.
    void writeAt(std::int64_t offset, const char* data, std::size_t size) {
#ifdef _WIN32
        std::lock_guard<std::mutex> lock(mutex_);
        if (_fseeki64(file_, offset, SEEK_SET) != 0) throw errorFor(errno, name_);
        append(data, size);
#else
        int fd = fileno(file_);
        const std::int64_t from = offset;
        const std::size_t written = size;
        while (size > 0) {
            ssize_t n = pwrite(fd, data, size, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw errorFor(n < 0 ? errno : ENOSPC, name_);
            data += n;
            size -= static_cast<std::size_t>(n);
            offset += n;
        }
        if (written >= kWritebackStep) startWriteback(from, written);
#endif
    }

    void commit() {
        flush();
        rename();
        syncFolder(target_.parent_path());
    }

    // The bytes on the disk, the file closed.
    void flush() {
        if (std::fflush(file_) != 0 || !syncToDisk(file_)) throw errorFor(errno, name_);
        std::FILE* f = file_;
        file_ = nullptr;
        if (std::fclose(f) != 0) throw errorFor(errno, name_);
    }

    // Over the target; the folder is to be synced by the caller.
    void rename() {
        std::error_code ec;
        fs::rename(temp_, target_, ec);
        if (ec) throw errorFor(ec, name_);
        committed_ = true;
    }

    const fs::path& target() const {
        return target_;
    }

  private:
    // The disk starts taking the bytes written so far in steps of this size while more are
    // written, rather than all of them at the flush.
    static constexpr std::size_t kWritebackStep = std::size_t(1) << 20;

    // Starts writing [from, from + bytes) to the disk without waiting for it, where the system
    // allows it; the flush still waits for every byte.
    void startWriteback([[maybe_unused]] std::int64_t from, [[maybe_unused]] std::size_t bytes) {
#ifdef __linux__
        sync_file_range(fileno(file_), static_cast<off64_t>(from), static_cast<off64_t>(bytes),
                        SYNC_FILE_RANGE_WRITE);
#endif
    }

    std::string name_;
    fs::path target_;
    fs::path temp_;
    std::FILE* file_ = nullptr;
    std::size_t written_ = 0;        // by append()
    std::size_t writebackFrom_ = 0;  // what append() wrote before this is on its way to the disk
    bool committed_ = false;
#ifdef _WIN32
    std::mutex mutex_;
#endif
};

}  // namespace

std::int64_t fileLength(std::string_view path) {
    std::error_code ec;
    std::uintmax_t size = fs::file_size(resolvePath(path), ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

bool folderExists(std::string_view path) {
    std::error_code ec;
    return fs::is_directory(resolvePath(path), ec);
}

std::string readFile(std::string_view path) {
    std::FILE* f = openForReading(path);
    std::string bytes;
    std::int64_t expected = fileLength(path);
    if (expected > 0) bytes.reserve(static_cast<std::size_t>(expected));
    std::string chunk(kChunk, '\0');
    std::size_t got;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) bytes.append(chunk, 0, got);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw ZemalError::pathAccess(std::string(path));
    return bytes;
}

void writeFileAtomic(std::string_view path, std::string_view bytes) {
    TempFile temp(path);
    temp.append(bytes.data(), bytes.size());
    temp.commit();
}

void replaceFilesAtomic(const std::vector<NewFileBytes>& files, FolderSync sync) {
    std::vector<std::unique_ptr<TempFile>> temps;
    std::vector<std::function<void()>> writes;
    for (const NewFileBytes& f : files) {
        temps.push_back(std::make_unique<TempFile>(f.path, f.tempPath));
        TempFile* temp = temps.back().get();
        writes.emplace_back([temp, bytes = f.bytes] {
            temp->append(bytes.data(), bytes.size());
            temp->flush();
        });
    }
    // Each flush waits on the disk: they wait together.
    runInParallel(writes);
    std::vector<fs::path> folders;
    for (auto& temp : temps) {
        temp->rename();
        fs::path folder = temp->target().parent_path();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    if (sync == FolderSync::Now)
        for (const fs::path& folder : folders) syncFolder(folder);
}

void copyFileAtomic(std::string_view from, std::string_view to) {
    std::FILE* source = openForReading(from);
    try {
        TempFile temp(to);
        std::string chunk(kChunk, '\0');
        std::size_t got;
        while ((got = std::fread(chunk.data(), 1, chunk.size(), source)) > 0)
            temp.append(chunk.data(), got);
        if (std::ferror(source) != 0) throw ZemalError::pathAccess(std::string(from));
        temp.commit();
    } catch (...) {
        std::fclose(source);
        throw;
    }
    std::fclose(source);
}

void syncFolderOf(std::string_view path) {
    syncFolder(resolvePath(path).parent_path());
}

void syncFolderInBackground(std::string_view path) {
    runInBackground([folder = resolvePath(path).parent_path()] { syncFolder(folder); });
}

bool deleteFile(std::string_view path) {
    std::error_code ec;
    fs::path p = resolvePath(path);
    if (fs::is_directory(p, ec)) return false;
    return fs::remove(p, ec) && !ec;
}

void renameFile(std::string_view from, std::string_view to) {
    fs::path source = resolvePath(from);
    std::error_code ec;
    if (!fs::exists(source, ec)) throw ZemalError::fileNotFound(std::string(from));
    fs::rename(source, resolvePath(to), ec);
    if (ec) throw errorFor(ec, to);
}

bool createFolder(std::string_view path) {
    fs::path p = resolvePath(path);
    std::error_code ec;
    fs::create_directories(p, ec);
    return fs::is_directory(p, ec);
}

std::vector<std::string> listFiles(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::directory_iterator it(resolvePath(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            files.push_back(WithTrailingBackslash(folder) + fromFsPath(it->path().filename()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Reads in large chunks and scans them in place: record files of tens of megabytes are read
// line by line when an index is built.
struct LineReader::Impl {
    std::FILE* file = nullptr;
    std::string path;
    std::vector<char> buffer = std::vector<char>(kChunk);
    std::size_t pos = 0;
    std::size_t end = 0;
    std::int64_t remaining = -1;  // bytes left to read when the range has an end
    std::string carry;            // a line that runs over the end of a chunk

    // False at the end of the file or of the range.
    bool refill() {
        pos = 0;
        std::size_t want = buffer.size();
        if (remaining >= 0 && static_cast<std::int64_t>(want) > remaining)
            want = static_cast<std::size_t>(remaining);
        end = want == 0 ? 0 : std::fread(buffer.data(), 1, want, file);
        if (remaining >= 0) remaining -= static_cast<std::int64_t>(end);
        if (end == 0 && std::ferror(file) != 0) throw ZemalError::pathAccess(path);
        return end > 0;
    }

    // Position of the first CR or LF in [pos, end), or end.
    std::size_t findLineEnd() const {
        const char* p = buffer.data();
        for (std::size_t i = pos; i < end; ++i) {
            auto c = static_cast<unsigned char>(p[i]);
            if (c <= '\r' && (c == '\r' || c == '\n')) return i;
        }
        return end;
    }
};

LineReader::LineReader(std::string_view path) : impl_(new Impl) {
    impl_->path = std::string(path);
    try {
        impl_->file = openForReading(path);
    } catch (...) {
        delete impl_;
        throw;
    }
}

LineReader::LineReader(std::string_view path, std::int64_t from, std::int64_t to)
    : LineReader(path) {
    impl_->remaining = std::max<std::int64_t>(0, to - from);
#ifdef _WIN32
    bool moved = _fseeki64(impl_->file, from, SEEK_SET) == 0;
#else
    bool moved = fseeko(impl_->file, static_cast<off_t>(from), SEEK_SET) == 0;
#endif
    if (!moved) throw ZemalError::pathAccess(impl_->path);
}

LineReader::~LineReader() {
    std::fclose(impl_->file);
    delete impl_;
}

bool LineReader::next(std::string& line, int* lineEndBytes) {
    std::string_view view;
    bool more = next(view, lineEndBytes);
    line.assign(view);
    return more;
}

bool LineReader::next(std::string_view& line, int* lineEndBytes) {
    Impl& r = *impl_;
    // A line shown in place unless it runs over the end of the chunk: then it is gathered in
    // `carry` before the chunk is read over.
    bool carried = false;
    std::size_t from = r.pos;
    std::size_t lineEnd = r.pos;
    auto carry = [&] {
        if (carried) return;
        r.carry.assign(r.buffer.data() + from, lineEnd - from);
        carried = true;
    };
    int endBytes = 0;
    for (;;) {
        if (r.pos == r.end) {
            lineEnd = r.pos;
            carry();
            if (!r.refill()) break;
        }
        std::size_t stop = r.findLineEnd();
        if (carried) r.carry.append(r.buffer.data() + r.pos, stop - r.pos);
        lineEnd = stop;
        r.pos = stop;
        if (stop == r.end) continue;
        char c = r.buffer[r.pos++];
        endBytes = 1;
        if (c == '\r') {
            // The LF of a CR LF may start the next chunk.
            if (r.pos == r.end) {
                carry();
                if (r.refill() && r.buffer[r.pos] == '\n') {
                    ++r.pos;
                    endBytes = 2;
                }
            } else if (r.buffer[r.pos] == '\n') {
                ++r.pos;
                endBytes = 2;
            }
        }
        break;
    }
    line = carried ? std::string_view(r.carry)
                   : std::string_view(r.buffer.data() + from, lineEnd - from);
    if (lineEndBytes != nullptr) *lineEndBytes = endBytes;
    return endBytes > 0 || !line.empty();
}

struct AtomicFileWriter::Temp {
    Temp(std::string_view path, std::string_view tempPath) : file(path, tempPath) {}
    TempFile file;
};

AtomicFileWriter::AtomicFileWriter(std::string path, std::string tempPath)
    : path_(std::move(path)), tempPath_(std::move(tempPath)) {}

AtomicFileWriter::~AtomicFileWriter() {
    delete temp_;
}

void AtomicFileWriter::spill() {
    if (temp_ == nullptr) temp_ = new Temp(path_, tempPath_);
    temp_->file.append(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void AtomicFileWriter::writeThrough(std::string_view bytes) {
    spill();
    temp_->file.append(bytes.data(), bytes.size());
}

void AtomicFileWriter::flush() {
    spill();
    temp_->file.flush();
    flushed_ = true;
}

void AtomicFileWriter::commit(FolderSync sync) {
    if (!flushed_) flush();
    temp_->file.rename();
    if (sync == FolderSync::Now) syncFolder(temp_->file.target().parent_path());
}

MappedFile::MappedFile(std::string_view path) {
#ifdef _WIN32
    read_ = readFile(path);
    data_ = read_.data();
    size_ = read_.size();
#else
    const fs::path p = resolvePath(path);
    const int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) throw ZemalError::fileNotFound(std::string(path));
        throw ZemalError::pathAccess(std::string(path));
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        close(fd);
        throw ZemalError::pathAccess(std::string(path));
    }
    size_ = static_cast<std::size_t>(st.st_size);
    if (size_ > 0) {
        void* at = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) {
            close(fd);
            read_ = readFile(path);
            data_ = read_.data();
            size_ = read_.size();
            return;
        }
        data_ = static_cast<const char*>(at);
        mapped_ = true;
        guard_ = guardMapping(data_, size_);
    }
    if (mapped_ && guard_ >= 0) {
        fd_ = fd;
    } else {
        close(fd);
    }
    if (mapped_ && guard_ < 0) {
        // Unguarded, a mapping could end the program: the bytes are read instead.
        release();
        read_ = readFile(path);
        data_ = read_.data();
        size_ = read_.size();
    }
#endif
}

MappedFile::~MappedFile() {
    release();
}

void MappedFile::release() {
#ifndef _WIN32
    unguardMapping(guard_);
    if (mapped_) munmap(const_cast<char*>(data_), size_);
    if (fd_ >= 0) close(fd_);
#endif
    fd_ = -1;
    guard_ = -1;
    mapped_ = false;
    data_ = nullptr;
    size_ = 0;
    read_.clear();
}

MappedFile::MappedFile(MappedFile&& other) noexcept {
    *this = std::move(other);
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this == &other) return *this;
    release();
    mapped_ = other.mapped_;
    guard_ = other.guard_;
    fd_ = other.fd_;
    size_ = other.size_;
    read_ = std::move(other.read_);
    data_ = mapped_ ? other.data_ : read_.data();
    other.mapped_ = false;
    other.guard_ = -1;
    other.fd_ = -1;
    other.data_ = nullptr;
    other.size_ = 0;
    return *this;
}

void MappedFile::checkWhole() const {
    if (mappingFaulted(guard_)) throw ZemalError::pastEndOfFile();
#ifndef _WIN32
    // The system copies from the mapping into a file without a fault: a write from bytes past
    // the new end fails instead, and only the file's length tells why.
    struct stat st {};
    if (fd_ >= 0 && fstat(fd_, &st) == 0 && static_cast<std::size_t>(st.st_size) < size_)
        throw ZemalError::pastEndOfFile();
#endif
}

void releaseInBackground(MappedFile file) {
    if (file.bytes().empty()) return;
    auto held = std::make_shared<MappedFile>(std::move(file));
    runInBackground([held = std::move(held)]() mutable { held.reset(); });
}

struct AtomicSectionWriter::Temp {
    explicit Temp(std::string_view path) : file(path) {}
    TempFile file;
};

AtomicSectionWriter::AtomicSectionWriter(std::string path) : temp_(new Temp(path)) {}

AtomicSectionWriter::~AtomicSectionWriter() {
    delete temp_;
}

void AtomicSectionWriter::writeAt(std::int64_t offset, std::string_view bytes) {
    temp_->file.writeAt(offset, bytes.data(), bytes.size());
}

void AtomicSectionWriter::commit() {
    temp_->file.commit();
}

}  // namespace zemal
