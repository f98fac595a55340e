// The `dump` and `dump menus` blocks of the transcript: the window's controls as text.
#pragma once

#include <string>
#include <vector>

#include "app/Controls.h"
#include "app/MenuTable.h"

namespace zemal::headless {

// The lines of a `dump` block, from "== dump" to "==" (UTF-8).
std::vector<std::string> dumpWindow(const Controls& c);

// The lines of a `dump menus` block: the visible changed items, in the order of `table`, then
// any item the table does not hold, by name and index.
std::vector<std::string> dumpMenus(const Controls& c, const std::vector<MenuEntry>& table);
// The screen font and the text and background colours (palette numbers, -1 for the platform's).
std::vector<std::string> dumpScreen(const Controls& c);

}  // namespace zemal::headless
