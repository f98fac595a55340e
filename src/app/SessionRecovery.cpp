/*
 * Lets a start tell whether the last run ended on an error, and what it left behind.
 * leftoverWorkingFiles must be read before this run calls writeSessionMarker, or the new marker
 * would make every file a leftover. Each base opened then calls takeLeftover, and
 * workingCopyDiffers decides whether the recovery question is worth asking.
 */
#include "app/SessionRecovery.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "store/BaseNames.h"

namespace zemal {

namespace {

std::string markerPath(std::string_view workingFolder) {
    return WithTrailingBackslash(workingFolder) + std::string(kSessionMarkerName);
}

// Two files hold the same bytes; a missing file equals only a missing file.
bool sameContent(std::string_view a, std::string_view b) {
    std::int64_t la = fileLength(a), lb = fileLength(b);
    if (la != lb) return false;
    // Equal negative lengths mean both files are missing, so nothing is read.
    if (la < 0) return true;
    return readFile(a) == readFile(b);
}

}  // namespace

std::vector<std::string> leftoverWorkingFiles(std::string_view workingFolder) {
    std::vector<std::string> leftovers;
    if (!FichierExiste(markerPath(workingFolder))) return leftovers;
    for (const std::string& file : listFiles(workingFolder)) {
        // Names are kept in capitals so that takeLeftover matches them whatever their letter case.
        if (!equalsNoCase(FileNameOf(file), kSessionMarkerName)) leftovers.push_back(upper(file));
    }
    return leftovers;
}

void writeSessionMarker(std::string_view workingFolder) {
    writeFileAtomic(markerPath(workingFolder), "zemal\r\n");
}

bool takeLeftover(std::vector<std::string>& leftovers, std::string_view workingRecord) {
    auto it = std::find(leftovers.begin(), leftovers.end(), upper(workingRecord));
    if (it == leftovers.end()) return false;
    // Only one entry is removed, so a second call for the same record returns false.
    leftovers.erase(it);
    return true;
}

bool workingCopyDiffers(std::string_view basePath, std::string_view workingRecord) {
    if (!sameContent(basePath, workingRecord)) return true;
    std::string workingDef = NomCompagnon(workingRecord, "def");
    // A working copy without a definition file is judged on its record file alone.
    return FichierExiste(workingDef) && !sameContent(NomCompagnon(basePath, "def"), workingDef);
}

std::string alreadyRunningMessage(std::string_view programFolder) {
    return "Zemal est d\xE9j\xE0 ouvert sur ce dossier : " + std::string(programFolder);
}

std::string recoveryQuestion(std::string_view displayName) {
    return "La derni\xE8re session de Zemal s'est arr\xEAt\xE9"
           "e sur une erreur. Reprendre les "
           "modifications non enregistr\xE9"
           "es de la base " +
           std::string(displayName) + " ?";
}

}  // namespace zemal
