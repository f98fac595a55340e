// The one clock the program reads the current date and time from; tests and the headless
// script fix it.
#pragma once

#include <optional>

#include "core/FrenchDate.h"

namespace zemal {

class Clock {
  public:
    // The fixed time when one is set, else the system's local time.
    static DateTime now();
    static void fix(const DateTime& t);
    static void release();

  private:
    static std::optional<DateTime> fixed_;
};

}  // namespace zemal
