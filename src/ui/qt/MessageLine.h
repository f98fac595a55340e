// The message line: a label in the status bar on which every operation announces itself. Each
// write of the program reaches the screen reader, a repeated identical message included.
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

    // Shows the caption; when `serial` moved since the last call the message is announced again.
    void show(const Label& line, unsigned serial, int colour);

  private:
    void announce(const QString& text);

    QLabel* label_;
    Notify notify_;
    unsigned shownSerial_ = 0;
    bool alternate_ = false;
    int colour_ = -2;
};

}  // namespace zemal::qt
