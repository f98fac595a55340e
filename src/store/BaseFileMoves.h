// Renaming a base on disk and deleting its files for good: the record file and its companions
// ".idx", ".ord", ".def", ".env" and ".bak" move or go together.
#pragma once

#include <string_view>

namespace zemal {

// Renames the record file, then each companion: an existing companion of the new name is
// replaced, a companion the base lacks is skipped. A companion that the two names share (only
// the record file's extension differs) stays where it is. Throws BaseFileError at the first
// failure; what was already renamed stays so.
void renameBaseFiles(std::string_view oldPath, std::string_view newPath);

// Deletes the record file, then each companion that exists. Throws BaseFileError when the record
// file could not be deleted (nothing else is then touched) or a companion stays.
void deleteBaseFiles(std::string_view path);

}  // namespace zemal
