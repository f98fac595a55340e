/*
 * Checks and fills field values by type. TestChamp dispatches on the type code to one checker per
 * type, each returning a FieldCheck whose message is the French text shown on rejection. InitChamp
 * and defaultValues give a new card's values, and the other helpers serve the dialog box. The
 * date, heure and temps checks share isDateOrTime, with the current year taken from Clock::now().
 */
#include "store/FieldTypes.h"

#include <array>

#include "core/Clock.h"
#include "core/Text.h"

namespace zemal {

namespace {

// Returned by reference from FieldTypeName, so it must outlive every call.
const std::string kEmpty;

FieldCheck reject(std::string message) {
    return FieldCheck{false, std::move(message)};
}

FieldCheck testLogique(std::string_view value) {
    const std::string u = upper(value);
    if (u.empty()) return {};
    if (u.size() == 1) {
        // A single letter must be one of F, T, V, O, N after upper, so "o" passes and "x" is
        // rejected.
        if (std::string_view("FTVON").find(u[0]) != std::string_view::npos) return {};
        return reject("seulement O, N, F, T, V autoris\xE9");
    }
    if (u == "FAUX" || u == "VRAI" || u == "OUI" || u == "NON") return {};
    return reject("seul oui, non, Vrai ,Faux autoris\xE9");
}

FieldCheck testNumber(std::string_view value, bool flottant, bool criteriaEntry) {
    if (value.empty()) return reject("erreur champ  vide sur num\xE9rique");
    std::string allowed = "0123456789";
    // Only flottant allows ',', '.' and '-', so an entier such as "-3" fails here on its minus.
    if (flottant) allowed += ",.-";
    if (criteriaEntry) allowed += "<>";
    for (const char c : value) {
        if (allowed.find(c) == std::string::npos) {
            return reject(std::string("caract\xE8re ") + c + "invalide");
        }
    }
    // Searching from index 1 lets a sign stand only first: "<12" passes during criteria entry,
    // "1<2" does not.
    if (value.find_first_of("<>", 1) != std::string_view::npos) {
        return reject("le < ou > doit \xEAtre en colonne 1");
    }
    if (flottant && value.find('-', 1) != std::string_view::npos) {
        return reject(
            "le moins n'est pas au d\xE9"
            "but du chiffre");
    }
    return {};
}

int currentYear() {
    return Clock::now().date.year;
}

FieldCheck testDate(std::string_view value, bool criteriaEntry) {
    if (value.empty()) return {};
    // At most one leading sign is dropped, so '>' followed by a date is checked as that date.
    if (criteriaEntry && (value[0] == '<' || value[0] == '>')) value.remove_prefix(1);
    if (isDateOrTime(value, currentYear())) return {};
    return reject("date invalide");
}

FieldCheck testHeure(std::string_view value) {
    // Unlike a date, an empty heure is rejected.
    if (value.empty()) return reject("heure vide");
    if (isDateOrTime(value, currentYear())) return {};
    return reject("heure invalide");
}

// Any number of hours is accepted: only the part from the colon on is checked, as a time of 0 h.
FieldCheck testTemps(std::string_view value) {
    // An empty temps is rejected with an empty message.
    if (value.empty()) return reject("");
    const size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon == 0) return reject("Temps invalide");
    // Example: "125:30" is checked as "0:30", so the hours before the colon are never looked at,
    // and ":30" is refused by the colon test.
    if (isDateOrTime("0" + std::string(value.substr(colon)), currentYear())) return {};
    return reject("Temps invalide");
}

}  // namespace

const std::string& FieldTypeName(int code) {
    static const std::array<std::string, 7> names = {
        "alphanum\xE9rique", "logique", "entier", "flottant", "date", "heure", "temps"};
    // Code 1 maps to names[0]; any code outside 1..7 gives the shared empty string.
    if (code < kAlphanumerique || code > kTemps) return kEmpty;
    return names[static_cast<size_t>(code - 1)];
}

FieldCheck TestChamp(const FieldDef& field, std::string_view value, bool criteriaEntry) {
    // A secondary field is accepted whatever its text, before its type is looked at;
    // alphanumérique and unknown types are accepted too.
    if (field.isSecondary()) return {};
    switch (field.type) {
        case kLogique:
            return testLogique(value);
        case kEntier:
        case kFlottant:
            return testNumber(value, field.type == kFlottant, criteriaEntry);
        case kDate:
            return testDate(value, criteriaEntry);
        case kHeure:
            return testHeure(value);
        case kTemps:
            return testTemps(value);
        default:
            return {};
    }
}

std::string InitChamp(const FieldDef& field, const DateTime& now) {
    switch (field.type) {
        case kLogique:
            return "non";
        case kEntier:
        case kFlottant:
            return "0";
        case kDate:
            // With initOnCreate false, a date starts empty while an heure starts at "0:0".
            return field.initOnCreate ? formatDate(now.date) : std::string();
        case kHeure:
            return field.initOnCreate ? formatTimeHHMM(now.time) : "0:0";
        case kTemps:
            return "0:0";
        default:
            return {};
    }
}

std::vector<std::string> defaultValues(const BaseDefinition& def, const DateTime& now) {
    std::vector<std::string> values;
    values.reserve(def.fields.size());
    for (const FieldDef& field : def.fields) values.push_back(InitChamp(field, now));
    return values;
}

std::string ToggleLogicalValue(std::string_view text) {
    const std::string u = upper(text);
    // Only the listed texts map; "V", "O" and "N", which testLogique accepts, give the empty text.
    if (u == "T") return "F";
    if (u == "F") return "T";
    if (u == "OUI") return "NON";
    if (u == "NON") return "OUI";
    if (u == "FAUX") return "VRAI";
    if (u == "VRAI") return "NON";
    return {};
}

std::string cleanupDialText(int type, std::string_view text) {
    if (type == kAlphanumerique || type == kDate) return std::string(text);
    std::string result = trim(text);
    // The size test means a text of two characters or fewer is never cut.
    if (result.size() > 2 && endsWith(result, kCRLF)) result.resize(result.size() - 2);
    return result;
}

int NumeroChampRecherche(bool criteriaActive, const std::vector<std::int16_t>& fieldMap,
                         int currentField) {
    if (!criteriaActive) return currentField;
    // Position 0, or one beyond the map, gives field 0.
    if (currentField < 1 || currentField > static_cast<int>(fieldMap.size())) return 0;
    return fieldMap[static_cast<size_t>(currentField - 1)];
}

}  // namespace zemal
