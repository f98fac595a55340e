// A started window on a base written by the test, with the dialog box txtDial played as the
// text box plays it: the character event, the box's own typing, the change event, then the key
// release in the control that has the focus.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Window.h"
#include "app/window/FakePlatform.h"
#include "core/TempFolder.h"

namespace zemal::test {

// The text with every "\n" made a CR LF.
std::string crlf(const std::string& text);
std::string readAll(const std::string& path);

class EntryPlatform : public FakePlatform {
  public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

class EntryTest : public ::testing::Test {
  protected:
    void TearDown() override;

    // Writes the base "adresse" (its definition lines and its record file, "\n" for CR LF) and
    // the configuration, fixes the clock and starts on it, with `options` on the command line.
    void startOn(const std::string& definition, const std::string& records,
                 const std::string& options = "");

    // Typed characters; "\r" is Enter, "\x1B" Escape, "\b" Backspace, "\x7F" Ctrl+Backspace.
    void type(const std::string& text);
    // A key that gives no character: the caret moves as the box moves it (Up, Down, Home, End),
    // then the key release.
    void press(int keyCode, int modifiers = 0);
    // Puts the caret of txtDial on a line and a column (1-based), as a click would.
    void caretAt(int line, int column);

    Window& w() { return *window; }
    AppState& state() { return window->state; }
    Controls& controls() { return window->controls(); }
    TextBox& dial() { return controls().txtDial; }
    // The message line without the space that ShowMessage appends.
    std::string said();
    std::vector<std::string> indexTexts();
    std::string basePath() { return folder.path("adresse.zem"); }
    std::string workingRecord() { return state().slot().workingRecordFile; }
    // The working record, index and (when there is one) order files agree.
    void expectFilesAgree();
    // The record file after its first `skip` bytes.
    std::string recordsFrom(size_t skip);

    TempFolder folder;
    EntryPlatform platform;
    std::unique_ptr<Window> window;
};

}  // namespace zemal::test
