// The date shown for the previous save in the trash panel: the time its backup file was last
// written, as "dddd dd mmm yyyy hh:mm" reads in French ("samedi 05 déc. 2026 14:30").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/FrenchDate.h"

namespace zemal {

// "janv.", "févr.", "mars", ... "déc."; Windows-1252.
const std::string& shortMonthName(int month);

std::string formatBackupDate(const DateTime& t);

// The local date and time of the file's last write; nothing when the file cannot be reached.
std::optional<DateTime> fileWriteTime(std::string_view path);

}  // namespace zemal
