/*
 * Reads files for the data layer: whole at once, line by line in 1 MiB chunks over a file or a
 * byte range, or mapped into memory, along with small path queries and folder listing. A failed
 * open becomes ZemalError::fileNotFound for a missing file and pathAccess otherwise. On POSIX,
 * MappedFile keeps a mapping only when guardMapping succeeds; otherwise, and always on Windows, it
 * holds the bytes read into a string, and callers use bytes() the same way in both cases.
 */
#include "core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "core/MappingGuard.h"
#include "core/Parallel.h"
#include "core/Paths.h"
#include "core/ZemalError.h"

#ifdef _WIN32
#include <io.h>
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

std::FILE* openForReading(std::string_view path) {
#ifdef _WIN32
    std::FILE* f = _wfopen(resolvePath(path).c_str(), L"rb");
#else
    std::FILE* f = std::fopen(resolvePath(path).c_str(), "rb");
#endif
    if (f == nullptr) {
        if (errno == ENOENT) throw ZemalError::fileNotFound(std::string(path));
        throw ZemalError::pathAccess(std::string(path));
    }
    return f;
}

}  // namespace

std::int64_t fileLength(std::string_view path) {
    std::error_code ec;
    std::uintmax_t size = fs::file_size(resolvePath(path), ec);
    // -1 when the size cannot be read, for instance when the file is missing; readFile reserves
    // memory only for a positive length.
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
    // The length only sizes the reservation: reading goes on to the end of the file, so a file
    // that changed length meanwhile is still read as it stands.
    if (expected > 0) bytes.reserve(static_cast<std::size_t>(expected));
    std::string chunk(kChunk, '\0');
    std::size_t got;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) bytes.append(chunk, 0, got);
    // fread returning 0 means either the end of the file or an error; ferror tells which.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw ZemalError::pathAccess(std::string(path));
    return bytes;
}

bool createFolder(std::string_view path) {
    fs::path p = resolvePath(path);
    std::error_code ec;
    fs::create_directories(p, ec);
    // Success is judged by whether a folder stands there afterwards, so an existing folder gives
    // true.
    return fs::is_directory(p, ec);
}

std::vector<std::string> listFiles(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::directory_iterator it(resolvePath(folder), ec);
    // The first iteration error ends the listing with the files found so far; entries whose type
    // cannot be read are skipped, and so are folders.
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
    // With a range of 300 bytes, the first refill reads 300 and the next asks for 0 and ends.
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
        // A read of zero bytes is the end unless the stream reports an error.
        if (end == 0 && std::ferror(file) != 0) throw ZemalError::pathAccess(path);
        return end > 0;
    }

    // Position of the first CR or LF in [pos, end), or end.
    std::size_t findLineEnd() const {
        const char* p = buffer.data();
        for (std::size_t i = pos; i < end; ++i) {
            auto c = static_cast<unsigned char>(p[i]);
            // Most bytes are above '\r', so the first comparison rejects them before the two exact
            // tests.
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
    // A range whose end comes before its start is read as empty, not negative.
    impl_->remaining = std::max<std::int64_t>(0, to - from);
#ifdef _WIN32
    bool moved = _fseeki64(impl_->file, from, SEEK_SET) == 0;
#else
    bool moved = fseeko(impl_->file, static_cast<off_t>(from), SEEK_SET) == 0;
#endif
    // The delegating constructor has already finished, so the destructor runs on this throw and
    // closes the file.
    if (!moved) throw ZemalError::pathAccess(impl_->path);
}

LineReader::~LineReader() {
    std::fclose(impl_->file);
    delete impl_;
}

bool LineReader::next(std::string& line, int* lineEndBytes) {
    std::string_view view;
    // The view stays valid only until the next call; this overload copies it.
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
    // Copies buffer[from, lineEnd) once, before refill overwrites the chunk; later pieces of the
    // same line are appended at the next step.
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
            // At the end of the file the loop stops, and whatever was carried is the last line,
            // with no line end.
            if (!r.refill()) break;
        }
        std::size_t stop = r.findLineEnd();
        if (carried) r.carry.append(r.buffer.data() + r.pos, stop - r.pos);
        lineEnd = stop;
        r.pos = stop;
        // No line end in this chunk: the loop reads the next one, the line continuing in carry.
        if (stop == r.end) continue;
        char c = r.buffer[r.pos++];
        endBytes = 1;
        // CR, LF and CR LF each end one line; endBytes tells the caller whether one or two bytes
        // were consumed.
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
    // False only when nothing is left: "a\r\nb" gives "a" with 2, then "b" with 0, then false; an
    // empty line with its end still counts.
    return endBytes > 0 || !line.empty();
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
    // An empty file is not mapped, since a zero-length mmap fails; data_ stays null and size_
    // zero.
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
    // The descriptor stays open only for a guarded mapping, where checkWhole reads the file's
    // current length through it; a mapping outlives the close of its descriptor.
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
    // munmap takes a non-const pointer.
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
    // Moving a string may move its bytes, so data_ is taken again from this object's read_ unless
    // the bytes are mapped.
    data_ = mapped_ ? other.data_ : read_.data();
    other.mapped_ = false;
    other.guard_ = -1;
    other.fd_ = -1;
    other.data_ = nullptr;
    other.size_ = 0;
    return *this;
}

// Throws when the guard recorded a fault while reading the mapping, or when the file is now
// shorter than what was mapped.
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

// The moved file is owned by a shared_ptr that the background task resets, so unmapping and
// closing happen off the calling thread; an empty file is released here.
void releaseInBackground(MappedFile file) {
    if (file.bytes().empty()) return;
    auto held = std::make_shared<MappedFile>(std::move(file));
    // mutable lets the lambda reset its own copy of the pointer.
    runInBackground([held = std::move(held)]() mutable { held.reset(); });
}

}  // namespace zemal
