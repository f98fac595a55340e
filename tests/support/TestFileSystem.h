// The file system seam as tests drive it: the real calls, numbered, any of which may fail with a
// chosen error or stop the program; and, after a stop, a power cut imitated from what the calls
// made durable (a flush makes a file's bytes durable, a folder sync the renames, creations and
// removals made in that folder before it).
#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/FileSystem.h"

namespace zemal::test {

enum class FsCall { Create, Write, Flush, Close, Rename, Remove, SyncFolder };

class TestFileSystem : public FileSystem {
  public:
    using Path = std::filesystem::path;
    // Decides the error number of a call (0: the call is made), from its kind and path.
    using Fault = std::function<int(FsCall, const Path&)>;

    TestFileSystem() : previous_(installFileSystem(this)) {}
    ~TestFileSystem() override { installFileSystem(previous_); }

    // At call `n` (from 1) the program stops, as far as the disk can tell: that call and every
    // later one do nothing and report success, while the program runs on in memory.
    void stopAt(int n) { stopAt_ = n; }
    void failWith(Fault fault) { fault_ = std::move(fault); }
    int calls() const { return calls_; }
    bool stopped() const { return stopped_; }

    // Undoes what had not reached the disk when the program stopped, newest first.
    void powerCut() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [path, handle] : unflushed_) {
            std::error_code ec;
            if (std::filesystem::exists(path, ec)) std::filesystem::resize_file(path, 0, ec);
        }
        for (auto u = undo_.rbegin(); u != undo_.rend(); ++u) u->action();
        undo_.clear();
        unflushed_.clear();
    }

    int create(const Path& path, int& handle) override {
        handle = -1;
        if (int gate = enter(FsCall::Create, path); gate != 0) return passed(gate);
        const std::optional<std::string> emptied = contentOf(path);
        int err = realFileSystem().create(path, handle);
        if (err != 0) return err;
        std::lock_guard<std::mutex> lock(mutex_);
        handles_[handle] = path;
        unflushed_[path] = handle;
        pending(path.parent_path(), [=] { restore(path, emptied); });
        return 0;
    }
    int write(int handle, const char* data, std::size_t size) override {
        if (int gate = enter(FsCall::Write, pathOf(handle)); gate != 0) return passed(gate);
        return realFileSystem().write(handle, data, size);
    }
    int writeAt(int handle, const char* data, std::size_t size, std::int64_t offset) override {
        if (int gate = enter(FsCall::Write, pathOf(handle)); gate != 0) return passed(gate);
        return realFileSystem().writeAt(handle, data, size, offset);
    }
    int flush(int handle) override {
        if (int gate = enter(FsCall::Flush, pathOf(handle)); gate != 0) return passed(gate);
        // What reaches the disk is the model's to say: the real system is not asked to wait.
        std::lock_guard<std::mutex> lock(mutex_);
        unflushed_.erase(handles_[handle]);
        return 0;
    }
    int close(int handle) override {
        // A stopped program's files are closed all the same, changing nothing on the disk.
        const int gate = enter(FsCall::Close, pathOf(handle));
        if (gate == kSkip && handle >= 0) realFileSystem().close(handle);
        if (gate != 0) return passed(gate);
        return realFileSystem().close(handle);
    }
    int rename(const Path& from, const Path& to) override {
        if (int gate = enter(FsCall::Rename, to); gate != 0) return passed(gate);
        const std::optional<std::string> moved = contentOf(from);
        const std::optional<std::string> replaced = contentOf(to);
        int err = realFileSystem().rename(from, to);
        if (err != 0) return err;
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = unflushed_.find(from); it != unflushed_.end()) {
            unflushed_[to] = it->second;
            unflushed_.erase(it);
        }
        pending(to.parent_path(), [=] {
            restore(to, replaced);
            restore(from, moved);
        });
        return 0;
    }
    int remove(const Path& path) override {
        if (int gate = enter(FsCall::Remove, path); gate != 0) return passed(gate);
        const std::optional<std::string> removed = contentOf(path);
        int err = realFileSystem().remove(path);
        if (err != 0) return err;
        std::lock_guard<std::mutex> lock(mutex_);
        pending(path.parent_path(), [=] { restore(path, removed); });
        return 0;
    }
    int syncFolder(const Path& folder) override {
        if (int gate = enter(FsCall::SyncFolder, folder); gate != 0) return passed(gate);
        std::lock_guard<std::mutex> lock(mutex_);
        const Path durable = std::filesystem::weakly_canonical(folder);
        std::erase_if(undo_, [&](const Undo& u) { return u.folder == durable; });
        return 0;
    }

    static std::optional<std::string> contentOf(const Path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    struct Undo {
        Path folder;
        std::function<void()> action;
    };

    static constexpr int kSkip = -1;
    static int passed(int gate) { return gate == kSkip ? 0 : gate; }

    // The error the call gives (0: go on, kSkip: return at once, done in nothing).
    int enter(FsCall call, const Path& path) {
        int fault = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopped_) return kSkip;
            ++calls_;
            if (calls_ == stopAt_) {
                stopped_ = true;
                return kSkip;
            }
        }
        if (fault_) fault = fault_(call, path);
        return fault;
    }
    Path pathOf(int handle) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = handles_.find(handle);
        return it == handles_.end() ? Path() : it->second;
    }
    void pending(const Path& folder, std::function<void()> action) {
        undo_.push_back({std::filesystem::weakly_canonical(folder), std::move(action)});
    }
    static void removeFile(const Path& path) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    static void restore(const Path& path, const std::optional<std::string>& bytes) {
        if (!bytes) return removeFile(path);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << *bytes;
    }

    FileSystem* previous_;
    std::mutex mutex_;
    Fault fault_;
    int calls_ = 0;
    int stopAt_ = 0;
    bool stopped_ = false;
    std::map<int, Path> handles_;
    std::map<Path, int> unflushed_;
    std::vector<Undo> undo_;
};

}  // namespace zemal::test
