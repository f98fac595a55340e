/*
 * Looks for a definition file in a folder that names a given base. Both the base's file name and
 * each line read are upper-cased, so the match ignores letter case. The base's own definition file
 * is skipped by name.
 */
#include "trash/LinkWarning.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "core/Text.h"
#include "core/ZemalError.h"
#include "store/BaseNames.h"

namespace zemal {

namespace {

bool isDefinitionFile(std::string_view name) {
    const size_t dot = name.rfind('.');
    // "notes.Def" matches; a name without a dot never does.
    return dot != std::string_view::npos && upper(name.substr(dot + 1)) == "DEF";
}

bool mentions(const std::string& path, const std::string& upperName) {
    std::string text;
    try {
        text = readFile(path);
    } catch (const ZemalError&) {
        return false;
    }
    for (const std::string& line : splitLines(text))
        if (upper(line).find(upperName) != std::string::npos) return true;
    return false;
}

}  // namespace

std::optional<std::string> definitionMentioningBase(std::string_view folder,
                                                    std::string_view basePath) {
    const std::string base = upper(trim(FileNameOf(basePath)));
    const std::string ownDefinition = upper(FileNameOf(NomCompagnon(basePath, "def")));
    // An empty base name gives nothing before any file is listed.
    if (base.empty()) return std::nullopt;
    for (const std::string& path : listFiles(folder)) {
        const std::string name = FileNameOf(path);
        if (!isDefinitionFile(name) || upper(name) == ownDefinition) continue;
        if (mentions(path, base)) return name;
    }
    return std::nullopt;
}

}  // namespace zemal
