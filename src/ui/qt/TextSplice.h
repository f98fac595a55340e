// A text box's new text put into its widget as the one edit that makes it, not as a new
// document: a typed character reaches a screen reader as that character inserted, not as the
// whole text replaced.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace zemal::qt {

// Replaces, in `edit`, the part of its text that differs from `text` (the common start and end
// kept). Returns false when nothing changed.
bool spliceText(QPlainTextEdit* edit, const QString& text);

}  // namespace zemal::qt
