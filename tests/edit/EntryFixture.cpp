/*
 * Test helpers and the EntryTest fixture. startOn writes a definition, a record file and a
 * ZEMAL.INI into a temporary folder with CR LF line ends, fixes the clock, then builds and starts
 * a Window on that base. type and press then drive the window one key at a time, doing the text
 * box's own editing between the window's character event and its key release. The checks read the
 * record file back byte for byte and compare the record, index and order files. TearDown destroys
 * the window before it releases the clock.
 */
#include "edit/EntryFixture.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/CommandLine.h"
#include "app/ConfigTable.h"
#include "app/TextArea.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"

namespace zemal::test {

// Puts a '\r' before every '\n', so "a\nb" becomes "a\r\nb"; text that already holds "\r\n" would
// get a second '\r'.
std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Binary mode keeps the CR LF bytes as written, so tests compare exact file contents.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

namespace {

// The temporary stream is closed at the end of this statement, so the file is complete before
// anything reads it.
void writeAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// The window is released while the clock is still fixed; the clock is freed last.
void EntryTest::TearDown() {
    window.reset();
    Clock::release();
}

void EntryTest::startOn(const std::string& definition, const std::string& records,
                        const std::string& options) {
    // The clock is fixed so that every date the program reads is the same on each run.
    Clock::fix(DateTime{{2026, 12, 5}, {10, 7, 0}});
    const std::string home = folder.path();
    writeAll(home + "adresse.def", crlf(definition));
    writeAll(basePath(), crlf(records));
    // The base opened at launch, and the program folder as storage folder: nothing is asked.
    ConfigTable table(home);
    table.record(1) = {basePath(), 1};
    // The other slots of the base list are filled with UntitledName.
    for (int k = 2; k <= kBaseListSize; ++k) table.record(k) = {std::string(UntitledName), 1};
    table.record(kLaunchAndDayName).Nom = "1";
    table.record(kFolderAndPosition).Nom = home;
    writeConfigFile(home + "ZEMAL.INI", table);
    window = std::make_unique<Window>(platform, home);
    // Without options the window starts on empty command text; otherwise the base path and the
    // options are joined into command text.
    window->start(options.empty() ? "" : commandTextFromArguments({basePath(), options}));
    // A fatal assertion in this helper returns only from startOn, so callers go on even if the
    // window ended.
    ASSERT_FALSE(w().ended());
}

namespace {

// Lowercase letters give their uppercase code ('b' gives 66), 127 gives the Backspace key, and any
// other character gives its unsigned byte value ('\r' gives 13).
int keyCodeOf(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c == 127) return key::Backspace;
    return static_cast<unsigned char>(c);
}

}  // namespace

void EntryTest::type(const std::string& text) {
    for (char c : text) {
        // The focus is read again for each character, because a previous character may have moved
        // it.
        const Ctl ctl = ctlFromName(controls().focus);
        const bool swallowed = w().keyChar(ctl, c);
        TextBox& box = dial();
        if (!swallowed && ctl == Ctl::TxtDial && !box.locked) {
            const auto at = size_t(box.caret);
            if (c == '\r') {
                box.text.insert(at, "\r\n");
                box.caret += 2;
            } else if (c == '\b' && at > 0) {
                // If the caret sits just after a CR LF, both bytes go: in "un\r\nx" with the caret
                // at 4, the erase removes 2 and leaves the caret at 2. At offset 0 nothing is
                // erased.
                const size_t n = at >= 2 && box.text.compare(at - 2, 2, "\r\n") == 0 ? 2 : 1;
                box.text.erase(at - n, n);
                box.caret -= int(n);
            } else if (static_cast<unsigned char>(c) >= 32) {
                box.text.insert(at, 1, c);
                ++box.caret;
            }
            w().textChanged(ctl);
        }
        const int modifiers = c == 127 ? kCtrl : 0;
        // The release goes to the control focused now, which may differ from ctl.
        w().keyUp(ctlFromName(controls().focus), keyCodeOf(c), modifiers);
    }
}

void EntryTest::press(int keyCode, int modifiers) {
    const Ctl ctl = ctlFromName(controls().focus);
    TextBox& box = ctl == Ctl::TxtDial ? dial() : controls().txt;
    const int line = lineNumberAt(box.text, box.caret);
    const int column = box.caret - lineStartOffset(box.text, line);
    // The column is kept and clipped to the target line's length, so column 8 moved onto a
    // 3-character line lands at that line's end.
    auto moveTo = [&](int target) {
        const int start = lineStartOffset(box.text, target);
        box.caret = start + std::min(column, int(lineAt(box.text, start).size()));
    };
    const bool ctrl = (modifiers & kCtrl) != 0;
    if (keyCode == key::Up && line > 1) moveTo(line - 1);
    if (keyCode == key::Down && line < textLineCount(box.text)) moveTo(line + 1);
    if (keyCode == key::Home) box.caret = ctrl ? 0 : lineStartOffset(box.text, line);
    if (keyCode == key::End)
        box.caret = ctrl
                        ? int(box.text.size())
                        : lineStartOffset(box.text, line) + int(lineAt(box.text, box.caret).size());
    // Keys other than Up, Down, Home and End move nothing and only reach keyUp.
    w().keyUp(ctl, keyCode, modifiers);
}

void EntryTest::caretAt(int line, int column) {
    // Column c puts the caret c - 1 characters after the start of the line.
    dial().caret = lineStartOffset(dial().text, line) + column - 1;
}

std::string EntryTest::said() {
    std::string m = controls().lblMessage.caption;
    // Only one trailing space is removed.
    if (!m.empty() && m.back() == ' ') m.pop_back();
    return m;
}

std::vector<std::string> EntryTest::indexTexts() {
    std::vector<std::string> texts;
    // The index is read from position 1; element 0 is not part of it.
    for (int i = 1; i <= state().indexCount(); ++i) texts.push_back(state().index[size_t(i)].text);
    return texts;
}

void EntryTest::expectFilesAgree() {
    const std::string record = workingRecord();
    const std::string order = NomCompagnon(record, "ord");
    const std::optional<std::string> orderFile =
        std::filesystem::exists(order) ? std::optional<std::string>(order) : std::nullopt;
    EXPECT_EQ(checkBase(record, NomCompagnon(record, "idx"), orderFile),
              std::vector<std::string>{});
}

std::string EntryTest::recordsFrom(size_t skip) {
    const std::string bytes = readAll(workingRecord());
    // A skip at or past the end gives an empty string rather than an out-of-range substr.
    return skip < bytes.size() ? bytes.substr(skip) : std::string();
}

}  // namespace zemal::test
