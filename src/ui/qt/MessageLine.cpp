/*
 * Mirrors the message line onto its label: visibility on every call, colour when it changes, text
 * only when the serial moves. When the line is visible, each new serial is announced through the
 * notify callback.
 */
#include "ui/qt/MessageLine.h"

#include <QtGlobal>

#include "ui/qt/ClassicPalette.h"
#include "ui/qt/TextBridge.h"

namespace zemal::qt {

MessageLine::MessageLine(QLabel* label, Notify notify) : label_(label), notify_(std::move(notify)) {
    label_->setTextFormat(Qt::PlainText);
}

void MessageLine::show(const Label& line, unsigned serial, int colour) {
    label_->setVisible(line.visible);
    // colour_ starts at -2, so the first call applies the colour unless -2 itself is passed.
    if (colour != colour_) {
        QPalette palette = label_->palette();
        const QColor c = classicColour(colour);
        // A colour that classicColour cannot map falls back to the default palette's text colour.
        palette.setColor(QPalette::WindowText,
                         c.isValid() ? c : QPalette().color(QPalette::WindowText));
        label_->setPalette(palette);
        colour_ = colour;
    }
    // With an unchanged serial, the text is neither reset nor announced, even if the caption
    // differs; shownSerial_ starts at 0, so serial 0 on the first call shows nothing.
    if (serial == shownSerial_) return;
    shownSerial_ = serial;
    const QString text = toQString(line.caption);
    label_->setText(text);
    // A hidden line gets its new text but is not announced.
    if (line.visible) announce(text);
}

void MessageLine::announce(const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The message says what the last key did: it takes the place of what was being said.
    QAccessibleAnnouncementEvent announcement(label_, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    notify_(&announcement);
#else
    Q_UNUSED(text);
    // The hide-then-show pair is what makes a repeated identical message be announced again.
    QAccessibleEvent hidden(label_, QAccessible::ObjectHide);
    notify_(&hidden);
    QAccessibleEvent shown(label_, QAccessible::ObjectShow);
    notify_(&shown);
#endif
}

}  // namespace zemal::qt
