/*
 * Tests the French calendar helpers: day numbers counted from an origin day, weekdays, validity
 * rules, formatting with month and day names, and parsing of the many date and time spellings
 * users type. Parsing is checked both ways: lists of accepted and refused texts, and a round trip
 * of every formatted day over two years.
 */
#include <gtest/gtest.h>

#include "core/FrenchDate.h"

namespace zemal {
namespace {

// Year given to parseDate for texts that carry none.
constexpr int kYear = 2026;

TEST(FrenchDate, DayNumbersCountFrom30December1899) {
    EXPECT_EQ(dayNumber({1899, 12, 30}), 0);
    EXPECT_EQ(dayNumber({1900, 1, 1}), 2);
    // Day 2 is the first of January; 2 + 31 + 28 = 61, so no 29 February is counted for 1900.
    EXPECT_EQ(dayNumber({1900, 3, 1}), 61);
    EXPECT_EQ(dayNumber({2026, 12, 12}), 46368);
    EXPECT_EQ(dayNumber({1899, 12, 29}), -1);
    EXPECT_EQ(dateFromDayNumber(46368), (Date{2026, 12, 12}));
    EXPECT_EQ(dateFromDayNumber(-1), (Date{1899, 12, 29}));
    // Round trips every 997th day number across the range, negative numbers included.
    for (long n = -800000; n < 2958466; n += 997) EXPECT_EQ(dayNumber(dateFromDayNumber(n)), n);
}

TEST(FrenchDate, WeekdayStartsOnMonday) {
    // Monday is 0, so the Saturday case gives 5 and the following Monday gives 0.
    EXPECT_EQ(weekday({2026, 12, 5}), 5);
    EXPECT_EQ(weekday({2026, 12, 7}), 0);
    EXPECT_EQ(dayName(weekday({2026, 12, 6})), "dimanche");
}

TEST(FrenchDate, ValidDates) {
    EXPECT_TRUE(isValidDate(2024, 2, 29));
    EXPECT_FALSE(isValidDate(2026, 2, 29));
    // Century years are leap years only when divisible by 400.
    EXPECT_FALSE(isValidDate(1900, 2, 29));
    EXPECT_TRUE(isValidDate(2000, 2, 29));
    EXPECT_FALSE(isValidDate(2026, 4, 31));
    EXPECT_FALSE(isValidDate(2026, 13, 1));
    EXPECT_FALSE(isValidDate(2026, 0, 1));
    EXPECT_FALSE(isValidDate(2026, 1, 0));
}

TEST(FrenchDate, Formats) {
    EXPECT_EQ(formatDate({2026, 12, 5}),
              "05 d\xE9"
              "cembre 2026");
    EXPECT_EQ(formatDate({2026, 8, 15}), "15 ao\xFBt 2026");
    EXPECT_EQ(formatDateWithDay({2026, 12, 5}),
              "samedi 05 d\xE9"
              "cembre 2026");
    // Seconds are dropped, not rounded: 9:05:30 shows as 09:05.
    EXPECT_EQ(formatTimeHHMM({9, 5, 30}), "09:05");
    EXPECT_EQ(formatTimeHHMM({23, 59, 0}), "23:59");
}

TEST(FrenchDate, AcceptedDates) {
    struct Case {
        const char* text;
        Date date;
    };
    // Month names match with or without accents, in any case, and cut short with or without a dot;
    // a leading weekday, a trailing time and surrounding spaces are ignored, and a month with a
    // year but no day gives day 1.
    const Case cases[] = {
        {"05 d\xE9"
         "cembre 2026",
         {2026, 12, 5}},
        {"5 decembre 2026", {2026, 12, 5}},
        {"5 D\xC9"
         "CEMBRE 2026",
         {2026, 12, 5}},
        {"5 d\xE9"
         "c 2026",
         {2026, 12, 5}},
        {"5 d\xE9"
         "c. 2026",
         {2026, 12, 5}},
        {"5 DEC 2026", {2026, 12, 5}},
        {"1er f\xE9vr. 2026", {2026, 2, 1}},
        {"3 fev 2026", {2026, 2, 3}},
        {"5 sept 2026", {2026, 9, 5}},
        {"14 juil 1789", {1789, 7, 14}},
        {"15 AO\xDBT 2026", {2026, 8, 15}},
        {"5 mars 2008", {2008, 3, 5}},
        {"5/12/2026", {2026, 12, 5}},
        {"5-12-2026", {2026, 12, 5}},
        {"5.12.2026", {2026, 12, 5}},
        {"05/12/26", {2026, 12, 5}},
        {"5-12-29", {2029, 12, 5}},
        {"5-12-30", {1930, 12, 5}},
        {"5/12/75", {1975, 12, 5}},
        {"5/12", {kYear, 12, 5}},
        {"5 d\xE9"
         "c",
         {kYear, 12, 5}},
        {"29/02/2024", {2024, 2, 29}},
        {"samedi 05 d\xE9"
         "cembre 2026",
         {2026, 12, 5}},
        {"Samedi, 5 d\xE9"
         "cembre 2026",
         {2026, 12, 5}},
        {"2026-12-05", {2026, 12, 5}},
        {"5/12/2026 10:30", {2026, 12, 5}},
        {"5/12 9:05:00", {kYear, 12, 5}},
        {"  5/12/2026  ", {2026, 12, 5}},
        {"d\xE9"
         "cembre 2026",
         {2026, 12, 1}},
    };
    for (const auto& c : cases) {
        // A missing year takes kYear; in these cases two-digit years up to 29 fall in the 2000s
        // and years from 30 fall in the 1900s.
        std::optional<Date> d = parseDate(c.text, kYear);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(*d, c.date) << c.text;
    }
}

TEST(FrenchDate, RefusedDates) {
    // Impossible days, a time alone, jui (refused while juil is accepted), trailing characters, an
    // hour of 25, a three-digit day, a five-digit year, a weekday alone and an ISO form without
    // its day all give no date.
    const char* cases[] = {
        "31/02/2026",
        "29/02/2026",
        "31 avril 2026",
        "0/12/2026",
        "5/13/2026",
        "5/0/2026",
        "",
        "   ",
        "abc",
        "12:30",
        "5 jui 2026",
        "5 xyz 2026",
        "5/12/2026x",
        "5/12/2026 25:00",
        "5/12/",
        "123/12/2026",
        "5//2026",
        "5/12/20266",
        "lundi",
        "2026-12",
    };
    for (const char* text : cases) EXPECT_FALSE(parseDate(text, kYear).has_value()) << text;
}

TEST(FrenchDate, EveryFormattedDateParsesBack) {
    for (long n = dayNumber({2024, 1, 1}); n <= dayNumber({2025, 12, 31}); ++n) {
        Date d = dateFromDayNumber(n);
        // The default year 1999 differs from every formatted year, so the year must come from the
        // text.
        EXPECT_EQ(parseDate(formatDate(d), 1999), d) << formatDate(d);
        EXPECT_EQ(parseDate(formatDateWithDay(d), 1999), d) << formatDateWithDay(d);
    }
}

TEST(FrenchDate, Times) {
    struct Case {
        const char* text;
        TimeOfDay time;
    };
    const Case accepted[] = {
        {"0:0", {0, 0, 0}},         {"9:05", {9, 5, 0}},  {"09:05", {9, 5, 0}},
        {"23:59:59", {23, 59, 59}}, {" 7:3 ", {7, 3, 0}}, {"0:30", {0, 30, 0}},
    };
    // Hour, minute and second each take one or two digits, seconds are optional, and surrounding
    // spaces are skipped.
    for (const auto& c : accepted) EXPECT_EQ(parseTime(c.text), c.time) << c.text;
    const char* refused[] = {"24:00", "12:60",   "12:00:60", "",      "12",  ":30",
                             "12:",   "1:2:3:4", "123:00",   "1:234", "a:b", "9h05"};
    // Hours above 23, minutes or seconds above 59, missing fields, a fourth field, three-digit
    // parts and letters are refused.
    for (const char* text : refused) EXPECT_FALSE(parseTime(text).has_value()) << text;
}

TEST(FrenchDate, DateOrTime) {
    EXPECT_TRUE(isDateOrTime("0:0", kYear));
    EXPECT_TRUE(isDateOrTime("5/12/2026", kYear));
    // A date followed by a time counts too; an out-of-range time or an unknown word does not.
    EXPECT_TRUE(isDateOrTime("5/12/2026 9:05", kYear));
    EXPECT_FALSE(isDateOrTime("25:00", kYear));
    EXPECT_FALSE(isDateOrTime("", kYear));
    EXPECT_FALSE(isDateOrTime("demain", kYear));
}

}  // namespace
}  // namespace zemal
