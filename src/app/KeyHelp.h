// Key-help mode: commands announce what they would do instead of acting.
#pragma once

#include <string>

namespace zemal {

class Window;

class KeyHelp {
public:
    explicit KeyHelp(Window& w) : w_(w) {}

    void mnuAideTouche();
    // When key-help mode is on, writes the command's announced text and returns true: the
    // command must then stop.
    bool announce(const std::string& text);

private:
    Window& w_;
};

}  // namespace zemal
