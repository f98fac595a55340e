// A file error met while a base's own files were being saved, renamed or deleted. It carries the
// file it was about, so that the user is told which file could not be written; such an error ends
// the operation, not the program.
#pragma once

#include <string>
#include <utility>

#include "core/ZemalError.h"

namespace zemal {

class BaseFileError : public ZemalError {
  public:
    BaseFileError(const ZemalError& error, std::string path)
        : ZemalError(error), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace zemal
