// The headless run: the window object played by a script, its platform answered by the script,
// and everything it shows or does printed as a transcript. The statements that play the user
// (events) and the reading of the window (dump) can be played on another front end by a derived
// driver; the rest of the script (answers, files, clock, checks) stays as it is.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Window.h"
#include "keys/KeyPlayer.h"
#include "ui/headless/HeadlessPlatform.h"
#include "ui/headless/Script.h"
#include "ui/headless/Transcript.h"

namespace zemal::headless {

using keys::KeyPlayer;

class HeadlessDriver {
  public:
    // `programFolder` ends with a separator.
    HeadlessDriver(std::ostream& out, std::string programFolder);
    virtual ~HeadlessDriver() = default;

    // Runs the statements until their end or the program's end; returns the exit status (0, or
    // 1 after an error exit).
    int run(const std::vector<Statement>& statements);

  protected:
    virtual void startWindow(const std::string& commandLine) { window_.start(commandLine); }
    virtual void executeEvent(const Statement& st);
    // The transcript says when the pop-up menu opens.
    virtual void showPopupWhenAsked();
    // The lines of a `dump` block.
    virtual std::vector<std::string> dump();
    void fail(const Statement& st, const std::string& what) { out_.error(st.line, what); }

    // The statements that play the user, one call each (executeEvent chooses); a front end that
    // plays them on its own widgets overrides them.
    virtual void menu(const Statement& st, bool popupShown);
    virtual void click(const Statement& st);
    virtual void pressKey(const Statement& st);
    virtual void typeText(const Statement& st);
    virtual void placeCaret(const Statement& st);
    virtual void select(const Statement& st);
    virtual void tick(const Statement& st, bool ticked);
    virtual void setPanelControl(const Statement& st);
    virtual void focus(const Statement& st);
    virtual void rightClick() { window_.rightClick(); }
    virtual void closeWindow() { window_.close(); }

    Transcript out_;
    std::string programFolder_;
    HeadlessPlatform platform_;
    Window window_;
    KeyPlayer keys_;
    // The pop-up menu is shown from the event that asked for it to the next event.
    bool popupShown_ = false;

  private:
    // False when the run stops: the program has ended.
    bool execute(const Statement& st);
    void queueAnswer(const Statement& st);
    void writeFile(const Statement& st);
    void checkBase(const Statement& st);
    void checkProtection(const Statement& st);
    void printLines(const std::vector<std::string>& lines);

    bool started_ = false;
};

// Parses and runs a script: the exit status of the run, 2 when a line could not be parsed.
int runHeadless(std::string_view scriptUtf8, const std::string& programFolder, std::ostream& out);

}  // namespace zemal::headless
