// A program folder in a temporary folder, small bases written into it, and a Window started on
// it with a FakePlatform.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Window.h"
#include "app/window/FakePlatform.h"

namespace zemal::test {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A base with one alphanumérique field "nom" and one card per name, numbered from 1.
    // Returns its path.
    std::string writeBase(const std::string& name, const std::vector<std::string>& cards);
    // Writes ZEMAL.INI: the base list, the number of bases opened at launch, and the program
    // folder as storage folder (so that start-up asks nothing).
    void writeConfig(const std::vector<std::string>& bases, int launchCount = 1);

    Window& start(const std::string& commandLine = "");
    // The window dropped without quitting, as a run that stops on an error leaves things.
    void abandon() { window.reset(); }

    Window& w() { return *window; }
    AppState& state() { return window->state; }
    Controls& controls() { return window->controls(); }
    MenuItem& menuItem(const std::string& name, int index = 0) {
        return controls().menus[{name, index}];
    }
    std::string entry(int k) { return state().config.record(k).Nom; }
    std::string message() { return controls().lblMessage.caption; }
    std::string workingFolder() const { return home + "travail/"; }
    std::vector<std::string> indexTexts();

    std::string home;  // the program folder, with a trailing separator
    FakePlatform platform;
    std::unique_ptr<Window> window;
};

std::string readAll(const std::string& path);
void writeAll(const std::string& path, const std::string& bytes);

}  // namespace zemal::test
