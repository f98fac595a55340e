// The hourglass for the length of a long operation, whatever way it ends (an error included).
#pragma once

#include "app/Platform.h"

namespace zemal {

class BusyPointer {
  public:
    explicit BusyPointer(Platform& p) : p_(p) { p_.setBusy(true); }
    ~BusyPointer() { p_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

  private:
    Platform& p_;
};

}  // namespace zemal
