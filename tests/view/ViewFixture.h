// A Window on a small base written into a temporary folder, its state set up directly (the
// base's definition, working record file and index), and keys played as the text area raises
// them: the caret moved for arrows first, then the key release.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Window.h"
#include "core/TempFolder.h"
#include "store/FieldDef.h"
#include "support/QuietPlatform.h"

namespace zemal::test {

// Counts beeps; every dialog takes its default.
class ViewPlatform : public QuietPlatform {
  public:
    int beeps = 0;
    std::vector<std::string> boxes;

    MsgAnswer messageBox(const std::string& text, MsgButtons, MsgAnswer answer) override {
        boxes.push_back(text);
        return answer;
    }
    void beep() override { ++beeps; }
};

// A field of a test definition.
FieldDef field(const std::string& name, int type = kAlphanumerique, const std::string& linked = "");

class ViewTest : public ::testing::Test {
  protected:
    ViewTest();

    // Writes the working record file of the base "adresse" (one value per field and card; a
    // multi-line value holds CR LF) and loads its index, sorted.
    void makeBase(const std::vector<FieldDef>& fields,
                  const std::vector<std::vector<std::string>>& cards,
                  std::vector<int> indexFields = {1});
    // A base with one field "nom" and these names.
    void makeNames(const std::vector<std::string>& names);
    // A base of n cards named "Carte 0001" ... in one field.
    void makeNumbered(int n);

    // The index view, as browsing shows it.
    void showIndex();

    // Keys of the text area. An arrow first moves the caret as the text box does.
    void press(int keyCode, int modifiers = 0);
    bool type(char c) { return w.keyChar(Ctl::Txt, c); }
    void typeText(const std::string& text);

    // The text area: its lines, the caret's line (1-based) and the line it is on.
    std::vector<std::string> lines();
    int caretLine();
    std::string caretText();
    // The message line without the space that ShowMessage appends.
    std::string message();
    // Puts the caret on line n of the text area, as a click would.
    void clickLine(int n);

    ViewState& view() { return w.viewState; }
    AppState& state() { return w.state; }
    Controls& controls() { return w.controls(); }

    TempFolder folder;
    ViewPlatform platform;
    Window w;
};

// "Carte 0001" ...
std::string numberedName(int i);

}  // namespace zemal::test
