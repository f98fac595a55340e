/*
 * Gives each TextBoxEdit an accessibility factory whose object answers a screen reader's text
 * queries straight from the editor's document and text cursor. Line queries map to document
 * blocks, and character places come from the editor's cursor rectangles mapped to screen
 * coordinates. Caret and selection requests go through the editor's text cursor, and edits go
 * through a cursor on the document. Offsets from the screen reader are clamped to the text length
 * before use, and edits are dropped while the box is read-only.
 */
#include "ui/qt/TextBoxEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

namespace zemal::qt {

namespace {

// Qt 6.4 gives a QPlainTextEdit the text interface of a rich-text editor, whose line boundaries
// and character positions come from a layout that QPlainTextEdit does not keep: every line then
// has the same place and "read current line" reads the whole text. Here a line is a block (the
// boxes do not wrap) and positions come from the editor's own cursor rectangles.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxAccessible(TextBoxEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The static_casts matter because of multiple inheritance: each interface base sits at its own
    // address inside this object, so returning plain this would hand Qt the wrong pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read-only and editable are taken from the widget on every call, so they follow each change
    // of locking without a separate event.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiLine = true;
        s.selectableText = true;
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        return s;
    }

    // Declaring text(int, int) below hides the inherited text(QAccessible::Text) overload, so this
    // line makes it callable again by forwarding to the base.
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }

    // Text --------------------------------------------------------------------------------------

    QString text(int start, int end) const override {
        // A reversed range such as (5, 3) gives an empty string rather than a negative length.
        return plainText().mid(start, std::max(0, end - start));
    }
    int characterCount() const override { return static_cast<int>(plainText().size()); }
    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamped(position));
        edit()->setTextCursor(cursor);
    }

    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    // Only one selection exists, index 0, and it is reported only while the cursor has one; every
    // other case reports 0 to 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QTextCursor cursor = edit()->textCursor();
        if (index != 0 || !cursor.hasSelection()) return;
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index != 0) return;
        QTextCursor cursor = edit()->textCursor();
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        QTextCursor cursor = edit()->textCursor();
        cursor.setPosition(clamped(start));
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        // Example with the text "ab\ncd": offset 4 lies in block 1, so the line is "cd", from 3 to
        // 5.
        return lineText(edit()->document()->findBlock(clamped(offset)), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        return lineText(edit()->document()->findBlock(clamped(offset)).previous(), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        return lineText(edit()->document()->findBlock(clamped(offset)).next(), start, end);
    }

    // Places ------------------------------------------------------------------------------------

    QRect characterRect(int offset) const override {
        // The character's width is the distance to the next cursor rectangle when that one lies on
        // the same row further right. At a line end or the text's end there is no such rectangle,
        // so the font's average character width is used instead.
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(offset));
        QRect rect = edit()->cursorRect(cursor);
        cursor.movePosition(QTextCursor::NextCharacter);
        const QRect next = edit()->cursorRect(cursor);
        if (next.top() == rect.top() && next.left() > rect.left())
            rect.setRight(next.left() - 1);
        else
            rect.setWidth(edit()->fontMetrics().averageCharWidth());
        return QRect(edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    // A point outside the viewport gives -1, which means no character is there.
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = edit()->viewport()->mapFromGlobal(point);
        if (!edit()->viewport()->rect().contains(inside)) return -1;
        return edit()->cursorForPosition(inside).position();
    }
    // The end of the substring is ignored: the view scrolls only when the start's cursor rectangle
    // lies outside the viewport, and then the start's block number is given as the scroll bar's
    // value.
    void scrollToSubstring(int start, int) override {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(start));
        const QRect rect = edit()->cursorRect(cursor);
        QScrollBar* bar = edit()->verticalScrollBar();
        if (!edit()->viewport()->rect().contains(rect.topLeft()))
            bar->setValue(cursor.block().blockNumber());
    }
    // No formatting is reported: one empty attribute run covers the whole text, stretched to the
    // offset if the offset lies beyond the text.
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = std::max(characterCount(), offset);
        return {};
    }

    // Editing, where the box takes typing: the change reaches the program as typing does.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // The read-only check makes every editing call, including delete and insert, do nothing on a
    // locked box.
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) return;
        QTextCursor cursor(edit()->document());
        cursor.setPosition(clamped(start));
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        cursor.insertText(text);
    }

  private:
    QPlainTextEdit* edit() const { return static_cast<QPlainTextEdit*>(widget()); }
    QString plainText() const { return edit()->document()->toPlainText(); }
    // Clamps any offset to 0 through characterCount, so out-of-range requests from a screen reader
    // land on the text's edges.
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // A line with its line end, as a screen reader asks for it; none before the first or after
    // the last line.
    QString lineText(const QTextBlock& block, int* start, int* end) const {
        *start = *end = -1;
        // previous() before the first block and next() after the last one give an invalid block,
        // which reports -1 to -1 and an empty line.
        if (!block.isValid()) return {};
        *start = block.position();
        *end = std::min(block.position() + block.length(), characterCount());
        return text(*start, *end);
    }
};

// Returning nullptr for any other object leaves its accessible object to Qt's other factories.
QAccessibleInterface* textBoxFactory(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<TextBoxEdit*>(object)) return new TextBoxAccessible(edit);
    return nullptr;
}

}  // namespace

TextBoxEdit::TextBoxEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // Qt keeps one copy of a factory however often it is installed.
    QAccessible::installFactory(&textBoxFactory);
}

}  // namespace zemal::qt
