/*
 * Moves or removes a base's record file together with each companion, turning every failure into a
 * BaseFileError that names the file at fault, and syncs the touched folders at the end so the
 * changes reach the disk before returning.
 */
#include "store/BaseFileMoves.h"

#include <string>

#include "core/Files.h"
#include "core/Paths.h"
#include "store/BaseFileError.h"
#include "store/BaseNames.h"

namespace zemal {

namespace {

constexpr const char* kCompanions[] = {"idx", "ord", "def", "env", "bak"};

void renameOrThrow(const std::string& from, const std::string& to) {
    try {
        renameFile(from, to);
    } catch (const ZemalError& e) {
        // The error names the destination, not the source.
        throw BaseFileError(e, to);
    }
}

void deleteOrThrow(const std::string& path) {
    deleteFile(path);
    // Failure is judged by whether the file still exists afterwards, and reported as permission
    // denied.
    if (FichierExiste(path)) throw BaseFileError(ZemalError::permissionDenied(path), path);
}

// The renames and removals made in the folder of `path` on the disk before the command reports.
void syncOrThrow(std::string_view path) {
    try {
        syncFolderOf(path);
    } catch (const ZemalError& e) {
        throw BaseFileError(e, std::string(path));
    }
}

}  // namespace

void renameBaseFiles(std::string_view oldPath, std::string_view newPath) {
    renameOrThrow(std::string(oldPath), std::string(newPath));
    for (const char* ext : kCompanions) {
        const std::string from = NomCompagnon(oldPath, ext);
        const std::string to = NomCompagnon(newPath, ext);
        // Deleting the new name's companion would delete the base's own.
        if (resolvePath(from) == resolvePath(to)) continue;
        if (FichierExiste(to)) deleteOrThrow(to);
        if (FichierExiste(from)) renameOrThrow(from, to);
    }
    syncOrThrow(newPath);
    // The old folder is synced too when it differs, since the renames removed names from it.
    if (FolderOf(oldPath) != FolderOf(newPath)) syncOrThrow(oldPath);
}

void deleteBaseFiles(std::string_view path) {
    // The record file goes first, so a failure there throws before any companion is touched.
    deleteOrThrow(std::string(path));
    for (const char* ext : kCompanions) {
        const std::string companion = NomCompagnon(path, ext);
        if (FichierExiste(companion)) deleteOrThrow(companion);
    }
    syncOrThrow(path);
}

}  // namespace zemal
