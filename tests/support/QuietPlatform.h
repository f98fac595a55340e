// A platform that answers every dialog with its default (cancel for the boxes that ask for
// something) and does nothing else. Tests and benchmarks derive from it and override only what
// they look at.
#pragma once

#include <optional>
#include <string>

#include "app/Platform.h"

namespace zemal::test {

class QuietPlatform : public Platform {
  public:
    MsgAnswer messageBox(const std::string&, MsgButtons, MsgAnswer answer) override {
        return answer;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileDialog(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFileDialog(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<FontChoice> fontDialog(const FontChoice&) override { return std::nullopt; }
    bool printerDialog() override { return false; }
    void printBegin(bool, const FontChoice&) override {}
    void printText(double, double, const std::string&) override {}
    void printLine(const std::string&) override {}
    void printEnd() override {}
    void setClipboard(const std::string&) override {}
    void clearClipboard() override {}
    std::string clipboard() override { return {}; }
    void beep() override {}
    void setBusy(bool) override {}
    void shellOpen(const std::string&) override {}
    void openBrowser(const std::string&) override {}
    void runProgram(const std::string&, const std::string&) override {}
};

}  // namespace zemal::test
