/*
 * Date arithmetic and French formatting built on the std::chrono civil calendar rather than any
 * locale. A Date becomes sys_days, its day number is the distance from kDayZero, and weekday and
 * validity come from chrono. Names come from fixed tables indexed by month or by weekday, each
 * with an empty entry for out-of-range input. The format functions build text from two-digit
 * pieces and these names, so formatDateWithDay depends on weekday agreeing with the dayName table.
 */
#include "core/FrenchDate.h"

#include <array>
#include <chrono>

#include "core/Text.h"

namespace chr = std::chrono;

namespace zemal {

namespace {

constexpr chr::sys_days kDayZero = chr::sys_days(chr::year(1899) / 12 / 30);

chr::sys_days toSysDays(const Date& d) {
    return chr::sys_days(chr::year(d.year) / chr::month(static_cast<unsigned>(d.month)) /
                         chr::day(static_cast<unsigned>(d.day)));
}

}  // namespace

long dayNumber(const Date& d) {
    // 1 January 1900 minus 30 December 1899 gives 2; dates before day zero give negative numbers.
    return static_cast<long>((toSysDays(d) - kDayZero).count());
}

Date dateFromDayNumber(long days) {
    // The reverse of dayNumber: 2 gives 1 January 1900, and -1 gives 29 December 1899.
    chr::year_month_day ymd(kDayZero + chr::days(days));
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int weekday(const Date& d) {
    // iso_encoding runs from 1 for Monday to 7 for Sunday, so subtracting 1 gives the 0..6 index
    // dayName expects; 30 December 1899, a Saturday, gives 5.
    return static_cast<int>(chr::weekday(toSysDays(d)).iso_encoding()) - 1;
}

// Years 100 to 9999, the range the program's dates have always had.
bool isValidDate(int year, int month, int day) {
    // The plain range test runs first, so chrono only sees values that fit its types; ok() then
    // rejects days past a month's end, such as 29 February 2100, while 29 February 2000 passes.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    return chr::year_month_day(chr::year(year), chr::month(static_cast<unsigned>(month)),
                               chr::day(static_cast<unsigned>(day)))
        .ok();
}

const std::string& monthName(int month) {
    // The literal for the last month is split in two because a hex escape takes every following
    // hex digit, and the next letter would otherwise be read as part of it.
    static const std::array<std::string, 13> names = {"",
                                                      "janvier",
                                                      "f\xE9vrier",
                                                      "mars",
                                                      "avril",
                                                      "mai",
                                                      "juin",
                                                      "juillet",
                                                      "ao\xFBt",
                                                      "septembre",
                                                      "octobre",
                                                      "novembre",
                                                      "d\xE9"
                                                      "cembre"};
    // Index 0 is the empty name, returned for any month outside 1..12.
    return names[month >= 1 && month <= 12 ? month : 0];
}

const std::string& dayName(int weekday) {
    static const std::array<std::string, 8> names = {"lundi",    "mardi",  "mercredi", "jeudi",
                                                     "vendredi", "samedi", "dimanche", ""};
    // Index 7 is the empty name, returned for any weekday outside 0..6.
    return names[weekday >= 0 && weekday <= 6 ? weekday : 7];
}

namespace {

void appendTwoDigits(std::string& out, int n) {
    // Only the last two digits are written, so 123 gives "23" and 5 gives "05".
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

}  // namespace

std::string formatDate(const Date& d) {
    std::string out;
    appendTwoDigits(out, d.day);
    out += ' ';
    out += monthName(d.month);
    out += ' ';
    // The year is written as two pairs: 2026 gives "20" then "26", and 987 gives "09" then "87".
    appendTwoDigits(out, d.year / 100);
    appendTwoDigits(out, d.year % 100);
    return out;
}

std::string formatDateWithDay(const Date& d) {
    return dayName(weekday(d)) + " " + formatDate(d);
}

std::string formatTimeHHMM(const TimeOfDay& t) {
    std::string out;
    appendTwoDigits(out, t.hour);
    out += ':';
    appendTwoDigits(out, t.minute);
    return out;
}

}  // namespace zemal
