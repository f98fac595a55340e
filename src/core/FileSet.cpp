// The renames of a file set, all or nothing. Before the first rename, the list of renames is put
// in place beside the targets ("NAME.remplacement-PID"); every new file is then already complete
// and flushed, so a start after a stop can always complete the renames from the list
// (finishPlacements). While the renames are made, each old target waits aside
// ("NAME.avant-PID") so that a failure can put it back.
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/FilePlacement.h"
#include "core/FileSystem.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/Text.h"

#ifndef _WIN32
#include <signal.h>
#endif

namespace fs = std::filesystem;

namespace zemal {

namespace {

constexpr std::string_view kJournal = ".remplacement-";
constexpr std::string_view kAside = ".avant-";
constexpr std::string_view kTemp = ".tmp-";
constexpr std::string_view kJournalHead = "zemal: fichiers mis en place";

// Whether another running process may still be at work on its files.
bool runningElsewhere(int pid) {
    if (pid <= 0 || pid == currentProcessId()) return false;
#ifdef _WIN32
    return true;
#else
    return kill(pid, 0) == 0 || errno == EPERM;
#endif
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

std::string nameOf(std::string_view path) {
    return path.empty() ? std::string() : fromFsPath(resolvePath(path).filename());
}

// The process number that follows `marker` in `name` (then an end or a '-'), or -1.
int processAfter(std::string_view name, std::string_view marker) {
    const std::size_t at = name.rfind(marker);
    if (at == std::string_view::npos) return -1;
    std::string_view rest = name.substr(at + marker.size());
    const std::size_t end = rest.find('-');
    const std::string_view digits = rest.substr(0, end);
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    if (end != std::string_view::npos &&
        (end + 1 == rest.size() ||
         rest.substr(end + 1).find_first_not_of("0123456789") != std::string_view::npos))
        return -1;
    return std::stoi(std::string(digits));
}

// A name of the base's own files followed by `suffix`.
bool companionWith(std::string_view name, std::string_view suffix) {
    if (name.size() <= suffix.size() + 4 || !endsWith(lower(std::string(name)), suffix))
        return false;
    const std::string ext = lower(std::string(name.substr(name.size() - suffix.size() - 4, 4)));
    return ext == ".zem" || ext == ".idx" || ext == ".ord" || ext == ".def" || ext == ".bak" ||
           ext == ".txt";
}

// A file that a stopped process left and that nothing needs.
bool leftover(std::string_view name) {
    for (std::string_view marker : {kTemp, kAside, kJournal}) {
        const int pid = processAfter(name, marker);
        if (pid > 0) return !runningElsewhere(pid);
    }
    return companionWith(name, ".nouveau") || companionWith(name, ".ancien");
}

std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t tab = line.find('\t', from);
        fields.emplace_back(line.substr(from, tab - from));
        if (tab == std::string_view::npos) return fields;
        from = tab + 1;
    }
}

void completeFrom(const std::string& folder, const std::string& journal) {
    const std::vector<std::string> lines = splitLines(readFile(journal));
    if (lines.empty() || lines[0] != kJournalHead) return;
    FileSystem& fsys = fileSystem();
    std::vector<fs::path> asides;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> names = fieldsOf(lines[i]);
        if (names.size() != 3 || names[1].empty()) continue;
        const fs::path target = resolvePath(folder + names[1]);
        if (!names[2].empty()) asides.push_back(resolvePath(folder + names[2]));
        if (names[0].empty()) {
            if (!present(target)) continue;
            if (int err = fsys.remove(target); err != 0) throw fileError(err, names[1]);
            continue;
        }
        const fs::path ready = resolvePath(folder + names[0]);
        if (!present(ready)) continue;
        if (int err = fsys.rename(ready, target); err != 0) throw fileError(err, names[1]);
    }
    syncFolderOf(journal);
    fsys.remove(resolvePath(journal));
    for (const fs::path& aside : asides) fsys.remove(aside);
    syncFolderOf(journal);
}

}  // namespace

FileSet::~FileSet() {
    if (keepStaged_) return;
    for (const Step& s : steps_)
        if (!s.placed && !s.ready.empty()) fileSystem().remove(resolvePath(s.ready));
}

void FileSet::commit() {
    if (steps_.empty()) return;
    failed_ = steps_[0].target;
    const std::string pid = std::to_string(currentProcessId());
    if (steps_.size() > 1) {
        std::string list = std::string(kJournalHead) + "\n";
        for (Step& s : steps_) {
            s.aside = s.target + std::string(kAside) + pid;
            list += nameOf(s.ready) + "\t" + nameOf(s.target) + "\t" + nameOf(s.aside) + "\n";
        }
        journal_ = steps_[0].target + std::string(kJournal) + pid;
        try {
            writeFileAtomic(journal_, list);
        } catch (const ZemalError&) {
            // A list left behind names staged files: they stay for the next start to place.
            keepStaged_ = fileSystem().remove(resolvePath(journal_)) != 0 &&
                          fs::exists(resolvePath(journal_));
            throw;
        }
    }
    try {
        placeAll();
    } catch (const ZemalError&) {
        keepStaged_ = !undo();
        throw;
    }
    if (journal_.empty()) return;
    // Every file is in place on the disk: what follows only tidies up.
    fileSystem().remove(resolvePath(journal_));
    for (const Step& s : steps_)
        if (s.setAside) fileSystem().remove(resolvePath(s.aside));
    fileSystem().syncFolder(resolvePath(journal_).parent_path());
}

void FileSet::placeAll() {
    FileSystem& fsys = fileSystem();
    const bool alone = steps_.size() == 1;
    for (Step& s : steps_) {
        failed_ = s.target;
        const fs::path target = resolvePath(s.target);
        if (!alone && present(target)) {
            if (int err = fsys.rename(target, resolvePath(s.aside)); err != 0)
                throw fileError(err, s.target);
            s.setAside = true;
        }
        if (!s.ready.empty()) {
            if (int err = fsys.rename(resolvePath(s.ready), target); err != 0)
                throw fileError(err, s.target);
            s.placed = true;
        } else if (alone && present(target)) {
            if (int err = fsys.remove(target); err != 0) throw fileError(err, s.target);
        }
    }
    failed_ = steps_[0].target;
    syncFolderOf(steps_[0].target);
}

// Puts every old target back; false when that could not be done wholly, the list of renames then
// being left for the next start to complete.
bool FileSet::undo() {
    FileSystem& fsys = fileSystem();
    bool whole = true;
    for (auto s = steps_.rbegin(); s != steps_.rend(); ++s) {
        const fs::path target = resolvePath(s->target);
        if (s->placed && fsys.rename(target, resolvePath(s->ready)) == 0) s->placed = false;
        if (s->setAside && fsys.rename(resolvePath(s->aside), target) == 0) s->setAside = false;
        whole = whole && !s->placed && !s->setAside;
    }
    if (!whole || journal_.empty()) return whole;
    const fs::path folder = resolvePath(journal_).parent_path();
    if (fsys.syncFolder(folder) != 0) return false;
    return fsys.remove(resolvePath(journal_)) == 0 && fsys.syncFolder(folder) == 0;
}

void finishPlacements(std::string_view folder) {
    const std::string within = WithTrailingBackslash(folder);
    for (const std::string& file : listFiles(folder)) {
        const std::string name = FileNameOf(file);
        const int pid = processAfter(name, kJournal);
        if (pid > 0 && !runningElsewhere(pid)) completeFrom(within, file);
    }
    for (const std::string& file : listFiles(folder))
        if (leftover(FileNameOf(file))) deleteFile(file);
}

}  // namespace zemal
