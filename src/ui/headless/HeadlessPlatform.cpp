/*
 * Answers the program's dialogs from five queues, one for each kind of dialog and each first in,
 * first out. A queue is consumed only by its own dialog, in script order. Each dialog, print step,
 * clipboard change or outside action writes one transcript line naming what was asked and what
 * came back. When a queue is empty the dialog's default or cancel is used and the line is marked
 * as unanswered.
 */
#include "ui/headless/HeadlessPlatform.h"

#include <cstdio>

#include "core/Paths.h"

namespace zemal::headless {

namespace {

const char* buttonsWord(MsgButtons b) {
    switch (b) {
        case MsgButtons::Ok:
            return "ok";
        case MsgButtons::YesNo:
            return "yesno";
        case MsgButtons::YesNoCancel:
            return "yesnocancel";
    }
    // Reached only by a value outside the enum's cases.
    return "ok";
}

const char* answerWord(MsgAnswer a) {
    switch (a) {
        case MsgAnswer::Ok:
            return "ok";
        case MsgAnswer::Yes:
            return "yes";
        case MsgAnswer::No:
            return "no";
        case MsgAnswer::Cancel:
            return "cancel";
    }
    return "ok";
}

// A message box offers only its own buttons: OK, or Yes and No, or Yes, No and Cancel.
bool fits(MsgAnswer a, MsgButtons b) {
    switch (b) {
        case MsgButtons::Ok:
            return a == MsgAnswer::Ok;
        case MsgButtons::YesNo:
            return a == MsgAnswer::Yes || a == MsgAnswer::No;
        case MsgButtons::YesNoCancel:
            // Any answer but OK fits three buttons.
            return a != MsgAnswer::Ok;
    }
    return false;
}

template <class Queue>
auto takeFront(Queue& q) {
    // Moves the front out before popping it; the caller must have checked that the queue is not
    // empty.
    auto v = std::move(q.front());
    q.pop_front();
    return v;
}

std::string fontText(const FontChoice& f) {
    return inQuotes(f.name) + " " + std::to_string(f.size) + (f.bold ? " bold" : "");
}

// Millimetres to two decimals at most, without trailing zeros: "12", "12.5", "7.25".
std::string millimetres(double mm) {
    char buf[32];
    // Rounded to two decimals, then trailing zeros and a bare dot are cut: 12.50 gives "12.5",
    // 12.00 gives "12". A small negative such as -0.001 becomes "-0.00", then "-0", then "0".
    std::snprintf(buf, sizeof buf, "%.2f", mm);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

const char* unanswered(bool answered) {
    return answered ? "" : " (unanswered)";
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(Transcript& transcript, std::string programFolder)
    : out_(transcript), programFolder_(std::move(programFolder)) {}

void HeadlessPlatform::queueAnswer(int line, MsgAnswer answer) {
    answers_.push_back({line, answer});
}
void HeadlessPlatform::queueInput(std::optional<std::string> text) {
    inputs_.push_back(std::move(text));
}
void HeadlessPlatform::queueFont(std::optional<FontChoice> font) {
    fonts_.push_back(std::move(font));
}
void HeadlessPlatform::queuePrinter(bool ok) {
    printers_.push_back(ok);
}

void HeadlessPlatform::queueFile(std::optional<std::string> path) {
    // Relative answers are joined to the program folder with native separators, while full paths
    // and cancels are kept as they are.
    if (path && !isFullPath(*path)) path = programFolder_ + withNativeSeparators(*path);
    files_.push_back(std::move(path));
}

int HeadlessPlatform::unusedAnswers() const {
    return static_cast<int>(answers_.size() + inputs_.size() + files_.size() + fonts_.size() +
                            printers_.size());
}

// A queued answer is consumed even when it does not fit the buttons. The error names its script
// line and the default is used.
MsgAnswer HeadlessPlatform::messageBox(const std::string& text, MsgButtons buttons,
                                       MsgAnswer defaultAnswer) {
    const bool answered = !answers_.empty();
    MsgAnswer answer = defaultAnswer;
    if (answered) {
        QueuedAnswer q = takeFront(answers_);
        if (fits(q.answer, buttons))
            answer = q.answer;
        else
            out_.error(q.line, std::string("answer ") + answerWord(q.answer) +
                                   " is not a button of a message box " + buttonsWord(buttons) +
                                   "; its default was taken");
    }
    out_.line("msgbox " + inQuotes(text) + " " + buttonsWord(buttons) + " -> " +
              answerWord(answer) + unanswered(answered));
    return answer;
}

std::optional<std::string> HeadlessPlatform::inputBox(const std::string& prompt,
                                                      const std::string& defaultAnswer) {
    const bool answered = !inputs_.empty();
    std::optional<std::string> answer = answered ? takeFront(inputs_) : std::nullopt;
    out_.line("input " + inQuotes(prompt) + " " + inQuotes(defaultAnswer) + " -> " +
              (answer ? inQuotes(*answer) : "cancel") + unanswered(answered));
    return answer;
}

std::optional<std::string> HeadlessPlatform::fileDialog(const char* kind,
                                                        const std::string& initial,
                                                        const std::string& filter) {
    const bool answered = !files_.empty();
    std::optional<std::string> answer = answered ? takeFront(files_) : std::nullopt;
    out_.line(std::string(kind) + " " + inQuotes(initial) + " " + inQuotes(filter) + " -> " +
              (answer ? inQuotes(*answer) : "cancel") + unanswered(answered));
    return answer;
}

std::optional<std::string> HeadlessPlatform::openFileDialog(const std::string& initial,
                                                            const std::string& filter) {
    return fileDialog("open-dialog", initial, filter);
}

std::optional<std::string> HeadlessPlatform::saveFileDialog(const std::string& initial,
                                                            const std::string& filter) {
    return fileDialog("save-dialog", initial, filter);
}

std::optional<FontChoice> HeadlessPlatform::fontDialog(const FontChoice& initial) {
    const bool answered = !fonts_.empty();
    std::optional<FontChoice> answer = answered ? takeFront(fonts_) : std::nullopt;
    out_.line("font-dialog " + fontText(initial) + " -> " +
              (answer ? fontText(*answer) : "cancel") + unanswered(answered));
    return answer;
}

bool HeadlessPlatform::printerDialog() {
    const bool answered = !printers_.empty();
    // An empty queue answers cancel, so printing does not go on without a scripted OK.
    const bool ok = answered && takeFront(printers_);
    out_.line(std::string("printer-dialog -> ") + (ok ? "ok" : "cancel") + unanswered(answered));
    return ok;
}

void HeadlessPlatform::printBegin(bool landscape, const FontChoice& font) {
    out_.line(std::string("print-begin ") + (landscape ? "landscape " : "portrait ") +
              fontText(font));
}

void HeadlessPlatform::printText(double xMm, double yMm, const std::string& text) {
    out_.line("print-text " + millimetres(xMm) + " " + millimetres(yMm) + " " + inQuotes(text));
}

void HeadlessPlatform::printLine(const std::string& text) {
    out_.line("print-line " + inQuotes(text));
}
void HeadlessPlatform::printEnd() {
    out_.line("print-end");
}

// The program's own clipboard writes are printed, while the script's putOnClipboard only stores
// the text.
void HeadlessPlatform::setClipboard(const std::string& text) {
    clipboard_ = text;
    out_.line("clipboard " + inQuotes(text));
}

void HeadlessPlatform::clearClipboard() {
    clipboard_.clear();
    out_.line("clipboard-cleared");
}

void HeadlessPlatform::beep() {
    out_.line("beep");
}
void HeadlessPlatform::shellOpen(const std::string& target) {
    out_.line("shell-open " + inQuotes(target));
}
void HeadlessPlatform::openBrowser(const std::string& url) {
    out_.line("browser " + inQuotes(url));
}

void HeadlessPlatform::runProgram(const std::string& program, const std::string& argument) {
    out_.line("run " + inQuotes(program) + " " + inQuotes(argument));
}

}  // namespace zemal::headless
