// The names of a base's files: its companions (".def", ".idx", ".ord", ...), its display name and
// the name of its working copy in the working folder.
#pragma once

#include <string>
#include <string_view>

namespace zemal {

// The path with the extension of its file name replaced by `extension` (without the dot), or
// "." + extension appended when the file name has no dot. Only a dot of the file name counts: a
// dot in a folder name ("C:\MES.BASES\ADRESSE") is not an extension.
std::string NomCompagnon(std::string_view path, std::string_view extension);

// The file name without the part from its last dot on: the base's name in titles and messages.
std::string NomAffiche(std::string_view path);

// The working copy of a base: the working folder + the base path with every ':', '\' and '/'
// replaced by '_', spaces around it removed ("C:\BASES\ADRESSE.ZEM" -> "C__BASES_ADRESSE.ZEM").
// When the file name has no dot, the dots of its folders are replaced too, so that the working
// copy's companions follow the base's own ("C:\MES.BASES\A" -> "C__MES_BASES_A", "...A.def").
std::string MakeWorkingName(std::string_view workingFolder, std::string_view basePath);

// True when two base paths name one base: equal letter case aside, or resolving to one file.
bool sameBase(std::string_view a, std::string_view b);

}  // namespace zemal
