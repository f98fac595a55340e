#include "store/FileReplacement.h"

#include "core/Files.h"
#include "core/Paths.h"
#include "store/BaseFileError.h"
#include "store/BaseNames.h"

namespace zemal {

namespace {

constexpr std::string_view kStagingSuffix = ".nouveau";

// The complete copies made beside their targets; those not yet renamed over their targets are
// removed when the replacement stops on an error.
class StagedCopies {
  public:
    ~StagedCopies() {
        for (const std::string& file : files_)
            if (!file.empty()) deleteFile(file);
    }
    void add(std::string file) { files_.push_back(std::move(file)); }
    const std::string& at(size_t i) const { return files_[i]; }
    void done(size_t i) { files_[i].clear(); }

  private:
    std::vector<std::string> files_;
};

// A folder in the place of a file cannot be replaced by it; found before anything is written.
void checkIsFilePlace(const std::string& path) {
    if (folderExists(path)) throw BaseFileError(ZemalError::pathAccess(path), path);
}

std::string stage(const FileCopy& c) {
    checkIsFilePlace(c.to);
    checkIsFilePlace(c.from);
    if (!FichierExiste(c.from)) {
        if (c.required) throw BaseFileError(ZemalError::fileNotFound(c.from), c.from);
        return "";
    }
    std::string staging = c.to + std::string(kStagingSuffix);
    try {
        copyFileAtomic(c.from, staging);
    } catch (const ZemalError& e) {
        throw BaseFileError(e, c.to);
    }
    return staging;
}

}  // namespace

void replaceFiles(const std::vector<FileCopy>& copies) {
    StagedCopies staged;
    for (const FileCopy& c : copies) staged.add(stage(c));
    for (size_t i = 0; i < copies.size(); ++i) {
        const std::string& target = copies[i].to;
        if (staged.at(i).empty()) {
            deleteFile(target);
            continue;
        }
        try {
            renameFile(staged.at(i), target);
        } catch (const ZemalError& e) {
            throw BaseFileError(e, target);
        }
        staged.done(i);
    }
}

std::vector<FileCopy> workingOverBase(std::string_view workingRecord, std::string_view basePath,
                                      bool withDefinition) {
    auto companions = [&](const char* ext, bool required) {
        return FileCopy{NomCompagnon(workingRecord, ext), NomCompagnon(basePath, ext), required};
    };
    std::vector<FileCopy> copies{{std::string(workingRecord), std::string(basePath), true},
                                 companions("idx", false),
                                 companions("ord", false)};
    if (withDefinition) copies.push_back(companions("def", true));
    return copies;
}

void renameWorkingFiles(std::string_view fromRecord, std::string_view toRecord) {
    if (resolvePath(fromRecord) == resolvePath(toRecord)) return;
    auto move = [](const std::string& from, const std::string& to) {
        try {
            if (FichierExiste(from)) {
                renameFile(from, to);
            } else {
                deleteFile(to);
            }
        } catch (const ZemalError& e) {
            throw BaseFileError(e, to);
        }
    };
    move(std::string(fromRecord), std::string(toRecord));
    for (const char* ext : {"idx", "ord", "def"})
        move(NomCompagnon(fromRecord, ext), NomCompagnon(toRecord, ext));
}

}  // namespace zemal
