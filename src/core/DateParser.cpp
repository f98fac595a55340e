// The parsing half of FrenchDate.h: hand-written, with no allocation, because a sort by a date
// field parses every card of the base.
#include <array>
#include <string_view>

#include "core/FrenchDate.h"

namespace zemal {

namespace {

constexpr std::size_t kMaxWord = 15;

// A word folded to plain lower-case letters ("Févr" -> "fevr"); letters that no month or day
// name holds become '?'.
struct Word {
    std::array<char, kMaxWord> text{};
    std::size_t size = 0;
    bool tooLong = false;
    std::string_view view() const { return {text.data(), size}; }
};

bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

char foldLetter(unsigned char c) {
    // Windows-1252 0xC0-0xFF with the case removed: àáâãäåæç èéêë ìíîï ðñòóôõö÷ øùúûüýþÿ
    static constexpr std::string_view kFolded = "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 0x20);
    if (c == 0xDF) return '?';
    if (c >= 0xE0) return kFolded[c - 0xE0];
    if (c >= 0xC0) return kFolded[c - 0xC0];
    return static_cast<char>(c);
}

class Scanner {
  public:
    explicit Scanner(std::string_view s) : s_(s) {}

    bool atEnd() const { return i_ == s_.size(); }
    char peek() const { return atEnd() ? '\0' : s_[i_]; }
    bool atDigit() const { return !atEnd() && s_[i_] >= '0' && s_[i_] <= '9'; }
    bool atLetter() const { return !atEnd() && isLetter(static_cast<unsigned char>(s_[i_])); }
    std::size_t position() const { return i_; }
    void rewind(std::size_t i) { i_ = i; }
    std::string_view rest() const { return s_.substr(i_); }

    bool skip(char c) {
        if (peek() != c) return false;
        ++i_;
        return true;
    }

    // True when at least one space was skipped.
    bool skipSpaces() {
        std::size_t start = i_;
        while (peek() == ' ') ++i_;
        return i_ > start;
    }

    bool skipDateSeparator() { return skip('/') || skip('-') || skip('.'); }

    // Reads up to 9 digits; returns the number of digits read (more than 9 reads as 10).
    int number(int& value) {
        value = 0;
        int digits = 0;
        while (atDigit()) {
            if (digits < 9) value = value * 10 + (s_[i_] - '0');
            ++digits;
            ++i_;
        }
        return digits > 9 ? 10 : digits;
    }

    Word word() {
        Word w;
        while (atLetter()) {
            if (w.size < kMaxWord)
                w.text[w.size++] = foldLetter(static_cast<unsigned char>(s_[i_]));
            else
                w.tooLong = true;
            ++i_;
        }
        return w;
    }

  private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// Index (from 1) of the name that `w` spells or abbreviates (three letters at least, one name
// only); 0 when none.
template <std::size_t N>
int findName(const Word& w, const std::array<std::string_view, N>& names) {
    if (w.tooLong || w.size < 3) return 0;
    int found = 0;
    for (std::size_t k = 0; k < N; ++k) {
        if (names[k] == w.view()) return static_cast<int>(k) + 1;
        if (names[k].substr(0, w.size) == w.view()) {
            if (found != 0) return 0;
            found = static_cast<int>(k) + 1;
        }
    }
    return found;
}

constexpr std::array<std::string_view, 12> kMonths = {
    "janvier", "fevrier", "mars",      "avril",   "mai",      "juin",
    "juillet", "aout",    "septembre", "octobre", "novembre", "decembre"};
constexpr std::array<std::string_view, 7> kDays = {"lundi",    "mardi",  "mercredi", "jeudi",
                                                   "vendredi", "samedi", "dimanche"};

int monthWord(Scanner& in) {
    int month = findName(in.word(), kMonths);
    in.skip('.');
    return month;
}

int expandYear(int year, int digits) {
    if (digits > 2) return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<TimeOfDay> parseTimeExact(std::string_view text) {
    Scanner in(text);
    TimeOfDay t;
    int digits = in.number(t.hour);
    if (digits < 1 || digits > 2 || !in.skip(':')) return std::nullopt;
    digits = in.number(t.minute);
    if (digits < 1 || digits > 2) return std::nullopt;
    if (in.skip(':')) {
        digits = in.number(t.second);
        if (digits < 1 || digits > 2) return std::nullopt;
    }
    if (!in.atEnd() || t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    return t;
}

// After the date: nothing, or spaces and a time of day.
bool acceptsTail(Scanner& in) {
    bool spaced = in.skipSpaces();
    if (in.atEnd()) return true;
    std::string_view rest = in.rest();
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    return spaced && parseTimeExact(rest).has_value();
}

std::optional<Date> finish(Scanner& in, int year, int month, int day) {
    if (!acceptsTail(in) || !isValidDate(year, month, day)) return std::nullopt;
    return Date{year, month, day};
}

// "2026-12-05": year first, then month and day.
std::optional<Date> parseYearFirst(Scanner& in, int year) {
    int month = 0;
    int day = 0;
    if (!in.skipDateSeparator()) return std::nullopt;
    int digits = in.number(month);
    if (digits < 1 || digits > 2 || !in.skipDateSeparator()) return std::nullopt;
    digits = in.number(day);
    if (digits < 1 || digits > 2) return std::nullopt;
    return finish(in, year, month, day);
}

// The optional year after the month: a separator or spaces, then digits that do not start a
// time of day. Without one, the current year.
bool readYear(Scanner& in, int currentYear, int& year) {
    std::size_t start = in.position();
    in.skipSpaces();
    bool separated = in.skipDateSeparator();
    in.skipSpaces();
    int digits = in.number(year);
    if (digits > 0 && in.peek() != ':') {
        year = expandYear(year, digits);
        return digits <= 4;
    }
    if (separated) return false;
    in.rewind(start);
    year = currentYear;
    return true;
}

// "5 décembre 2026", "5/12/2026", "5-12-26", "5 déc.", "1er mars 2026".
std::optional<Date> parseDayFirst(Scanner& in, int day, int currentYear) {
    if (day == 1 && (in.peek() == 'e' || in.peek() == 'E')) {
        std::size_t start = in.position();
        if (in.word().view() != "er") in.rewind(start);
    }
    in.skipSpaces();
    in.skipDateSeparator();
    in.skipSpaces();
    int month = 0;
    if (in.atLetter()) {
        month = monthWord(in);
    } else {
        int digits = in.number(month);
        if (digits < 1 || digits > 2) return std::nullopt;
    }
    int year = 0;
    if (month == 0 || !readYear(in, currentYear, year)) return std::nullopt;
    return finish(in, year, month, day);
}

}  // namespace

std::optional<Date> parseDate(std::string_view text, int currentYear) {
    Scanner in(text);
    in.skipSpaces();
    if (in.atLetter()) {
        std::size_t start = in.position();
        if (findName(in.word(), kDays) == 0) {
            // "décembre 2026": a month and a year stand for the first day of the month.
            in.rewind(start);
            int month = monthWord(in);
            int year = 0;
            in.skipSpaces();
            int digits = in.number(year);
            if (month == 0 || digits < 1 || digits > 4) return std::nullopt;
            return finish(in, expandYear(year, digits), month, 1);
        }
        if (!in.skip(',')) in.skip('.');
        in.skipSpaces();
    }
    int first = 0;
    int digits = in.number(first);
    if (digits == 4) return parseYearFirst(in, first);
    if (digits < 1 || digits > 2) return std::nullopt;
    return parseDayFirst(in, first, currentYear);
}

std::optional<TimeOfDay> parseTime(std::string_view text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return std::nullopt;
    std::size_t e = text.find_last_not_of(' ');
    return parseTimeExact(text.substr(b, e - b + 1));
}

bool isDateOrTime(std::string_view text, int currentYear) {
    return parseTime(text).has_value() || parseDate(text, currentYear).has_value();
}

}  // namespace zemal
