// Path functions on program paths (Windows-1252 text). Both '\' and '/' are separators on every
// platform; the separator written is the platform's own. A drive colon is recognised everywhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zemal {

#ifdef _WIN32
inline constexpr char kSep = '\\';
#else
inline constexpr char kSep = '/';
#endif

bool isSeparator(char c);

// path + separator unless it already ends with a separator (the empty text gives the separator).
std::string WithTrailingBackslash(std::string_view path);
// path without its last character when that is a separator; a path of fewer than 2 characters
// gives the empty text.
std::string WithoutTrailingBackslash(std::string_view path);
// Up to and including the last separator; else up to and including the first ':'; else empty;
// the result then goes through WithTrailingBackslash.
std::string FolderOf(std::string_view path);
// The part after the last separator or ':' (whichever is later); the whole path when neither.
std::string FileNameOf(std::string_view path);
// True when the file's length can be read; never fails.
bool FichierExiste(std::string_view path);

// A full path has a drive colon (second character) or a leading separator.
bool isFullPath(std::string_view path);

// Every separator replaced by the platform's own.
std::string withNativeSeparators(std::string_view path);

// The path as it can be shown: control characters (and the byte values that Windows-1252 leaves
// undefined) replaced by '?', so that a damaged text reads as text.
std::string readablePath(std::string_view path);
// False for a text that cannot be a path typed by a user: blank, or holding a control character,
// an undefined byte or one of * ? " < > | (a damaged configuration file gives such texts).
bool plausiblePath(std::string_view path);

// The case-insensitive resolver: every file-system access goes through it. Turns a program path
// into a file-system path: separators made native, text converted to the file system's encoding,
// and, on a case-sensitive file system, each existing component matched letter case aside.
// A last component that does not exist keeps its case, except that a new file whose stem equals
// an existing file's stem letter case aside takes that file's stem (so ADRESSE.def beside
// adresse.zem becomes adresse.def).
std::filesystem::path resolvePath(std::string_view path);

// True when two program paths name one file: the same file reached under two spellings (letter
// case aside where the file system ignores it, a relative and a full path, "." and "..", a
// link). Paths of files that do not exist are compared as full paths.
bool sameFile(std::string_view a, std::string_view b);

// The program path (Windows-1252) of a file-system path.
std::string fromFsPath(const std::filesystem::path& p);

}  // namespace zemal
