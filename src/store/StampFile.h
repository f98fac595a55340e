// The stamp of the base files a working copy started from, kept beside the working copy, so that
// the work of a run that stopped, taken up by the next run, is saved with the same care.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/BaseStamp.h"

namespace zemal {

// The file beside the working record file that holds its stamp.
std::string stampFileOf(std::string_view workingRecord);

// Never fails: a stamp that cannot be kept only makes a later save ask.
void writeStampFile(std::string_view workingRecord, const BaseStamp& stamp);
// Nothing when the file is missing or does not hold a stamp.
std::optional<BaseStamp> readStampFile(std::string_view workingRecord);

}  // namespace zemal
