// A headless script played on the real Qt window: the statements that play the user become
// what a user does to the widgets (key events sent to the focused widget, clicks on the buttons,
// the menu's actions triggered, the mouse on the text), the dialogs are answered by the script
// as in the headless mode, and each `dump` reads the widgets themselves. Its transcript must be
// the headless one, key for key.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ui/headless/HeadlessDriver.h"
#include "ui/qt/MainWindow.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace zemal::test {

class QtScriptDriver : public headless::HeadlessDriver {
  public:
    QtScriptDriver(std::ostream& out, std::string programFolder);

  protected:
    void startWindow(const std::string& commandLine) override;
    void executeEvent(const headless::Statement& st) override;
    void showPopupWhenAsked() override;
    std::vector<std::string> dump() override;

    void menu(const headless::Statement& st, bool popupShown) override;
    void click(const headless::Statement& st) override;
    void pressKey(const headless::Statement& st) override;
    void typeText(const headless::Statement& st) override;
    void placeCaret(const headless::Statement& st) override;
    void select(const headless::Statement& st) override;
    void tick(const headless::Statement& st, bool ticked) override;
    void setPanelControl(const headless::Statement& st) override;
    void focus(const headless::Statement& st) override;
    void rightClick() override;
    void closeWindow() override;

  private:
    void key(const headless::Statement& st, const keys::KeyStroke& k);
    void caretInLine(const headless::Statement& st, QLineEdit* line);
    bool reachable(const QAction* action, bool popupShown) const;

    // The name of a control of the window (its own or a panel's), "" for any other widget.
    std::string controlName(const QWidget* widget) const;
    QWidget* control(const std::string& name) const;
    bool shown(const QWidget* widget) const;
    QMenu* popupMenu() const;
    void settle();

    qt::MainWindow mainWindow_;
    // The pop-up menu was open when the event being played began.
    bool popupOpen_ = false;
};

// Plays a script on the Qt window: the exit status, 2 when a line could not be parsed.
int runOnQtWindow(std::string_view scriptUtf8, const std::string& programFolder, std::ostream& out);

}  // namespace zemal::test
