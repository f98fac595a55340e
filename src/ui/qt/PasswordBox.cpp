#include "ui/qt/PasswordBox.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zemal::qt {

namespace {

class PasswordBoxAccessible : public QAccessibleWidget {
  public:
    explicit PasswordBoxAccessible(PasswordBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.passwordEdit = true;
        s.editable = !static_cast<const QLineEdit*>(widget())->isReadOnly();
        s.readOnly = !s.editable;
        return s;
    }
};

QAccessibleInterface* passwordBoxFactory(const QString&, QObject* object) {
    if (auto* box = qobject_cast<PasswordBox*>(object)) return new PasswordBoxAccessible(box);
    return nullptr;
}

// The AT-SPI bridge warns at each text event it drops, that is at every key typed in the box.
// Qt gives its default handler back when no other was installed.
QtMessageHandler nextHandler = nullptr;

void quietOnDroppedTextEvents(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    const bool dropped =
        context.category && qstrcmp(context.category, "qt.accessibility.atspi") == 0 &&
        (message.startsWith(QLatin1String("Received text event for invalid interface")) ||
         message.startsWith(QLatin1String("Sending TextCaretMoved from object that does not")));
    if (!dropped) nextHandler(type, context, message);
}

}  // namespace

PasswordBox::PasswordBox(QWidget* parent) : QLineEdit(parent) {
    QAccessible::installFactory(&passwordBoxFactory);
    static const bool quiet = [] {
        nextHandler = qInstallMessageHandler(&quietOnDroppedTextEvents);
        return true;
    }();
    Q_UNUSED(quiet);
    setEchoMode(QLineEdit::Password);
}

}  // namespace zemal::qt
