// The state of the views and of the text area's keyboard: the lines of the current view, the
// 30-line window over them, and the card being shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/FieldDef.h"

namespace zemal {

inline constexpr int kWindowLines = 30;

struct ViewState {
    int viewMode = 1;  // 1 index view, 2 card view, 3 selected cards

    // View lines 1..count (entry 0 unused).
    std::vector<std::string> viewLines{std::string()};
    // viewLineEntry[i]: the index position shown on view line i + 1 (entry 0 unused).
    std::vector<int> viewLineEntry{0};
    int viewCardCount = 0;
    // Card view: per card line (1-based, entry 0 unused) its field and its value without label.
    std::vector<int> cardLineField{0};
    std::vector<std::string> cardRawLines{std::string()};

    int windowFirstLine = 1;
    bool showFieldNames = true;
    bool keepField = false;
    int savedField = 1;
    int cardCaretLine = 0;
    bool atWindowTop = false;
    bool atWindowBottom = false;

    std::string typedPrefix;
    bool prefixMode = true;  // PositionBySuccessiveLetters

    int viewLineCount() const { return static_cast<int>(viewLines.size()) - 1; }
};

// The card being entered or shown: values per field and the field in the dialog box.
struct EntryState {
    std::array<std::string, kMaxFields> entryValues;
    int currentField = 1;
    int currentFieldType = 1;
    std::vector<int> fieldMap;  // criteria dialog: field asked at each position
    bool checkOtherValue = false;
    std::string valueToCheck;
    int dialCaretLine = 1;
};

}  // namespace zemal
