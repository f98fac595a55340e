/*
 * Turns the program's command text into a CommandLineRequest. commandTextFromArguments joins the
 * arguments and turns each '/' that starts no option into '\'. RangeCommand splits the text at its
 * first '/': the names before it, trimmed, in capitals and without repeats, are moved to the first
 * entries of the table's base list in order, and the text after it is read as up to three options.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/Text.h"

namespace zemal {

namespace {

// The letters that may follow '/' to start an option; the test upper-cases the letter, so "/l"
// starts one too.
constexpr std::string_view kOptionLetters = "LPRSIJ";

// A '/' starts an option when an option letter follows it and the text ends or ':', '=', ' ' or
// '/' comes next: "/L" at the end does, "/Lettres" does not ('e' follows).
bool startsOption(std::string_view text, size_t slash) {
    if (slash + 1 >= text.size()) return false;
    if (kOptionLetters.find(upperChar(text[slash + 1])) == std::string_view::npos) return false;
    if (slash + 2 == text.size()) return true;
    return std::string_view(":= /").find(text[slash + 2]) != std::string_view::npos;
}

// The leading number of a record-number option; one that no 32-bit card number can hold asks
// for no card.
int recordNumberOf(std::string_view text) {
    // The test is written negated so that a NaN, which fails both comparisons, gives 0 as well.
    double n = std::nearbyint(leadingNumber(text));
    if (!(n >= std::numeric_limits<std::int32_t>::min() &&
          n <= std::numeric_limits<std::int32_t>::max())) {
        return 0;
    }
    return static_cast<int>(n);
}

void applyOption(std::string_view option, CommandLineRequest& r) {
    if (option.empty()) return;
    // The first two characters are the letter and its separator: for "R:12;ABC" the value is
    // "12;ABC".
    std::string_view value = option.size() > 2 ? option.substr(2) : std::string_view();
    size_t semicolon = option.find(';');
    switch (option[0]) {
        case 'L':
            r.ReadOnlyMode = true;
            break;
        case 'P':
            r.CallerBase = std::string(value);
            break;
        case 'R':
        case 'S':
            // An R or S option without ';' sets nothing. For "R:12;ABC" the card number is 12 and
            // the argument "ABC"; the caller has already put the options in capitals.
            if (semicolon == std::string_view::npos) break;
            r.CallRecordNumber = recordNumberOf(value.substr(0, value.find(';')));
            r.CallArgument = std::string(option.substr(semicolon + 1));
            if (option[0] == 'S') r.CallFlag = true;
            break;
        case 'I':
        case 'J':
            r.CallArgument = std::string(value);
            if (option[0] == 'J') r.CallFlag = true;
            break;
        default:
            break;
    }
}

// Up to three options separated by '/'; whatever follows a third '/' stays in the third one.
void applyOptions(std::string_view options, CommandLineRequest& r) {
    // At i = 2 no '/' is looked for, so the third option takes the rest of the text.
    for (int i = 0; i < 3; ++i) {
        size_t slash = i < 2 ? options.find('/') : std::string_view::npos;
        applyOption(trim(options.substr(0, slash)), r);
        if (slash == std::string_view::npos) break;
        options = options.substr(slash + 1);
    }
    if (!r.CallerBase.empty()) r.ReturnCaption = "Retour " + FileNameOf(r.CallerBase);
}

// The names of the file part, trimmed and in capitals. Empty names and repeats name no further
// base, and there are only 15 slots to open bases into.
std::vector<std::string> fileNamesOf(std::string_view filePart) {
    // A repeat is found after trimming and upper-casing, so "a.zem;A.ZEM " gives one name; the
    // limit counts the names kept, not the names read.
    std::vector<std::string> names;
    while (!filePart.empty() && names.size() < static_cast<size_t>(kMaxCommandFiles)) {
        size_t semicolon = filePart.find(';');
        std::string name = upper(trim(filePart.substr(0, semicolon)));
        bool repeated = std::find(names.begin(), names.end(), name) != names.end();
        if (!name.empty() && !repeated) names.push_back(std::move(name));
        if (semicolon == std::string_view::npos) break;
        filePart = filePart.substr(semicolon + 1);
    }
    return names;
}

// 1-based position of the name in the base list, or 0 when it is absent; the name must already be
// trimmed and in capitals.
int baseListPosition(const ConfigTable& table, std::string_view name) {
    for (int k = 1; k <= kBaseListSize; ++k) {
        if (upper(trim(table.record(k).Nom)) == name) return k;
    }
    return 0;
}

// Names are placed at j = 1, 2, ... and never repeat, so a name found at k is never at an earlier
// place j: the swap only lifts it from further down. A name not in the list pushes entries j and
// after down one, dropping the last.
void placeInBaseList(ConfigTable& table, const std::string& name, int j) {
    int k = baseListPosition(table, name);
    if (k == j) return;
    if (k != 0) {
        std::swap(table.record(j), table.record(k));
        return;
    }
    for (int i = kBaseListSize; i > j; --i) table.record(i) = table.record(i - 1);
    table.record(j) = {name, 1};
}

}  // namespace

std::string commandTextFromArguments(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) {
        if (!text.empty()) text += ' ';
        text += a;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/' && !startsOption(text, i)) text[i] = '\\';
    }
    return text;
}

std::string prepareCommandText(std::string_view raw) {
    std::string text = trim(raw);
    if (text.empty()) return text;
    // The first and last characters are dropped together: a lone '"' gives empty text.
    if (text[0] == '"') text = text.size() >= 2 ? text.substr(1, text.size() - 2) : "";
    // "c:adresse.zem" becomes "c:\adresse.zem".
    if (text.size() >= 2 && text[1] == ':' && (text.size() == 2 || !isSeparator(text[2]))) {
        // A backslash, not the platform's separator: a '/' here would start the options.
        text.insert(2, 1, '\\');
    }
    return text;
}

CommandLineRequest RangeCommand(std::string_view commandText, ConfigTable& table) {
    CommandLineRequest r;
    // With no '/', substr(0, npos) makes the whole text the file part.
    size_t slash = commandText.find('/');
    if (slash != std::string_view::npos) {
        applyOptions(upper(trim(commandText.substr(slash + 1))), r);
    }
    std::vector<std::string> names = fileNamesOf(trim(commandText.substr(0, slash)));
    for (size_t j = 0; j < names.size(); ++j) placeInBaseList(table, names[j], int(j) + 1);
    r.LaunchCount = static_cast<int>(names.size());
    if (!names.empty()) r.firstFileName = names.front();
    return r;
}

}  // namespace zemal
