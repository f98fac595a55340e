// Reads cards from the lines of a record file, walking them exactly as the index builder does:
// lines with character 28 are skipped, a character 25 line ends a field, a character 30 line
// ends the card. Fed one line at a time, so a large file never needs to be held whole.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/RecordFile.h"
#include "store/RecordLines.h"

namespace zemal {

class RecordParser {
  public:
    RecordParser(const BaseDefinition& def, const DateTime& now);

    // One line without its line end, and the number of bytes that ended it (0 at the end of the
    // file). True when the line ended a card: card() and place() describe it until the next call.
    bool feed(std::string_view line, int lineEndBytes);

    Record& card() { return card_; }
    const CardPlace& place() const { return place_; }
    const std::optional<std::string>& protectionLine() const { return protection_; }
    int danglingLines() const { return cardEnded_ ? 0 : linesInCard_; }
    int strayLines() const { return strayLines_; }

  private:
    void beginCard();
    void takeLine(std::string_view line);
    void endField();
    void endCard(std::string_view line);
    std::int32_t cardNumberOf(std::string_view endLine) const;

    const BaseDefinition& def_;
    std::vector<std::string> defaults_;
    Record card_;
    CardPlace place_;
    std::optional<std::string> protection_;
    CardBoundaries walk_;
    int field_ = 1;              // field the next line belongs to
    bool fieldStarted_ = false;  // field_ has taken a line already
    bool cardEnded_ = true;      // the last line ended a card; the next one begins a new card
    int linesInCard_ = 0;
    int strayLines_ = 0;
    std::int32_t cardsRead_ = 0;
};

// The number of a card end line as the record reader reads it: the digits from its third
// character, spaces skipped. None when there are none or too many: the card's position is then
// its number. Inline: it runs for every card of a file rewritten.
inline std::optional<std::int32_t> endLineNumber(std::string_view endLine) {
    size_t i = 2;
    while (i < endLine.size() && endLine[i] == ' ') ++i;
    std::int64_t number = 0;
    bool digits = false;
    for (; i < endLine.size() && endLine[i] >= '0' && endLine[i] <= '9'; ++i) {
        number = number * 10 + (endLine[i] - '0');
        if (number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        digits = true;
    }
    if (!digits) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

}  // namespace zemal
