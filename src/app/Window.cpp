/*
 * Turns the front end's events into calls of the subsystem objects, each event run inside guard().
 * guard() catches ZemalError, bad_alloc and other std::exception errors and passes them to
 * errorExit with the name of the innermost ProcScope unwound, or the event's own name. errorExit
 * ends the program, so every later event is ignored. Control names map both ways through one
 * table.
 */
#include "app/Window.h"

#include <algorithm>
#include <exception>

#include "app/BaseListOps.h"
#include "app/CommandTable.h"
#include "app/FieldListGuard.h"
#include "app/IndexOps.h"
#include "app/KeyHelp.h"
#include "app/Lifecycle.h"
#include "app/Modes.h"
#include "app/SaveOps.h"
#include "core/ZemalError.h"
#include "edit/CardEntry.h"
#include "edit/LineEditing.h"
#include "prefs/Password.h"
#include "prefs/ScreenPrefs.h"
#include "search/Criteria.h"
#include "search/Replace.h"
#include "search/Selection.h"
#include "search/StringSearch.h"
#include "structure/FieldListEditor.h"
#include "structure/Restructure.h"
#include "trash/Trash.h"
#include "view/Keyboard.h"
#include "view/Views.h"

namespace zemal {

namespace {
struct CtlNameEntry {
    Ctl ctl;
    const char* name;
};
// ctlName and ctlFromName both scan this table, so a control added to Ctl needs an entry here to
// have a name, and an unknown name comes back as Ctl::None.
constexpr CtlNameEntry kCtlNames[] = {
    {Ctl::Txt, "txt"},
    {Ctl::TxtDial, "txtDial"},
    {Ctl::TxtPasse, "txtPasse"},
    {Ctl::Liste, "Liste"},
    {Ctl::ListeRec, "ListeRec"},
    {Ctl::CmdFiche, "CmdFiche"},
    {Ctl::CmdDivers, "CmdDivers"},
    {Ctl::CmdSecondaire, "CmdSecondaire"},
    {Ctl::CmdQuitter, "CmdQuitter"},
};
}  // namespace

const char* ctlName(Ctl c) {
    for (const auto& e : kCtlNames)
        if (e.ctl == c) return e.name;
    return "";
}

Ctl ctlFromName(const std::string& name) {
    for (const auto& e : kCtlNames)
        if (name == e.name) return e.ctl;
    return Ctl::None;
}

// Members are built in declaration order while parts_ is being set, before the window's reference
// members, platform_ and controls_ are initialized, so a constructor here must not reach those
// through the window.
struct Window::Parts {
    explicit Parts(Window& w)
        : life(w),
          bases(w),
          modes(w),
          keyHelp(w),
          indexOps(w),
          view(w),
          keys(w),
          cardEntry(w),
          lineEditing(w),
          trash(w),
          selection(w),
          saving(w),
          search(w),
          replace(w),
          fieldList(w),
          criteria(w),
          restructure(w),
          password(w),
          screen(w) {}

    Lifecycle life;
    BaseListOps bases;
    Modes modes;
    KeyHelp keyHelp;
    IndexOps indexOps;
    Views view;
    Keyboard keys;
    CardEntry cardEntry;
    LineEditing lineEditing;
    Trash trash;
    Selection selection;
    SaveOps saving;
    StringSearch search;
    Replace replace;
    FieldListEditor fieldList;
    Criteria criteria;
    Restructure restructure;
    Password password;
    ScreenPrefs screen;
};

// Members are initialized in declaration order: parts_ precedes the references, so each reference
// binds to an object that already exists.
Window::Window(Platform& platform, std::string programFolder)
    : parts_(std::make_unique<Parts>(*this)),
      life(parts_->life),
      bases(parts_->bases),
      modes(parts_->modes),
      keyHelp(parts_->keyHelp),
      indexOps(parts_->indexOps),
      view(parts_->view),
      keys(parts_->keys),
      cardEntry(parts_->cardEntry),
      lineEditing(parts_->lineEditing),
      trash(parts_->trash),
      selection(parts_->selection),
      saving(parts_->saving),
      search(parts_->search),
      replace(parts_->replace),
      fieldList(parts_->fieldList),
      criteria(parts_->criteria),
      restructure(parts_->restructure),
      password(parts_->password),
      screen(parts_->screen),
      platform_(platform) {
    state.programFolder = std::move(programFolder);
}

// Defined here, where Parts is complete, so that the unique_ptr can destroy it.
Window::~Window() = default;

void Window::ShowMessage(const std::string& text) {
    modes.ShowMessage(text);
}

// Keeps how many exceptions were in flight at entry, so the destructor can tell unwinding from a
// normal return.
Window::ProcScope::ProcScope(Window& w, const char* name)
    : w_(w), name_(name), uncaught_(std::uncaught_exceptions()) {}

// failedProc_ stays set once written, so only the first scope unwound names the error, and guard()
// clears it before each event.
Window::ProcScope::~ProcScope() {
    // Unwinding through this procedure: the innermost one names the error.
    if (std::uncaught_exceptions() > uncaught_ && w_.failedProc_ == nullptr) w_.failedProc_ = name_;
}

// Number, description and procedure are joined with no space after the number: a std::exception
// caught in Click reads "51Erreur interne sur Click". The program then ends with exit status 1.
void Window::errorExit(int number, const std::string& description, const std::string& procedure) {
    platform_.messageBox(std::to_string(number) + description + " sur " + procedure, MsgButtons::Ok,
                         MsgAnswer::Ok);
    state.ended = true;
    state.exitStatus = 1;
}

// One catch point per event: an unexpected error shows the error-exit message box and ends the
// program; the working copies stay in the working folder for the next start.
template <class F>
void Window::guard(const char* eventName, F&& body) {
    // Once state.ended is set, by errorExit among others, events do nothing.
    if (state.ended) return;
    // Cleared so that a name left from an earlier event cannot label this one's error.
    failedProc_ = nullptr;
    try {
        body();
    } catch (const ZemalError& e) {
        // The innermost ProcScope unwound names the procedure; with none, the event's name stands.
        errorExit(e.number(), e.description(), failedProc_ ? failedProc_ : eventName);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so it is caught first to keep its own number.
        errorExit(7, "M\xE9moire insuffisante", failedProc_ ? failedProc_ : eventName);
    } catch (const std::exception&) {
        errorExit(51, "Erreur interne", failedProc_ ? failedProc_ : eventName);
    }
    // Said last, so that no announcement of the command hides it.
    if (indexOps.takeRebuiltNotice() && !state.ended) ShowMessage("index reconstruit");
}

// Takes a std::function so that files without guard()'s template definition can still run an event
// through it.
void Window::runGuarded(const char* eventName, const std::function<void()>& body) {
    guard(eventName, body);
}

void Window::start(const std::string& commandLine) {
    guard("load", [&] { life.Startup(commandLine); });
}

// A character in the main text box goes to Keyboard; every other control goes through the command
// table. For Escape on one of the four command buttons, the result of leaveFieldListByEscape then
// replaces the swallowed flag.
bool Window::keyChar(Ctl c, char ch) {
    bool swallowed = false;
    guard("KeyPress", [&] {
        swallowed = c == Ctl::Txt ? keys.onTxtChar(ch) : commandTable().controlChar(*this, c, ch);
        const bool onButton = c == Ctl::CmdFiche || c == Ctl::CmdDivers ||
                              c == Ctl::CmdSecondaire || c == Ctl::CmdQuitter;
        if (onButton && ch == key::Escape) swallowed = leaveFieldListByEscape(*this);
    });
    return swallowed;
}

void Window::keyUp(Ctl c, int keyCode, int modifiers) {
    guard("KeyUp", [&] {
        if (c == Ctl::Txt)
            keys.onTxtKeyUp(keyCode, modifiers);
        else
            commandTable().controlKeyUp(*this, c, keyCode, modifiers);
    });
}

void Window::textChanged(Ctl c) {
    guard("Change", [&] { commandTable().controlTextChanged(*this, c); });
}

// Only the four command buttons act; a click on any other control still passes through guard but
// does nothing.
void Window::click(Ctl button) {
    guard("Click", [&] {
        switch (button) {
            case Ctl::CmdFiche:
                modes.clickCmdFiche();
                break;
            case Ctl::CmdDivers:
                modes.clickCmdDivers();
                break;
            case Ctl::CmdSecondaire:
                modes.clickCmdSecondaire();
                break;
            case Ctl::CmdQuitter:
                modes.clickCmdQuitter();
                break;
            default:
                break;
        }
    });
}

// Not guarded and raises no command: it only moves the current line of ListeRec or, for any other
// control, of Liste.
void Window::listSelect(Ctl list, int line) {
    ListBox& box = list == Ctl::ListeRec ? controls_.listeRec : controls_.liste;
    box.current = line;
}

// The tick is stored before the command runs, so the command sees the new state; it is stored only
// when the line falls inside the checked list.
void Window::listTick(int line, bool ticked) {
    ListBox& box = controls_.listeRec;
    if (line >= 0 && line < static_cast<int>(box.checked.size()))
        box.checked[static_cast<size_t>(line)] = ticked;
    guard("ListeRec_ItemCheck",
          [&] { commandTable().controlTick(*this, Ctl::ListeRec, line, ticked); });
}

void Window::focus(Ctl c) {
    controls_.focus = ctlName(c);
}

// Only the export and envelope panels have buttons; they take their clicks here as they come.
void Window::panelClick(const std::string&) {}

// The procedure name is the control name with "_KeyPress" added; the string lives until guard
// returns, which covers every use guard makes of the pointer.
bool Window::panelKeyChar(const std::string& name, char ch) {
    bool swallowed = false;
    const std::string procedure = name + "_KeyPress";
    guard(procedure.c_str(), [&] { swallowed = commandTable().panelChar(*this, name, ch); });
    return swallowed;
}

// No panel control acts on a key release yet.
void Window::panelKeyUp(const std::string&, int, int) {}

// The option becomes the chosen one of its panel, whether or not the front end showed it so.
void Window::panelOption(const std::string& name) {
    // Every panel holding a control of this name gets each option button set, true only for the
    // named one; controls of other kinds keep their values.
    for (auto& [panelName, panel] : controls_.panels) {
        const bool here = std::any_of(panel.controls.begin(), panel.controls.end(),
                                      [&](const PanelControl& pc) { return pc.name == name; });
        if (!here) continue;
        for (PanelControl& pc : panel.controls)
            if (pc.kind == PanelControl::Kind::Option) pc.value = pc.name == name;
    }
}

void Window::rightClick() {
    guard("Form_MouseDown", [&] { lineEditing.Popup(); });
}

// The password's pending opening is cancelled before QuitProgram runs, both inside one guard.
void Window::close() {
    guard("Form_Unload", [&] {
        password.cancelOpeningBeforeQuit();
        life.QuitProgram();
    });
}

}  // namespace zemal
