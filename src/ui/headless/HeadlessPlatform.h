// The platform of a headless run: every dialog takes the next answer queued by the script for
// its kind (or its default, marked "(unanswered)"), and everything the program shows or does
// outside itself is written to the transcript.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "app/Platform.h"
#include "ui/headless/Transcript.h"

namespace zemal::headless {

class HeadlessPlatform : public Platform {
  public:
    // Relative paths of `file` answers are taken from `programFolder` (ending with a separator).
    HeadlessPlatform(Transcript& transcript, std::string programFolder);

    // Answers queued by the script; `line` is the script line, named when an answer does not fit.
    void queueAnswer(int line, MsgAnswer answer);
    void queueInput(std::optional<std::string> text);
    void queueFile(std::optional<std::string> path);
    void queueFont(std::optional<FontChoice> font);
    void queuePrinter(bool ok);
    void putOnClipboard(std::string text) { clipboard_ = std::move(text); }
    int unusedAnswers() const;

    MsgAnswer messageBox(const std::string& text, MsgButtons buttons,
                         MsgAnswer defaultAnswer) override;
    std::optional<std::string> inputBox(const std::string& prompt,
                                        const std::string& defaultAnswer) override;
    std::optional<std::string> openFileDialog(const std::string& initial,
                                              const std::string& filter) override;
    std::optional<std::string> saveFileDialog(const std::string& initial,
                                              const std::string& filter) override;
    std::optional<FontChoice> fontDialog(const FontChoice& initial) override;
    bool printerDialog() override;

    void printBegin(bool landscape, const FontChoice& font) override;
    void printText(double xMm, double yMm, const std::string& text) override;
    void printLine(const std::string& text) override;
    void printEnd() override;

    void setClipboard(const std::string& text) override;
    void clearClipboard() override;
    std::string clipboard() override { return clipboard_; }

    void beep() override;
    void setBusy(bool) override {}

    void shellOpen(const std::string& target) override;
    void openBrowser(const std::string& url) override;
    void runProgram(const std::string& program, const std::string& argument) override;

  private:
    struct QueuedAnswer {
        int line;
        MsgAnswer answer;
    };

    std::optional<std::string> fileDialog(const char* kind, const std::string& initial,
                                          const std::string& filter);

    Transcript& out_;
    std::string programFolder_;
    std::deque<QueuedAnswer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<FontChoice>> fonts_;
    std::deque<bool> printers_;
    std::string clipboard_;
};

}  // namespace zemal::headless
