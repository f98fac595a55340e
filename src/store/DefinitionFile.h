// The definition file of a base (".def"): a version line naming the index fields, then one line
// per field ("nom|1", "date|5;", "ville|1|C:\BASES\VILLES.ZEM|NOM|"). Reading never trusts the
// file: a bad one gives a French message and the base is not opened.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "store/FieldDef.h"

namespace zemal {

// Where a linked base is looked for when its path in the definition does not lead to it.
struct LinkFolders {
    std::string programFolder;
    std::string defaultFolder;
};

// A linked base path as the definition reader keeps it: a full path (drive colon or leading
// separator) that leads to no file becomes the program folder + its file name; a bare name is
// taken from the program folder when it is there, else from the default folder. In capitals.
std::string resolveLinkedBase(std::string_view linkedBase, const LinkFolders& folders);

// Sets the index-field flags from a version line ("version3|1,3"): the flags are cleared, then
// each listed field is flagged; no list, or "1", flags field 1 only. Empty items are skipped.
// Returns the French reason when an item names a field outside 1..50 (flags then unreliable).
std::optional<std::string> RangeTableNom(std::string_view versionLine,
                                         std::array<bool, kMaxFields>& flags);

struct DefinitionRead {
    enum class Status {
        Ok,           // `definition` holds the base's fields
        OlderLayout,  // no version line: the base must be converted before it can be opened
        Unreadable,   // `message` says why; the base is not opened
    };
    Status status = Status::Ok;
    BaseDefinition definition;
    std::string message;
    bool created = false;  // the file was missing and has been created: DefinitionChanged is due
};

// True when the first line of a definition file marks the older layout (shorter than 9
// characters, or not starting with "version").
bool isOlderLayout(std::string_view firstLine);

// Reads definition text. Linked bases are resolved against `folders` when given, else kept as
// written (trimmed, in capitals).
DefinitionRead parseDefinition(std::string_view text, const LinkFolders* folders = nullptr);

// Reads a definition file; a missing one is created with one alphanumérique field named "nom"
// (result flagged `created`).
DefinitionRead readDefinitionFile(std::string_view path, const LinkFolders* folders = nullptr);

// The text of a definition file, lines ended by CR LF. When no field is an index field, field 1
// is flagged and listed.
std::string EcritChamp(BaseDefinition& def);

// EcritChamp written atomically over `path`.
void writeDefinitionFile(std::string_view path, BaseDefinition& def);

// The question asked before an older-layout base of this display name is converted.
std::string conversionQuestion(std::string_view displayName);
// The message shown when an older-layout definition comes from an import (its path given).
std::string pendingConversionMessage(std::string_view definitionPath);

}  // namespace zemal
