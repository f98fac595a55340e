// Replacing a base's own files by its working copies. Every target ends either wholly old or
// wholly new, and a failure while the copies are made (a folder that cannot be written, a full
// disk, a missing source) leaves every target as it was and no temporary file behind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemal {

// One file to be copied over another. A source that is missing is an error when `required`;
// otherwise its target is deleted, so that no stale index or order file outlives the files it
// described.
struct FileCopy {
    std::string from;
    std::string to;
    bool required = true;
};

// Each copy is first made complete beside its target (target + ".nouveau"), then every one is
// renamed over its target, one right after the other. Throws BaseFileError naming the file.
void replaceFiles(const std::vector<FileCopy>& copies);

// The copies of a save: the working record, index and order files over the base's own record,
// index and order files; the definition file too when `withDefinition`.
std::vector<FileCopy> workingOverBase(std::string_view workingRecord, std::string_view basePath,
                                      bool withDefinition);

// Renames the working files of a base (record, index, order and definition files) after another
// working record file; a missing one is skipped. Throws BaseFileError.
void renameWorkingFiles(std::string_view fromRecord, std::string_view toRecord);

}  // namespace zemal
