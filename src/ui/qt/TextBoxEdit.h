// The widget of the program's text boxes (the text area and the dialog box): a QPlainTextEdit
// whose accessible text gives a screen reader the program's lines, one document block each, with
// their true place on the screen, so that reading the current line reads one line.
#pragma once

#include <QPlainTextEdit>

namespace zemal::qt {

class TextBoxEdit : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit TextBoxEdit(QWidget* parent = nullptr);
};

}  // namespace zemal::qt
