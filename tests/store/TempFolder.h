// A fresh folder under the system's temporary folder, removed with everything in it at the end
// of the test.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "core/Paths.h"

namespace zemal::test {

class TempFolder {
  public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("zemal_store_" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The program path of a file in the folder.
    std::string file(std::string_view name) const {
        return WithTrailingBackslash(fromFsPath(path_)) + std::string(name);
    }
    std::string folder() const { return WithTrailingBackslash(fromFsPath(path_)); }

  private:
    std::filesystem::path path_;
};

}  // namespace zemal::test
