// The label of the message line. Screen readers meet it as a notification inside the window's
// status bar: Orca speaks such an object, without naming its role, each time it is shown, and
// the message line is shown again at every write of the program (see MessageLine).
#pragma once

#include <QLabel>

namespace zemal::qt {

class MessageLabel : public QLabel {
    Q_OBJECT

  public:
    explicit MessageLabel(QWidget* parent = nullptr);
};

}  // namespace zemal::qt
