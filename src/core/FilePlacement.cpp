#include "core/FilePlacement.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/Parallel.h"
#include "core/Paths.h"

#ifdef _WIN32
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace zemal {

namespace {

constexpr std::size_t kChunk = 1 << 20;

void throwIf(int err, std::string_view path) {
    if (err != 0) throw fileError(err, path);
}

void syncFolder(const fs::path& folder, std::string_view name) {
    throwIf(fileSystem().syncFolder(folder.empty() ? fs::path(".") : folder), name);
}

}  // namespace

int currentProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

ZemalError fileError(int err, std::string_view path) {
    std::string p(path);
    const std::error_code ec(err, std::generic_category());
    if (ec == std::errc::no_space_on_device || ec == std::errc::file_too_large)
        return ZemalError::diskFull();
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        return ZemalError::permissionDenied(p);
    return ZemalError::pathAccess(p);
}

namespace {

// The complete new file written beside its target; removed unless it is renamed over the target
// or handed on (keep()).
class TempFile {
  public:
    // `tempPath`, when given, is where the new file is written; otherwise beside the target.
    explicit TempFile(std::string_view target, std::string_view tempPath = {})
        : name_(target), target_(resolvePath(target)) {
        if (tempPath.empty()) {
            static std::atomic<unsigned> counter{0};
            fs::path fileName = target_.filename();
            fileName +=
                ".tmp-" + std::to_string(currentProcessId()) + "-" + std::to_string(++counter);
            temp_ = target_.parent_path() / fileName;
        } else {
            temp_ = resolvePath(tempPath);
        }
        throwIf(fileSystem().create(temp_, handle_), name_);
    }

    ~TempFile() {
        if (handle_ >= 0) fileSystem().close(handle_);
        if (!placed_) fileSystem().remove(temp_);
    }

    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void append(const char* data, std::size_t size) {
        throwIf(fileSystem().write(handle_, data, size), name_);
        written_ += size;
        if (written_ - writebackFrom_ >= kWritebackStep) {
            startWriteback(writebackFrom_, written_ - writebackFrom_);
            writebackFrom_ = written_;
        }
    }

    // A write at a place of the file, beside the stream of append(): never mixed with it.
    void writeAt(std::int64_t offset, const char* data, std::size_t size) {
        throwIf(fileSystem().writeAt(handle_, data, size, offset), name_);
        if (size >= kWritebackStep) startWriteback(offset, size);
    }

    void commit() {
        if (handle_ >= 0) flush();
        rename();
        syncFolder(target_.parent_path(), name_);
    }

    // The bytes on the disk, the file closed.
    void flush() {
        throwIf(fileSystem().flush(handle_), name_);
        const int handle = handle_;
        handle_ = -1;
        throwIf(fileSystem().close(handle), name_);
    }

    // Over the target; the folder is to be synced by the caller.
    void rename() {
        throwIf(fileSystem().rename(temp_, target_), name_);
        placed_ = true;
    }

    // The flushed file is handed on under its own name; the caller removes it.
    std::string keep() {
        placed_ = true;
        return fromFsPath(temp_);
    }

    const fs::path& target() const { return target_; }

  private:
    // The disk starts taking the bytes written so far in steps of this size while more are
    // written, rather than all of them at the flush.
    static constexpr std::size_t kWritebackStep = std::size_t(1) << 20;

    // Starts writing [from, from + bytes) to the disk without waiting for it, where the system
    // allows it; the flush still waits for every byte.
    void startWriteback([[maybe_unused]] std::int64_t from, [[maybe_unused]] std::size_t bytes) {
#ifdef __linux__
        sync_file_range(handle_, static_cast<off64_t>(from), static_cast<off64_t>(bytes),
                        SYNC_FILE_RANGE_WRITE);
#endif
    }

    std::string name_;
    fs::path target_;
    fs::path temp_;
    int handle_ = -1;
    std::size_t written_ = 0;        // by append()
    std::size_t writebackFrom_ = 0;  // what append() wrote before this is on its way to the disk
    bool placed_ = false;
};

// Writes the copy of `from` into `temp`, flushed; throws ZemalError 53 when `from` is missing.
void copyInto(std::string_view from, TempFile& temp) {
#ifdef _WIN32
    std::FILE* opened = _wfopen(resolvePath(from).c_str(), L"rb");
#else
    std::FILE* opened = std::fopen(resolvePath(from).c_str(), "rb");
#endif
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> source(opened, &std::fclose);
    if (!source) {
        if (errno == ENOENT) throw ZemalError::fileNotFound(std::string(from));
        throw ZemalError::pathAccess(std::string(from));
    }
    std::string chunk(kChunk, '\0');
    std::size_t got;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), source.get())) > 0)
        temp.append(chunk.data(), got);
    if (std::ferror(source.get()) != 0) throw ZemalError::pathAccess(std::string(from));
    temp.flush();
}

}  // namespace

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
        for (const fs::path& folder : folders) syncFolder(folder, fromFsPath(folder));
}

void copyFileAtomic(std::string_view from, std::string_view to) {
    TempFile temp(to);
    copyInto(from, temp);
    temp.commit();
}

void putInPlace(std::string_view ready, std::string_view target) {
    const fs::path from = resolvePath(ready);
    const fs::path to = resolvePath(target);
    if (int err = fileSystem().rename(from, to); err != 0) {
        fileSystem().remove(from);
        throw fileError(err, target);
    }
    syncFolder(to.parent_path(), target);
}

void syncFolderOf(std::string_view path) {
    syncFolder(resolvePath(path).parent_path(), path);
}

bool deleteFile(std::string_view path) {
    std::error_code ec;
    const fs::path p = resolvePath(path);
    if (fs::is_directory(p, ec)) return false;
    return fileSystem().remove(p) == 0;
}

void renameFile(std::string_view from, std::string_view to) {
    const fs::path source = resolvePath(from);
    std::error_code ec;
    if (!fs::exists(source, ec)) throw ZemalError::fileNotFound(std::string(from));
    throwIf(fileSystem().rename(source, resolvePath(to)), to);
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
    if (sync == FolderSync::Now) syncFolderOf(path_);
}

void AtomicFileWriter::handTo(FileSet& set) {
    if (!flushed_) flush();
    set.adopt(temp_->file.keep(), path_);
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

// The file set: staging, the list of renames, the renames and their undoing.

void FileSet::copy(std::string_view from, std::string_view target) {
    TempFile temp(target);
    copyInto(from, temp);
    steps_.push_back({std::string(target), temp.keep(), {}});
}

void FileSet::adopt(std::string_view ready, std::string_view target) {
    steps_.push_back({std::string(target), std::string(ready), {}});
}

void FileSet::remove(std::string_view target) {
    steps_.push_back({std::string(target), {}, {}});
}

}  // namespace zemal
