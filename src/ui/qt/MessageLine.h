// The message line: a label in the status bar on which every operation announces itself. Each
// write of the program reaches the screen reader, a repeated identical message included.
//
// How: with Qt 6.8 and later, an announcement event carrying the text. Before 6.8 Qt has none,
// and the AT-SPI bridge of Qt 6.4 sends a name or description change without its text (the
// event holds the object instead), which Orca 43 drops; it also speaks a name change only for
// the focused object. What Orca does speak, from the object itself, is a notification of the
// status bar that becomes shown: the label is such a notification (MessageLabel), and every
// write shows it anew (hidden, then shown events), so Orca says the message, and says it again
// when it is the same.
#pragma once

#include <QAccessible>
#include <QLabel>
#include <functional>

#include "app/Controls.h"

namespace zemal::qt {

class MessageLine {
  public:
    // Where the accessibility events go: Qt's accessibility (and so the screen reader), or a test.
    using Notify = std::function<void(QAccessibleEvent*)>;

    explicit MessageLine(QLabel* label, Notify notify = &QAccessible::updateAccessibility);

    // Shows the caption; when `serial` moved since the last call the message is announced.
    void show(const Label& line, unsigned serial, int colour);

  private:
    void announce(const QString& text);

    QLabel* label_;
    Notify notify_;
    unsigned shownSerial_ = 0;
    int colour_ = -2;
};

}  // namespace zemal::qt
