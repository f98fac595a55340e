// French dates and times, the program's own code (not the C or Qt locale). Day numbers count
// from 30 December 1899 (day 0), as the stored date keys do.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zemal {

struct Date {
    int year = 1899;
    int month = 12;  // 1..12
    int day = 30;    // 1..31
    bool operator==(const Date&) const = default;
};

struct TimeOfDay {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    bool operator==(const TimeOfDay&) const = default;
};

struct DateTime {
    Date date;
    TimeOfDay time;
};

// Days since 30 December 1899 and back.
long dayNumber(const Date& d);
Date dateFromDayNumber(long days);
// 0 = lundi ... 6 = dimanche.
int weekday(const Date& d);
bool isValidDate(int year, int month, int day);

// French month and day names in lower case ("janvier", "lundi"); Windows-1252 ("février", "août").
const std::string& monthName(int month);
const std::string& dayName(int weekday);

// Parses a date: "05 décembre 2026", "5 decembre 2026", "5 déc 2026", "5/12/2026", "5-12-2026",
// "5.12.2026", two-digit years (00..29 -> 20xx, 30..99 -> 19xx), "5/12" (current year taken
// from `currentYear`), a day name in front ("samedi 05 décembre 2026"), a time after the date.
// Month names in any letter case, accents optional. Windows-1252 input.
std::optional<Date> parseDate(std::string_view text, int currentYear);
// Parses a time of day: "h:mm", "hh:mm", "hh:mm:ss" (hours 0..23, minutes and seconds 0..59).
std::optional<TimeOfDay> parseTime(std::string_view text);
// The test of a date or time field: true when the text is a date, a time, or a date followed by a
// time.
bool isDateOrTime(std::string_view text, int currentYear);

// "05 décembre 2026"
std::string formatDate(const Date& d);
// "samedi 05 décembre 2026"
std::string formatDateWithDay(const Date& d);
// "09:05"
std::string formatTimeHHMM(const TimeOfDay& t);

}  // namespace zemal
