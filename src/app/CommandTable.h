// The menu commands that the window carries out, by control name, the refusals checked before any
// of them runs, what the command buttons do under each caption, the keys of the text area that act
// for a subsystem, the events of the dialog controls (dialog box, password box, lists, panels),
// and what each subsystem forgets of its dialogs when the index is shown again. The window core
// and each subsystem add their own (app/Subsystems.cpp calls every registration once); the
// dispatch of an event knows none of them by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemal {

class Window;
enum class Ctl;

class CommandTable {
  public:
    // `index`: the item of a control array (mnuOuvrirSousMenu 1..15), else 0.
    using Run = void (*)(Window& w, int index);

    // A name is added once; a second command of the same name is a fault of the program.
    void add(std::string_view name, Run run);
    // Null when no command of that name was added.
    Run find(std::string_view name) const;

    // A check made before every command, while a dialog that the command would disturb is open;
    // true when the command must not run now (the check says why on the message line).
    using Refusal = bool (*)(Window& w, std::string_view name);
    // The checks are made in the order they were added, and the first refusal stops there.
    void addRefusal(Refusal refusal);
    bool refuses(Window& w, std::string_view name) const;

    // What a command button does. The rules of a button are tried by rank, lowest first; the
    // first that applies to the caption it shows (and to the state of the window) acts, and no
    // other. Ranks are unique per button: they keep the order in which the window has always
    // asked, whichever subsystem added the rule.
    using Applies = bool (*)(Window& w, const std::string& shown);
    using Act = void (*)(Window& w);
    void addButton(Ctl button, int rank, Applies applies, Act act);
    void click(Window& w, Ctl button) const;

    // A key released in the text area that acts for a subsystem (Delete puts the card in the
    // trash): the acts of a key run in the order added, before the view's own handling of it.
    using KeyAct = void (*)(Window& w, int modifiers);
    void addTextKey(int keyCode, KeyAct act);
    void textKey(Window& w, int keyCode, int modifiers) const;

    // The events of a dialog's control that a subsystem answers (txtDial, txtPasse, Liste,
    // ListeRec): a character typed (true when the handler swallowed it), a key released, the text
    // changed, a line ticked. A subsystem adds a handler, with a rank, for each control its dialogs
    // show; an event goes to the first handler by rank that applies (its dialog is the one open)
    // and answers that event, and to no other. Ranks are unique per control.
    struct ControlHandler {
        bool (*applies)(Window& w) = nullptr;
        bool (*onChar)(Window& w, char ch) = nullptr;
        void (*onKeyUp)(Window& w, int keyCode, int modifiers) = nullptr;
        void (*onTextChanged)(Window& w) = nullptr;
        void (*onTick)(Window& w, int line, bool ticked) = nullptr;
    };
    void addControl(Ctl control, int rank, ControlHandler handler);
    bool controlChar(Window& w, Ctl control, char ch) const;
    void controlKeyUp(Window& w, Ctl control, int keyCode, int modifiers) const;
    void controlTextChanged(Window& w, Ctl control) const;
    void controlTick(Window& w, Ctl control, int line, bool ticked) const;

    // A character typed in a control of a panel, by the control's name: the panels' handlers are
    // asked in the order added until one swallows it.
    using PanelChar = bool (*)(Window& w, const std::string& name, char ch);
    void addPanelChar(PanelChar handler);
    bool panelChar(Window& w, const std::string& name, char ch) const;

    // A subsystem's dialog flags live in its own object: showing the index again (LitIndex)
    // closes its dialogs through the reset it added here.
    using Reset = void (*)(Window& w);
    void addDialogReset(Reset reset);
    void resetDialogs(Window& w) const;

  private:
    struct Entry {
        std::string_view name;
        Run run;
    };
    std::vector<Entry> entries_;
    std::vector<Refusal> refusals_;
    std::vector<Reset> resets_;
    struct ButtonRule {
        Ctl button;
        int rank;
        Applies applies;
        Act act;
    };
    std::vector<ButtonRule> buttons_;  // by rank
    struct ControlRule {
        Ctl control;
        int rank;
        ControlHandler handler;
    };
    std::vector<ControlRule> controls_;  // by rank
    std::vector<PanelChar> panelChars_;
    // The handler that answers an event of `control` now: the first by rank that applies and for
    // which `answers` holds.
    const ControlHandler* answering(Window& w, Ctl control,
                                    bool (*answers)(const ControlHandler&)) const;
    struct TextKey {
        int keyCode;
        KeyAct act;
    };
    std::vector<TextKey> textKeys_;
};

// Every command of the window, registered on first use.
const CommandTable& commandTable();

}  // namespace zemal
