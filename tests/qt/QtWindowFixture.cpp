/*
 * Builds the starting state for the Qt window tests. startOn writes a card file of the given names
 * and a definition file into the test folder, then queues the folder path as an input-box answer.
 * It then creates the Window model and its qt::MainWindow, lets beforeStart alter the files, shows
 * the window and starts it. restart closes and rebuilds both on the same folder and platform, so
 * whatever the first run saved is read again. AnsweringPlatform answers dialogs by recording their
 * texts and returning set answers, and the accessors find widgets by object name.
 */
#include "qt/QtWindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <cstdio>
#include <fstream>

#include "ui/qt/TextBridge.h"

namespace zemal::test {

namespace {

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// Records every box text and returns the answer passed in, with nothing shown.
MsgAnswer AnsweringPlatform::messageBox(const std::string& text, MsgButtons, MsgAnswer answer) {
    boxes.push_back(text);
    return answer;
}

// Prompts are recorded, and answers are handed out in queue order; nullopt once the queue is
// empty.
std::optional<std::string> AnsweringPlatform::inputBox(const std::string& prompt,
                                                       const std::string&) {
    inputPrompts.push_back(prompt);
    if (inputAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

// Zero-padded to two digits: n = 3 gives "Nom 01", "Nom 02", "Nom 03".
std::vector<std::string> QtWindowTest::numberedNames(int n) {
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Nom %02d", i);
        names.emplace_back(name);
    }
    return names;
}

void QtWindowTest::startOn(const std::vector<std::string>& names) {
    std::string records;
    int number = 0;
    // Each name is followed by fixed separator lines and its 1-based number.
    for (const std::string& name : names)
        records += name + "\r\n\x19\r\n\x1E " + std::to_string(++number) + "\r\n";
    writeFile(folder.path("adresse.zem"), records);
    writeFile(folder.path("adresse.def"), "version3|1\r\nnom|1\r\n");
    platform.inputAnswers.push_back(folder.path());

    window = std::make_unique<Window>(platform, folder.path());
    mainWindow = std::make_unique<qt::MainWindow>(*window);
    // beforeStart runs after the files are written but before start, so an override changes what
    // the start reads.
    beforeStart();
    mainWindow->resize(800, 900);
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    // The start waits until the window is exposed, so the widgets have their geometry.
    mainWindow->start("");
    ASSERT_FALSE(window->ended());
}

void QtWindowTest::restart() {
    // The close must end the window, which is asserted. mainWindow is destroyed before window is
    // replaced, because it was built on *window.
    mainWindow->close();
    ASSERT_TRUE(window->ended());
    mainWindow.reset();
    // The same platform is reused, so its recorded boxes and what is left of its input queue carry
    // over.
    window = std::make_unique<Window>(platform, folder.path());
    mainWindow = std::make_unique<qt::MainWindow>(*window);
    beforeStart();
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    mainWindow->start("");
    ASSERT_FALSE(window->ended());
}

QPlainTextEdit* QtWindowTest::txt() const {
    return mainWindow->findChild<QPlainTextEdit*>(QStringLiteral("txt"));
}

QPushButton* QtWindowTest::button(const char* name) const {
    return mainWindow->findChild<QPushButton*>(QLatin1String(name));
}

QLabel* QtWindowTest::messageLabel() const {
    return mainWindow->findChild<QLabel*>(QStringLiteral("LblMessage"));
}

QAction* QtWindowTest::action(const char* name) const {
    return mainWindow->findChild<QAction*>(QLatin1String(name));
}

std::string QtWindowTest::shownLine(int k) const {
    return qt::fromQString(txt()->document()->findBlockByNumber(k).text());
}

int QtWindowTest::shownCaretLine() const {
    return txt()->textCursor().blockNumber();
}

// The caret line is taken from the model's text and caret, to compare with shownCaretLine on the
// widget.
int QtWindowTest::controlsCaretLine() {
    return qt::linePosOf(controls().txt.text, controls().txt.caret).line;
}

}  // namespace zemal::test
