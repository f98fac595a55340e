/*
 * The constructor splits the shown text into pieces. A date becomes a day name, the day, the month
 * and the year, with spaces between; its digits are written into the object's own arrays. Other
 * text stays whole, and the selection suffix may follow. str joins the pieces, while upperStart
 * and startsWithUpper read them one character at a time.
 */
#include "app/ShownIndexText.h"

#include <algorithm>
#include <optional>

#include "core/FrenchDate.h"
#include "core/Text.h"

namespace zemal {

namespace {

void twoDigits(char* out, int value) {
    // Only the last two digits are kept: day 5 gives "05", and 2026 is written as "20" then "26".
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
}

}  // namespace

ShownIndexText::ShownIndexText(const IndexLine& line, bool dayNames, bool marksSelected,
                               int currentYear) {
    std::optional<Date> date;
    if (dayNames) date = parseDate(line.text, currentYear);
    if (date) {
        // The layout of formatDateWithDay: "dddd dd mmmm yyyy".
        twoDigits(day_.data(), date->day);
        twoDigits(year_.data(), date->year / 100);
        twoDigits(year_.data() + 2, date->year % 100);
        add(dayName(weekday(*date)));
        add(" ");
        add({day_.data(), day_.size()});
        add(" ");
        add(monthName(date->month));
        add(" ");
        add({year_.data(), year_.size()});
    } else {
        add(line.text);
    }
    // Saved before the suffix so that upperStart leaves it out; a date with the suffix uses all 8
    // slots.
    textPieces_ = count_;
    if (marksSelected && line.selected) add(kSelectedSuffix);
}

std::string ShownIndexText::str() const {
    std::string out;
    for (int i = 0; i < count_; ++i) out += pieces_[static_cast<size_t>(i)];
    return out;
}

void ShownIndexText::upperStart(char* out, int n) const {
    int filled = 0;
    for (int i = 0; i < textPieces_ && filled < n; ++i)
        for (char c : pieces_[static_cast<size_t>(i)]) {
            out[filled] = upperChar(c);
            if (++filled == n) break;
        }
    // For n = 5 and the text "ab", out becomes 'A', 'B', 0, 0, 0.
    std::fill(out + filled, out + n, '\0');
}

bool ShownIndexText::startsWithUpper(std::string_view upperPrefix) const {
    size_t matched = 0;
    for (int i = 0; i < count_ && matched < upperPrefix.size(); ++i) {
        for (char c : pieces_[static_cast<size_t>(i)]) {
            if (upperChar(c) != upperPrefix[matched]) return false;
            if (++matched == upperPrefix.size()) return true;
        }
    }
    // Unlike upperStart, this also reads the suffix; an empty prefix gives true.
    return matched == upperPrefix.size();
}

}  // namespace zemal
