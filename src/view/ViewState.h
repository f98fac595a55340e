// The state of the views and of the text area's keyboard: the lines of the current view, the
// 30-line window over them, and the card being shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/FieldDef.h"

namespace zemal {

inline constexpr int kWindowLines = 30;
inline constexpr int kInitialsWidth = 4;

// Where the view lines come from.
// - Stored: `viewLines` holds every line (small views built whole).
// - Card: `viewLines` holds the lines of one card (RenderCard); ViewLineEntry is still the list
//   of the view the card was opened from.
// - IndexEntries: line 1 is `listHeader` and line k + 1 shows the index entry of ViewLineEntry k.
//   These lines are not stored: a base of a million cards would need a million texts on every
//   redraw, so they are made when the 30-line window or a letter jump looks at them
//   (Views::ViewLine), from the index as it is; every change of the index is followed by a new
//   build of the view.
enum class LineSource { Stored, Card, IndexEntries };

struct ViewState {
    int viewMode = 1;  // 1 index view, 2 card view, 3 selected cards

    LineSource lineSource = LineSource::Stored;
    // Stored view lines 1..count (entry 0 unused).
    std::vector<std::string> viewLines{std::string()};

    // The list of index positions of the index or selected view (ViewLineEntry). It stays while a
    // card of the list is shown, so that the card view can step to the previous or next one.
    // For the index view every position 1..wholeIndexCount is listed in order and
    // `viewLineEntry` is not used; otherwise viewLineEntry[k] is entry k (entry 0 unused).
    bool wholeIndexList = false;
    int wholeIndexCount = 0;
    std::vector<int> viewLineEntry{0};
    int viewCardCount = 0;

    // Lines made from index entries: the header, whether the day-name rule applies (field 1 is a
    // date and mnuNomDuJour is checked) and whether selected entries carry " sélectionné".
    std::string listHeader;
    bool listDayNames = false;
    bool listMarksSelected = false;
    // The first kInitialsWidth characters, in capitals, of the text shown for each entry (from
    // listInitials[k * kInitialsWidth] for entry k; 0 beyond a shorter text). Made by the first
    // letter jump of a view that has to read many lines, so that the following ones read a few
    // bytes per card instead of one text per card; dropped when the view is built again.
    std::string listInitials;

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

    int viewLineCount() const {
        if (lineSource == LineSource::IndexEntries) return entryCount() + 1;
        return static_cast<int>(viewLines.size()) - 1;
    }
    // Number of entries of ViewLineEntry.
    int entryCount() const {
        return wholeIndexList ? wholeIndexCount : static_cast<int>(viewLineEntry.size()) - 1;
    }
    // The size of listInitials once made for this view.
    size_t initialsSize() const { return size_t(entryCount() + 1) * kInitialsWidth; }
    // ViewLineEntry k (1..entryCount()).
    int entry(int k) const { return wholeIndexList ? k : viewLineEntry[static_cast<size_t>(k)]; }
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
    // The field of the primary card from which a linked base is consulted (ChampConsulte).
    int consultedField = 1;
};

}  // namespace zemal
