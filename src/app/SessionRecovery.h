// A run that ends normally empties the working folder; a run that stops on an error leaves the
// working copies of its bases there, unsaved changes included. A marker file, present in the
// working folder for the length of a run, tells the next start which of the two happened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemal {

inline constexpr std::string_view kSessionMarkerName = "session.zemal";

// The files (in capitals) that the last run left in the working folder when it did not end
// normally; nothing when it did.
std::vector<std::string> leftoverWorkingFiles(std::string_view workingFolder);

// Marks the working folder as in use by this run.
void writeSessionMarker(std::string_view workingFolder);

// True when `workingRecord` is among the leftovers; it is then taken off the list, so that the
// question about it is asked once.
bool takeLeftover(std::vector<std::string>& leftovers, std::string_view workingRecord);

// True when the working copies of a base (record and definition files) hold something that its
// own files do not.
bool workingCopyDiffers(std::string_view basePath, std::string_view workingRecord);

// The message of a program started on a program folder that another running program uses.
std::string alreadyRunningMessage(std::string_view programFolder);

// The question asked before a base is opened over the working copies a stopped run left.
std::string recoveryQuestion(std::string_view displayName);

}  // namespace zemal
