// The in-memory definition of a base: its fields (at most 50) and which of them are index fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zemal {

inline constexpr int kMaxFields = 50;

// Field type codes as stored in definition files.
enum FieldTypeCode : std::int16_t {
    kAlphanumerique = 1,
    kLogique = 2,
    kEntier = 3,
    kFlottant = 4,
    kDate = 5,
    kHeure = 6,
    kTemps = 7,
};

struct FieldDef {
    std::string name;
    std::int16_t type = kAlphanumerique;
    bool initOnCreate = true;
    std::string linkedBase;   // empty for an ordinary field; secondary base path, upper case
    std::string linkedPath;   // path used to reach the linked base; not stored
    std::string linkedField;  // shown field of the linked base, upper case
    bool launchOnCreate = true;
    std::int16_t linkedFieldNumber = 0;  // found when the linked base is resolved; not stored

    bool isSecondary() const { return !linkedBase.empty(); }
    // A value that spans several lines ended by a field end line (character 25).
    bool isMultiLine() const { return type == kAlphanumerique && !isSecondary(); }
    bool operator==(const FieldDef&) const = default;
};

struct BaseDefinition {
    std::vector<FieldDef> fields;                // field n is fields[n - 1]
    std::array<bool, kMaxFields> indexFields{};  // indexFields[n - 1]: field n is an index field

    int fieldCount() const { return static_cast<int>(fields.size()); }
    const FieldDef& field(int n) const { return fields.at(static_cast<size_t>(n - 1)); }
    bool isIndexField(int n) const { return n >= 1 && n <= kMaxFields && indexFields[n - 1]; }
    bool operator==(const BaseDefinition&) const = default;
};

}  // namespace zemal
