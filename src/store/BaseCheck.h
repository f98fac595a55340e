// The agreement of a base's record file with its index file and, when there is one, its order
// file: after any operation it proves that no card was lost or misplaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemal {

// At most this many problems are listed; a last line then tells how many more were found.
inline constexpr int kMaxCheckProblems = 20;

// Every disagreement found, one line of text each; nothing when the files agree. Checked: every
// card end line of the record file has its index record, in storage order, with the card's start,
// number position, card number and status; the index header counts the cards and records the
// file's length; no lines lie after the last card; no card number is used twice. For the order
// file: its header counts the cards in use, the cards and the length; each line points at a card
// in use with that card's start, number position and number; every card in use is named once.
std::vector<std::string> checkBase(std::string_view recordFile, std::string_view indexFile,
                                   const std::optional<std::string>& orderFile);

}  // namespace zemal
