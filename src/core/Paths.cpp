#include "core/Paths.h"

#include <system_error>
#include <vector>

#include "core/Text.h"

namespace fs = std::filesystem;

namespace zemal {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

std::string WithTrailingBackslash(std::string_view path) {
    std::string out(path);
    if (out.empty() || !isSeparator(out.back())) out += kSep;
    return out;
}

std::string WithoutTrailingBackslash(std::string_view path) {
    if (path.size() < 2) return {};
    if (isSeparator(path.back())) path.remove_suffix(1);
    return std::string(path);
}

namespace {

std::size_t lastSeparator(std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i)
        if (isSeparator(path[i - 1])) return i - 1;
    return std::string_view::npos;
}

}  // namespace

std::string FolderOf(std::string_view path) {
    std::size_t cut = lastSeparator(path);
    if (cut == std::string_view::npos) cut = path.find(':');
    std::string_view folder =
        cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1);
    return WithTrailingBackslash(folder);
}

std::string FileNameOf(std::string_view path) {
    std::size_t sep = lastSeparator(path);
    std::size_t colon = path.rfind(':');
    std::size_t cut = sep;
    if (cut == std::string_view::npos || (colon != std::string_view::npos && colon > cut))
        cut = colon;
    return cut == std::string_view::npos ? std::string(path) : std::string(path.substr(cut + 1));
}

bool FichierExiste(std::string_view path) {
    std::error_code ec;
    fs::path p = resolvePath(path);
    if (!fs::is_regular_file(p, ec)) return false;
    return fs::file_size(p, ec) != static_cast<std::uintmax_t>(-1) && !ec;
}

bool isFullPath(std::string_view path) {
    return (path.size() >= 2 && path[1] == ':') || (!path.empty() && isSeparator(path[0]));
}

std::string withNativeSeparators(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (isSeparator(c)) c = kSep;
    return out;
}

namespace {

bool unreadable(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c < 32 || c == 127 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

}  // namespace

std::string readablePath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (unreadable(c)) c = '?';
    return out;
}

bool plausiblePath(std::string_view path) {
    if (trim(path).empty()) return false;
    for (char c : path) {
        if (unreadable(c) || std::string_view("*?\"<>|").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

namespace {

// The file-system form of a program name: UTF-8 on Linux, converted to wide text on Windows.
fs::path fsName(std::string_view programName) {
    std::string utf8 = toUtf8(programName);
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

std::string fromFsPath(const fs::path& p) {
    std::u8string u8 = p.u8string();
    return fromUtf8(std::string(u8.begin(), u8.end()));
}

namespace {

// The full form of a path: resolved, made absolute, with "." and ".." and links taken away as
// far as the path exists.
fs::path fullForm(std::string_view path) {
    std::error_code ec;
    fs::path p = resolvePath(trim(path));
    fs::path full = fs::weakly_canonical(fs::absolute(p, ec), ec);
    return ec ? p.lexically_normal() : full;
}

}  // namespace

bool sameFile(std::string_view a, std::string_view b) {
    const fs::path pa = fullForm(a);
    const fs::path pb = fullForm(b);
    std::error_code ec;
    if (fs::equivalent(pa, pb, ec) && !ec) return true;
#ifdef _WIN32
    return upper(fromFsPath(pa)) == upper(fromFsPath(pb));
#else
    return pa == pb;
#endif
}

#ifdef _WIN32

// The Windows file system ignores letter case itself.
fs::path resolvePath(std::string_view path) {
    return fsName(withNativeSeparators(path));
}

#else

namespace {

bool entryExists(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

std::string stemOf(std::string_view name) {
    std::size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// The name inside `folder` equal to `wanted` letter case aside; when several differ only by
// case, the smallest one, so that the choice does not depend on the directory order.
std::string matchNoCase(const fs::path& folder, std::string_view wanted, bool byStem) {
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    std::string best;
    std::string wantedUpper = upper(byStem ? stemOf(wanted) : std::string(wanted));
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = fromFsPath(it->path().filename());
        std::error_code typeError;
        // Only a file with an extension sets the spelling of its companions: the program's own
        // executable "zemal" must not turn a new ZEMAL.INI into zemal.INI.
        if (byStem && (!it->is_regular_file(typeError) || name.find('.') == std::string::npos))
            continue;
        if (upper(byStem ? stemOf(name) : name) != wantedUpper) continue;
        if (best.empty() || name < best) best = name;
    }
    return best;
}

// A new file takes the stem of an existing file of the same stem (ADRESSE.def beside
// adresse.zem becomes adresse.def), so that a base's files keep one spelling.
std::string newFileName(const fs::path& folder, std::string_view name) {
    std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::string(name);
    std::string sibling = matchNoCase(folder, name, true);
    if (sibling.empty()) return std::string(name);
    return stemOf(sibling) + std::string(name.substr(dot));
}

std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isSeparator(path[i])) continue;
        if (i > start) parts.push_back(path.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

}  // namespace

fs::path resolvePath(std::string_view path) {
    fs::path result = (!path.empty() && isSeparator(path[0])) ? fs::path("/") : fs::path();
    std::vector<std::string_view> parts = components(path);
    bool parentExists = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        fs::path exact = result / fsName(part);
        if (!parentExists || part == "." || part == ".." || entryExists(exact)) {
            result = std::move(exact);
            continue;
        }
        std::string found = matchNoCase(result, part, false);
        if (found.empty()) {
            parentExists = false;
            found = i + 1 == parts.size() ? newFileName(result, part) : std::string(part);
        }
        result /= fsName(found);
    }
    return result;
}

#endif

}  // namespace zemal
