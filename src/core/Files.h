// File access for program paths (all go through resolvePath). Every rewrite of a file is an
// atomic replacement: a complete new file is written beside the target, flushed, then renamed
// over it, so a crash or a full disk leaves either the old file or the new one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zemal {

// Length in bytes, or -1 when the file cannot be reached.
std::int64_t fileLength(std::string_view path);
bool folderExists(std::string_view path);

// Whole file as bytes; throws ZemalError 53 when missing, 75 when unreadable.
std::string readFile(std::string_view path);

// Atomic replacement of `path` by `bytes`; throws ZemalError 61 (disk full), 70 or 75.
void writeFileAtomic(std::string_view path, std::string_view bytes);

// Whether a function that renames files makes the renames durable itself (Now), or leaves it
// to its caller, who syncs the folder once after several (syncFolderOf).
enum class FolderSync { Now, ByCaller };

// A file to replace: its new bytes, and where they are written before they replace it (empty:
// beside it, under a name of their own).
struct NewFileBytes {
    std::string_view path;
    std::string_view bytes;
    std::string_view tempPath = {};
};
// Replaces several files, each atomically: every new file is written complete and flushed to the
// disk (all at once), then each is renamed over its target in the order given. A failure before
// the renames leaves every target as it was.
void replaceFilesAtomic(const std::vector<NewFileBytes>& files, FolderSync sync = FolderSync::Now);

// Atomic copy of `from` over `to`.
void copyFileAtomic(std::string_view from, std::string_view to);

// Makes the renames done in the folder of `path` durable (where the system allows it).
void syncFolderOf(std::string_view path);
// The same on the background thread (runInBackground), for the working files: each file renamed
// is whole either way, only the moment the renames reach the disk is later.
void syncFolderInBackground(std::string_view path);

// Deletes a file when it exists; true when it existed and was removed.
bool deleteFile(std::string_view path);
// Renames (atomically on one file system) `from` to `to`, replacing `to`.
void renameFile(std::string_view from, std::string_view to);
// Creates the folder and its parents; true when it exists afterwards.
bool createFolder(std::string_view path);
// Program paths of the regular files directly inside a folder.
std::vector<std::string> listFiles(std::string_view folder);

// Streams a file line by line (CR LF, CR or LF ends a line) without loading it whole; used for
// the large record files. `lineEndBytes` tells how many bytes ended the line (0 at end of file).
class LineReader {
  public:
    explicit LineReader(std::string_view path);  // throws ZemalError 53 when missing
    // The lines of the bytes [from, to) only; `from` starts a line.
    LineReader(std::string_view path, std::int64_t from, std::int64_t to);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool next(std::string& line, int* lineEndBytes = nullptr);
    // The same without a copy: `line` shows the reader's own bytes until the next call.
    bool next(std::string_view& line, int* lineEndBytes = nullptr);

  private:
    struct Impl;
    Impl* impl_;
};

// Builds a file and replaces the target atomically on commit(); nothing is written to the target
// when commit() is not reached. Past 1 MiB the bytes go in chunks to the temporary file beside
// the target, so that a large file is never held whole in memory.
class AtomicFileWriter {
  public:
    // `tempPath`: where the new file is built; beside the target, under a name of its own, when
    // empty.
    explicit AtomicFileWriter(std::string path, std::string tempPath = {});
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::string_view bytes) {
        if (bytes.size() >= kThroughSize) return writeThrough(bytes);
        buffer_.append(bytes);
        if (buffer_.size() >= kSpillSize) spill();
    }
    void writeLine(std::string_view line) {
        write(line);
        write("\r\n");
    }
    // The new file complete on the disk, not yet in place; nothing may be written after.
    void flush();
    // Puts the new file in place (flushed first if not yet). Where several files are renamed
    // one after the other, the caller may sync their folder once at the end (syncFolderOf).
    using FolderSync = zemal::FolderSync;
    void commit(FolderSync sync = FolderSync::Now);

  private:
    static constexpr std::size_t kSpillSize = 1 << 20;
    // Bytes given this many at once are not gathered first.
    static constexpr std::size_t kThroughSize = 1 << 15;
    struct Temp;
    void spill();
    // Large bytes go to the temporary file straight from where they are.
    void writeThrough(std::string_view bytes);

    std::string path_;
    std::string tempPath_;
    std::string buffer_;
    Temp* temp_ = nullptr;
    bool flushed_ = false;
};

// A whole file to read, shown in place (mapped into memory where the system allows it, else read
// into memory). The bytes stay as they were opened even when the file is replaced meanwhile.
// Throws ZemalError 53 when missing, 75 when unreadable. When another program shortens the file
// while it is mapped, the bytes past its new end read as zeros (the program goes on): whoever
// writes anything made of them calls checkWhole first.
class MappedFile {
  public:
    MappedFile() = default;
    explicit MappedFile(std::string_view path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {data_, size_}; }
    // Throws ZemalError 62 when the file was shortened by another program since it was mapped
    // (some bytes may have been read past its new end): what was read from them is not the file.
    void checkWhole() const;

  private:
    void release();

    const char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    int guard_ = -1;    // MappingGuard.h
    int fd_ = -1;       // the mapped file, open while mapped, to tell whether it was shortened
    std::string read_;  // the bytes where the file is not mapped
};

// The mapping goes on a background thread (runInBackground): where the file has been replaced
// meanwhile, dropping the last hold on its bytes frees them, which takes a while for a large file.
void releaseInBackground(MappedFile file);

// Builds a file whose parts are written at their places by several threads at once, then
// replaces the target atomically on commit(); nothing is written to the target before.
class AtomicSectionWriter {
  public:
    explicit AtomicSectionWriter(std::string path);
    ~AtomicSectionWriter();
    AtomicSectionWriter(const AtomicSectionWriter&) = delete;
    AtomicSectionWriter& operator=(const AtomicSectionWriter&) = delete;

    // Safe to call from several threads for sections that do not overlap.
    void writeAt(std::int64_t offset, std::string_view bytes);
    void commit();

  private:
    struct Temp;
    Temp* temp_;
};

}  // namespace zemal
