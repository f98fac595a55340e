// Where the program keeps its configuration, working folder and bases: ZEMAL_HOME when set;
// else the executable's own folder when it holds ZEMAL.INI, or when it can be written and is not
// an installed program (a portable copy, a build tree); else the user's data folder, created at
// the first start. A folder that is not ZEMAL_HOME receives the files of the installed share
// folder (sample bases, guide, character table) that it does not hold yet.
#pragma once

#include <optional>
#include <string>

namespace zemal {

struct ProgramFolderSources {
    std::optional<std::string> zemalHome;  // ZEMAL_HOME, when set and not empty
    std::string executableFolder;          // the folder of the running executable
    std::string installedShare;            // <prefix>/share/zemal as seen from the executable
    std::string sourceShare;               // the source tree's share/ for a build tree, or empty
    std::string userDataFolder;            // $XDG_DATA_HOME/zemal or ~/.local/share/zemal
};

// The sources as this process sees them: its environment, its executable, and where the share
// folder lies from the executable's folder (`shareFromBin`, e.g. "../share/zemal").
ProgramFolderSources currentProgramFolderSources(const char* argv0, const std::string& shareFromBin,
                                                 const std::string& sourceShare);

// Chooses the program folder, creates it and seeds it (see above). Returns a program path with
// a trailing separator. Never throws: a folder that cannot be created or seeded is still
// returned, and the start-up reports what it cannot do there.
std::string ProgramFolder(const ProgramFolderSources& sources);

// Copies into `folder` every file of `share` that `folder` does not hold (names compared letter
// case aside). Returns the number of files copied.
int seedFolder(const std::string& folder, const std::string& share);

}  // namespace zemal
