// The window's controls as the Qt widgets show them: titles, texts and carets, captions and
// visibility, the focus, the lists and the panels, read from the widgets alone. What a dump of
// them prints is what the user has before them.
#pragma once

#include <QMainWindow>

#include "app/Controls.h"

namespace zemal::test {

Controls controlsOf(const QMainWindow& window);

}  // namespace zemal::test
