#include "ui/qt/MessageLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zemal::qt {

namespace {

// A notification whose name is the message, exactly as the program wrote it. No description:
// Orca would say it after every message.
class MessageLabelAccessible : public QAccessibleWidget {
  public:
    explicit MessageLabelAccessible(MessageLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const auto* label = static_cast<const QLabel*>(widget());
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
};

QAccessibleInterface* messageLabelFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<MessageLabel*>(object)) return new MessageLabelAccessible(label);
    return nullptr;
}

}  // namespace

MessageLabel::MessageLabel(QWidget* parent) : QLabel(parent) {
    // Qt keeps one copy of a factory however often it is installed.
    QAccessible::installFactory(&messageLabelFactory);
    setTextFormat(Qt::PlainText);
}

}  // namespace zemal::qt
