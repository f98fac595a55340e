// A program folder in a temporary folder holding one small base, a Window on it with a platform
// that answers from queues, and the Qt main window around them, started as the program starts.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Window.h"
#include "core/TempFolder.h"
#include "support/QuietPlatform.h"
#include "ui/qt/MainWindow.h"

class QAction;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Qt's strings in GoogleTest's messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zemal::test {

// Answers the program's dialogs from queues (default answer or cancel when empty) and records
// what it was asked.
class AnsweringPlatform : public QuietPlatform {
  public:
    std::deque<std::optional<std::string>> inputAnswers;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> boxes;
    int beeps = 0;

    MsgAnswer messageBox(const std::string& text, MsgButtons, MsgAnswer answer) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string&) override;
    void beep() override { ++beeps; }
};

class QtWindowTest : public ::testing::Test {
  protected:
    // Writes "adresse.zem" (one field "nom", one card per name) in the program folder; with no
    // ZEMAL.INI the start-up asks for the storage folder, and the platform answers it.
    void startOn(const std::vector<std::string>& names);
    // Names "Nom 01" ... "Nom n".
    static std::vector<std::string> numberedNames(int n);
    // Quits the program (its configuration written), then starts it again on the same folder.
    void restart();
    // Between the making of the main window and the start-up.
    virtual void beforeStart() {}

    QPlainTextEdit* txt() const;
    QPushButton* button(const char* name) const;
    QLabel* messageLabel() const;
    QAction* action(const char* name) const;
    // Line k (0-based) of the text shown by txt, and the widget's caret line.
    std::string shownLine(int k) const;
    int shownCaretLine() const;
    int controlsCaretLine();

    Controls& controls() { return window->controls(); }

    TempFolder folder;
    AnsweringPlatform platform;
    std::unique_ptr<Window> window;
    std::unique_ptr<qt::MainWindow> mainWindow;
};

}  // namespace zemal::test
