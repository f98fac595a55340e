// File access for program paths (all go through resolvePath). Files are changed only as
// core/FilePlacement puts them in place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/FilePlacement.h"

namespace zemal {

// Length in bytes, or -1 when the file cannot be reached.
std::int64_t fileLength(std::string_view path);
bool folderExists(std::string_view path);

// Whole file as bytes; throws ZemalError 53 when missing, 75 when unreadable.
std::string readFile(std::string_view path);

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

}  // namespace zemal
