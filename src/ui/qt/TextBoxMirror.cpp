#include "ui/qt/TextBoxMirror.h"

#include <QAccessible>
#include <QTextBlock>
#include <algorithm>

#include "core/Text.h"

namespace zemal::qt {

void TextBoxMirror::show(const TextBox& box) {
    edit_->setVisible(box.visible);
    setLocked(box.locked);
    const bool newText = !shownValid_ || box.text != shown_;
    const int caretBefore = edit_->textCursor().position();
    if (newText) {
        edit_->setPlainText(toDocumentText(box.text));
        shown_ = box.text;
        shownValid_ = true;
    }
    const LinePos wanted = linePosOf(box.text, box.caret);
    if (newText || widgetCaret() != wanted) setWidgetCaret(wanted);
    if (newText) announceCaret(caretBefore);
}

// After a new text (a window drawn one line earlier, another card) the line under the caret is
// another one, and a screen reader must read it as after a move of the caret. It keeps quiet
// when told that the caret moved to the offset where it last saw it, as it may well be: the box
// is then given to it as a new object, whose caret has moved.
void TextBoxMirror::announceCaret(int caretBefore) {
    if (!QAccessible::isActive()) return;
    const int caret = edit_->textCursor().position();
    if (caret == caretBefore)
        if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(edit_))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleTextCursorEvent moved(edit_, caret);
    QAccessible::updateAccessibility(&moved);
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
