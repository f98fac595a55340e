// The program's command line: base files separated by ';', then up to three options introduced
// by '/' (L read-only, P calling base, R/S card number and argument, I/J argument).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/ConfigTable.h"

namespace zemal {

struct CommandLineRequest {
    std::string firstFileName;  // name 1 of the file part, empty when there is none
    int LaunchCount = 0;        // number of names in the file part
    bool ReadOnlyMode = false;
    std::string CallerBase;
    std::string ReturnCaption;  // "Retour " + the caller's file name, when a caller is named
    int CallRecordNumber = 0;
    std::string CallArgument = "0";
    bool CallFlag = false;
};

// At most this many names of the file part are taken: one per base slot.
inline constexpr int kMaxCommandFiles = kBaseListSize;

// Where paths are written with '/', the '/' that introduce options cannot be told from those of a
// path. Joins the program's arguments into one command text in which every '/' that does not
// start an option ('/' + one of L P R S I J, then the end, ':', '=', ' ' or '/') becomes '\',
// which the path functions take as a separator too.
std::string commandTextFromArguments(const std::vector<std::string>& args);

// Start-up's clean-up of the raw command-line text: trimmed, surrounding double quotes dropped,
// a separator inserted after a drive colon that lacks one ("c:adresse.zem").
std::string prepareCommandText(std::string_view raw);

// Parses a (prepared, non-empty) command text; the named bases are moved to the first entries of
// the table's base list, in the order given.
CommandLineRequest RangeCommand(std::string_view commandText, ConfigTable& table);

}  // namespace zemal
