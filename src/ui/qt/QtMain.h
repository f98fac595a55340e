// The graphical program: the Qt application, its platform services and the main window around
// the window object.
#pragma once

#include <string>

namespace zemal {

// Runs the program in a Qt window until it ends; returns its exit status. The command-line text
// is the arguments after the program's name (Qt's own options taken out), joined by spaces.
int runQtWindow(int argc, char** argv, const std::string& programFolder);

}  // namespace zemal
