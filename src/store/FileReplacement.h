// Replacing a base's own files by its working copies, all together (a FileSet): either every
// target is new or every target is as it was, after a failure (a folder that cannot be written, a
// full disk, a missing source) as after a stop, and no temporary file is left behind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemal {

// One file to be copied over another. A source that is missing (or empty) is an error when
// `required`; otherwise its target is deleted, so that no stale index or order file outlives the
// files it described.
struct FileCopy {
    std::string from;
    std::string to;
    bool required = true;
};

// Each copy is first made complete and flushed beside its target, then every one is renamed over
// its target in the order given, and the folder synced. Throws BaseFileError naming the file.
void replaceFiles(const std::vector<FileCopy>& copies);

// The copies of a save: the working record, index and order files over the base's own record,
// index and order files; the definition file too when `withDefinition`.
std::vector<FileCopy> workingOverBase(std::string_view workingRecord, std::string_view basePath,
                                      bool withDefinition);

// Renames the working files of a base (record, index, order and definition files) after another
// working record file; a missing one is skipped. Throws BaseFileError.
void renameWorkingFiles(std::string_view fromRecord, std::string_view toRecord);

}  // namespace zemal
