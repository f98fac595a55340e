// The calls by which the program changes files, gathered behind one interface: every file the
// data layer creates, writes, flushes, renames or removes goes through fileSystem(). The real
// system answers unless a test installs another, which may then make any call fail or stop the
// program at any call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace zemal {

// Each call returns 0 when done, else the system's error number (errno).
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // A new, empty file open for writing (created, or emptied when it exists).
    virtual int create(const std::filesystem::path& path, int& handle) = 0;
    // Every byte given, at the end of what was written so far.
    virtual int write(int handle, const char* data, std::size_t size) = 0;
    // Every byte given, at `offset`; safe from several threads for parts that do not overlap.
    virtual int writeAt(int handle, const char* data, std::size_t size, std::int64_t offset) = 0;
    // The bytes written so far on the disk.
    virtual int flush(int handle) = 0;
    virtual int close(int handle) = 0;
    // Atomically replaces `to` (on one file system).
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual int remove(const std::filesystem::path& path) = 0;
    // The renames, creations and removals made in `folder` on the disk.
    virtual int syncFolder(const std::filesystem::path& folder) = 0;
};

// The file system in use.
FileSystem& fileSystem();
// The real file system.
FileSystem& realFileSystem();
// Installs `fs` for every later call (nullptr: the real one again); returns the one it replaces.
FileSystem* installFileSystem(FileSystem* fs);

}  // namespace zemal
