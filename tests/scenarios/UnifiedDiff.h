// A unified diff of two texts, line by line, to show how a transcript differs from the one
// expected.
#pragma once

#include <string>
#include <vector>

namespace zemal::test {

std::vector<std::string> splitTextLines(const std::string& text);

// "--- expected", "+++ actual", then hunks "@@ -a,n +b,m @@" with `context` lines around each
// change; the empty text when the lines are the same.
std::string unifiedDiff(const std::vector<std::string>& expected,
                        const std::vector<std::string>& actual, int context = 3);

}  // namespace zemal::test
