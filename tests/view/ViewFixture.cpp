/*
 * Implements the view fixture: makeBase writes a record file into the temporary folder and loads
 * its index into the application state, press moves the caret as a text box would before sending
 * the key release, and the readers split the text area back into lines. Tests call makeBase or its
 * wrappers, then showIndex, then keys.
 */
#include "view/ViewFixture.h"

#include <cstdio>
#include <fstream>

#include "app/Modes.h"
#include "app/TextArea.h"
#include "core/Text.h"
#include "index/IndexBuilder.h"
#include "store/BaseNames.h"

namespace zemal::test {

// The type is narrowed to the 16-bit field of the definition.
FieldDef field(const std::string& name, int type, const std::string& linked) {
    FieldDef f;
    f.name = name;
    f.type = static_cast<std::int16_t>(type);
    f.linkedBase = linked;
    return f;
}

// Four-digit zero padding keeps text order equal to number order, e.g. 7 gives "Carte 0007", so
// sorted index positions match card numbers.
std::string numberedName(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "Carte %04d", i);
    return text;
}

// folder and platform are declared before w, so both exist when w is built; the text box is made
// visible and focused so keys reach it.
ViewTest::ViewTest() : w(platform, folder.path()) {
    state().currentBaseSlot = 1;
    state().config.record(1).Nom = folder.path("adresse.zem");
    controls().txt.visible = true;
    controls().focus = "txt";
}

// Index field numbers are 1-based; each value is followed by CR LF, a multi-line field adds one
// more marker line, and each card ends with a line holding its 1-based number.
void ViewTest::makeBase(const std::vector<FieldDef>& fields,
                        const std::vector<std::vector<std::string>>& cards,
                        std::vector<int> indexFields) {
    BaseDefinition def;
    def.fields = fields;
    for (int f : indexFields) def.indexFields[size_t(f - 1)] = true;
    std::string records;
    int number = 0;
    for (const std::vector<std::string>& card : cards) {
        for (size_t f = 0; f < card.size(); ++f) {
            records += card[f] + "\r\n";
            if (def.fields[f].isMultiLine()) records += "\x19\r\n";
        }
        records += "\x1E " + std::to_string(++number) + "\r\n";
    }
    const std::string path = folder.path("work.ZEM");
    std::ofstream(path, std::ios::binary) << records;
    SlotState& slot = state().slot();
    slot.def = def;
    slot.workingRecordFile = path;
    BaseIndex index = InitIndex({path, NomCompagnon(path, "idx"), NomCompagnon(path, "ord")}, def,
                                state().sortingOn);
    // Clears any earlier index and puts an empty entry first, so the loaded index lines start at
    // position 1.
    state().index.assign(1, IndexLine{});
    state().index.insert(state().index.end(), index.lines.begin(), index.lines.end());
    slot.cardsInFile = index.cardsInFile;
    slot.recordedLength = index.recordedLength;
}

void ViewTest::makeNames(const std::vector<std::string>& names) {
    std::vector<std::vector<std::string>> cards;
    for (const std::string& name : names) cards.push_back({name});
    makeBase({field("nom")}, cards);
}

void ViewTest::makeNumbered(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) names.push_back(numberedName(i));
    makeNames(names);
}

void ViewTest::showIndex() {
    w.modes.LitIndex();
}

// The caret moves first, as the text box moves it (whatever modifier is held): Up on the first
// line and Down on the last line leave it there.
void ViewTest::press(int keyCode, int modifiers) {
    TextBox& txt = controls().txt;
    // The column is kept so Up and Down clamp it to the target line's length: in "ab\r\n\r\ncd",
    // caret 2 moving Down lands on offset 4.
    const int line = lineNumberAt(txt.text, txt.caret);
    const int column = txt.caret - lineStartOffset(txt.text, line);
    auto moveTo = [&](int target) {
        const int start = lineStartOffset(txt.text, target);
        const int length = static_cast<int>(lineAt(txt.text, start).size());
        txt.caret = start + std::min(column, length);
    };
    if (keyCode == key::Up && line > 1) moveTo(line - 1);
    if (keyCode == key::Down && line < textLineCount(txt.text)) moveTo(line + 1);
    // Ctrl moves Home and End to the ends of the whole text instead of the current line.
    if (keyCode == key::Home) txt.caret = (modifiers & kCtrl) ? 0 : lineStartOffset(txt.text, line);
    if (keyCode == key::End) {
        txt.caret = (modifiers & kCtrl) ? static_cast<int>(txt.text.size())
                                        : lineStartOffset(txt.text, line) +
                                              static_cast<int>(lineAt(txt.text, txt.caret).size());
    }
    // The key release comes after the caret move, so the window reads the moved caret.
    w.keyUp(Ctl::Txt, keyCode, modifiers);
}

void ViewTest::typeText(const std::string& text) {
    for (char c : text) type(c);
}

// Empty text still gives one empty line.
std::vector<std::string> ViewTest::lines() {
    const std::string& text = w.controls().txt.text;
    std::vector<std::string> out;
    for (int n = 1; n <= textLineCount(text); ++n)
        out.emplace_back(lineAt(text, lineStartOffset(text, n)));
    return out;
}

int ViewTest::caretLine() {
    return lineNumberAt(w.controls().txt.text, w.controls().txt.caret);
}

std::string ViewTest::caretText() {
    return std::string(lineAt(w.controls().txt.text, w.controls().txt.caret));
}

// Only one trailing space is removed.
std::string ViewTest::message() {
    std::string m = w.controls().lblMessage.caption;
    if (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
}

// The caret goes to the start of line n, clamped by lineStartOffset to the lines of the text.
void ViewTest::clickLine(int n) {
    controls().txt.caret = lineStartOffset(controls().txt.text, n);
}

}  // namespace zemal::test
