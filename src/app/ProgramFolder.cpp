/*
 * Works out where the program keeps its files, then creates and fills that folder.
 * currentProgramFolderSources reads the environment and the executable's location into a
 * ProgramFolderSources, and ProgramFolder chooses one folder from those values. The choice looks
 * at ZEMAL_HOME, a ZEMAL.INI beside the executable, whether the installed share exists, a real
 * write test, and whether a user data folder is known. Each chosen folder except ZEMAL_HOME is
 * then filled through seedFolder.
 */
#include "app/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/Files.h"
#include "core/Paths.h"
#include "core/ZemalError.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zemal {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> environment(const char* name) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset, so ZEMAL_HOME set to nothing falls through to the other
    // choices.
    if (v == nullptr || *v == '\0') return std::nullopt;
    return std::string(v);
}

fs::path executablePath(const char* argv0) {
    std::error_code ec;
#ifdef _WIN32
    wchar_t buf[32768];
    DWORD n = GetModuleFileNameW(nullptr, buf, static_cast<DWORD>(std::size(buf)));
    // When the path is too long for the buffer, the length returned fills the whole buffer; that
    // case falls back to argv0.
    if (n > 0 && n < std::size(buf)) return fs::path(std::wstring(buf, n));
#else
    // This symlink gives the real executable even when it was started through a link or a PATH
    // lookup.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
#endif
    fs::path p = fs::weakly_canonical(fs::absolute(argv0 ? argv0 : "", ec), ec);
    // When argv0 cannot be resolved, parent_path of this result still gives the current folder.
    return ec ? fs::current_path(ec) / "zemal" : p;
}

fs::path userDataRoot() {
#ifdef _WIN32
    if (auto appData = environment("APPDATA")) return fs::path(*appData);
#else
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
        return fs::path(*xdg);
    if (auto home = environment("HOME")) return fs::path(*home) / ".local" / "share";
#endif
    // An empty path leaves userDataFolder empty, and ProgramFolder then keeps the executable's
    // folder.
    return {};
}

// A real write, since permission bits do not tell about ACLs, read-only mounts or quotas.
bool canWrite(const std::string& folder) {
    const fs::path probe = resolvePath(folder) / ".zemal-write-probe";
    bool ok = static_cast<bool>(std::ofstream(probe, std::ios::binary));
    std::error_code ec;
    // The probe is removed whether or not it was created; a failed removal is ignored.
    fs::remove(probe, ec);
    return ok;
}

}  // namespace

ProgramFolderSources currentProgramFolderSources(const char* argv0, const std::string& shareFromBin,
                                                 const std::string& sourceShare) {
    ProgramFolderSources s;
    std::error_code ec;
    if (auto home = environment("ZEMAL_HOME")) s.zemalHome = fromFsPath(fs::absolute(*home, ec));
    const fs::path exeFolder = executablePath(argv0).parent_path();
    s.executableFolder = fromFsPath(exeFolder);
    // For example, /usr/bin with "../share/zemal" gives /usr/share/zemal.
    s.installedShare = fromFsPath((exeFolder / shareFromBin).lexically_normal());
    s.sourceShare = sourceShare;
    if (fs::path root = userDataRoot(); !root.empty())
        s.userDataFolder = fromFsPath(root / "zemal");
    return s;
}

int seedFolder(const std::string& folder, const std::string& share) {
    if (share.empty() || !folderExists(share)) return 0;
    int copied = 0;
    for (const std::string& file : listFiles(share)) {
        const std::string target = WithTrailingBackslash(folder) + FileNameOf(file);
        // Files already present are never overwritten, so files the user edited survive each
        // start.
        if (FichierExiste(target)) continue;
        try {
            copyFileAtomic(file, target);
            ++copied;
        } catch (const ZemalError&) {
            // A file that cannot be copied is simply missing from the folder, as if deleted.
        }
    }
    return copied;
}

std::string ProgramFolder(const ProgramFolderSources& s) {
    if (s.zemalHome) {
        createFolder(*s.zemalHome);
        return WithTrailingBackslash(*s.zemalHome);
    }
    const std::string exe = WithTrailingBackslash(s.executableFolder);
    const bool installed = folderExists(s.installedShare);
    // A writable build tree with no installed share keeps its own folder; an installed, read-only
    // executable folder without ZEMAL.INI goes to the user data folder.
    if (FichierExiste(exe + "ZEMAL.INI") || (!installed && canWrite(exe)) ||
        s.userDataFolder.empty()) {
        seedFolder(exe, s.sourceShare);
        return exe;
    }
    createFolder(s.userDataFolder);
    seedFolder(s.userDataFolder, installed ? s.installedShare : s.sourceShare);
    return WithTrailingBackslash(s.userDataFolder);
}

}  // namespace zemal
