// The classic 16-colour palette of the program's colour numbers (0 black ... 12 light red,
// 14 light yellow, 15 white).
#pragma once

#include <QColor>

namespace zemal::qt {

// The colour of palette number 0..15; an invalid colour for any other number (the platform's
// default colour).
QColor classicColour(int number);

}  // namespace zemal::qt
