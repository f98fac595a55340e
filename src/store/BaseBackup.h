// The backup copies kept beside a base's own files before a save replaces them (`sauvebak`).
#pragma once

#include <string_view>
#include <vector>

#include "store/FileReplacement.h"

namespace zemal {

// For a base adresse.zem:
// - after a conversion from the version-2 layout (its first save): adresse.bak, when there is
//   one, becomes adresse.bak.ve2, and the record and definition files are copied to
//   adresse.zem.ve2 and adresse.def.ve2;
// - otherwise: the record file is copied to adresse.bak and, only when the definition changed,
//   the definition file to adresse.def.bak.
// Nothing when the record file does not exist; a missing definition file is not copied. The
// copies and removals are given in the order they are made, to be made together with the save
// they protect, so that a save that fails leaves the backups as they were.
std::vector<FileCopy> backupCopies(std::string_view basePath, bool convertedFromVersion2,
                                   bool definitionChanged);
// The backups made at once, all or nothing. Throws BaseFileError naming the file that could not
// be written.
void sauvebak(std::string_view basePath, bool convertedFromVersion2, bool definitionChanged);

}  // namespace zemal
