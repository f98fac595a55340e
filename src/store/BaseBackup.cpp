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

void copyTo(const std::string& from, const std::string& to) {
    try {
        copyFileAtomic(from, to);
    } catch (const ZemalError& e) {
        throw BaseFileError(e, to);
    }
}

// The copy of an existing file under its own name followed by `suffix`.
void copyWithSuffix(std::string_view path, const char* suffix) {
    if (!FichierExiste(path)) return;
    const std::string from = nameOnDisk(path);
    copyTo(from, from + suffix);
}

}  // namespace

void sauvebak(std::string_view basePath, bool convertedFromVersion2, bool definitionChanged) {
    if (!FichierExiste(basePath)) return;
    const std::string bak = NomCompagnon(basePath, "bak");
    const std::string definition = NomCompagnon(basePath, "def");
    if (convertedFromVersion2) {
        if (FichierExiste(bak)) {
            const std::string from = nameOnDisk(bak);
            try {
                renameFile(from, from + ".ve2");
            } catch (const ZemalError& e) {
                throw BaseFileError(e, from + ".ve2");
            }
        }
        copyWithSuffix(basePath, ".ve2");
        copyWithSuffix(definition, ".ve2");
        return;
    }
    copyTo(nameOnDisk(basePath), bak);
    if (definitionChanged) copyWithSuffix(definition, ".bak");
}

}  // namespace zemal
