/*
 * Plays a parsed script against a Window object. run hands each statement to execute, which
 * handles the clock, files, dumps, queued dialog answers and checks itself. The statements that
 * play the user go through executeEvent to one virtual method each. A statement that fails writes
 * an error with its script line and the run goes on; the run stops only when the window ends.
 * Answers queued in platform_ wait there until a dialog takes them, and those still waiting are
 * counted at the end. popupShown_ carries the opening of the pop-up menu from one event to the
 * next.
 */
#include "ui/headless/HeadlessDriver.h"

#include "app/MenuTable.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Paths.h"
#include "core/ZemalError.h"
#include "keys/ControlLookup.h"
#include "store/BaseCheck.h"
#include "store/BaseNames.h"
#include "store/ProtectionLine.h"
#include "ui/headless/WindowDump.h"

namespace zemal::headless {

using namespace keys;

// The members are built in the header's declaration order: programFolder_ is moved in before
// platform_ and window_ copy it, and keys_ comes after the window it plays on.
HeadlessDriver::HeadlessDriver(std::ostream& out, std::string programFolder)
    : out_(out),
      programFolder_(std::move(programFolder)),
      platform_(out_, programFolder_),
      window_(platform_, programFolder_),
      keys_(window_) {}

// The first statement that reports the window's end writes "exit" and stops the loop. The status
// is the window's own only when it ended, else 0.
int HeadlessDriver::run(const std::vector<Statement>& statements) {
    for (const Statement& st : statements) {
        if (!execute(st)) {
            out_.line("exit");
            break;
        }
    }
    // Answers queued but never taken by a dialog are reported as one count over all their kinds.
    if (int unused = platform_.unusedAnswers(); unused > 0)
        out_.line("unused: " + std::to_string(unused) + " answers");
    return window_.ended() ? window_.exitStatus() : 0;
}

bool HeadlessDriver::execute(const Statement& st) {
    // Statements in this first group need no started program, so a script can set the clock, write
    // files and queue answers before start.
    switch (st.op) {
        case Op::Clock:
            Clock::fix(st.time);
            return true;
        case Op::Write:
            writeFile(st);
            return true;
        case Op::Dump:
            printLines(dump());
            return true;
        case Op::DumpMenus:
            printLines(dumpMenus(window_.controls(), menuTable()));
            return true;
        case Op::DumpScreen:
            printLines(dumpScreen(window_.controls()));
            return true;
        case Op::Answer:
        case Op::Input:
        case Op::File:
        case Op::Font:
        case Op::Printer:
            queueAnswer(st);
            return true;
        case Op::Clipboard:
            platform_.putOnClipboard(st.text);
            return true;
        case Op::CheckProtection:
            checkProtection(st);
            return true;
        case Op::CheckBase:
            checkBase(st);
            return true;
        // An unknown statement is reported but does not stop the run.
        case Op::Unknown:
            fail(st, "unknown statement " + st.name);
            return true;
        // A second start is refused. After the first one, the run continues only if starting did
        // not already end the window.
        case Op::Start:
            if (started_) {
                fail(st, "the program is already started");
                return true;
            }
            started_ = true;
            startWindow(st.text);
            return !window_.ended();
        // Every other statement is an event and needs a started program; after it, a pop-up it
        // asked for is reported.
        default:
            if (!started_) {
                fail(st, "the program is not started");
                return true;
            }
            executeEvent(st);
            showPopupWhenAsked();
            return !window_.ended();
    }
}

void HeadlessDriver::executeEvent(const Statement& st) {
    // The flag is read and cleared before the event, so only the event right after the pop-up
    // opened sees it; showPopupWhenAsked may set it again afterwards.
    const bool popupShown = popupShown_;
    popupShown_ = false;
    switch (st.op) {
        case Op::Menu:
            menu(st, popupShown);
            break;
        case Op::Click:
            click(st);
            break;
        case Op::Key:
            pressKey(st);
            break;
        case Op::Type:
            typeText(st);
            break;
        case Op::Caret:
            placeCaret(st);
            break;
        case Op::Select:
            select(st);
            break;
        case Op::Tick:
            tick(st, true);
            break;
        case Op::Untick:
            tick(st, false);
            break;
        case Op::Option:
        case Op::Check:
        case Op::Fill:
            setPanelControl(st);
            break;
        case Op::Focus:
            focus(st);
            break;
        case Op::RightClick:
            rightClick();
            break;
        case Op::Close:
            closeWindow();
            break;
        // Statements that are not events do nothing here.
        default:
            break;
    }
}

void HeadlessDriver::pressKey(const Statement& st) {
    // KeyPlayer returns a reason only when the key could not be played, and that reason becomes
    // the error.
    if (auto why = keys_.press(st.key)) fail(st, *why);
}

void HeadlessDriver::placeCaret(const Statement& st) {
    if (auto why = keys_.placeCaret(st.number, st.number2)) fail(st, *why);
}

void HeadlessDriver::queueAnswer(const Statement& st) {
    // A cancelled answer is queued as an empty optional, which the dialog then returns as cancel.
    auto textOrCancel = [&] {
        return st.cancel ? std::nullopt : std::optional<std::string>(st.text);
    };
    switch (st.op) {
        case Op::Answer:
            platform_.queueAnswer(st.line, st.answer);
            break;
        case Op::Input:
            platform_.queueInput(textOrCancel());
            break;
        case Op::File:
            platform_.queueFile(textOrCancel());
            break;
        case Op::Font:
            platform_.queueFont(st.cancel
                                    ? std::nullopt
                                    : std::optional<FontChoice>({st.text, st.number, st.bold}));
            break;
        case Op::Printer:
            // A printer answer is OK unless the statement cancels.
            platform_.queuePrinter(!st.cancel);
            break;
        default:
            break;
    }
}

void HeadlessDriver::writeFile(const Statement& st) {
    // A relative path is taken from the program folder. Its folder is created first, and a
    // ZemalError becomes a script error instead of ending the run.
    const std::string path = isFullPath(st.text) ? st.text : programFolder_ + st.text;
    try {
        createFolder(FolderOf(withNativeSeparators(path)));
        writeFileAtomic(path, st.text2);
    } catch (const ZemalError& e) {
        fail(st, "cannot write " + inQuotes(st.text) + ": " + inQuotes(e.description()));
    }
}

std::vector<std::string> HeadlessDriver::dump() {
    return dumpWindow(window_.controls());
}

// A `menu` statement right after the pop-up menu opened chooses one of its items.
void HeadlessDriver::showPopupWhenAsked() {
    Controls& c = window_.controls();
    // Nothing is reported once the window has ended.
    if (!c.popupRequested || window_.ended()) return;
    // The request is cleared so one pop-up is reported once.
    c.popupRequested = false;
    popupShown_ = true;
    out_.line("popup");
}

void HeadlessDriver::menu(const Statement& st, bool popupShown) {
    // The number is shown only when not zero: name "Fichier" with number 2 reads "Fichier 2".
    const std::string item = st.name + (st.number != 0 ? " " + std::to_string(st.number) : "");
    // An unknown menu and an unavailable one are told apart. window_.menu is called only when the
    // menu is reachable, and its false result also counts as unavailable.
    if (!findMenu(st.name, st.number)) {
        fail(st, "unknown menu " + item);
    } else if (!menuReachable(window_.controls(), menuTable(), st.name, st.number, popupShown) ||
               !window_.menu(st.name, st.number)) {
        fail(st, "menu " + item + " is not available");
    }
}

// Window buttons are tried first, then panel controls of the button kind; a hidden panel is
// reported before a disabled control.
void HeadlessDriver::click(const Statement& st) {
    Controls& c = window_.controls();
    const Ctl ctl = ctlFromName(st.name);
    if (const Button* b = buttonOf(c, ctl)) {
        if (!b->visible)
            fail(st, st.name + " is hidden");
        else
            window_.click(ctl);
        return;
    }
    PanelSlot slot = findPanelControl(c, st.name);
    if (!slot.control || slot.control->kind != PanelControl::Kind::Button)
        fail(st, "unknown button " + st.name);
    else if (!slot.panel->visible)
        fail(st, st.name + " is hidden");
    else if (!slot.control->enabled)
        fail(st, st.name + " is disabled");
    else
        window_.panelClick(st.name);
}

void HeadlessDriver::typeText(const Statement& st) {
    const std::string& text = st.text;
    // Stops at the first key that fails or as soon as a key ends the window. Example: "a\r\nb"
    // plays three keys: a, the line break, and b.
    for (std::size_t i = 0; i < text.size() && !window_.ended(); ++i) {
        // A line break is one Enter, whether written CR LF, CR or LF.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (auto why = keys_.press(keyForCharacter(text[i]))) {
            fail(st, *why);
            return;
        }
    }
}

void HeadlessDriver::select(const Statement& st) {
    Controls& c = window_.controls();
    // The focused control is used only if it is a visible list; otherwise Liste when visible, else
    // ListeRec.
    Ctl ctl = ctlFromName(c.focus);
    if (!listOf(c, ctl) || !isVisible(c, ctl)) ctl = c.liste.visible ? Ctl::Liste : Ctl::ListeRec;
    ListBox* list = listOf(c, ctl);
    if (!list->visible) return fail(st, "no list is visible");
    if (st.number >= static_cast<int>(list->items.size()))
        return fail(st, "no line " + std::to_string(st.number) + " in " + ctlName(ctl));
    list->current = st.number;
    window_.listSelect(ctl, st.number);
}

// Ticking a line raises what the space bar raises on it, after the line became current.
void HeadlessDriver::tick(const Statement& st, bool ticked) {
    ListBox& list = window_.controls().listeRec;
    if (!list.visible) return fail(st, "ListeRec is hidden");
    if (st.number >= static_cast<int>(list.items.size()))
        return fail(st, "no line " + std::to_string(st.number) + " in ListeRec");
    // Grown to the number of lines so the index below is valid; new lines start unticked.
    list.checked.resize(list.items.size(), false);
    const auto line = static_cast<std::size_t>(st.number);
    if (list.checked[line] == ticked)
        return fail(st, "line " + std::to_string(st.number) +
                            (ticked ? " is already ticked" : " is not ticked"));
    // The line is made current first, as a click would make it, and nothing more happens if that
    // ended the program.
    if (list.current != st.number) {
        list.current = st.number;
        window_.listSelect(Ctl::ListeRec, st.number);
        if (window_.ended()) return;
    }
    // The tick and listTick happen only when keyChar returns false and the window still runs.
    if (!window_.keyChar(Ctl::ListeRec, ' ') && !window_.ended()) {
        list.checked[line] = ticked;
        window_.listTick(st.number, ticked);
    }
    // The space is always released afterwards, as after a real key press, unless the program
    // ended.
    if (!window_.ended()) window_.keyUp(Ctl::ListeRec, key::Space, 0);
}

void HeadlessDriver::setPanelControl(const Statement& st) {
    using Kind = PanelControl::Kind;
    // Fill maps to the text kind; kWhat below is indexed by the kind's integer value.
    const Kind wanted = st.op == Op::Option  ? Kind::Option
                        : st.op == Op::Check ? Kind::Check
                                             : Kind::Text;
    static const char* const kWhat[] = {"an option button", "a check box", "a text box"};
    PanelSlot slot = findPanelControl(window_.controls(), st.name);
    if (!slot.control) return fail(st, "unknown control " + st.name);
    if (slot.control->kind != wanted)
        return fail(st, st.name + " is not " + kWhat[static_cast<int>(wanted)]);
    if (!slot.panel->visible) return fail(st, st.name + " is hidden");
    if (!slot.control->enabled) return fail(st, st.name + " is disabled");
    // Only an option raises an event, after the other options of its group are cleared by
    // selectOption. A check box or text box is set silently.
    if (wanted == Kind::Option) {
        selectOption(slot);
        window_.panelOption(st.name);
    }
    if (wanted == Kind::Check) slot.control->value = st.on;
    if (wanted == Kind::Text) slot.control->caption = st.text;
}

void HeadlessDriver::focus(const Statement& st) {
    Controls& c = window_.controls();
    const Ctl ctl = ctlFromName(st.name);
    // The name may be a window control or a panel control. Window controls take the focus through
    // the window, panel controls by setting the focus name directly.
    if (ctl == Ctl::None && !findPanelControl(c, st.name).control)
        return fail(st, "unknown control " + st.name);
    if (!canTakeFocus(c, st.name))
        return fail(st, st.name + " cannot take the focus (hidden or disabled)");
    if (ctl != Ctl::None)
        window_.focus(ctl);
    else
        c.focus = st.name;
}

// The record file named (or the working copy of the current base) against its index and order
// files kept beside it.
void HeadlessDriver::checkBase(const Statement& st) {
    std::string record;
    // "current" names the working copy and needs a started program; any other name takes its path
    // from the text, relative to the program folder.
    if (st.name == "current") {
        if (!started_) return fail(st, "the program is not started");
        record = window_.state.slot().workingRecordFile;
    } else {
        record = isFullPath(st.text) ? st.text : programFolder_ + st.text;
    }
    const std::string order = NomCompagnon(record, "ord");
    std::vector<std::string> problems;
    try {
        // The order file is checked only when it exists. A thrown error becomes the one problem
        // reported.
        problems = zemal::checkBase(record, NomCompagnon(record, "idx"),
                                    FichierExiste(order) ? std::optional(order) : std::nullopt);
    } catch (const ZemalError& e) {
        problems = {e.description()};
    }
    if (problems.empty()) out_.line("checkbase ok");
    for (const std::string& p : problems) out_.line("checkbase: " + plain(p));
}

// The protection line of the record file named (or of the current base's working copy): its form,
// or each line that holds character 28 anywhere but at the start of the first line.
void HeadlessDriver::checkProtection(const Statement& st) {
    std::string record;
    if (st.name == "current") {
        if (!started_) return fail(st, "the program is not started");
        record = window_.state.slot().workingRecordFile;
    } else {
        record = isFullPath(st.text) ? st.text : programFolder_ + st.text;
    }
    // Indexed by the form's integer value.
    static const char* const kForms[] = {"none", "hash", "legacy", "unknown"};
    try {
        const ProtectionLineCheck check = checkProtectionLines(record);
        out_.line(std::string("checkprotection ") + kForms[static_cast<int>(check.form)]);
        for (int n : check.strayLines)
            out_.line("checkprotection: line " + std::to_string(n) + " holds character 28");
    } catch (const ZemalError& e) {
        out_.line("checkprotection: " + plain(e.description()));
    }
}

void HeadlessDriver::printLines(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) out_.line(l);
}

// A script with a parse error is not run at all: the error is written with its line and 2 is
// returned.
int runHeadless(std::string_view scriptUtf8, const std::string& programFolder, std::ostream& out) {
    ParsedScript script = parseScript(scriptUtf8);
    if (script.error) {
        Transcript(out).error(script.error->line, script.error->what);
        return 2;
    }
    HeadlessDriver driver(out, programFolder);
    return driver.run(script.statements);
}

}  // namespace zemal::headless
