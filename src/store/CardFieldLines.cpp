/*
 * Turns the values of the entry dialog into the field lines a card is stored with. storedValue
 * cleans one value for its field. cardFieldLines walks the base's fields in order, rewrites each
 * value in place to its stored form and hands it to appendFieldLines. A secondary field writes its
 * linked key instead and leaves its own entry of `values` as typed.
 */
#include "store/CardFieldLines.h"

#include "core/Text.h"
#include "store/IndexFiles.h"
#include "store/RecordWriter.h"

namespace zemal {

namespace {

bool breaksLayout(char c) {
    return c == kFieldEnd || c == kProtection || c == kCardEnd;
}

// CR CR is merged first, so "a\r\rb" becomes "a\rb" and then "a\r\nb", one break rather than two;
// a CR already followed by LF is copied as one pair.
std::string withLineEndsMadeWhole(std::string_view value) {
    const std::string single = replaceAll(value, "\r\r", "\r");
    std::string out;
    out.reserve(single.size());
    for (size_t i = 0; i < single.size(); ++i) {
        const char c = single[i];
        if (c == kCR && i + 1 < single.size() && single[i + 1] == kLF) {
            out += kCRLF;
            ++i;
        } else if (c == kCR || c == kLF) {
            out += kCRLF;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string storedValue(const FieldDef& field, std::string_view value) {
    std::string out = field.isMultiLine() ? withLineEndsMadeWhole(value) : std::string(value);
    // This runs after the line ends are made whole, so a multi-line value keeps its CR LF pairs
    // while a one-line value loses every CR and LF.
    for (char& c : out) {
        if (breaksLayout(c) || (!field.isMultiLine() && (c == kCR || c == kLF))) c = ' ';
    }
    return out;
}

std::string cardFieldLines(FieldValues& values, const FieldValues& linkedKeys,
                           const BaseDefinition& def) {
    std::string lines;
    for (int n = 1; n <= def.fieldCount(); ++n) {
        const FieldDef& field = def.field(n);
        std::string& value = values[size_t(n - 1)];
        // A secondary field's key is always written as a one-line field, whatever the field's
        // type.
        if (field.isSecondary()) {
            appendFieldLines(lines, storedValue(field, linkedKeys[size_t(n - 1)]), false);
            continue;
        }
        value = storedValue(field, value);
        appendFieldLines(lines, value, field.isMultiLine());
    }
    return lines;
}

}  // namespace zemal
