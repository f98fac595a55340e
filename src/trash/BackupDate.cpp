/*
 * Builds the French text of a date and time, and reads the local date and time of a file's last
 * write. formatBackupDate joins the weekday name, a two-digit day, the abbreviated month, the year
 * and HH:MM with single spaces. fileWriteTime converts the filesystem clock to the system clock,
 * then to seconds, then to broken-down local time with the platform's reentrant call.
 */
#include "trash/BackupDate.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "core/Paths.h"

namespace zemal {

namespace {

// The tens digit, then the units digit: 5 gives "05" and 14 gives "14".
std::string twoDigits(int n) {
    return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

const std::string& shortMonthName(int month) {
    static const std::string kNames[] = {
        "janv.",
        "f\xE9vr.",
        "mars",
        "avr.",
        "mai",
        "juin",
        "juil.",
        "ao\xFBt",
        "sept.",
        "oct.",
        "nov.",
        "d\xE9"
        "c.",
    };
    // Months 1 to 12 map to entries 0 to 11; month 12 gives entry 11, the last name.
    return kNames[(month - 1) % 12];
}

std::string formatBackupDate(const DateTime& t) {
    return dayName(weekday(t.date)) + " " + twoDigits(t.date.day) + " " +
           shortMonthName(t.date.month) + " " + std::to_string(t.date.year) + " " +
           formatTimeHHMM(t.time);
}

std::optional<DateTime> fileWriteTime(std::string_view path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error_code overload lets a missing or unreachable file give nothing instead of throwing.
    const fs::file_time_type written = fs::last_write_time(resolvePath(path), ec);
    if (ec) return std::nullopt;
    // File-clock time goes to system-clock time, is cast to system_clock's duration, then becomes
    // time_t seconds for the C local-time call.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            fs::file_time_type::clock::to_sys(written)));
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &seconds) != 0) return std::nullopt;
#else
    if (localtime_r(&seconds, &local) == nullptr) return std::nullopt;
#endif
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
    return DateTime{Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                    TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec}};
}

}  // namespace zemal
