// Keeps a QPlainTextEdit showing a TextBox of the controls, and reads back what the user did to
// it (caret moved, text typed).
#pragma once

#include <QPlainTextEdit>
#include <string>

#include "app/Controls.h"
#include "ui/qt/TextBridge.h"

namespace zemal::qt {

class TextBoxMirror {
  public:
    explicit TextBoxMirror(QPlainTextEdit* edit) : edit_(edit) {}

    // Shows the box. The text is replaced only when it changed and the caret is set only when it
    // moved, so that the caret (and the screen reader following it) stays still otherwise.
    void show(const TextBox& box);

    // The widget's caret into `box` (whose text is the one shown).
    void readCaret(TextBox& box) const;
    // The widget's text and caret into `box`, after the user changed the text.
    void readText(TextBox& box);

  private:
    LinePos widgetCaret() const;
    void setWidgetCaret(LinePos pos);
    void announceCaret(int caretBefore);
    void setLocked(bool locked);

    QPlainTextEdit* edit_;
    std::string shown_;
    bool shownValid_ = false;
};

}  // namespace zemal::qt
