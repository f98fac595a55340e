// What the window benchmarks share: a platform that answers every dialog with its default and
// says nothing, and the reading of the common options --cards, --runs and --dir.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "app/Platform.h"

namespace zemal::bench {

class QuietPlatform : public Platform {
  public:
    MsgAnswer messageBox(const std::string&, MsgButtons, MsgAnswer a) override { return a; }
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

struct BenchOptions {
    int cards = 100000;
    int runs = 5;
    std::string dir;  // $TMPDIR, else /tmp
};

// Reads "--cards N --runs N --dir FOLDER" over `defaults`; any other option name goes to
// `other` (name, value).
inline BenchOptions parseBenchOptions(
    int argc, char** argv, BenchOptions defaults,
    const std::function<void(const std::string&, const char*)>& other = {}) {
    BenchOptions o = std::move(defaults);
    const char* tmp = std::getenv("TMPDIR");
    o.dir = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--cards")
            o.cards = std::atoi(argv[i + 1]);
        else if (name == "--runs")
            o.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (name == "--dir")
            o.dir = argv[i + 1];
        else if (other)
            other(name, argv[i + 1]);
    }
    return o;
}

}  // namespace zemal::bench
