// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/Parallel.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace zemal::test {

class TempFolder {
  public:
    TempFolder() {
        static std::atomic<int> counter{0};
#ifdef _WIN32
        int pid = _getpid();
#else
        int pid = static_cast<int>(getpid());
#endif
        root_ = std::filesystem::temp_directory_path() /
                ("zemal-test-" + std::to_string(pid) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        waitForBackground();  // files the background thread removes go first
        std::error_code ec;
        std::filesystem::permissions(root_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& root() const {
        return root_;
    }
    // The program path of a name inside the folder (the folder's own name is plain ASCII).
    std::string path(std::string_view name = {}) const {
        return root_.string() + "/" + std::string(name);
    }

  private:
    std::filesystem::path root_;
};

}  // namespace zemal::test
