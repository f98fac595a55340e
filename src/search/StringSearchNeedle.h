// The string of a search, ready to be looked for in many lines: lines are compared in capitals
// through a table of the Windows-1252 capitals, and a line is walked with the skips of the
// Horspool search, so that a search over the index of a million cards copies no line and looks
// at only part of the bytes of each.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zemal {

class StringSearchNeedle {
  public:
    // `upperNeedle`: the string already in capitals.
    explicit StringSearchNeedle(std::string upperNeedle);

    const std::string& upperText() const { return needle_; }
    // Whether `text`, put in capitals, holds the string. The empty string is in every text.
    bool foundIn(std::string_view text) const { return find(text, 0) != std::string_view::npos; }
    // Whether `text`, put in capitals, is the string.
    bool equals(std::string_view text) const;
    // The offset of the first occurrence at or after `from`; npos when none.
    size_t find(std::string_view text, size_t from) const;

  private:
    bool matchesAt(const char* at) const;

    std::string needle_;
    // By capital byte: how far the string may move on when that byte is under its last place.
    std::array<size_t, 256> skip_{};
};

}  // namespace zemal
