// The sort keys of index texts: what each field type compares on when the index is sorted.
// Accent folding makes "Éric" and "eric" sort together; numbers, dates and durations compare
// by value, and a value that does not read as one sorts as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zemal {

// Replaces the accented letters of the accent table (small and capital forms, and the grave
// accent itself) by their plain letters: "Æ" gives "ae", "œ" gives "oe". Other bytes are kept.
std::string AccentFold(std::string_view text);

// The key of an alphanumérique part: AccentFold, then capitals.
std::string alphaKey(std::string_view part);

// The key of a logique part: empty (or spaces only) gives "O"; otherwise its first character
// in capitals, with "V" and "T" becoming "O" and "F" becoming "N".
std::string LogicalKey(std::string_view text);

// The key of an heure or temps part, in seconds: h:m:s, h:m, or a plain number of minutes.
// Both types read alike.
double DurationKey(int type, std::string_view text);

// The key of an entier part; a value that is not a whole number sorts as 0.
std::int32_t entierKey(std::string_view part);

// The key of a flottant part: the number at its start ("." as decimal point, a comma stops it).
double flottantKey(std::string_view part);

// The key of a date part: its day number (day 0 is 30 December 1899), or 0 when it is not a
// date. A date without a year takes `currentYear`.
std::int32_t dateKey(std::string_view part, int currentYear);

// Appends to `out` the key of `part` for a field of `type` in a byte form that compares as the
// keys do, byte by byte (unsigned) and then by length. A text key that is followed by another
// key in the same buffer must be `terminated`, so that a shorter text still sorts first.
void appendSortKey(std::string& out, int type, std::string_view part, int currentYear,
                   bool terminated);

}  // namespace zemal
