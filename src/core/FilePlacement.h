// Putting files in place: the one way the program changes a file, for the working copies and for
// a base's own files alike. What it promises:
// - A file is replaced, never rewritten in place. Its new bytes are written complete beside it,
//   flushed to the disk, renamed over it, and its folder is synced, all on the calling thread
//   and before the call returns: a command that reports success has its files on the disk.
// - A failure anywhere throws ZemalError to the command that asked (61 for a full disk) and
//   leaves the target as it was, with no temporary file behind.
// - Several files replaced together (FileSet) are all or nothing: a failure undoes the renames
//   already made, and after a stop at any moment the next start (finishPlacements) either
//   completes every rename or finds none begun.
// - Temporary files are named after the target and the process that writes them
//   ("NAME.tmp-PID-N"), so that leftovers of a stopped process can be told from work in progress.
// Every call goes through fileSystem() (core/FileSystem).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ZemalError.h"

namespace zemal {

// The ZemalError for a system error number met on `path`.
ZemalError fileError(int errorNumber, std::string_view path);

// Replaces `path` by `bytes`; throws ZemalError 61 (disk full), 70 or 75.
void writeFileAtomic(std::string_view path, std::string_view bytes);

// Whether a function that renames files syncs their folder itself (Now), or leaves it to its
// caller, who syncs the folder once after several renames (syncFolderOf) before reporting.
enum class FolderSync { Now, ByCaller };

// A file to replace: its new bytes, and where they are written before they replace it (empty:
// beside it, under a name of its own).
struct NewFileBytes {
    std::string_view path;
    std::string_view bytes;
    std::string_view tempPath = {};
};
// Replaces several files, each atomically: every new file is written complete and flushed to the
// disk (all at once), then each is renamed over its target in the order given. A failure before
// the renames leaves every target as it was.
void replaceFilesAtomic(const std::vector<NewFileBytes>& files, FolderSync sync = FolderSync::Now);

// Copy of `from` put in place over `to`.
void copyFileAtomic(std::string_view from, std::string_view to);

// Renames `ready` (complete and flushed) over `target` and syncs the folder; on failure `ready` is
// removed and the error thrown.
void putInPlace(std::string_view ready, std::string_view target);

// Makes the renames done in the folder of `path` durable; throws ZemalError when it cannot.
void syncFolderOf(std::string_view path);

// Deletes a file when it exists; true when it existed and was removed.
bool deleteFile(std::string_view path);
// Renames (atomically on one file system) `from` to `to`, replacing `to`; the caller syncs the
// folder.
void renameFile(std::string_view from, std::string_view to);

// Several files of one folder replaced or removed together, all or nothing. Each new file is
// staged complete and flushed beside its target when it is added; commit() puts them in place in
// the order they were added. Staged files not put in place are removed with the set.
class FileSet {
  public:
    FileSet() = default;
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    // `target` is to become a copy of `from`; throws ZemalError (53 when `from` is missing).
    void copy(std::string_view from, std::string_view target);
    // `ready`, complete and flushed beside `target`, is to take its place.
    void adopt(std::string_view ready, std::string_view target);
    // `target` is to be removed (nothing when it is missing).
    void remove(std::string_view target);
    // Throws ZemalError with every target as it was.
    void commit();
    bool empty() const { return steps_.empty(); }
    // The target that a failed commit() could not put in place.
    const std::string& failedTarget() const { return failed_; }

    struct Step {
        std::string target;
        std::string ready;  // the staged file; empty for a removal
        std::string aside;  // where the old target waits until every rename is made
        bool setAside = false;
        bool placed = false;
    };

  private:
    void placeAll();
    bool undo();

    std::vector<Step> steps_;
    std::string journal_;
    std::string failed_;
    bool keepStaged_ = false;
};

// What a stopped process left in `folder`: completes the file sets it was putting in place and
// removes the temporary files that no running process owns (this process's own count as left,
// so call it when no command is at work).
void finishPlacements(std::string_view folder);

// This process's id, which names the temporary files it puts in place.
int currentProcessId();

class FileSet;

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
    // one after the other, the caller syncs their folder once at the end (syncFolderOf).
    using FolderSync = zemal::FolderSync;
    void commit(FolderSync sync = FolderSync::Now);
    // The new file (flushed first if not yet) is put in place by `set`, with others.
    void handTo(FileSet& set);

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
