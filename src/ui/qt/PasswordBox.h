// The password box txtPasse. Its characters never leave the program: Qt 6.4 sends every
// character typed into a password QLineEdit to AT-SPI in its text events (the box itself shows
// only dots). So screen readers meet a password text without a text interface, whose text
// events the AT-SPI bridge then drops: they hear its name and that it is a password text, never
// what is typed.
#pragma once

#include <QLineEdit>

namespace zemal::qt {

class PasswordBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit PasswordBox(QWidget* parent = nullptr);
};

}  // namespace zemal::qt
