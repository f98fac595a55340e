// Window: the program's single window as an object. It owns the whole state (plain structs per
// subsystem), the controls, and one object per subsystem holding the procedures; the front ends
// (Qt window, headless driver) turn their events into calls of the event methods below and show
// `controls()` after each one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "view/ViewState.h"

namespace zemal {

// The procedure objects, one per subsystem. Each .cpp that calls one includes its header.
class BaseListOps;
class CardEntry;
class Criteria;
class FieldListEditor;
class IndexOps;
class KeyHelp;
class Keyboard;
class Lifecycle;
class LineEditing;
class Modes;
class Password;
class Replace;
class Restructure;
class SaveOps;
class ScreenPrefs;
class Selection;
class StringSearch;
class Trash;
class Views;

// The controls that receive events.
enum class Ctl {
    None,
    Txt,
    TxtDial,
    TxtPasse,
    Liste,
    ListeRec,
    CmdFiche,
    CmdDivers,
    CmdSecondaire,
    CmdQuitter
};

// Key codes, as the platform's virtual keys.
namespace key {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, PageUp = 33,
                     PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                     Insert = 45, Delete = 46, Apps = 93, F1 = 112, F4 = 115, F10 = 121, F12 = 123;
}
// Modifier masks of key events.
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

const char* ctlName(Ctl c);
Ctl ctlFromName(const std::string& name);

class Window {
  public:
    Window(Platform& platform, std::string programFolder);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Start-up with the command-line text (runs Startup).
    void start(const std::string& commandLine);

    // Events. A front end first applies the control's own behaviour to `controls()` (caret moved,
    // text changed) where the event order says so, then calls these.
    // The character event of a control; returns true when the program swallowed the character.
    bool keyChar(Ctl c, char ch);
    // The key-release event: virtual key code and modifier mask.
    void keyUp(Ctl c, int keyCode, int modifiers);
    // The text of an editable control was changed by the user (txtDial, txtPasse).
    void textChanged(Ctl c);
    void click(Ctl button);
    // A menu command; index for an item of a control array, else 0. False when the name is not
    // a command of the window or the command is not available.
    bool menu(const std::string& name, int index = 0);
    void listSelect(Ctl list, int line);
    void listTick(int line, bool ticked);
    void focus(Ctl c);
    void rightClick();
    void close();
    // Events of the controls of the panels (FrameCorbeille, ...), named by their control names.
    // The character event returns true when the program swallowed the character. An option
    // button chosen by the user raises panelOption.
    void panelClick(const std::string& name);
    bool panelKeyChar(const std::string& name, char ch);
    void panelKeyUp(const std::string& name, int keyCode, int modifiers);
    void panelOption(const std::string& name);

    Controls& controls() { return controls_; }
    Platform& platform() { return platform_; }
    bool ended() const { return state.ended; }
    int exitStatus() const { return state.exitStatus; }

    // State, by subsystem.
    AppState state;
    ViewState viewState;
    EntryState entry;

  private:
    // The procedure objects, owned here and defined in Window.cpp, so that a change to one
    // subsystem's header rebuilds the files that call it and not every file that sees the window.
    struct Parts;
    std::unique_ptr<Parts> parts_;

  public:
    // Procedures, by subsystem.
    Lifecycle& life;
    BaseListOps& bases;
    Modes& modes;
    KeyHelp& keyHelp;
    IndexOps& indexOps;
    Views& view;
    Keyboard& keys;
    CardEntry& cardEntry;
    LineEditing& lineEditing;
    Trash& trash;
    Selection& selection;
    SaveOps& saving;
    StringSearch& search;
    Replace& replace;
    FieldListEditor& fieldList;
    Criteria& criteria;
    Restructure& restructure;
    Password& password;
    ScreenPrefs& screen;

    // Shortcut used everywhere.
    void ShowMessage(const std::string& text);

    // Error exit: shows number + description + " sur " + procedure, then ends the program.
    void errorExit(int number, const std::string& description, const std::string& procedure);

    // Names of the procedures running, innermost last; the innermost one at the time an error
    // was thrown names the error.
    class ProcScope {
      public:
        ProcScope(Window& w, const char* name);
        ~ProcScope();
        ProcScope(const ProcScope&) = delete;
        ProcScope& operator=(const ProcScope&) = delete;

      private:
        Window& w_;
        const char* name_;
        int uncaught_;
    };

  private:
    template <class F>
    void guard(const char* eventName, F&& body);
    // guard() for event methods defined outside Window.cpp.
    void runGuarded(const char* eventName, const std::function<void()>& body);

    Platform& platform_;
    Controls controls_;
    const char* failedProc_ = nullptr;
};

}  // namespace zemal
