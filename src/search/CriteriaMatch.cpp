/*
 * Tests a card's field values against search criteria kept in capitals. cardMeets needs every
 * chosen field to pass, and fieldMeets lets a field pass when any one of its alternatives does.
 * TestRechercheChamp chooses by field type: a date comparison, a numeric comparison when the
 * criterion holds `<` or `>`, an empty test, or a substring search that ignores case. Values are
 * put in capitals one character at a time through upperChar while they are compared, so no capital
 * copy of a value is made.
 */
#include "search/CriteriaMatch.h"

#include <algorithm>

#include "core/FrenchDate.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "store/FieldTypes.h"

namespace zemal {

namespace {

// Only the value is put in capitals; the criterion must already be in capitals.
bool equalsUpper(std::string_view value, std::string_view upperCriterion) {
    return value.size() == upperCriterion.size() &&
           std::equal(value.begin(), value.end(), upperCriterion.begin(),
                      [](char v, char c) { return upperChar(v) == c; });
}

// The caller passes a non-empty criterion, since TestRechercheChamp handles the empty one first.
// Example: value "Lyon" and criterion "YO" give last = 2, and the match is at i = 1.
bool containsUpper(std::string_view value, std::string_view upperCriterion) {
    if (upperCriterion.size() > value.size()) return false;
    const size_t last = value.size() - upperCriterion.size();
    const char first = upperCriterion[0];
    for (size_t i = 0; i <= last; ++i) {
        if (upperChar(value[i]) != first) continue;
        if (equalsUpper(value.substr(i, upperCriterion.size()), upperCriterion)) return true;
    }
    return false;
}

bool testDate(std::string_view value, std::string_view criterion, int year) {
    int order = 0;  // -1 earlier, 0 same, 1 later
    // A `<` anywhere wins over a `>`; when either is found, the first character of the criterion
    // is dropped. Example: "<12/03" tests for a date before 12 March.
    if (criterion.find('<') != std::string_view::npos) {
        order = -1;
    } else if (criterion.find('>') != std::string_view::npos) {
        order = 1;
    }
    if (order != 0 && !criterion.empty()) criterion.remove_prefix(1);
    const auto v = parseDate(value, year);
    const auto c = parseDate(criterion, year);
    // An unreadable or empty value or criterion fails the test.
    if (!v || !c) return false;
    const long dv = dayNumber(*v), dc = dayNumber(*c);
    return order < 0 ? dv < dc : order > 0 ? dv > dc : dv == dc;
}

bool testNumber(std::string_view value, std::string_view criterion) {
    // This is only reached when the criterion holds `<` or `>`; its first character is dropped
    // before the number is read. Example: "<10" against value "7" gives true.
    const bool less = criterion.find('<') != std::string_view::npos;
    criterion.remove_prefix(1);
    const double v = leadingNumber(value), c = leadingNumber(criterion);
    return less ? v < c : v > c;
}

}  // namespace

bool TestRechercheChamp(int type, std::string_view value, std::string_view criterion,
                        int currentYear) {
    if (type == kDate) return testDate(value, criterion, currentYear);
    const bool numeric = type == kEntier || type == kFlottant;
    if (numeric && criterion.find_first_of("<>") != std::string_view::npos)
        return testNumber(value, criterion);
    // An empty criterion is met only by an empty value.
    if (criterion.empty()) return value.empty();
    return containsUpper(value, criterion);
}

// A criterion with n separators gives n + 1 parts. Adjacent separators give an empty part, and an
// empty criterion gives one empty part.
std::vector<std::string_view> TestNombreTableCritere(std::string_view criterion) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = criterion.find(kAlternativeSeparator, from);
        parts.push_back(criterion.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// An empty alternative of a later pass stands for a field that pass left blank: it does not
// make an empty value meet the criterion.
bool fieldMeets(int type, std::string_view value, std::string_view criterion, int currentYear) {
    size_t from = 0;
    for (int j = 1;; ++j) {
        const size_t at = criterion.find(kAlternativeSeparator, from);
        const std::string_view alternative =
            criterion.substr(from, at == std::string_view::npos ? at : at - from);
        // An empty alternative after the first pass is skipped only for an empty value; the first
        // alternative still tests as empty.
        const bool ignored = alternative.empty() && j > 1 && value.empty();
        if (!ignored && TestRechercheChamp(type, value, alternative, currentYear)) return true;
        if (at == std::string_view::npos) return false;
        from = at + 1;
    }
}

bool cardMeets(const std::vector<std::string>& values, const CriteriaSet& set, int currentYear) {
    for (size_t i = 0; i < set.fields.size(); ++i) {
        const size_t f = static_cast<size_t>(set.fields[i] - 1);
        // A field number beyond the card's values is read as an empty value.
        const std::string_view value = f < values.size() ? std::string_view(values[f]) : "";
        if (!fieldMeets(set.types[i], value, set.texts[i], currentYear)) return false;
    }
    return true;
}

}  // namespace zemal
