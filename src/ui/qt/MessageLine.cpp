#include "ui/qt/MessageLine.h"

#include <QtGlobal>

#include "ui/qt/ClassicPalette.h"
#include "ui/qt/TextBridge.h"

namespace zemal::qt {

MessageLine::MessageLine(QLabel* label, Notify notify) : label_(label), notify_(std::move(notify)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAccessibleDescription(QStringLiteral("Message"));
}

void MessageLine::show(const Label& line, unsigned serial, int colour) {
    label_->setVisible(line.visible);
    if (colour != colour_) {
        QPalette palette = label_->palette();
        const QColor c = classicColour(colour);
        palette.setColor(QPalette::WindowText,
                         c.isValid() ? c : QPalette().color(QPalette::WindowText));
        label_->setPalette(palette);
        colour_ = colour;
    }
    if (serial == shownSerial_) return;
    shownSerial_ = serial;
    const QString text = toQString(line.caption);
    label_->setText(text);
    announce(text);
}

// The accessible name carries the message. It alternates between the caption and the caption
// without its trailing spaces, so that every write is a change that a screen reader hears, the
// same message twice included; the label's text and the program's caption stay exact.
void MessageLine::announce(const QString& text) {
    alternate_ = !alternate_;
    QString name = text;
    if (alternate_)
        while (name.endsWith(QLatin1Char(' '))) name.chop(1);
    // Qt announces a new name by itself; a blank caption gives the same name, said once more here.
    const bool sameName = label_->accessibleName() == name;
    label_->setAccessibleName(name);
    if (sameName) {
        QAccessibleEvent nameChanged(label_, QAccessible::NameChanged);
        notify_(&nameChanged);
    }
    QAccessibleValueChangeEvent valueChanged(label_, text);
    notify_(&valueChanged);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(label_, text);
    notify_(&announcement);
#endif
}

}  // namespace zemal::qt
