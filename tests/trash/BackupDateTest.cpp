/*
 * Checks the two pieces behind the caption the trash panel gives a previous save. One turns a date
 * and time into a day name, a two-digit day, a short month name, the year, and hours and minutes.
 * The other reads a file's last write time back as a local date and time, or no value for a
 * missing file.
 */
#include "trash/BackupDate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>

#include "core/Files.h"
#include "core/TempFolder.h"

namespace zemal::test {
namespace {

TEST(BackupDateTest, WritesDayNameDayShortMonthYearAndTime) {
    // Seconds are dropped, and day, hour and minute are padded to two digits. The literal is split
    // because a hex escape would otherwise take the following letter c as another hex digit.
    EXPECT_EQ(formatBackupDate({{2026, 12, 5}, {14, 3, 59}}),
              "samedi 05 d\xE9"
              "c. 2026 14:03");
    EXPECT_EQ(formatBackupDate({{2024, 2, 29}, {0, 0, 0}}), "jeudi 29 f\xE9vr. 2024 00:00");
    EXPECT_EQ(formatBackupDate({{2025, 8, 1}, {9, 5, 0}}), "vendredi 01 ao\xFBt 2025 09:05");
    std::set<std::string> names;
    // Twelve distinct results show that no two months share a short name.
    for (int m = 1; m <= 12; ++m) names.insert(shortMonthName(m));
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(shortMonthName(6), "juin");
}

TEST(BackupDateTest, ReadsTheLocalTimeOfTheLastWrite) {
    TempFolder folder;
    const std::string path = folder.path("adresse.bak");
    writeFileAtomic(path, "x");
    // tm_year counts from 1900 and tm_mon from zero, so 11 is the twelfth month; tm_isdst set to
    // -1 lets mktime decide whether summer time applies.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 5;
    local.tm_hour = 14;
    local.tm_min = 30;
    local.tm_isdst = -1;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // The time is stamped through the file clock, so fileWriteTime must convert it back to local
    // time to match.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::from_sys(
                  std::chrono::time_point_cast<std::filesystem::file_time_type::duration>(when)));
    const std::optional<DateTime> written = fileWriteTime(path);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->date, (Date{2026, 12, 5}));
    EXPECT_EQ(written->time, (TimeOfDay{14, 30, 0}));
    // A missing file gives no value rather than an error.
    EXPECT_EQ(fileWriteTime(folder.path("absent.bak")), std::nullopt);
}

}  // namespace
}  // namespace zemal::test
