// Platform: every service the program asks of the system it runs on (dialogs, printer,
// clipboard, beep, shell). The Qt window and the headless driver each implement it; the window
// object never talks to a toolkit directly. All texts are Windows-1252.
#pragma once

#include <optional>
#include <string>

namespace zemal {

enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct FontChoice {
    std::string name;
    int size = 10;
    bool bold = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // A message box without title; `defaultAnswer` is the button taken by Enter (and by the
    // headless driver when no answer is queued).
    virtual MsgAnswer messageBox(const std::string& text, MsgButtons buttons,
                                 MsgAnswer defaultAnswer) = 0;
    // An input box; nothing on cancel. An empty answer is returned as an empty text.
    virtual std::optional<std::string> inputBox(const std::string& prompt,
                                                const std::string& defaultAnswer) = 0;
    // File dialogs. The filter uses the "Description|pattern|Description|pattern" form.
    virtual std::optional<std::string> openFileDialog(const std::string& initial,
                                                      const std::string& filter) = 0;
    virtual std::optional<std::string> saveFileDialog(const std::string& initial,
                                                      const std::string& filter) = 0;
    virtual std::optional<FontChoice> fontDialog(const FontChoice& initial) = 0;
    virtual bool printerDialog() = 0;

    // Printing: positions in millimetres from the top-left corner of the printable area.
    virtual void printBegin(bool landscape, const FontChoice& font) = 0;
    virtual void printText(double xMm, double yMm, const std::string& text) = 0;
    virtual void printLine(const std::string& text) = 0;
    virtual void printEnd() = 0;

    virtual void setClipboard(const std::string& text) = 0;
    virtual void clearClipboard() = 0;
    virtual std::string clipboard() = 0;

    virtual void beep() = 0;
    virtual void setBusy(bool busy) = 0;

    virtual void shellOpen(const std::string& target) = 0;
    virtual void openBrowser(const std::string& url) = 0;
    virtual void runProgram(const std::string& program, const std::string& argument) = 0;
};

}  // namespace zemal
