#include "store/BaseNames.h"

#include "core/Paths.h"
#include "core/Text.h"

namespace zemal {

namespace {

// Offset of the first character of the file name: after the last separator or drive colon.
size_t fileNameStart(std::string_view path) {
    for (size_t i = path.size(); i > 0; --i) {
        const char c = path[i - 1];
        if (isSeparator(c) || c == ':') return i;
    }
    return 0;
}

}  // namespace

std::string NomCompagnon(std::string_view path, std::string_view extension) {
    const size_t nameStart = fileNameStart(path);
    const size_t dot = path.rfind('.');
    std::string result;
    if (dot != std::string_view::npos && dot >= nameStart) {
        result.assign(path.substr(0, dot + 1));
    } else {
        result.assign(path);
        result += '.';
    }
    result += extension;
    return result;
}

std::string NomAffiche(std::string_view path) {
    const std::string_view name = path.substr(fileNameStart(path));
    return std::string(name.substr(0, name.rfind('.')));
}

// The working copy's companions are its own companions (NomCompagnon), found at the last dot of
// its name. When the base's file name has no dot, a dot of a folder would be taken for it and
// two bases of that folder would share their companions: those dots go too.
std::string MakeWorkingName(std::string_view workingFolder, std::string_view basePath) {
    std::string name = trim(basePath);
    const size_t nameStart = fileNameStart(name);
    const bool nameHasDot = name.find('.', nameStart) != std::string::npos;
    for (size_t i = 0; i < name.size(); ++i) {
        char& c = name[i];
        if (c == ':' || isSeparator(c) || (c == '.' && i < nameStart && !nameHasDot)) c = '_';
    }
    if (workingFolder.empty()) return name;
    return WithTrailingBackslash(workingFolder) + name;
}

bool sameBase(std::string_view a, std::string_view b) {
    return equalsNoCase(trim(a), trim(b)) || sameFile(a, b);
}

}  // namespace zemal
