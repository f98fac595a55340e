// The text that an index or selected view shows for one index entry. It is kept as pieces and
// joined only for a line really shown: a letter jump looks at every entry of a base that may
// hold a million cards, and compares the pieces without building a string.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/IndexFiles.h"

namespace zemal {

inline constexpr std::string_view kSelectedSuffix = " s\xE9lectionn\xE9";

class ShownIndexText {
  public:
    // `dayNames`: a text that reads as a date is shown as that date with its French day name
    // ("samedi 05 décembre 2026"); `marksSelected`: a selected entry is followed by
    // " sélectionné". Dates without a year take `currentYear`.
    ShownIndexText(const IndexLine& line, bool dayNames, bool marksSelected, int currentYear);
    // The pieces may point into the object itself.
    ShownIndexText(const ShownIndexText&) = delete;
    ShownIndexText& operator=(const ShownIndexText&) = delete;

    std::string str() const;
    // The first `n` characters of the text in capitals, " sélectionné" aside, into `out`; the
    // places beyond a shorter text get 0.
    void upperStart(char* out, int n) const;
    // Whether the text begins with `upperPrefix` once put in capitals (Windows-1252 capitals).
    bool startsWithUpper(std::string_view upperPrefix) const;

  private:
    void add(std::string_view piece) { pieces_[count_++] = piece; }

    std::array<std::string_view, 8> pieces_;
    int count_ = 0;
    int textPieces_ = 0;  // the pieces before " sélectionné"
    std::array<char, 2> day_{};
    std::array<char, 4> year_{};
};

}  // namespace zemal
