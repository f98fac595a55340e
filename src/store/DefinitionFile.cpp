/*
 * Reads and writes a base's definition text. parseDefinition splits it into lines and lets
 * RangeTableNom set the index flags from the first line. It then turns each non-blank line into a
 * FieldDef through readFieldLine and readLink, stopping at the first bad line with a French
 * message prefixed by kUnreadable. EcritChamp writes the same layout back, keeping the ';' mark
 * and the final '|' of a link.
 */
#include "store/DefinitionFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Files.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Text.h"

namespace zemal {

namespace {

const char* const kUnreadable =
    "d\xE9"
    "finition de la base illisible : ";

// A number as the definition file writes it, read the lenient way the program always has
// (leading number, rounded); 0 when there is none or it does not fit 16 bits.
int readCode(std::string_view text) {
    const double d = leadingNumber(text);
    // The negated test also rejects NaN. A value inside the range is rounded to nearest, so "3.6"
    // gives 4 and "-2.4" gives -2.
    if (!(d > -32768.5 && d < 32767.5)) return 0;
    return static_cast<int>(std::nearbyint(d));
}

bool removeFinal(std::string& text, char c) {
    if (text.empty() || text.back() != c) return false;
    text.pop_back();
    return true;
}

// Example: "C:\BASES\VILLES.ZEM|NOM|" gives base "C:\BASES\VILLES.ZEM" and field "NOM|", whose
// final '|' is removed, so launchOnCreate becomes false. Without a second bar the linked field
// stays empty.
void readLink(std::string_view link, FieldDef& field, const LinkFolders* folders) {
    const size_t bar = link.find('|');
    field.linkedBase = upper(trim(link.substr(0, bar)));
    if (bar != std::string_view::npos) field.linkedField = upper(link.substr(bar + 1));
    if (removeFinal(field.linkedField, '|')) field.launchOnCreate = false;
    if (!field.linkedBase.empty() && folders) {
        field.linkedBase = resolveLinkedBase(field.linkedBase, *folders);
    }
    field.linkedPath = field.linkedBase;
}

// LitChamp's reading of one field line; the line holds a '|'.
FieldDef readFieldLine(std::string_view line, const LinkFolders* folders) {
    FieldDef field;
    const size_t bar = line.find('|');
    field.name.assign(line.substr(0, bar));
    const std::string_view rest = line.substr(bar + 1);
    const size_t next = rest.find('|');
    std::string code(rest.substr(0, next));
    // For "date|5;" the ';' is removed before the number is read, so the type is 5 and
    // initOnCreate is false.
    if (removeFinal(code, ';')) field.initOnCreate = false;
    field.type = static_cast<std::int16_t>(readCode(code));
    if (next != std::string_view::npos) readLink(rest.substr(next + 1), field, folders);
    return field;
}

bool isBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

DefinitionRead unreadable(std::string why) {
    DefinitionRead result;
    result.status = DefinitionRead::Status::Unreadable;
    result.message = kUnreadable + why;
    return result;
}

}  // namespace

std::string resolveLinkedBase(std::string_view linkedBase, const LinkFolders& folders) {
    std::string path(linkedBase);
    // A colon anywhere in the text counts as a drive path. A missing full path falls back to the
    // program folder with its file name. For a bare name, the default-folder path is taken as it
    // is.
    if (linkedBase.find(':') != std::string_view::npos || isFullPath(linkedBase)) {
        if (!FichierExiste(path))
            path = WithTrailingBackslash(folders.programFolder) + FileNameOf(path);
    } else {
        path = WithTrailingBackslash(folders.programFolder) + path;
        if (!FichierExiste(path))
            path = WithTrailingBackslash(folders.defaultFolder) + std::string(linkedBase);
    }
    return upper(path);
}

std::optional<std::string> RangeTableNom(std::string_view versionLine,
                                         std::array<bool, kMaxFields>& flags) {
    flags.fill(false);
    const size_t bar = versionLine.find('|');
    const std::string_view list =
        bar == std::string_view::npos ? std::string_view() : versionLine.substr(bar + 1);
    if (list.empty() || list == "1") {
        flags[0] = true;
        return std::nullopt;
    }
    size_t from = 0;
    // Trace for "1,3": item "1" flags index 0, item "3" flags index 2, then from becomes 4 and the
    // loop ends. The <= reads the last item after the final comma, and "1," yields an empty item
    // that is skipped.
    while (from <= list.size()) {
        const size_t comma = std::min(list.find(',', from), list.size());
        const std::string item = trim(list.substr(from, comma - from));
        from = comma + 1;
        if (item.empty()) continue;
        const int n = readCode(item);
        // readCode gives 0 for text without a number, so an item such as "x" is rejected here too;
        // flags already set stay set.
        if (n < 1 || n > kMaxFields) {
            return "la ligne de version nomme le champ " + item + ", hors de 1 \xE0 50";
        }
        flags[static_cast<size_t>(n - 1)] = true;
    }
    return std::nullopt;
}

bool isOlderLayout(std::string_view firstLine) {
    return firstLine.size() < 9 || !startsWith(firstLine, "version");
}

DefinitionRead parseDefinition(std::string_view text, const LinkFolders* folders) {
    const std::vector<std::string> lines = splitLines(text);
    DefinitionRead result;
    if (lines.empty() || isOlderLayout(lines[0])) {
        result.status = DefinitionRead::Status::OlderLayout;
        return result;
    }
    if (auto why = RangeTableNom(lines[0], result.definition.indexFields)) {
        return unreadable(*why);
    }
    for (size_t i = 1; i < lines.size(); ++i) {
        if (isBlank(lines[i])) continue;
        if (lines[i].find('|') == std::string::npos) {
            return unreadable("ligne " + std::to_string(i + 1) + " sans \xAB | \xBB");
        }
        // Checked before the push, so the 51st field line is refused while 50 are accepted.
        if (result.definition.fieldCount() == kMaxFields) {
            return unreadable("plus de 50 champs");
        }
        result.definition.fields.push_back(readFieldLine(lines[i], folders));
    }
    return result;
}

DefinitionRead readDefinitionFile(std::string_view path, const LinkFolders* folders) {
    bool created = false;
    if (!FichierExiste(path)) {
        writeFileAtomic(path, "version 3|1\r\nnom|1\r\n");
        created = true;
    }
    DefinitionRead result = parseDefinition(readFile(path), folders);
    result.created = created;
    return result;
}

std::string EcritChamp(BaseDefinition& def) {
    std::string list;
    // Only flags of existing fields are listed, so a flag beyond fieldCount is not written.
    // Example: three fields flagged 1 and 3 give "version3|1,3".
    for (int n = 1; n <= def.fieldCount(); ++n) {
        if (!def.isIndexField(n)) continue;
        if (!list.empty()) list += ',';
        list += std::to_string(n);
    }
    if (list.empty()) {
        list = "1";
        def.indexFields[0] = true;
    }
    // Written without the space that readDefinitionFile's default has; both start with "version"
    // and are long enough to pass isOlderLayout.
    std::string text = "version3|" + list + kCRLF;
    for (const FieldDef& field : def.fields) {
        text += field.name + '|' + std::to_string(field.type);
        if (!field.initOnCreate) text += ';';
        // Mirrors readFieldLine: ';' after the code, the link only for a secondary field, and a
        // final '|' when launchOnCreate is false.
        if (field.isSecondary()) {
            text += '|' + field.linkedBase + '|' + field.linkedField;
            if (!field.launchOnCreate) text += '|';
        }
        text += kCRLF;
    }
    return text;
}

void writeDefinitionFile(std::string_view path, BaseDefinition& def) {
    writeFileAtomic(path, EcritChamp(def));
}

std::string conversionQuestion(std::string_view displayName) {
    return "Souhaitez-vous convertir en version 3 la base " + std::string(displayName);
}

std::string pendingConversionMessage(std::string_view definitionPath) {
    // Drops the last three characters of the path, so "C:\B\CLIENTS.DEF" becomes "C:\B\CLIENTS.",
    // and a path of three characters or fewer gives an empty name.
    const size_t keep = definitionPath.size() > 3 ? definitionPath.size() - 3 : 0;
    return "convertir en version 3 en ouvrant  la base " +
           std::string(definitionPath.substr(0, keep));
}

}  // namespace zemal
