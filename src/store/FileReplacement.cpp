/*
 * Builds lists of FileCopy and applies them through a FileSet. replaceFiles stages every copy
 * first, checking that no folder stands in a file's place and wrapping each error in a
 * BaseFileError named after the file. It then commits the whole set. renameWorkingFiles instead
 * moves each working file one by one and syncs the folder at the end.
 */
#include "store/FileReplacement.h"

#include "core/FilePlacement.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "store/BaseFileError.h"
#include "store/BaseNames.h"

namespace zemal {

namespace {

// A folder in the place of a file cannot be replaced by it; found before anything is written.
void checkIsFilePlace(const std::string& path) {
    if (!path.empty() && folderExists(path))
        throw BaseFileError(ZemalError::pathAccess(path), path);
}

void stage(const FileCopy& c, FileSet& set) {
    checkIsFilePlace(c.to);
    checkIsFilePlace(c.from);
    // A missing optional source stages the removal of its target, rather than leaving an old
    // companion beside the new record.
    if (c.from.empty() || !FichierExiste(c.from)) {
        if (c.required) throw BaseFileError(ZemalError::fileNotFound(c.from), c.from);
        set.remove(c.to);
        return;
    }
    try {
        set.copy(c.from, c.to);
    } catch (const ZemalError& e) {
        throw BaseFileError(e, c.to);
    }
}

}  // namespace

void replaceFiles(const std::vector<FileCopy>& copies) {
    FileSet set;
    for (const FileCopy& c : copies) stage(c, set);
    try {
        // The commit error names the target that FileSet reports as failed, not the last one
        // staged.
        set.commit();
    } catch (const ZemalError& e) {
        throw BaseFileError(e, set.failedTarget());
    }
}

std::vector<FileCopy> workingOverBase(std::string_view workingRecord, std::string_view basePath,
                                      bool withDefinition) {
    auto companions = [&](const char* ext, bool required) {
        return FileCopy{NomCompagnon(workingRecord, ext), NomCompagnon(basePath, ext), required};
    };
    // The record and definition copies are required; a missing index or order file only deletes
    // its counterpart.
    std::vector<FileCopy> copies{{std::string(workingRecord), std::string(basePath), true},
                                 companions("idx", false),
                                 companions("ord", false)};
    if (withDefinition) copies.push_back(companions("def", true));
    return copies;
}

void renameWorkingFiles(std::string_view fromRecord, std::string_view toRecord) {
    // Paths resolving to the same file are left alone, so a base is never renamed onto itself.
    if (resolvePath(fromRecord) == resolvePath(toRecord)) return;
    auto move = [](const std::string& from, const std::string& to) {
        try {
            // A missing source deletes the target instead, so no stale file stays under the new
            // name.
            if (FichierExiste(from)) {
                renameFile(from, to);
            } else {
                deleteFile(to);
            }
        } catch (const ZemalError& e) {
            throw BaseFileError(e, to);
        }
    };
    move(std::string(fromRecord), std::string(toRecord));
    for (const char* ext : {"idx", "ord", "def"})
        move(NomCompagnon(fromRecord, ext), NomCompagnon(toRecord, ext));
    try {
        syncFolderOf(toRecord);
    } catch (const ZemalError& e) {
        throw BaseFileError(e, std::string(toRecord));
    }
}

}  // namespace zemal
