// The 30-line window of the text area over the view lines, and the caret in it.
#include <algorithm>

#include "app/ShownIndexText.h"
#include "app/TextArea.h"
#include "app/Window.h"
#include "core/Clock.h"
#include "core/Text.h"
#include "view/Views.h"

namespace zemal {

namespace {

bool startsWithUpper(std::string_view text, std::string_view upperPrefix) {
    return text.size() >= upperPrefix.size() &&
           std::equal(upperPrefix.begin(), upperPrefix.end(), text.begin(),
                      [](char p, char c) { return p == upperChar(c); });
}

// A letter jump that has read this many texts without finding its line keeps the initials of
// the view for the rest of the search and the next ones.
constexpr int kTextsReadBeforeInitials = 2000;

// What the first characters of a shown text tell of a prefix: it cannot begin the text, it
// does, or the whole text must be looked at (a longer prefix, or a short text that
// " sélectionné" may follow).
enum class InitialsMatch { No, Yes, Check };

InitialsMatch matchInitials(std::string_view initials, std::string_view upperPrefix) {
    const size_t n = std::min(upperPrefix.size(), initials.size());
    for (size_t i = 0; i < n; ++i) {
        if (initials[i] == '\0') return InitialsMatch::Check;
        if (initials[i] != upperPrefix[i]) return InitialsMatch::No;
    }
    return upperPrefix.size() <= initials.size() ? InitialsMatch::Yes : InitialsMatch::Check;
}

}  // namespace

std::string Views::ViewLine(int i) const {
    const ViewState& v = w_.viewState;
    if (i < 1 || i > v.viewLineCount()) return {};
    if (v.lineSource != LineSource::IndexEntries) return v.viewLines[size_t(i)];
    if (i == 1) return v.listHeader;
    const int pos = v.entry(i - 1);
    if (pos < 1 || pos > w_.state.indexCount()) return {};
    ShownIndexText shown(w_.state.index[size_t(pos)], v.listDayNames, v.listMarksSelected,
                         Clock::now().date.year);
    return shown.str();
}

// Made once per view (see ViewState::listInitials).
const std::string& Views::listInitials() const {
    ViewState& v = w_.viewState;
    if (v.listInitials.size() == v.initialsSize()) return v.listInitials;
    v.listInitials.assign(v.initialsSize(), '\0');
    const int year = Clock::now().date.year;
    for (int k = 1; k <= v.entryCount(); ++k) {
        const int pos = v.entry(k);
        if (pos < 1 || pos > w_.state.indexCount()) continue;
        ShownIndexText shown(w_.state.index[size_t(pos)], v.listDayNames, false, year);
        shown.upperStart(&v.listInitials[size_t(k) * kInitialsWidth], kInitialsWidth);
    }
    return v.listInitials;
}

int Views::findViewLine(int first, int last, std::string_view upperPrefix) const {
    const ViewState& v = w_.viewState;
    last = std::min(last, v.viewLineCount());
    first = std::max(first, 1);
    if (v.lineSource != LineSource::IndexEntries) {
        for (int k = first; k <= last; ++k)
            if (startsWithUpper(v.viewLines[size_t(k)], upperPrefix)) return k;
        return 0;
    }
    if (first == 1 && last >= 1 && startsWithUpper(v.listHeader, upperPrefix)) return 1;
    // A short search reads the texts; a long one first keeps the initials of the whole view.
    const std::string* initials =
        v.listInitials.size() == v.initialsSize() ? &v.listInitials : nullptr;
    const int year = Clock::now().date.year;
    int readTexts = 0;
    for (int k = std::max(first, 2); k <= last; ++k) {
        const int pos = v.entry(k - 1);
        if (pos < 1 || pos > w_.state.indexCount()) continue;
        if (initials == nullptr && ++readTexts > kTextsReadBeforeInitials)
            initials = &listInitials();
        if (initials != nullptr) {
            const std::string_view start(&(*initials)[size_t(k - 1) * kInitialsWidth],
                                         kInitialsWidth);
            const InitialsMatch match = matchInitials(start, upperPrefix);
            if (match == InitialsMatch::Yes) return k;
            if (match == InitialsMatch::No) continue;
        }
        ShownIndexText shown(w_.state.index[size_t(pos)], v.listDayNames, v.listMarksSelected,
                             year);
        if (shown.startsWithUpper(upperPrefix)) return k;
    }
    return 0;
}

void Views::FillTextWindow() {
    ViewState& v = w_.viewState;
    v.windowFirstLine = std::max(v.windowFirstLine, 1);
    const int last = std::min(v.windowFirstLine + kWindowLines - 1, v.viewLineCount());
    std::string text;
    for (int i = v.windowFirstLine; i <= last; ++i) {
        if (i > v.windowFirstLine) text += kCRLF;
        text += ViewLine(i);
    }
    TextBox& txt = w_.controls().txt;
    txt.text = std::move(text);
    txt.caret = 0;
}

// The current card's line at the top of the window; the header when it has none, or when it is
// not in the view (a selected view that does not hold it).
int Views::viewLineOfCard(int indexPos) const {
    const ViewState& v = w_.viewState;
    if (indexPos < 1 || v.entryCount() == 0) return 1;
    if (v.wholeIndexList) return std::min(indexPos, v.entryCount()) + 1;
    for (int k = 1; k <= v.entryCount(); ++k)
        if (v.entry(k) == indexPos) return k + 1;
    return 1;
}

void Views::ShowIndexWindow() {
    ViewState& v = w_.viewState;
    v.windowFirstLine = viewLineOfCard(currentCard());
    FillTextWindow();
    PutCaretOnLine(1);
    v.atWindowTop = true;
}

int Views::caretViewLine() const {
    return w_.viewState.windowFirstLine + CaretLineInWindow(w_.controls().txt.caret) - 1;
}

int Views::caretField() const {
    const std::vector<int>& fields = w_.viewState.cardLineField;
    const int line = caretViewLine();
    return line >= 1 && line < static_cast<int>(fields.size()) ? fields[size_t(line)] : 1;
}

// In the card view the lines are those of the current card, which is then the card meant.
int Views::IndexAbsolu() {
    const ViewState& v = w_.viewState;
    if (v.lineSource == LineSource::Card) return currentCard();
    const int k = std::min(caretViewLine() - 1, v.entryCount());
    const int pos = k >= 1 ? v.entry(k) : 0;
    w_.state.slot().currentIndexPos = pos;
    return pos;
}

int Views::CaretLineInWindow(int position) const {
    return lineNumberAt(w_.controls().txt.text, position);
}

// One character in from the line start: the line is what the screen reader reads.
void Views::PutCaretOnLine(int n) {
    TextBox& txt = w_.controls().txt;
    const int start = lineStartOffset(txt.text, n);
    const bool emptyLine =
        start == static_cast<int>(txt.text.size()) || txt.text[size_t(start)] == '\r';
    txt.caret = emptyLine ? start : start + 1;
}

std::string Views::LineAtCaret(int position) const {
    return std::string(lineAt(w_.controls().txt.text, position));
}

}  // namespace zemal
