/*
 * Returns the DateTime set by fix() until release(), otherwise the system time broken into local
 * calendar fields with the platform's thread-safe localtime.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace zemal {

std::optional<DateTime> Clock::fixed_;

DateTime Clock::now() {
    if (fixed_) return *fixed_;
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    DateTime dt;
    // tm counts years from 1900 and months from 0: tm_year 126 and tm_mon 11 give 2026 and 12.
    dt.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    // A leap second (tm_sec 60) is folded into the last ordinary second.
    dt.time = {local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec};
    return dt;
}

void Clock::fix(const DateTime& t) {
    fixed_ = t;
}

void Clock::release() {
    fixed_.reset();
}

}  // namespace zemal
