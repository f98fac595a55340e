#include "store/BaseBackup.h"

#include <string>

#include "core/Files.h"
#include "core/Paths.h"
#include "store/BaseFileError.h"
#include "store/BaseNames.h"

namespace zemal {

namespace {

// The name of an existing file as it is on disk, so that a suffix appended to it follows the
// letter case of the base's real files rather than that of the open-base list.
std::string nameOnDisk(std::string_view path) {
    return fromFsPath(resolvePath(path));
}

// The copy of an existing file under its own name followed by `suffix`.
void copyWithSuffix(std::string_view path, const char* suffix, std::vector<FileCopy>& copies) {
    if (!FichierExiste(path)) return;
    const std::string from = nameOnDisk(path);
    copies.push_back({from, from + suffix});
}

}  // namespace

std::vector<FileCopy> backupCopies(std::string_view basePath, bool convertedFromVersion2,
                                   bool definitionChanged) {
    std::vector<FileCopy> copies;
    if (!FichierExiste(basePath)) return copies;
    const std::string bak = NomCompagnon(basePath, "bak");
    const std::string definition = NomCompagnon(basePath, "def");
    if (convertedFromVersion2) {
        if (FichierExiste(bak)) {
            const std::string from = nameOnDisk(bak);
            copies.push_back({from, from + ".ve2"});
            copies.push_back({"", from, false});
        }
        copyWithSuffix(basePath, ".ve2", copies);
        copyWithSuffix(definition, ".ve2", copies);
        return copies;
    }
    copies.push_back({nameOnDisk(basePath), bak});
    if (definitionChanged) copyWithSuffix(definition, ".bak", copies);
    return copies;
}

void sauvebak(std::string_view basePath, bool convertedFromVersion2, bool definitionChanged) {
    replaceFiles(backupCopies(basePath, convertedFromVersion2, definitionChanged));
}

}  // namespace zemal
