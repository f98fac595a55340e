// What a base's own files held when this program last read or wrote them, so that a save can
// tell whether someone else (another program on another program folder, a copy from elsewhere)
// has replaced them since, before it writes over them.
#pragma once

#include <cstdint>
#include <string_view>

namespace zemal {

struct FileStamp {
    std::int64_t length = -1;  // -1: the file is missing
    std::uint64_t hash = 0;    // of the whole content; a change of a few bytes in place shows
    bool operator==(const FileStamp&) const = default;
};

struct BaseStamp {
    FileStamp record;
    FileStamp definition;
    bool operator==(const BaseStamp&) const = default;
};

// The stamp of the base's record file and definition file as they are now. Reads them whole
// (a record file of 100,000 cards in a few milliseconds); never fails: a file that cannot be
// read counts as missing.
BaseStamp stampBase(std::string_view basePath);

}  // namespace zemal
