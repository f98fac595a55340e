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

  private:
    void key(const headless::Statement& st, const keys::KeyStroke& k);
    void type(const headless::Statement& st);
    void caret(const headless::Statement& st);
    void caretInLine(const headless::Statement& st, QLineEdit* line);
    void menu(const headless::Statement& st, bool popupShown);
    bool reachable(const QAction* action, bool popupShown) const;
    void click(const headless::Statement& st);
    void select(const headless::Statement& st);
    void tick(const headless::Statement& st, bool ticked);
    void setPanelControl(const headless::Statement& st);
    void focus(const headless::Statement& st);
    void rightClick();

    // The name of a control of the window (its own or a panel's), "" for any other widget.
    std::string controlName(const QWidget* widget) const;
    QWidget* control(const std::string& name) const;
    bool shown(const QWidget* widget) const;
    QMenu* popupMenu() const;
    void settle();

    qt::MainWindow mainWindow_;
};

// Plays a script on the Qt window: the exit status, 2 when a line could not be parsed.
int runOnQtWindow(std::string_view scriptUtf8, const std::string& programFolder, std::ostream& out);

}  // namespace zemal::test
