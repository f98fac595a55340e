// The lines of the card view made from the text of one card: one line per value line, labelled
// with the field name or not, and the fields the card lacks at their default values.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/FrenchDate.h"
#include "store/FieldDef.h"

namespace zemal {

struct CardLineOptions {
    bool withNames = true;
    bool dayNames = false;  // mnuNomDuJour: dates shown with their day name, with names only
    int currentField = 1;   // the caret goes to the first line of this field
    DateTime now;           // the defaults of missing date and time fields
};

struct CardLines {
    // Per card line, 1-based (entry 0 unused): the shown line, its value without label, its field.
    std::vector<std::string> lines{std::string()};
    std::vector<std::string> rawLines{std::string()};
    std::vector<int> lineField{0};
    int caretLine = 1;
    // Per field (field n at n - 1): the value, lines of a multi-line value joined by CR LF; and
    // the stored key of each secondary field ("0" when empty).
    std::array<std::string, kMaxFields> values;
    std::array<std::string, kMaxFields> linkedKeys;

    int count() const { return static_cast<int>(lines.size()) - 1; }
};

// `cardText`: the card's lines joined by line ends, as read from the record file. Lines that
// hold character 28 (the protection line) are not card lines; lines beyond the base's last field
// belong to no field and are not shown.
CardLines renderCardLines(std::string_view cardText, const BaseDefinition& def,
                          const CardLineOptions& options);

}  // namespace zemal
