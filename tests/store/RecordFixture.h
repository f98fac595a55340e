// A small base used by the record-file tests: an alphanumérique name, an entier, multi-line
// notes, a secondary field and a date with automatic date.
#pragma once

#include <string>

#include "core/FrenchDate.h"
#include "store/FieldDef.h"

namespace zemal::test {

inline BaseDefinition sampleDefinition() {
    BaseDefinition def;
    FieldDef nom;
    nom.name = "nom";
    FieldDef age;
    age.name = "age";
    age.type = kEntier;
    FieldDef notes;
    notes.name = "notes";
    FieldDef ville;
    ville.name = "ville";
    ville.linkedBase = "VILLES.ZEM";
    ville.linkedField = "NOM";
    FieldDef ne;
    ne.name = "ne";
    ne.type = kDate;
    def.fields = {nom, age, notes, ville, ne};
    def.indexFields[0] = true;
    return def;
}

inline const DateTime kNow{{2026, 12, 5}, {9, 7, 0}};

// Protection line, a card with a three-line value ending with an empty line, a trash card with
// empty values, and a card whose end line has no number.
inline const std::string kSampleFile =
    "\x1C"
    "secret\r\n"
    "Dupont\r\n\x19\r\n42\r\nligne 1\r\nligne 2\r\n\r\n\x19\r\n12\r\n05 d\xE9"
    "cembre 2026\r\n\x1E 7\r\n"
    "Martin\r\n\x19\r\n0\r\n\r\n\x19\r\n\r\n\r\n\x1E\x1D"
    "15\r\n"
    "Durand\r\n\x19\r\n3\r\nx\r\n\x19\r\n3\r\n\r\n\x1E \r\n";

}  // namespace zemal::test
