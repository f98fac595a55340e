// zemal: the Qt window, or `zemal --headless SCRIPT` (`-` for standard input) to play the
// program from a script without a display.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/ProgramFolder.h"
#include "ui/headless/HeadlessDriver.h"

#ifdef ZEMAL_WITH_QT
#include "ui/qt/QtMain.h"
#endif

namespace {

// "-" reads all of standard input. Files are opened in binary, so CR LF bytes reach the script
// unchanged. Failure means only an open failure or a bad stream; an empty script still counts as
// read.
bool readScript(const std::string& name, std::string& script) {
    if (name == "-") {
        script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return !std::cin.bad();
    }
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    script = all.str();
    return !in.bad();
}

zemal::ProgramFolderSources folderSources(const char* argv0) {
    // The two build-time macros are passed along; ProgramFolder resolves the folder from these
    // sources.
    return zemal::currentProgramFolderSources(argv0, ZEMAL_SHARE_FROM_BIN, ZEMAL_SOURCE_SHARE);
}

int runHeadless(int argc, char** argv) {
    // Exactly one SCRIPT argument is taken. Usage and read errors both exit with 2.
    if (argc != 3) {
        std::fprintf(stderr, "usage: zemal --headless SCRIPT   (SCRIPT - reads standard input)\n");
        return 2;
    }
    std::string script;
    if (!readScript(argv[2], script)) {
        std::fprintf(stderr, "zemal: cannot read the script %s\n", argv[2]);
        return 2;
    }
    const std::string programFolder = zemal::ProgramFolder(folderSources(argv[0]));
    return zemal::headless::runHeadless(script, programFolder, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    // "--headless" must be the first argument; otherwise the Qt window runs, or, in a build
    // without Qt, the program exits with 2.
    if (argc >= 2 && std::string(argv[1]) == "--headless") return runHeadless(argc, argv);
#ifdef ZEMAL_WITH_QT
    return zemal::runQtWindow(argc, argv, zemal::ProgramFolder(folderSources(argv[0])));
#else
    std::fprintf(stderr, "zemal: this build has no window; use zemal --headless SCRIPT\n");
    return 2;
#endif
}
