/*
 * Turns a widget's text into a new text with a single edit: it finds the longest common start and
 * end of the old and new texts and replaces only the part between them through one cursor.
 */
#include "ui/qt/TextSplice.h"

#include <QTextCursor>
#include <algorithm>

namespace zemal::qt {

bool spliceText(QPlainTextEdit* edit, const QString& text) {
    const QString old = edit->toPlainText();
    if (old == text) return false;
    const qsizetype shorter = std::min(old.size(), text.size());
    qsizetype start = 0;
    while (start < shorter && old[start] == text[start]) ++start;
    qsizetype end = 0;
    while (end < shorter - start && old[old.size() - 1 - end] == text[text.size() - 1 - end]) ++end;
    QTextCursor cursor(edit->document());
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(old.size() - end), QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(start, text.size() - end - start));
    return true;
}

}  // namespace zemal::qt
