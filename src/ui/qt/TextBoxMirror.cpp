#include "ui/qt/TextBoxMirror.h"

#include <QTextBlock>
#include <algorithm>

#include "core/Text.h"

namespace zemal::qt {

void TextBoxMirror::show(const TextBox& box) {
    edit_->setVisible(box.visible);
    setLocked(box.locked);
    const bool newText = !shownValid_ || box.text != shown_;
    if (newText) {
        edit_->setPlainText(toDocumentText(box.text));
        shown_ = box.text;
        shownValid_ = true;
    }
    const LinePos wanted = linePosOf(box.text, box.caret);
    if (newText) moveCaretAwayFrom(wanted);
    if (newText || widgetCaret() != wanted) setWidgetCaret(wanted);
}

// A screen reader follows the caret and keeps quiet when it is told the caret stands where it
// stood: after a new text (a window drawn one line earlier, another card) the caret may end at
// the same offset on another line. Passing by another offset of the new text first makes the
// final place a move, so the line under the caret is read.
void TextBoxMirror::moveCaretAwayFrom(LinePos pos) {
    const QTextDocument* doc = edit_->document();
    const QTextBlock block = doc->findBlockByNumber(pos.line);
    if (!block.isValid()) return;
    const int at = block.position() + std::min(pos.column, block.length() - 1);
    const int lineEnd = block.position() + block.length() - 1;
    const int last = doc->characterCount() - 1;
    const int other = at != lineEnd            ? lineEnd
                      : at != block.position() ? block.position()
                      : at < last              ? at + 1
                                               : at - 1;
    if (other < 0 || other == at) return;
    QTextCursor cursor(edit_->document());
    cursor.setPosition(other);
    edit_->setTextCursor(cursor);
}

void TextBoxMirror::readCaret(TextBox& box) const {
    box.caret = caretOf(box.text, widgetCaret());
}

void TextBoxMirror::readText(TextBox& box) {
    std::vector<std::string> lines;
    QString shownText;
    for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next()) {
        if (b != edit_->document()->begin()) shownText += QLatin1Char('\n');
        shownText += b.text();
        lines.push_back(fromQString(b.text()));
    }
    box.text = joinLines(lines);
    // A character that Windows-1252 lacks became '?': the next show puts the program's text back.
    shownValid_ = toDocumentText(box.text) == shownText;
    if (shownValid_) shown_ = box.text;
    readCaret(box);
}

LinePos TextBoxMirror::widgetCaret() const {
    const QTextCursor cursor = edit_->textCursor();
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    return {cursor.blockNumber(), static_cast<int>(fromQString(before).size())};
}

void TextBoxMirror::setWidgetCaret(LinePos pos) {
    const QTextBlock block = edit_->document()->findBlockByNumber(pos.line);
    if (!block.isValid()) return;
    // The shown text came from Windows-1252: one character of a line is one QChar.
    const int column = std::min(pos.column, block.length() - 1);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + column);
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
}

void TextBoxMirror::setLocked(bool locked) {
    if (edit_->isReadOnly() == locked) return;
    edit_->setReadOnly(locked);
    // Read-only but with a real caret, moved line by line and followed by screen readers.
    edit_->setTextInteractionFlags(locked ? Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse
                                          : Qt::TextEditorInteraction);
}

}  // namespace zemal::qt
