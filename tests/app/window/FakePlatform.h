// A Platform for the window tests: records every dialog and answers from queues filled by the
// test; a dialog with no queued answer takes its default (message box) or is cancelled.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/Platform.h"

namespace zemal::test {

// One message box the window showed: its text and the buttons it offered. The answer given is not
// kept here.
struct ShownBox {
    std::string text;
    MsgButtons buttons;
};

class FakePlatform : public Platform {
  public:
    // Each queue is consumed front first, one answer per dialog of that kind, in the order the
    // dialogs open. Answers not used stay queued for later calls.
    std::deque<MsgAnswer> boxAnswers;
    std::deque<std::optional<std::string>> inputAnswers;
    // The open and save dialogs both take from this one queue, so a test that uses both must queue
    // the answers in the order the two dialogs appear.
    std::deque<std::optional<std::string>> fileAnswers;

    std::vector<ShownBox> boxes;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> openDialogs;  // initial name of each file-open dialog
    // setBusy(true) adds one and setBusy(false) subtracts one, so it is back at 0 only when every
    // set has been matched by a clear.
    int busyDepth = 0;

    MsgAnswer messageBox(const std::string& text, MsgButtons buttons,
                         MsgAnswer defaultAnswer) override {
        boxes.push_back({text, buttons});
        return take(boxAnswers, defaultAnswer);
    }
    // The second argument is ignored. Only the prompt is recorded, and an empty queue answers
    // nullopt.
    std::optional<std::string> inputBox(const std::string& prompt, const std::string&) override {
        inputPrompts.push_back(prompt);
        return take(inputAnswers, std::optional<std::string>());
    }
    std::optional<std::string> openFileDialog(const std::string& initial,
                                              const std::string&) override {
        openDialogs.push_back(initial);
        return take(fileAnswers, std::optional<std::string>());
    }
    // Unlike openFileDialog, nothing is recorded here, so openDialogs counts only file-open
    // dialogs.
    std::optional<std::string> saveFileDialog(const std::string&, const std::string&) override {
        return take(fileAnswers, std::optional<std::string>());
    }
    // The font and printer dialogs always decline, and every print call is dropped.
    std::optional<FontChoice> fontDialog(const FontChoice&) override { return std::nullopt; }
    bool printerDialog() override { return false; }
    void printBegin(bool, const FontChoice&) override {}
    void printText(double, double, const std::string&) override {}
    void printLine(const std::string&) override {}
    void printEnd() override {}
    // The clipboard is the private string clip, so clearClipboard and setClipboard("") leave the
    // same result for clipboard().
    void setClipboard(const std::string& text) override { clip = text; }
    void clearClipboard() override { clip.clear(); }
    std::string clipboard() override { return clip; }
    void beep() override {}
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    void shellOpen(const std::string&) override {}
    void openBrowser(const std::string&) override {}
    void runProgram(const std::string&, const std::string&) override {}

    // Collects the texts in the order the boxes were shown, so a test can compare the whole
    // sequence with one vector.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const ShownBox& b : boxes) texts.push_back(b.text);
        return texts;
    }

  private:
    // Copies the front answer out before pop_front, because front() refers into the deque. An
    // empty queue returns fallback and is left unchanged.
    template <class T>
    static T take(std::deque<T>& queue, T fallback) {
        if (queue.empty()) return fallback;
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }

    std::string clip;
};

}  // namespace zemal::test
