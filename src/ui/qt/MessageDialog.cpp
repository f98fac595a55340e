/*
 * Shows the program's modal question box. It adds the French buttons a MsgButtons choice calls for
 * and keeps each in its own field. buttonFor maps an answer to its button, which the constructor
 * uses for the default and ask() uses to turn the clicked button back into an answer. Fields stay
 * nullptr for buttons the box does not offer.
 */
#include "ui/qt/MessageDialog.h"

#include <QPushButton>

namespace zemal::qt {

MessageDialog::MessageDialog(const QString& text, MsgButtons buttons, MsgAnswer defaultAnswer,
                             QWidget* parent)
    : QMessageBox(parent), default_(defaultAnswer) {
    setWindowTitle(QString());
    // Plain text, so a message holding "<" or "&" is shown as written rather than read as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    // A button answers its letter, with Alt or alone, as the platform's boxes do.
    switch (buttons) {
        case MsgButtons::Ok:
            ok_ = addButton(QStringLiteral("&OK"), AcceptRole);
            break;
        case MsgButtons::YesNoCancel:
        case MsgButtons::YesNo:
            yes_ = addButton(QStringLiteral("&Oui"), YesRole);
            no_ = addButton(QStringLiteral("&Non"), NoRole);
            if (buttons == MsgButtons::YesNoCancel)
                cancel_ = addButton(QStringLiteral("&Annuler"), RejectRole);
            break;
    }
    // When the default answer has no button, such as Cancel on a yes/no box, the default is left
    // to Qt.
    if (auto* b = qobject_cast<QPushButton*>(buttonFor(defaultAnswer))) setDefaultButton(b);
    // Yes/no/cancel gives "Annuler", yes/no gives "Non", and an OK box gives "OK".
    setEscapeButton(cancel_ ? cancel_ : no_ ? no_ : ok_);
}

QAbstractButton* MessageDialog::buttonFor(MsgAnswer answer) const {
    switch (answer) {
        case MsgAnswer::Ok:
            return ok_;
        case MsgAnswer::Yes:
            return yes_;
        case MsgAnswer::No:
            return no_;
        case MsgAnswer::Cancel:
            return cancel_;
    }
    return nullptr;
}

// The null check keeps a box closed without a click from matching an answer whose button is absent
// (nullptr).
MsgAnswer MessageDialog::ask() {
    exec();
    const QAbstractButton* clicked = clickedButton();
    for (MsgAnswer a : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel, MsgAnswer::Ok})
        if (clicked && clicked == buttonFor(a)) return a;
    // Closed without an answer (the session ending): cancel where offered, else the default.
    return cancel_ ? MsgAnswer::Cancel : default_;
}

}  // namespace zemal::qt
